<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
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
        <translation>Öppna i Tralumet 95</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Sq. Millimeters</source>
        <translation>Kvadratmillimeter</translation>
    </message>
    <message>
        <source>Sq. Inches</source>
        <translation>Kvadrattum</translation>
    </message>
    <message>
        <source>Sq. Centimeters</source>
        <translation>Kvadratcentimeter</translation>
    </message>
    <message>
        <source>Sq. Meters</source>
        <translation>Kvadratmeter</translation>
    </message>
    <message>
        <source>Sq. Feet</source>
        <translation>Kvadratfot</translation>
    </message>
    <message>
        <source>Sq. Miles</source>
        <translation>Kvadratmile</translation>
    </message>
    <message>
        <source>Sq. Kilometers</source>
        <translation>Kvadratkilometer</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Fot</translation>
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
        <translation>Tum</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Engelska mil</translation>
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
        <translation>Korta ton</translation>
    </message>
    <message>
        <source>Metric Tons</source>
        <translation>Metriska ton</translation>
    </message>
    <message>
        <source>Cu. Centimeters</source>
        <translation>Kubikcentimeter</translation>
    </message>
    <message>
        <source>Cu. Inches</source>
        <translation>Kubiktum</translation>
    </message>
    <message>
        <source>Cu. Feet</source>
        <translation>Kubikfot</translation>
    </message>
    <message>
        <source>Cu. Meters</source>
        <translation>Kubikmeter</translation>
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
        <translation>Amerikanska gallon</translation>
    </message>
    <message>
        <source>Quarts</source>
        <translation>Quart</translation>
    </message>
    <message>
        <source>Centigrade</source>
        <translation>Grader Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Grader Fahrenheit</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Visar denna hjälp och avslutar.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Visar versionen och avslutar.</translation>
    </message>
    <message>
        <source>Starts with the conversion chosen and calculated, as in &quot;12 in to cm&quot;.</source>
        <translation>Startar med omvandlingen vald och beräknad, som i ”12 in to cm”.</translation>
    </message>
    <message>
        <source>conversion</source>
        <comment>the value of --convert</comment>
        <translation>omvandling</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Prova ”%1 --help”.</translation>
    </message>
    <message>
        <source>Answers the desktop&apos;s search with Tralumet 95&apos;s conversions.</source>
        <translation>Besvarar skrivbordets sökning med omvandlingar från Tralumet 95.</translation>
    </message>
</context>
</TS>
