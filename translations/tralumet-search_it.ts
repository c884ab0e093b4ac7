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
    <name>StringTable</name>
    <message>
        <source>Area Conversions</source>
        <translation>Conversioni di superficie</translation>
    </message>
    <message>
        <source>Length Conversions</source>
        <translation>Conversioni di lunghezza</translation>
    </message>
    <message>
        <source>Mass Conversion</source>
        <translation>Conversioni di massa</translation>
    </message>
    <message>
        <source>Volume Conversion</source>
        <translation>Conversioni di volume</translation>
    </message>
    <message>
        <source>Other Conversions</source>
        <translation>Altre conversioni</translation>
    </message>
    <message>
        <source>Sq. Millimeter to Sq. Inches</source>
        <translation>Millimetri quadr. in pollici quadr.</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Millimeters</source>
        <translation>Pollici quadr. in millimetri quadr.</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Centimeters</source>
        <translation>Pollici quadr. in centimetri quadr.</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Meters</source>
        <translation>Pollici quadr. in metri quadr.</translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Centimeters</source>
        <translation>Piedi quadr. in centimetri quadr.</translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Meters</source>
        <translation>Piedi quadr. in metri quadr.</translation>
    </message>
    <message>
        <source>Sq. Miles to Sq. Kilometers</source>
        <translation>Miglia quadr. in chilometri quadr.</translation>
    </message>
    <message>
        <source>Sq. Kilometers to Sq. Miles</source>
        <translation>Chilometri quadr. in miglia quadr.</translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Inches</source>
        <translation>Centimetri quadr. in pollici quadr.</translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Feet</source>
        <translation>Centimetri quadr. in piedi quadr.</translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Inches</source>
        <translation>Metri quadr. in pollici quadr.</translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Feet</source>
        <translation>Metri quadr. in piedi quadr.</translation>
    </message>
    <message>
        <source>Feet to Meters</source>
        <translation>Piedi in metri</translation>
    </message>
    <message>
        <source>Feet to Centimeters</source>
        <translation>Piedi in centimetri</translation>
    </message>
    <message>
        <source>Meters to Feet</source>
        <translation>Metri in piedi</translation>
    </message>
    <message>
        <source>Meters to Inches</source>
        <translation>Metri in pollici</translation>
    </message>
    <message>
        <source>Inches to Millimeters</source>
        <translation>Pollici in millimetri</translation>
    </message>
    <message>
        <source>Inches to Centimeters</source>
        <translation>Pollici in centimetri</translation>
    </message>
    <message>
        <source>Inches to Meters</source>
        <translation>Pollici in metri</translation>
    </message>
    <message>
        <source>Centimeters to Feet</source>
        <translation>Centimetri in piedi</translation>
    </message>
    <message>
        <source>Centimeters to Inches</source>
        <translation>Centimetri in pollici</translation>
    </message>
    <message>
        <source>Millimeters to Inches</source>
        <translation>Millimetri in pollici</translation>
    </message>
    <message>
        <source>Miles to Kilometers</source>
        <translation>Miglia in chilometri</translation>
    </message>
    <message>
        <source>Kilometers to Miles</source>
        <translation>Chilometri in miglia</translation>
    </message>
    <message>
        <source>Grams to Ounces</source>
        <translation>Grammi in once troy</translation>
    </message>
    <message>
        <source>Ounces to Grams</source>
        <translation>Once troy in grammi</translation>
    </message>
    <message>
        <source>Kilograms to Tons</source>
        <translation>Chilogrammi in tonnellate corte</translation>
    </message>
    <message>
        <source>Kilograms to Ounces</source>
        <translation>Chilogrammi in once troy</translation>
    </message>
    <message>
        <source>Tons to Metric Tons</source>
        <translation>Tonnellate corte in metriche</translation>
    </message>
    <message>
        <source>Tons to Kilograms</source>
        <translation>Tonnellate corte in chilogrammi</translation>
    </message>
    <message>
        <source>Metric Tons to Tons</source>
        <translation>Tonnellate metriche in corte</translation>
    </message>
    <message>
        <source>Cu. Centimeters to Cu. Inches</source>
        <translation>Centimetri cubi in pollici cubi</translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Centimeters</source>
        <translation>Pollici cubi in centimetri cubi</translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Feet</source>
        <translation>Pollici cubi in piedi cubi</translation>
    </message>
    <message>
        <source>Cu. Feet to Cu. Meters</source>
        <translation>Piedi cubi in metri cubi</translation>
    </message>
    <message>
        <source>Cu. Meters to Cu. Feet</source>
        <translation>Metri cubi in piedi cubi</translation>
    </message>
    <message>
        <source>Pints to Liters</source>
        <translation>Pinte in litri</translation>
    </message>
    <message>
        <source>Gallons to Liters</source>
        <translation>Galloni USA in litri</translation>
    </message>
    <message>
        <source>Quarts to Liters</source>
        <translation>Quarti in litri</translation>
    </message>
    <message>
        <source>Liters to Quarts</source>
        <translation>Litri in quarti</translation>
    </message>
    <message>
        <source>Liters to Gallons</source>
        <translation>Litri in galloni USA</translation>
    </message>
    <message>
        <source>Liters to Pints</source>
        <translation>Litri in pinte</translation>
    </message>
    <message>
        <source>Liters to Cu. Inches</source>
        <translation>Litri in pollici cubi</translation>
    </message>
    <message>
        <source>Cu. Inches to Liters</source>
        <translation>Pollici cubi in litri</translation>
    </message>
    <message>
        <source>Centigrade to Fahrenheit</source>
        <translation>Celsius in Fahrenheit</translation>
    </message>
    <message>
        <source>Fahrenheit to Centigrade</source>
        <translation>Fahrenheit in Celsius</translation>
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
    <message>
        <source>Tralumet 95: QT_SCALE_FACTOR &quot;%1&quot; is not a scale from above 0 up to %2; the program runs at the scale of the screen</source>
        <translation>Tralumet 95: QT_SCALE_FACTOR «%1» non è una scala maggiore di 0 e fino a %2; il programma usa la scala dello schermo</translation>
    </message>
</context>
</TS>
