<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES">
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
        <translation>Obre al Tralumet 95</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Sq. Millimeters</source>
        <translation>Mil·límetres quadrats</translation>
    </message>
    <message>
        <source>Sq. Inches</source>
        <translation>Polzades quadrades</translation>
    </message>
    <message>
        <source>Sq. Centimeters</source>
        <translation>Centímetres quadrats</translation>
    </message>
    <message>
        <source>Sq. Meters</source>
        <translation>Metres quadrats</translation>
    </message>
    <message>
        <source>Sq. Feet</source>
        <translation>Peus quadrats</translation>
    </message>
    <message>
        <source>Sq. Miles</source>
        <translation>Milles quadrades</translation>
    </message>
    <message>
        <source>Sq. Kilometers</source>
        <translation>Quilòmetres quadrats</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Peus</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Metres</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Centímetres</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Polzades</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Mil·límetres</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Milles</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Quilòmetres</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Grams</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>Unces troy</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Quilograms</translation>
    </message>
    <message>
        <source>Tons</source>
        <translation>Tones curtes</translation>
    </message>
    <message>
        <source>Metric Tons</source>
        <translation>Tones mètriques</translation>
    </message>
    <message>
        <source>Cu. Centimeters</source>
        <translation>Centímetres cúbics</translation>
    </message>
    <message>
        <source>Cu. Inches</source>
        <translation>Polzades cúbiques</translation>
    </message>
    <message>
        <source>Cu. Feet</source>
        <translation>Peus cúbics</translation>
    </message>
    <message>
        <source>Cu. Meters</source>
        <translation>Metres cúbics</translation>
    </message>
    <message>
        <source>Pints</source>
        <translation>Pintes</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>Litres</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>Galons dels EUA</translation>
    </message>
    <message>
        <source>Quarts</source>
        <translation>Quarts de galó</translation>
    </message>
    <message>
        <source>Centigrade</source>
        <translation>Graus Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Graus Fahrenheit</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Mostra aquesta ajuda i surt.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Mostra la versió i surt.</translation>
    </message>
    <message>
        <source>Starts with the conversion chosen and calculated, as in &quot;12 in to cm&quot;.</source>
        <translation>S&apos;inicia amb la conversió triada i calculada, com a «12 in to cm».</translation>
    </message>
    <message>
        <source>conversion</source>
        <comment>the value of --convert</comment>
        <translation>conversió</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Proveu «%1 --help».</translation>
    </message>
    <message>
        <source>Answers the desktop&apos;s search with Tralumet 95&apos;s conversions.</source>
        <translation>Respon la cerca de l&apos;escriptori amb les conversions del Tralumet 95.</translation>
    </message>
</context>
</TS>
