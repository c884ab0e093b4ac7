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
        <translation>Onzas</translation>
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
        <translation>Galones</translation>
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
</TS>
