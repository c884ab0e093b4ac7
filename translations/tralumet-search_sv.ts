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
    <name>StringTable</name>
    <message>
        <source>Area Conversions</source>
        <translation>Areaomvandlingar</translation>
    </message>
    <message>
        <source>Length Conversions</source>
        <translation>Längdomvandlingar</translation>
    </message>
    <message>
        <source>Mass Conversion</source>
        <translation>Massomvandlingar</translation>
    </message>
    <message>
        <source>Volume Conversion</source>
        <translation>Volymomvandlingar</translation>
    </message>
    <message>
        <source>Other Conversions</source>
        <translation>Övriga omvandlingar</translation>
    </message>
    <message>
        <source>Sq. Millimeter to Sq. Inches</source>
        <translation>Kvadratmillimeter till kvadrattum</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Millimeters</source>
        <translation>Kvadrattum till kvadratmillimeter</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Centimeters</source>
        <translation>Kvadrattum till kvadratcentimeter</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Meters</source>
        <translation>Kvadrattum till kvadratmeter</translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Centimeters</source>
        <translation>Kvadratfot till kvadratcentimeter</translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Meters</source>
        <translation>Kvadratfot till kvadratmeter</translation>
    </message>
    <message>
        <source>Sq. Miles to Sq. Kilometers</source>
        <translation>Kvadratmile till kvadratkilometer</translation>
    </message>
    <message>
        <source>Sq. Kilometers to Sq. Miles</source>
        <translation>Kvadratkilometer till kvadratmile</translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Inches</source>
        <translation>Kvadratcentimeter till kvadrattum</translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Feet</source>
        <translation>Kvadratcentimeter till kvadratfot</translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Inches</source>
        <translation>Kvadratmeter till kvadrattum</translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Feet</source>
        <translation>Kvadratmeter till kvadratfot</translation>
    </message>
    <message>
        <source>Feet to Meters</source>
        <translation>Fot till meter</translation>
    </message>
    <message>
        <source>Feet to Centimeters</source>
        <translation>Fot till centimeter</translation>
    </message>
    <message>
        <source>Meters to Feet</source>
        <translation>Meter till fot</translation>
    </message>
    <message>
        <source>Meters to Inches</source>
        <translation>Meter till tum</translation>
    </message>
    <message>
        <source>Inches to Millimeters</source>
        <translation>Tum till millimeter</translation>
    </message>
    <message>
        <source>Inches to Centimeters</source>
        <translation>Tum till centimeter</translation>
    </message>
    <message>
        <source>Inches to Meters</source>
        <translation>Tum till meter</translation>
    </message>
    <message>
        <source>Centimeters to Feet</source>
        <translation>Centimeter till fot</translation>
    </message>
    <message>
        <source>Centimeters to Inches</source>
        <translation>Centimeter till tum</translation>
    </message>
    <message>
        <source>Millimeters to Inches</source>
        <translation>Millimeter till tum</translation>
    </message>
    <message>
        <source>Miles to Kilometers</source>
        <translation>Engelska mil till kilometer</translation>
    </message>
    <message>
        <source>Kilometers to Miles</source>
        <translation>Kilometer till engelska mil</translation>
    </message>
    <message>
        <source>Grams to Ounces</source>
        <translation>Gram till troy ounce</translation>
    </message>
    <message>
        <source>Ounces to Grams</source>
        <translation>Troy ounce till gram</translation>
    </message>
    <message>
        <source>Kilograms to Tons</source>
        <translation>Kilogram till korta ton</translation>
    </message>
    <message>
        <source>Kilograms to Ounces</source>
        <translation>Kilogram till troy ounce</translation>
    </message>
    <message>
        <source>Tons to Metric Tons</source>
        <translation>Korta ton till metriska ton</translation>
    </message>
    <message>
        <source>Tons to Kilograms</source>
        <translation>Korta ton till kilogram</translation>
    </message>
    <message>
        <source>Metric Tons to Tons</source>
        <translation>Metriska ton till korta ton</translation>
    </message>
    <message>
        <source>Cu. Centimeters to Cu. Inches</source>
        <translation>Kubikcentimeter till kubiktum</translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Centimeters</source>
        <translation>Kubiktum till kubikcentimeter</translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Feet</source>
        <translation>Kubiktum till kubikfot</translation>
    </message>
    <message>
        <source>Cu. Feet to Cu. Meters</source>
        <translation>Kubikfot till kubikmeter</translation>
    </message>
    <message>
        <source>Cu. Meters to Cu. Feet</source>
        <translation>Kubikmeter till kubikfot</translation>
    </message>
    <message>
        <source>Pints to Liters</source>
        <translation>Pint till liter</translation>
    </message>
    <message>
        <source>Gallons to Liters</source>
        <translation>Amerikanska gallon till liter</translation>
    </message>
    <message>
        <source>Quarts to Liters</source>
        <translation>Quart till liter</translation>
    </message>
    <message>
        <source>Liters to Quarts</source>
        <translation>Liter till quart</translation>
    </message>
    <message>
        <source>Liters to Gallons</source>
        <translation>Liter till amerikanska gallon</translation>
    </message>
    <message>
        <source>Liters to Pints</source>
        <translation>Liter till pint</translation>
    </message>
    <message>
        <source>Liters to Cu. Inches</source>
        <translation>Liter till kubiktum</translation>
    </message>
    <message>
        <source>Cu. Inches to Liters</source>
        <translation>Kubiktum till liter</translation>
    </message>
    <message>
        <source>Centigrade to Fahrenheit</source>
        <translation>Celsius till Fahrenheit</translation>
    </message>
    <message>
        <source>Fahrenheit to Centigrade</source>
        <translation>Fahrenheit till Celsius</translation>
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
    <message>
        <source>Tralumet 95: QT_SCALE_FACTOR &quot;%1&quot; is not a scale from above 0 up to %2; the program runs at the scale of the screen</source>
        <translation>Tralumet 95: QT_SCALE_FACTOR ”%1” är ingen skala över 0 och högst %2; programmet körs i skärmens skala</translation>
    </message>
</context>
</TS>
