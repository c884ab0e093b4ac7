<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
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
        <translation>Apri in Tralumet 95</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Sq. Millimeters</source>
        <translation>Millimetri quadrati</translation>
    </message>
    <message>
        <source>Sq. Inches</source>
        <translation>Pollici quadrati</translation>
    </message>
    <message>
        <source>Sq. Centimeters</source>
        <translation>Centimetri quadrati</translation>
    </message>
    <message>
        <source>Sq. Meters</source>
        <translation>Metri quadrati</translation>
    </message>
    <message>
        <source>Sq. Feet</source>
        <translation>Piedi quadrati</translation>
    </message>
    <message>
        <source>Sq. Miles</source>
        <translation>Miglia quadrate</translation>
    </message>
    <message>
        <source>Sq. Kilometers</source>
        <translation>Chilometri quadrati</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Piedi</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Metri</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Centimetri</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pollici</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimetri</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Miglia</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Chilometri</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Grammi</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>Once troy</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Chilogrammi</translation>
    </message>
    <message>
        <source>Tons</source>
        <translation>Tonnellate corte</translation>
    </message>
    <message>
        <source>Metric Tons</source>
        <translation>Tonnellate metriche</translation>
    </message>
    <message>
        <source>Cu. Centimeters</source>
        <translation>Centimetri cubi</translation>
    </message>
    <message>
        <source>Cu. Inches</source>
        <translation>Pollici cubi</translation>
    </message>
    <message>
        <source>Cu. Feet</source>
        <translation>Piedi cubi</translation>
    </message>
    <message>
        <source>Cu. Meters</source>
        <translation>Metri cubi</translation>
    </message>
    <message>
        <source>Pints</source>
        <translation>Pinte</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>Litri</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>Galloni USA</translation>
    </message>
    <message>
        <source>Quarts</source>
        <translation>Quarti</translation>
    </message>
    <message>
        <source>Centigrade</source>
        <translation>Gradi Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Gradi Fahrenheit</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Starts with the conversion chosen and calculated, as in &quot;12 in to cm&quot;.</source>
        <translation>Avvia con la conversione scelta e calcolata, come in «12 in to cm».</translation>
    </message>
    <message>
        <source>conversion</source>
        <comment>the value of --convert</comment>
        <translation>conversione</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Provare «%1 --help».</translation>
    </message>
    <message>
        <source>Answers the desktop&apos;s search with Tralumet 95&apos;s conversions.</source>
        <translation>Risponde alla ricerca del desktop con le conversioni di Tralumet 95.</translation>
    </message>
</context>
</TS>
