<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
        <translation>Abrir en Tralumet 95</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Sq. Millimeters</source>
        <translation>Milímetros cuadrados</translation>
    </message>
    <message>
        <source>Sq. Inches</source>
        <translation>Pulgadas cuadradas</translation>
    </message>
    <message>
        <source>Sq. Centimeters</source>
        <translation>Centímetros cuadrados</translation>
    </message>
    <message>
        <source>Sq. Meters</source>
        <translation>Metros cuadrados</translation>
    </message>
    <message>
        <source>Sq. Feet</source>
        <translation>Pies cuadrados</translation>
    </message>
    <message>
        <source>Sq. Miles</source>
        <translation>Millas cuadradas</translation>
    </message>
    <message>
        <source>Sq. Kilometers</source>
        <translation>Kilómetros cuadrados</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Pies</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Metros</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Centímetros</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pulgadas</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Milímetros</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Millas</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Kilómetros</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Gramos</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>Onzas troy</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilogramos</translation>
    </message>
    <message>
        <source>Tons</source>
        <translation>Toneladas cortas</translation>
    </message>
    <message>
        <source>Metric Tons</source>
        <translation>Toneladas métricas</translation>
    </message>
    <message>
        <source>Cu. Centimeters</source>
        <translation>Centímetros cúbicos</translation>
    </message>
    <message>
        <source>Cu. Inches</source>
        <translation>Pulgadas cúbicas</translation>
    </message>
    <message>
        <source>Cu. Feet</source>
        <translation>Pies cúbicos</translation>
    </message>
    <message>
        <source>Cu. Meters</source>
        <translation>Metros cúbicos</translation>
    </message>
    <message>
        <source>Pints</source>
        <translation>Pintas</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>Litros</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>Galones EE. UU.</translation>
    </message>
    <message>
        <source>Quarts</source>
        <translation>Cuartos de galón</translation>
    </message>
    <message>
        <source>Centigrade</source>
        <translation>Grados Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Grados Fahrenheit</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>Starts with the conversion chosen and calculated, as in &quot;12 in to cm&quot;.</source>
        <translation>Empieza con la conversión elegida y calculada, como en &quot;12 pulgadas a cm&quot;.</translation>
    </message>
    <message>
        <source>conversion</source>
        <comment>the value of --convert</comment>
        <translation>conversión</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Pruebe «%1 --help».</translation>
    </message>
    <message>
        <source>Answers the desktop&apos;s search with Tralumet 95&apos;s conversions.</source>
        <translation>Responde a la búsqueda del escritorio con las conversiones de Tralumet 95.</translation>
    </message>
</context>
</TS>
