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
    <name>StringTable</name>
    <message>
        <source>Area Conversions</source>
        <translation>Conversions de superfície</translation>
    </message>
    <message>
        <source>Length Conversions</source>
        <translation>Conversions de longitud</translation>
    </message>
    <message>
        <source>Mass Conversion</source>
        <translation>Conversions de massa</translation>
    </message>
    <message>
        <source>Volume Conversion</source>
        <translation>Conversions de volum</translation>
    </message>
    <message>
        <source>Other Conversions</source>
        <translation>Altres conversions</translation>
    </message>
    <message>
        <source>Sq. Millimeter to Sq. Inches</source>
        <translation>Mil·límetres quad. a polzades quad.</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Millimeters</source>
        <translation>Polzades quad. a mil·límetres quad.</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Centimeters</source>
        <translation>Polzades quad. a centímetres quad.</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Meters</source>
        <translation>Polzades quad. a metres quad.</translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Centimeters</source>
        <translation>Peus quad. a centímetres quad.</translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Meters</source>
        <translation>Peus quad. a metres quad.</translation>
    </message>
    <message>
        <source>Sq. Miles to Sq. Kilometers</source>
        <translation>Milles quad. a quilòmetres quad.</translation>
    </message>
    <message>
        <source>Sq. Kilometers to Sq. Miles</source>
        <translation>Quilòmetres quad. a milles quad.</translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Inches</source>
        <translation>Centímetres quad. a polzades quad.</translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Feet</source>
        <translation>Centímetres quad. a peus quad.</translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Inches</source>
        <translation>Metres quad. a polzades quad.</translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Feet</source>
        <translation>Metres quad. a peus quad.</translation>
    </message>
    <message>
        <source>Feet to Meters</source>
        <translation>Peus a metres</translation>
    </message>
    <message>
        <source>Feet to Centimeters</source>
        <translation>Peus a centímetres</translation>
    </message>
    <message>
        <source>Meters to Feet</source>
        <translation>Metres a peus</translation>
    </message>
    <message>
        <source>Meters to Inches</source>
        <translation>Metres a polzades</translation>
    </message>
    <message>
        <source>Inches to Millimeters</source>
        <translation>Polzades a mil·límetres</translation>
    </message>
    <message>
        <source>Inches to Centimeters</source>
        <translation>Polzades a centímetres</translation>
    </message>
    <message>
        <source>Inches to Meters</source>
        <translation>Polzades a metres</translation>
    </message>
    <message>
        <source>Centimeters to Feet</source>
        <translation>Centímetres a peus</translation>
    </message>
    <message>
        <source>Centimeters to Inches</source>
        <translation>Centímetres a polzades</translation>
    </message>
    <message>
        <source>Millimeters to Inches</source>
        <translation>Mil·límetres a polzades</translation>
    </message>
    <message>
        <source>Miles to Kilometers</source>
        <translation>Milles a quilòmetres</translation>
    </message>
    <message>
        <source>Kilometers to Miles</source>
        <translation>Quilòmetres a milles</translation>
    </message>
    <message>
        <source>Grams to Ounces</source>
        <translation>Grams a unces troy</translation>
    </message>
    <message>
        <source>Ounces to Grams</source>
        <translation>Unces troy a grams</translation>
    </message>
    <message>
        <source>Kilograms to Tons</source>
        <translation>Quilograms a tones curtes</translation>
    </message>
    <message>
        <source>Kilograms to Ounces</source>
        <translation>Quilograms a unces troy</translation>
    </message>
    <message>
        <source>Tons to Metric Tons</source>
        <translation>Tones curtes a mètriques</translation>
    </message>
    <message>
        <source>Tons to Kilograms</source>
        <translation>Tones curtes a quilograms</translation>
    </message>
    <message>
        <source>Metric Tons to Tons</source>
        <translation>Tones mètriques a curtes</translation>
    </message>
    <message>
        <source>Cu. Centimeters to Cu. Inches</source>
        <translation>Centímetres cúb. a polzades cúb.</translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Centimeters</source>
        <translation>Polzades cúb. a centímetres cúb.</translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Feet</source>
        <translation>Polzades cúb. a peus cúb.</translation>
    </message>
    <message>
        <source>Cu. Feet to Cu. Meters</source>
        <translation>Peus cúb. a metres cúb.</translation>
    </message>
    <message>
        <source>Cu. Meters to Cu. Feet</source>
        <translation>Metres cúb. a peus cúb.</translation>
    </message>
    <message>
        <source>Pints to Liters</source>
        <translation>Pintes a litres</translation>
    </message>
    <message>
        <source>Gallons to Liters</source>
        <translation>Galons dels EUA a litres</translation>
    </message>
    <message>
        <source>Quarts to Liters</source>
        <translation>Quarts de galó a litres</translation>
    </message>
    <message>
        <source>Liters to Quarts</source>
        <translation>Litres a quarts de galó</translation>
    </message>
    <message>
        <source>Liters to Gallons</source>
        <translation>Litres a galons dels EUA</translation>
    </message>
    <message>
        <source>Liters to Pints</source>
        <translation>Litres a pintes</translation>
    </message>
    <message>
        <source>Liters to Cu. Inches</source>
        <translation>Litres a polzades cúb.</translation>
    </message>
    <message>
        <source>Cu. Inches to Liters</source>
        <translation>Polzades cúb. a litres</translation>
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
    <message>
        <source>Tralumet 95: QT_SCALE_FACTOR &quot;%1&quot; is not a scale from above 0 up to %2; the program runs at the scale of the screen</source>
        <translation>Tralumet 95: QT_SCALE_FACTOR «%1» no és una escala de més de 0 fins a %2; el programa s&apos;executa a l&apos;escala de la pantalla</translation>
    </message>
</context>
</TS>
