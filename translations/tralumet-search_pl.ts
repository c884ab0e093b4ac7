<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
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
        <translation>Otwórz w programie Tralumet 95</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Sq. Millimeters</source>
        <translation>Milimetry kwadratowe</translation>
    </message>
    <message>
        <source>Sq. Inches</source>
        <translation>Cale kwadratowe</translation>
    </message>
    <message>
        <source>Sq. Centimeters</source>
        <translation>Centymetry kwadratowe</translation>
    </message>
    <message>
        <source>Sq. Meters</source>
        <translation>Metry kwadratowe</translation>
    </message>
    <message>
        <source>Sq. Feet</source>
        <translation>Stopy kwadratowe</translation>
    </message>
    <message>
        <source>Sq. Miles</source>
        <translation>Mile kwadratowe</translation>
    </message>
    <message>
        <source>Sq. Kilometers</source>
        <translation>Kilometry kwadratowe</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Stopy</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Metry</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Centymetry</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Cale</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Milimetry</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Mile</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Kilometry</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Gramy</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>Uncje trojańskie</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilogramy</translation>
    </message>
    <message>
        <source>Tons</source>
        <translation>Tony krótkie</translation>
    </message>
    <message>
        <source>Metric Tons</source>
        <translation>Tony metryczne</translation>
    </message>
    <message>
        <source>Cu. Centimeters</source>
        <translation>Centymetry sześcienne</translation>
    </message>
    <message>
        <source>Cu. Inches</source>
        <translation>Cale sześcienne</translation>
    </message>
    <message>
        <source>Cu. Feet</source>
        <translation>Stopy sześcienne</translation>
    </message>
    <message>
        <source>Cu. Meters</source>
        <translation>Metry sześcienne</translation>
    </message>
    <message>
        <source>Pints</source>
        <translation>Pinty</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>Litry</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>Galony amerykańskie</translation>
    </message>
    <message>
        <source>Quarts</source>
        <translation>Kwarty</translation>
    </message>
    <message>
        <source>Centigrade</source>
        <translation>Stopnie Celsjusza</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Stopnie Fahrenheita</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Wyświetla tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Wyświetla wersję i kończy działanie.</translation>
    </message>
    <message>
        <source>Starts with the conversion chosen and calculated, as in &quot;12 in to cm&quot;.</source>
        <translation>Uruchamia z wybranym i obliczonym przeliczeniem, na przykład „12 in to cm”.</translation>
    </message>
    <message>
        <source>conversion</source>
        <comment>the value of --convert</comment>
        <translation>przeliczenie</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Więcej informacji: „%1 --help”.</translation>
    </message>
    <message>
        <source>Answers the desktop&apos;s search with Tralumet 95&apos;s conversions.</source>
        <translation>Odpowiada na wyszukiwanie pulpitu przeliczeniami programu Tralumet 95.</translation>
    </message>
</context>
</TS>
