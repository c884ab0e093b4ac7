<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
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
        <translation>Openen in Tralumet 95</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Area Conversions</source>
        <translation>Oppervlakte-eenheden</translation>
    </message>
    <message>
        <source>Length Conversions</source>
        <translation>Lengte-eenheden</translation>
    </message>
    <message>
        <source>Mass Conversion</source>
        <translation>Massa-eenheden</translation>
    </message>
    <message>
        <source>Volume Conversion</source>
        <translation>Volume-eenheden</translation>
    </message>
    <message>
        <source>Other Conversions</source>
        <translation>Overige eenheden</translation>
    </message>
    <message>
        <source>Sq. Millimeter to Sq. Inches</source>
        <translation>Vierk. millimeter naar vierk. inch</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Millimeters</source>
        <translation>Vierk. inch naar vierk. millimeter</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Centimeters</source>
        <translation>Vierk. inch naar vierk. centimeter</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Meters</source>
        <translation>Vierk. inch naar vierk. meter</translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Centimeters</source>
        <translation>Vierk. voet naar vierk. centimeter</translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Meters</source>
        <translation>Vierk. voet naar vierk. meter</translation>
    </message>
    <message>
        <source>Sq. Miles to Sq. Kilometers</source>
        <translation>Vierk. mijl naar vierk. kilometer</translation>
    </message>
    <message>
        <source>Sq. Kilometers to Sq. Miles</source>
        <translation>Vierk. kilometer naar vierk. mijl</translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Inches</source>
        <translation>Vierk. centimeter naar vierk. inch</translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Feet</source>
        <translation>Vierk. centimeter naar vierk. voet</translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Inches</source>
        <translation>Vierk. meter naar vierk. inch</translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Feet</source>
        <translation>Vierk. meter naar vierk. voet</translation>
    </message>
    <message>
        <source>Feet to Meters</source>
        <translation>Voet naar meter</translation>
    </message>
    <message>
        <source>Feet to Centimeters</source>
        <translation>Voet naar centimeter</translation>
    </message>
    <message>
        <source>Meters to Feet</source>
        <translation>Meter naar voet</translation>
    </message>
    <message>
        <source>Meters to Inches</source>
        <translation>Meter naar inch</translation>
    </message>
    <message>
        <source>Inches to Millimeters</source>
        <translation>Inch naar millimeter</translation>
    </message>
    <message>
        <source>Inches to Centimeters</source>
        <translation>Inch naar centimeter</translation>
    </message>
    <message>
        <source>Inches to Meters</source>
        <translation>Inch naar meter</translation>
    </message>
    <message>
        <source>Centimeters to Feet</source>
        <translation>Centimeter naar voet</translation>
    </message>
    <message>
        <source>Centimeters to Inches</source>
        <translation>Centimeter naar inch</translation>
    </message>
    <message>
        <source>Millimeters to Inches</source>
        <translation>Millimeter naar inch</translation>
    </message>
    <message>
        <source>Miles to Kilometers</source>
        <translation>Mijl naar kilometer</translation>
    </message>
    <message>
        <source>Kilometers to Miles</source>
        <translation>Kilometer naar mijl</translation>
    </message>
    <message>
        <source>Grams to Ounces</source>
        <translation>Gram naar troy ounce</translation>
    </message>
    <message>
        <source>Ounces to Grams</source>
        <translation>Troy ounce naar gram</translation>
    </message>
    <message>
        <source>Kilograms to Tons</source>
        <translation>Kilogram naar korte ton</translation>
    </message>
    <message>
        <source>Kilograms to Ounces</source>
        <translation>Kilogram naar troy ounce</translation>
    </message>
    <message>
        <source>Tons to Metric Tons</source>
        <translation>Korte ton naar metrische ton</translation>
    </message>
    <message>
        <source>Tons to Kilograms</source>
        <translation>Korte ton naar kilogram</translation>
    </message>
    <message>
        <source>Metric Tons to Tons</source>
        <translation>Metrische ton naar korte ton</translation>
    </message>
    <message>
        <source>Cu. Centimeters to Cu. Inches</source>
        <translation>Kubieke centimeter naar kubieke inch</translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Centimeters</source>
        <translation>Kubieke inch naar kubieke centimeter</translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Feet</source>
        <translation>Kubieke inch naar kubieke voet</translation>
    </message>
    <message>
        <source>Cu. Feet to Cu. Meters</source>
        <translation>Kubieke voet naar kubieke meter</translation>
    </message>
    <message>
        <source>Cu. Meters to Cu. Feet</source>
        <translation>Kubieke meter naar kubieke voet</translation>
    </message>
    <message>
        <source>Pints to Liters</source>
        <translation>Pint naar liter</translation>
    </message>
    <message>
        <source>Gallons to Liters</source>
        <translation>Amerikaanse gallon naar liter</translation>
    </message>
    <message>
        <source>Quarts to Liters</source>
        <translation>Quart naar liter</translation>
    </message>
    <message>
        <source>Liters to Quarts</source>
        <translation>Liter naar quart</translation>
    </message>
    <message>
        <source>Liters to Gallons</source>
        <translation>Liter naar Amerikaanse gallon</translation>
    </message>
    <message>
        <source>Liters to Pints</source>
        <translation>Liter naar pint</translation>
    </message>
    <message>
        <source>Liters to Cu. Inches</source>
        <translation>Liter naar kubieke inch</translation>
    </message>
    <message>
        <source>Cu. Inches to Liters</source>
        <translation>Kubieke inch naar liter</translation>
    </message>
    <message>
        <source>Centigrade to Fahrenheit</source>
        <translation>Celsius naar Fahrenheit</translation>
    </message>
    <message>
        <source>Fahrenheit to Centigrade</source>
        <translation>Fahrenheit naar Celsius</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Sq. Millimeters</source>
        <translation>Vierkante millimeter</translation>
    </message>
    <message>
        <source>Sq. Inches</source>
        <translation>Vierkante inch</translation>
    </message>
    <message>
        <source>Sq. Centimeters</source>
        <translation>Vierkante centimeter</translation>
    </message>
    <message>
        <source>Sq. Meters</source>
        <translation>Vierkante meter</translation>
    </message>
    <message>
        <source>Sq. Feet</source>
        <translation>Vierkante voet</translation>
    </message>
    <message>
        <source>Sq. Miles</source>
        <translation>Vierkante mijl</translation>
    </message>
    <message>
        <source>Sq. Kilometers</source>
        <translation>Vierkante kilometer</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Voet</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Centimeter</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Inch</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Mijl</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Kilometer</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Gram</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>Troy ounce</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilogram</translation>
    </message>
    <message>
        <source>Tons</source>
        <translation>Korte ton</translation>
    </message>
    <message>
        <source>Metric Tons</source>
        <translation>Metrische ton</translation>
    </message>
    <message>
        <source>Cu. Centimeters</source>
        <translation>Kubieke centimeter</translation>
    </message>
    <message>
        <source>Cu. Inches</source>
        <translation>Kubieke inch</translation>
    </message>
    <message>
        <source>Cu. Feet</source>
        <translation>Kubieke voet</translation>
    </message>
    <message>
        <source>Cu. Meters</source>
        <translation>Kubieke meter</translation>
    </message>
    <message>
        <source>Pints</source>
        <translation>Pint</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>Liter</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>Amerikaanse gallon</translation>
    </message>
    <message>
        <source>Quarts</source>
        <translation>Quart</translation>
    </message>
    <message>
        <source>Centigrade</source>
        <translation>Graden Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Graden Fahrenheit</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Toont deze hulp en sluit af.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Toont de versie en sluit af.</translation>
    </message>
    <message>
        <source>Starts with the conversion chosen and calculated, as in &quot;12 in to cm&quot;.</source>
        <translation>Start met de omrekening gekozen en berekend, zoals in ‘12 in to cm’.</translation>
    </message>
    <message>
        <source>conversion</source>
        <comment>the value of --convert</comment>
        <translation>omrekening</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Probeer ‘%1 --help’.</translation>
    </message>
    <message>
        <source>Answers the desktop&apos;s search with Tralumet 95&apos;s conversions.</source>
        <translation>Beantwoordt de zoekfunctie van het bureaublad met de omrekeningen van Tralumet 95.</translation>
    </message>
    <message>
        <source>Tralumet 95: QT_SCALE_FACTOR &quot;%1&quot; is not a scale from above 0 up to %2; the program runs at the scale of the screen</source>
        <translation>Tralumet 95: QT_SCALE_FACTOR ‘%1’ is geen schaal boven 0 tot en met %2; het programma draait op de schaal van het scherm</translation>
    </message>
</context>
</TS>
