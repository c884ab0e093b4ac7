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
    <name>StringTable</name>
    <message>
        <source>Area Conversions</source>
        <translation>Jednostki powierzchni</translation>
    </message>
    <message>
        <source>Length Conversions</source>
        <translation>Jednostki długości</translation>
    </message>
    <message>
        <source>Mass Conversion</source>
        <translation>Jednostki masy</translation>
    </message>
    <message>
        <source>Volume Conversion</source>
        <translation>Jednostki objętości</translation>
    </message>
    <message>
        <source>Other Conversions</source>
        <translation>Inne jednostki</translation>
    </message>
    <message>
        <source>Sq. Millimeter to Sq. Inches</source>
        <translation>Milimetry kw. na cale kw.</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Millimeters</source>
        <translation>Cale kw. na milimetry kw.</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Centimeters</source>
        <translation>Cale kw. na centymetry kw.</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Meters</source>
        <translation>Cale kw. na metry kw.</translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Centimeters</source>
        <translation>Stopy kw. na centymetry kw.</translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Meters</source>
        <translation>Stopy kw. na metry kw.</translation>
    </message>
    <message>
        <source>Sq. Miles to Sq. Kilometers</source>
        <translation>Mile kw. na kilometry kw.</translation>
    </message>
    <message>
        <source>Sq. Kilometers to Sq. Miles</source>
        <translation>Kilometry kw. na mile kw.</translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Inches</source>
        <translation>Centymetry kw. na cale kw.</translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Feet</source>
        <translation>Centymetry kw. na stopy kw.</translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Inches</source>
        <translation>Metry kw. na cale kw.</translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Feet</source>
        <translation>Metry kw. na stopy kw.</translation>
    </message>
    <message>
        <source>Feet to Meters</source>
        <translation>Stopy na metry</translation>
    </message>
    <message>
        <source>Feet to Centimeters</source>
        <translation>Stopy na centymetry</translation>
    </message>
    <message>
        <source>Meters to Feet</source>
        <translation>Metry na stopy</translation>
    </message>
    <message>
        <source>Meters to Inches</source>
        <translation>Metry na cale</translation>
    </message>
    <message>
        <source>Inches to Millimeters</source>
        <translation>Cale na milimetry</translation>
    </message>
    <message>
        <source>Inches to Centimeters</source>
        <translation>Cale na centymetry</translation>
    </message>
    <message>
        <source>Inches to Meters</source>
        <translation>Cale na metry</translation>
    </message>
    <message>
        <source>Centimeters to Feet</source>
        <translation>Centymetry na stopy</translation>
    </message>
    <message>
        <source>Centimeters to Inches</source>
        <translation>Centymetry na cale</translation>
    </message>
    <message>
        <source>Millimeters to Inches</source>
        <translation>Milimetry na cale</translation>
    </message>
    <message>
        <source>Miles to Kilometers</source>
        <translation>Mile na kilometry</translation>
    </message>
    <message>
        <source>Kilometers to Miles</source>
        <translation>Kilometry na mile</translation>
    </message>
    <message>
        <source>Grams to Ounces</source>
        <translation>Gramy na uncje trojańskie</translation>
    </message>
    <message>
        <source>Ounces to Grams</source>
        <translation>Uncje trojańskie na gramy</translation>
    </message>
    <message>
        <source>Kilograms to Tons</source>
        <translation>Kilogramy na tony krótkie</translation>
    </message>
    <message>
        <source>Kilograms to Ounces</source>
        <translation>Kilogramy na uncje trojańskie</translation>
    </message>
    <message>
        <source>Tons to Metric Tons</source>
        <translation>Tony krótkie na metryczne</translation>
    </message>
    <message>
        <source>Tons to Kilograms</source>
        <translation>Tony krótkie na kilogramy</translation>
    </message>
    <message>
        <source>Metric Tons to Tons</source>
        <translation>Tony metryczne na krótkie</translation>
    </message>
    <message>
        <source>Cu. Centimeters to Cu. Inches</source>
        <translation>Centymetry sześc. na cale sześc.</translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Centimeters</source>
        <translation>Cale sześc. na centymetry sześc.</translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Feet</source>
        <translation>Cale sześc. na stopy sześc.</translation>
    </message>
    <message>
        <source>Cu. Feet to Cu. Meters</source>
        <translation>Stopy sześc. na metry sześc.</translation>
    </message>
    <message>
        <source>Cu. Meters to Cu. Feet</source>
        <translation>Metry sześc. na stopy sześc.</translation>
    </message>
    <message>
        <source>Pints to Liters</source>
        <translation>Pinty na litry</translation>
    </message>
    <message>
        <source>Gallons to Liters</source>
        <translation>Galony amerykańskie na litry</translation>
    </message>
    <message>
        <source>Quarts to Liters</source>
        <translation>Kwarty na litry</translation>
    </message>
    <message>
        <source>Liters to Quarts</source>
        <translation>Litry na kwarty</translation>
    </message>
    <message>
        <source>Liters to Gallons</source>
        <translation>Litry na galony amerykańskie</translation>
    </message>
    <message>
        <source>Liters to Pints</source>
        <translation>Litry na pinty</translation>
    </message>
    <message>
        <source>Liters to Cu. Inches</source>
        <translation>Litry na cale sześc.</translation>
    </message>
    <message>
        <source>Cu. Inches to Liters</source>
        <translation>Cale sześc. na litry</translation>
    </message>
    <message>
        <source>Centigrade to Fahrenheit</source>
        <translation>Celsjusz na Fahrenheit</translation>
    </message>
    <message>
        <source>Fahrenheit to Centigrade</source>
        <translation>Fahrenheit na Celsjusz</translation>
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
    <message>
        <source>Tralumet 95: QT_SCALE_FACTOR &quot;%1&quot; is not a scale from above 0 up to %2; the program runs at the scale of the screen</source>
        <translation>Tralumet 95: QT_SCALE_FACTOR „%1” nie jest skalą większą od 0 i nie większą niż %2; program działa w skali ekranu</translation>
    </message>
</context>
</TS>
