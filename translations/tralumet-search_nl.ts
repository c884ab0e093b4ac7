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
</context>
</TS>
