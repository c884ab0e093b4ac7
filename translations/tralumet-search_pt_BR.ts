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
    <name>StringTable</name>
    <message>
        <source>Area Conversions</source>
        <translation>Conversões de área</translation>
    </message>
    <message>
        <source>Length Conversions</source>
        <translation>Conversões de comprimento</translation>
    </message>
    <message>
        <source>Mass Conversion</source>
        <translation>Conversões de massa</translation>
    </message>
    <message>
        <source>Volume Conversion</source>
        <translation>Conversões de volume</translation>
    </message>
    <message>
        <source>Other Conversions</source>
        <translation>Outras conversões</translation>
    </message>
    <message>
        <source>Sq. Millimeter to Sq. Inches</source>
        <translation>Milímetros quad. para pol. quad.</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Millimeters</source>
        <translation>Pol. quad. para milímetros quad.</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Centimeters</source>
        <translation>Pol. quad. para centímetros quad.</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Meters</source>
        <translation>Pol. quad. para metros quad.</translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Centimeters</source>
        <translation>Pés quad. para centímetros quad.</translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Meters</source>
        <translation>Pés quad. para metros quad.</translation>
    </message>
    <message>
        <source>Sq. Miles to Sq. Kilometers</source>
        <translation>Milhas quad. para quilômetros quad.</translation>
    </message>
    <message>
        <source>Sq. Kilometers to Sq. Miles</source>
        <translation>Quilômetros quad. para milhas quad.</translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Inches</source>
        <translation>Centímetros quad. para pol. quad.</translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Feet</source>
        <translation>Centímetros quad. para pés quad.</translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Inches</source>
        <translation>Metros quad. para pol. quad.</translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Feet</source>
        <translation>Metros quad. para pés quad.</translation>
    </message>
    <message>
        <source>Feet to Meters</source>
        <translation>Pés para metros</translation>
    </message>
    <message>
        <source>Feet to Centimeters</source>
        <translation>Pés para centímetros</translation>
    </message>
    <message>
        <source>Meters to Feet</source>
        <translation>Metros para pés</translation>
    </message>
    <message>
        <source>Meters to Inches</source>
        <translation>Metros para polegadas</translation>
    </message>
    <message>
        <source>Inches to Millimeters</source>
        <translation>Polegadas para milímetros</translation>
    </message>
    <message>
        <source>Inches to Centimeters</source>
        <translation>Polegadas para centímetros</translation>
    </message>
    <message>
        <source>Inches to Meters</source>
        <translation>Polegadas para metros</translation>
    </message>
    <message>
        <source>Centimeters to Feet</source>
        <translation>Centímetros para pés</translation>
    </message>
    <message>
        <source>Centimeters to Inches</source>
        <translation>Centímetros para polegadas</translation>
    </message>
    <message>
        <source>Millimeters to Inches</source>
        <translation>Milímetros para polegadas</translation>
    </message>
    <message>
        <source>Miles to Kilometers</source>
        <translation>Milhas para quilômetros</translation>
    </message>
    <message>
        <source>Kilometers to Miles</source>
        <translation>Quilômetros para milhas</translation>
    </message>
    <message>
        <source>Grams to Ounces</source>
        <translation>Gramas para onças troy</translation>
    </message>
    <message>
        <source>Ounces to Grams</source>
        <translation>Onças troy para gramas</translation>
    </message>
    <message>
        <source>Kilograms to Tons</source>
        <translation>Quilogramas para toneladas curtas</translation>
    </message>
    <message>
        <source>Kilograms to Ounces</source>
        <translation>Quilogramas para onças troy</translation>
    </message>
    <message>
        <source>Tons to Metric Tons</source>
        <translation>Toneladas curtas para métricas</translation>
    </message>
    <message>
        <source>Tons to Kilograms</source>
        <translation>Toneladas curtas para quilogramas</translation>
    </message>
    <message>
        <source>Metric Tons to Tons</source>
        <translation>Toneladas métricas para curtas</translation>
    </message>
    <message>
        <source>Cu. Centimeters to Cu. Inches</source>
        <translation>Centímetros cúb. para polegadas cúb.</translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Centimeters</source>
        <translation>Polegadas cúb. para centímetros cúb.</translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Feet</source>
        <translation>Polegadas cúb. para pés cúb.</translation>
    </message>
    <message>
        <source>Cu. Feet to Cu. Meters</source>
        <translation>Pés cúb. para metros cúb.</translation>
    </message>
    <message>
        <source>Cu. Meters to Cu. Feet</source>
        <translation>Metros cúb. para pés cúb.</translation>
    </message>
    <message>
        <source>Pints to Liters</source>
        <translation>Pints para litros</translation>
    </message>
    <message>
        <source>Gallons to Liters</source>
        <translation>Galões americanos para litros</translation>
    </message>
    <message>
        <source>Quarts to Liters</source>
        <translation>Quartos para litros</translation>
    </message>
    <message>
        <source>Liters to Quarts</source>
        <translation>Litros para quartos</translation>
    </message>
    <message>
        <source>Liters to Gallons</source>
        <translation>Litros para galões americanos</translation>
    </message>
    <message>
        <source>Liters to Pints</source>
        <translation>Litros para pints</translation>
    </message>
    <message>
        <source>Liters to Cu. Inches</source>
        <translation>Litros para polegadas cúb.</translation>
    </message>
    <message>
        <source>Cu. Inches to Liters</source>
        <translation>Polegadas cúb. para litros</translation>
    </message>
    <message>
        <source>Centigrade to Fahrenheit</source>
        <translation>Celsius para Fahrenheit</translation>
    </message>
    <message>
        <source>Fahrenheit to Centigrade</source>
        <translation>Fahrenheit para Celsius</translation>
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
    <message>
        <source>Tralumet 95: QT_SCALE_FACTOR &quot;%1&quot; is not a scale from above 0 up to %2; the program runs at the scale of the screen</source>
        <translation>Tralumet 95: QT_SCALE_FACTOR “%1” não é uma escala acima de 0 até %2; o programa usa a escala da tela</translation>
    </message>
</context>
</TS>
