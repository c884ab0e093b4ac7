<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <translation>Ouvrir dans Tralumet 95</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Area Conversions</source>
        <translation>Conversions de surface</translation>
    </message>
    <message>
        <source>Length Conversions</source>
        <translation>Conversions de longueur</translation>
    </message>
    <message>
        <source>Mass Conversion</source>
        <translation>Conversions de masse</translation>
    </message>
    <message>
        <source>Volume Conversion</source>
        <translation>Conversions de volume</translation>
    </message>
    <message>
        <source>Other Conversions</source>
        <translation>Autres conversions</translation>
    </message>
    <message>
        <source>Sq. Millimeter to Sq. Inches</source>
        <translation>Millimètres carrés en pouces carrés</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Millimeters</source>
        <translation>Pouces carrés en millimètres carrés</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Centimeters</source>
        <translation>Pouces carrés en centimètres carrés</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Meters</source>
        <translation>Pouces carrés en mètres carrés</translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Centimeters</source>
        <translation>Pieds carrés en centimètres carrés</translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Meters</source>
        <translation>Pieds carrés en mètres carrés</translation>
    </message>
    <message>
        <source>Sq. Miles to Sq. Kilometers</source>
        <translation>Milles carrés en kilomètres carrés</translation>
    </message>
    <message>
        <source>Sq. Kilometers to Sq. Miles</source>
        <translation>Kilomètres carrés en milles carrés</translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Inches</source>
        <translation>Centimètres carrés en pouces carrés</translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Feet</source>
        <translation>Centimètres carrés en pieds carrés</translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Inches</source>
        <translation>Mètres carrés en pouces carrés</translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Feet</source>
        <translation>Mètres carrés en pieds carrés</translation>
    </message>
    <message>
        <source>Feet to Meters</source>
        <translation>Pieds en mètres</translation>
    </message>
    <message>
        <source>Feet to Centimeters</source>
        <translation>Pieds en centimètres</translation>
    </message>
    <message>
        <source>Meters to Feet</source>
        <translation>Mètres en pieds</translation>
    </message>
    <message>
        <source>Meters to Inches</source>
        <translation>Mètres en pouces</translation>
    </message>
    <message>
        <source>Inches to Millimeters</source>
        <translation>Pouces en millimètres</translation>
    </message>
    <message>
        <source>Inches to Centimeters</source>
        <translation>Pouces en centimètres</translation>
    </message>
    <message>
        <source>Inches to Meters</source>
        <translation>Pouces en mètres</translation>
    </message>
    <message>
        <source>Centimeters to Feet</source>
        <translation>Centimètres en pieds</translation>
    </message>
    <message>
        <source>Centimeters to Inches</source>
        <translation>Centimètres en pouces</translation>
    </message>
    <message>
        <source>Millimeters to Inches</source>
        <translation>Millimètres en pouces</translation>
    </message>
    <message>
        <source>Miles to Kilometers</source>
        <translation>Milles en kilomètres</translation>
    </message>
    <message>
        <source>Kilometers to Miles</source>
        <translation>Kilomètres en milles</translation>
    </message>
    <message>
        <source>Grams to Ounces</source>
        <translation>Grammes en onces troy</translation>
    </message>
    <message>
        <source>Ounces to Grams</source>
        <translation>Onces troy en grammes</translation>
    </message>
    <message>
        <source>Kilograms to Tons</source>
        <translation>Kilogrammes en tonnes courtes</translation>
    </message>
    <message>
        <source>Kilograms to Ounces</source>
        <translation>Kilogrammes en onces troy</translation>
    </message>
    <message>
        <source>Tons to Metric Tons</source>
        <translation>Tonnes courtes en tonnes métriques</translation>
    </message>
    <message>
        <source>Tons to Kilograms</source>
        <translation>Tonnes courtes en kilogrammes</translation>
    </message>
    <message>
        <source>Metric Tons to Tons</source>
        <translation>Tonnes métriques en tonnes courtes</translation>
    </message>
    <message>
        <source>Cu. Centimeters to Cu. Inches</source>
        <translation>Centimètres cubes en pouces cubes</translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Centimeters</source>
        <translation>Pouces cubes en centimètres cubes</translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Feet</source>
        <translation>Pouces cubes en pieds cubes</translation>
    </message>
    <message>
        <source>Cu. Feet to Cu. Meters</source>
        <translation>Pieds cubes en mètres cubes</translation>
    </message>
    <message>
        <source>Cu. Meters to Cu. Feet</source>
        <translation>Mètres cubes en pieds cubes</translation>
    </message>
    <message>
        <source>Pints to Liters</source>
        <translation>Pintes en litres</translation>
    </message>
    <message>
        <source>Gallons to Liters</source>
        <translation>Gallons US en litres</translation>
    </message>
    <message>
        <source>Quarts to Liters</source>
        <translation>Quarts en litres</translation>
    </message>
    <message>
        <source>Liters to Quarts</source>
        <translation>Litres en quarts</translation>
    </message>
    <message>
        <source>Liters to Gallons</source>
        <translation>Litres en gallons US</translation>
    </message>
    <message>
        <source>Liters to Pints</source>
        <translation>Litres en pintes</translation>
    </message>
    <message>
        <source>Liters to Cu. Inches</source>
        <translation>Litres en pouces cubes</translation>
    </message>
    <message>
        <source>Cu. Inches to Liters</source>
        <translation>Pouces cubes en litres</translation>
    </message>
    <message>
        <source>Centigrade to Fahrenheit</source>
        <translation>Celsius en Fahrenheit</translation>
    </message>
    <message>
        <source>Fahrenheit to Centigrade</source>
        <translation>Fahrenheit en Celsius</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Sq. Millimeters</source>
        <translation>Millimètres carrés</translation>
    </message>
    <message>
        <source>Sq. Inches</source>
        <translation>Pouces carrés</translation>
    </message>
    <message>
        <source>Sq. Centimeters</source>
        <translation>Centimètres carrés</translation>
    </message>
    <message>
        <source>Sq. Meters</source>
        <translation>Mètres carrés</translation>
    </message>
    <message>
        <source>Sq. Feet</source>
        <translation>Pieds carrés</translation>
    </message>
    <message>
        <source>Sq. Miles</source>
        <translation>Milles carrés</translation>
    </message>
    <message>
        <source>Sq. Kilometers</source>
        <translation>Kilomètres carrés</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Pieds</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Mètres</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Centimètres</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pouces</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimètres</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Milles</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Kilomètres</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Grammes</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>Onces troy</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilogrammes</translation>
    </message>
    <message>
        <source>Tons</source>
        <translation>Tonnes courtes</translation>
    </message>
    <message>
        <source>Metric Tons</source>
        <translation>Tonnes métriques</translation>
    </message>
    <message>
        <source>Cu. Centimeters</source>
        <translation>Centimètres cubes</translation>
    </message>
    <message>
        <source>Cu. Inches</source>
        <translation>Pouces cubes</translation>
    </message>
    <message>
        <source>Cu. Feet</source>
        <translation>Pieds cubes</translation>
    </message>
    <message>
        <source>Cu. Meters</source>
        <translation>Mètres cubes</translation>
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
        <translation>Gallons US</translation>
    </message>
    <message>
        <source>Quarts</source>
        <translation>Quarts</translation>
    </message>
    <message>
        <source>Centigrade</source>
        <translation>Degrés Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Degrés Fahrenheit</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Starts with the conversion chosen and calculated, as in &quot;12 in to cm&quot;.</source>
        <translation>Démarre avec la conversion choisie et calculée, comme dans &quot;12 pouces en cm&quot;.</translation>
    </message>
    <message>
        <source>conversion</source>
        <comment>the value of --convert</comment>
        <translation>conversion</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Essayez « %1 --help ».</translation>
    </message>
    <message>
        <source>Answers the desktop&apos;s search with Tralumet 95&apos;s conversions.</source>
        <translation>Répond à la recherche du bureau avec les conversions de Tralumet 95.</translation>
    </message>
    <message>
        <source>Tralumet 95: QT_SCALE_FACTOR &quot;%1&quot; is not a scale from above 0 up to %2; the program runs at the scale of the screen</source>
        <translation>Tralumet 95 : QT_SCALE_FACTOR « %1 » n&apos;est pas une échelle supérieure à 0 et d&apos;au plus %2 ; le programme s&apos;affiche à l&apos;échelle de l&apos;écran</translation>
    </message>
</context>
</TS>
