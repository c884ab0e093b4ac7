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
</context>
</TS>
