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
    <name>StringTable</name>
    <message>
        <source>Area Conversions</source>
        <translation>Conversiones de superficie</translation>
    </message>
    <message>
        <source>Length Conversions</source>
        <translation>Conversiones de longitud</translation>
    </message>
    <message>
        <source>Mass Conversion</source>
        <translation>Conversiones de masa</translation>
    </message>
    <message>
        <source>Volume Conversion</source>
        <translation>Conversiones de volumen</translation>
    </message>
    <message>
        <source>Other Conversions</source>
        <translation>Otras conversiones</translation>
    </message>
    <message>
        <source>Sq. Millimeter to Sq. Inches</source>
        <translation>Milímetros cuad. a pulgadas cuad.</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Millimeters</source>
        <translation>Pulgadas cuad. a milímetros cuad.</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Centimeters</source>
        <translation>Pulgadas cuad. a centímetros cuad.</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Meters</source>
        <translation>Pulgadas cuad. a metros cuad.</translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Centimeters</source>
        <translation>Pies cuad. a centímetros cuad.</translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Meters</source>
        <translation>Pies cuad. a metros cuad.</translation>
    </message>
    <message>
        <source>Sq. Miles to Sq. Kilometers</source>
        <translation>Millas cuad. a kilómetros cuad.</translation>
    </message>
    <message>
        <source>Sq. Kilometers to Sq. Miles</source>
        <translation>Kilómetros cuad. a millas cuad.</translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Inches</source>
        <translation>Centímetros cuad. a pulgadas cuad.</translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Feet</source>
        <translation>Centímetros cuad. a pies cuad.</translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Inches</source>
        <translation>Metros cuad. a pulgadas cuad.</translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Feet</source>
        <translation>Metros cuad. a pies cuad.</translation>
    </message>
    <message>
        <source>Feet to Meters</source>
        <translation>Pies a metros</translation>
    </message>
    <message>
        <source>Feet to Centimeters</source>
        <translation>Pies a centímetros</translation>
    </message>
    <message>
        <source>Meters to Feet</source>
        <translation>Metros a pies</translation>
    </message>
    <message>
        <source>Meters to Inches</source>
        <translation>Metros a pulgadas</translation>
    </message>
    <message>
        <source>Inches to Millimeters</source>
        <translation>Pulgadas a milímetros</translation>
    </message>
    <message>
        <source>Inches to Centimeters</source>
        <translation>Pulgadas a centímetros</translation>
    </message>
    <message>
        <source>Inches to Meters</source>
        <translation>Pulgadas a metros</translation>
    </message>
    <message>
        <source>Centimeters to Feet</source>
        <translation>Centímetros a pies</translation>
    </message>
    <message>
        <source>Centimeters to Inches</source>
        <translation>Centímetros a pulgadas</translation>
    </message>
    <message>
        <source>Millimeters to Inches</source>
        <translation>Milímetros a pulgadas</translation>
    </message>
    <message>
        <source>Miles to Kilometers</source>
        <translation>Millas a kilómetros</translation>
    </message>
    <message>
        <source>Kilometers to Miles</source>
        <translation>Kilómetros a millas</translation>
    </message>
    <message>
        <source>Grams to Ounces</source>
        <translation>Gramos a onzas troy</translation>
    </message>
    <message>
        <source>Ounces to Grams</source>
        <translation>Onzas troy a gramos</translation>
    </message>
    <message>
        <source>Kilograms to Tons</source>
        <translation>Kilogramos a toneladas cortas</translation>
    </message>
    <message>
        <source>Kilograms to Ounces</source>
        <translation>Kilogramos a onzas troy</translation>
    </message>
    <message>
        <source>Tons to Metric Tons</source>
        <translation>Toneladas cortas a métricas</translation>
    </message>
    <message>
        <source>Tons to Kilograms</source>
        <translation>Toneladas cortas a kilogramos</translation>
    </message>
    <message>
        <source>Metric Tons to Tons</source>
        <translation>Toneladas métricas a cortas</translation>
    </message>
    <message>
        <source>Cu. Centimeters to Cu. Inches</source>
        <translation>Centímetros cúb. a pulgadas cúb.</translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Centimeters</source>
        <translation>Pulgadas cúb. a centímetros cúb.</translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Feet</source>
        <translation>Pulgadas cúb. a pies cúb.</translation>
    </message>
    <message>
        <source>Cu. Feet to Cu. Meters</source>
        <translation>Pies cúb. a metros cúb.</translation>
    </message>
    <message>
        <source>Cu. Meters to Cu. Feet</source>
        <translation>Metros cúb. a pies cúb.</translation>
    </message>
    <message>
        <source>Pints to Liters</source>
        <translation>Pintas a litros</translation>
    </message>
    <message>
        <source>Gallons to Liters</source>
        <translation>Galones EE. UU. a litros</translation>
    </message>
    <message>
        <source>Quarts to Liters</source>
        <translation>Cuartos de galón a litros</translation>
    </message>
    <message>
        <source>Liters to Quarts</source>
        <translation>Litros a cuartos de galón</translation>
    </message>
    <message>
        <source>Liters to Gallons</source>
        <translation>Litros a galones EE. UU.</translation>
    </message>
    <message>
        <source>Liters to Pints</source>
        <translation>Litros a pintas</translation>
    </message>
    <message>
        <source>Liters to Cu. Inches</source>
        <translation>Litros a pulgadas cúb.</translation>
    </message>
    <message>
        <source>Cu. Inches to Liters</source>
        <translation>Pulgadas cúb. a litros</translation>
    </message>
    <message>
        <source>Centigrade to Fahrenheit</source>
        <translation>Celsius a Fahrenheit</translation>
    </message>
    <message>
        <source>Fahrenheit to Centigrade</source>
        <translation>Fahrenheit a Celsius</translation>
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
    <message>
        <source>Tralumet 95: QT_SCALE_FACTOR &quot;%1&quot; is not a scale from above 0 up to %2; the program runs at the scale of the screen</source>
        <translation>Tralumet 95: QT_SCALE_FACTOR «%1» no es una escala mayor que 0 y de hasta %2; el programa se muestra a la escala de la pantalla</translation>
    </message>
</context>
</TS>
