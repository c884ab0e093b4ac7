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
</context>
</TS>
