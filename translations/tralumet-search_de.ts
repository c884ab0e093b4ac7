<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>SearchService</name>
    <message>
        <source>%1 %2</source>
        <comment>the result and its unit</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the number converted and its unit</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Open in Tralumet 95</source>
        <translation>In Tralumet 95 öffnen</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Area Conversions</source>
        <translation>Flächenumrechnungen</translation>
    </message>
    <message>
        <source>Length Conversions</source>
        <translation>Längenumrechnungen</translation>
    </message>
    <message>
        <source>Mass Conversion</source>
        <translation>Massenumrechnungen</translation>
    </message>
    <message>
        <source>Volume Conversion</source>
        <translation>Volumenumrechnungen</translation>
    </message>
    <message>
        <source>Other Conversions</source>
        <translation>Sonstige Umrechnungen</translation>
    </message>
    <message>
        <source>Sq. Millimeter to Sq. Inches</source>
        <translation>Quadratmillimeter in Quadratzoll</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Millimeters</source>
        <translation>Quadratzoll in Quadratmillimeter</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Centimeters</source>
        <translation>Quadratzoll in Quadratzentimeter</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Meters</source>
        <translation>Quadratzoll in Quadratmeter</translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Centimeters</source>
        <translation>Quadratfuß in Quadratzentimeter</translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Meters</source>
        <translation>Quadratfuß in Quadratmeter</translation>
    </message>
    <message>
        <source>Sq. Miles to Sq. Kilometers</source>
        <translation>Quadratmeilen in Quadratkilometer</translation>
    </message>
    <message>
        <source>Sq. Kilometers to Sq. Miles</source>
        <translation>Quadratkilometer in Quadratmeilen</translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Inches</source>
        <translation>Quadratzentimeter in Quadratzoll</translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Feet</source>
        <translation>Quadratzentimeter in Quadratfuß</translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Inches</source>
        <translation>Quadratmeter in Quadratzoll</translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Feet</source>
        <translation>Quadratmeter in Quadratfuß</translation>
    </message>
    <message>
        <source>Feet to Meters</source>
        <translation>Fuß in Meter</translation>
    </message>
    <message>
        <source>Feet to Centimeters</source>
        <translation>Fuß in Zentimeter</translation>
    </message>
    <message>
        <source>Meters to Feet</source>
        <translation>Meter in Fuß</translation>
    </message>
    <message>
        <source>Meters to Inches</source>
        <translation>Meter in Zoll</translation>
    </message>
    <message>
        <source>Inches to Millimeters</source>
        <translation>Zoll in Millimeter</translation>
    </message>
    <message>
        <source>Inches to Centimeters</source>
        <translation>Zoll in Zentimeter</translation>
    </message>
    <message>
        <source>Inches to Meters</source>
        <translation>Zoll in Meter</translation>
    </message>
    <message>
        <source>Centimeters to Feet</source>
        <translation>Zentimeter in Fuß</translation>
    </message>
    <message>
        <source>Centimeters to Inches</source>
        <translation>Zentimeter in Zoll</translation>
    </message>
    <message>
        <source>Millimeters to Inches</source>
        <translation>Millimeter in Zoll</translation>
    </message>
    <message>
        <source>Miles to Kilometers</source>
        <translation>Meilen in Kilometer</translation>
    </message>
    <message>
        <source>Kilometers to Miles</source>
        <translation>Kilometer in Meilen</translation>
    </message>
    <message>
        <source>Grams to Ounces</source>
        <translation>Gramm in Feinunzen</translation>
    </message>
    <message>
        <source>Ounces to Grams</source>
        <translation>Feinunzen in Gramm</translation>
    </message>
    <message>
        <source>Kilograms to Tons</source>
        <translation>Kilogramm in US-Tonnen</translation>
    </message>
    <message>
        <source>Kilograms to Ounces</source>
        <translation>Kilogramm in Feinunzen</translation>
    </message>
    <message>
        <source>Tons to Metric Tons</source>
        <translation>US-Tonnen in metrische Tonnen</translation>
    </message>
    <message>
        <source>Tons to Kilograms</source>
        <translation>US-Tonnen in Kilogramm</translation>
    </message>
    <message>
        <source>Metric Tons to Tons</source>
        <translation>Metrische Tonnen in US-Tonnen</translation>
    </message>
    <message>
        <source>Cu. Centimeters to Cu. Inches</source>
        <translation>Kubikzentimeter in Kubikzoll</translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Centimeters</source>
        <translation>Kubikzoll in Kubikzentimeter</translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Feet</source>
        <translation>Kubikzoll in Kubikfuß</translation>
    </message>
    <message>
        <source>Cu. Feet to Cu. Meters</source>
        <translation>Kubikfuß in Kubikmeter</translation>
    </message>
    <message>
        <source>Cu. Meters to Cu. Feet</source>
        <translation>Kubikmeter in Kubikfuß</translation>
    </message>
    <message>
        <source>Pints to Liters</source>
        <translation>Pints in Liter</translation>
    </message>
    <message>
        <source>Gallons to Liters</source>
        <translation>US-Gallonen in Liter</translation>
    </message>
    <message>
        <source>Quarts to Liters</source>
        <translation>Quarts in Liter</translation>
    </message>
    <message>
        <source>Liters to Quarts</source>
        <translation>Liter in Quarts</translation>
    </message>
    <message>
        <source>Liters to Gallons</source>
        <translation>Liter in US-Gallonen</translation>
    </message>
    <message>
        <source>Liters to Pints</source>
        <translation>Liter in Pints</translation>
    </message>
    <message>
        <source>Liters to Cu. Inches</source>
        <translation>Liter in Kubikzoll</translation>
    </message>
    <message>
        <source>Cu. Inches to Liters</source>
        <translation>Kubikzoll in Liter</translation>
    </message>
    <message>
        <source>Centigrade to Fahrenheit</source>
        <translation>Celsius in Fahrenheit</translation>
    </message>
    <message>
        <source>Fahrenheit to Centigrade</source>
        <translation>Fahrenheit in Celsius</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Sq. Millimeters</source>
        <translation>Quadratmillimeter</translation>
    </message>
    <message>
        <source>Sq. Inches</source>
        <translation>Quadratzoll</translation>
    </message>
    <message>
        <source>Sq. Centimeters</source>
        <translation>Quadratzentimeter</translation>
    </message>
    <message>
        <source>Sq. Meters</source>
        <translation>Quadratmeter</translation>
    </message>
    <message>
        <source>Sq. Feet</source>
        <translation>Quadratfuß</translation>
    </message>
    <message>
        <source>Sq. Miles</source>
        <translation>Quadratmeilen</translation>
    </message>
    <message>
        <source>Sq. Kilometers</source>
        <translation>Quadratkilometer</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Fuß</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Meilen</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Kilometer</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Gramm</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>Feinunzen</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilogramm</translation>
    </message>
    <message>
        <source>Tons</source>
        <translation>US-Tonnen</translation>
    </message>
    <message>
        <source>Metric Tons</source>
        <translation>Metrische Tonnen</translation>
    </message>
    <message>
        <source>Cu. Centimeters</source>
        <translation>Kubikzentimeter</translation>
    </message>
    <message>
        <source>Cu. Inches</source>
        <translation>Kubikzoll</translation>
    </message>
    <message>
        <source>Cu. Feet</source>
        <translation>Kubikfuß</translation>
    </message>
    <message>
        <source>Cu. Meters</source>
        <translation>Kubikmeter</translation>
    </message>
    <message>
        <source>Pints</source>
        <translation>Pints</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>Liter</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>US-Gallonen</translation>
    </message>
    <message>
        <source>Quarts</source>
        <translation>Quarts</translation>
    </message>
    <message>
        <source>Centigrade</source>
        <translation>Grad Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Grad Fahrenheit</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Zeigt diese Hilfe an und beendet das Programm.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Zeigt die Version an und beendet das Programm.</translation>
    </message>
    <message>
        <source>Starts with the conversion chosen and calculated, as in &quot;12 in to cm&quot;.</source>
        <translation>Startet mit der gewählten und berechneten Umrechnung, wie in &quot;12 Zoll in cm&quot;.</translation>
    </message>
    <message>
        <source>conversion</source>
        <comment>the value of --convert</comment>
        <translation>Umrechnung</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Weitere Informationen mit „%1 --help“.</translation>
    </message>
    <message>
        <source>Answers the desktop&apos;s search with Tralumet 95&apos;s conversions.</source>
        <translation>Beantwortet die Suche der Arbeitsumgebung mit den Umrechnungen von Tralumet 95.</translation>
    </message>
    <message>
        <source>Tralumet 95: QT_SCALE_FACTOR &quot;%1&quot; is not a scale from above 0 up to %2; the program runs at the scale of the screen</source>
        <translation>Tralumet 95: QT_SCALE_FACTOR „%1“ ist kein Maßstab über 0 bis %2; das Programm läuft im Maßstab des Bildschirms</translation>
    </message>
</context>
</TS>
