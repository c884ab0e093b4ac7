<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Abrir no Tralumet 95</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Sq. Millimeters</source>
        <translation>Milímetros quadrados</translation>
    </message>
    <message>
        <source>Sq. Inches</source>
        <translation>Polegadas quadradas</translation>
    </message>
    <message>
        <source>Sq. Centimeters</source>
        <translation>Centímetros quadrados</translation>
    </message>
    <message>
        <source>Sq. Meters</source>
        <translation>Metros quadrados</translation>
    </message>
    <message>
        <source>Sq. Feet</source>
        <translation>Pés quadrados</translation>
    </message>
    <message>
        <source>Sq. Miles</source>
        <translation>Milhas quadradas</translation>
    </message>
    <message>
        <source>Sq. Kilometers</source>
        <translation>Quilômetros quadrados</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Pés</translation>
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
        <translation>Polegadas</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Milímetros</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Milhas</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Quilômetros</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Gramas</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>Onças troy</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Quilogramas</translation>
    </message>
    <message>
        <source>Tons</source>
        <translation>Toneladas curtas</translation>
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
        <translation>Polegadas cúbicas</translation>
    </message>
    <message>
        <source>Cu. Feet</source>
        <translation>Pés cúbicos</translation>
    </message>
    <message>
        <source>Cu. Meters</source>
        <translation>Metros cúbicos</translation>
    </message>
    <message>
        <source>Pints</source>
        <translation>Pints</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>Litros</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>Galões americanos</translation>
    </message>
    <message>
        <source>Quarts</source>
        <translation>Quartos</translation>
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
        <translation>Exibe esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Exibe a versão e sai.</translation>
    </message>
    <message>
        <source>Starts with the conversion chosen and calculated, as in &quot;12 in to cm&quot;.</source>
        <translation>Inicia com a conversão escolhida e calculada, como em “12 in to cm”.</translation>
    </message>
    <message>
        <source>conversion</source>
        <comment>the value of --convert</comment>
        <translation>conversão</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Tente “%1 --help”.</translation>
    </message>
    <message>
        <source>Answers the desktop&apos;s search with Tralumet 95&apos;s conversions.</source>
        <translation>Responde à pesquisa da área de trabalho com as conversões do Tralumet 95.</translation>
    </message>
</context>
</TS>
