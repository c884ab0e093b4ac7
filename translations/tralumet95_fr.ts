<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Tralumet 95</source>
        <translation>À propos de Tralumet 95</translation>
    </message>
    <message>
        <source>A Metric / Standard conversion utility for Windows 95.</source>
        <translation>Convertisseur d&apos;unités métriques et anglo-saxonnes pour Windows 95.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>Written By:</source>
        <translation>Auteurs :</translation>
    </message>
    <message>
        <source>The Tralumet 95 developers</source>
        <translation>L&apos;équipe Tralumet 95</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>Courriel :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CalculatorLauncher</name>
    <message>
        <source>Tralumet cannot find the Calculator application.<byte value="xd"/>
Press OK to find the application.</source>
        <translation>Tralumet ne trouve pas la calculatrice.<byte value="xd"/>
Cliquez sur OK pour rechercher le programme.</translation>
    </message>
    <message>
        <source>Cannot find Calculator</source>
        <translation>Calculatrice introuvable</translation>
    </message>
    <message>
        <source>Find Application</source>
        <translation>Rechercher le programme</translation>
    </message>
    <message>
        <source>Executables (*.exe)|*.exe|</source>
        <extracomment>The description before the first &quot;|&quot;; keep the rest as it is.</extracomment>
        <translation>Programmes (*.exe)|*.exe|</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>%1: held by another process</source>
        <translation>%1 : verrouillé par un autre processus</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Tralumet 95 Help</source>
        <translation>Aide de Tralumet 95</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Avancer</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d&apos;aide</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>Rec&amp;hercher :</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>Pré&amp;cédent</translation>
    </message>
    <message>
        <source>N&amp;ext</source>
        <translation>Suiva&amp;nt</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Fermer la barre de recherche (Échap)</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Fermer la barre de recherche</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
</context>
<context>
    <name>HelpViewerEngine</name>
    <message>
        <source>Cannot find the help file &quot;%1&quot;.

It was looked for in:
%2</source>
        <translation>Le fichier d&apos;aide « %1 » est introuvable.

Emplacements recherchés :
%2</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Ce n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>Le fichier est trop volumineux.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>Cannot read the help file &quot;%1&quot;.

%2</source>
        <translation>Impossible de lire le fichier d&apos;aide « %1 ».

%2</translation>
    </message>
    <message>
        <source>Its tables are nested too deeply to be shown.</source>
        <translation>Ses tableaux sont imbriqués trop profondément pour être affichés.</translation>
    </message>
    <message>
        <source>Its style sheets are too many or too large to be shown.</source>
        <translation>Ses feuilles de style sont trop nombreuses ou trop grandes pour être affichées.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>the new text would not read back as written</source>
        <translation>le nouveau texte ne se relirait pas tel qu&apos;il a été écrit</translation>
    </message>
    <message>
        <source>larger than 1 MiB, left as it is</source>
        <translation>plus de 1 Mio, laissé tel quel</translation>
    </message>
    <message>
        <source>would grow beyond 1 MiB, left as it is</source>
        <translation>dépasserait 1 Mio, laissé tel quel</translation>
    </message>
</context>
<context>
    <name>IniProfile</name>
    <message>
        <source>Tralumet 95: the calculator layout was not saved: %1</source>
        <translation>Tralumet 95 : le mode de la calculatrice n&apos;a pas été enregistré : %1</translation>
    </message>
</context>
<context>
    <name>IniSettingsStore</name>
    <message>
        <source>Tralumet 95: the settings were not saved: %1</source>
        <translation>Tralumet 95 : les paramètres n&apos;ont pas été enregistrés : %1</translation>
    </message>
    <message>
        <source>Tralumet 95: HOME is not an absolute path (&quot;%1&quot;); the settings are kept under %2</source>
        <translation>Tralumet 95 : HOME n&apos;est pas un chemin absolu (« %1 ») ; les paramètres sont conservés sous %2</translation>
    </message>
</context>
<context>
    <name>InstanceGuard</name>
    <message>
        <source>no runtime folder of this user (XDG_RUNTIME_DIR)</source>
        <translation>aucun dossier d&apos;exécution pour cet utilisateur (XDG_RUNTIME_DIR)</translation>
    </message>
    <message>
        <source>%1: not a folder of this user&apos;s alone</source>
        <translation>%1 : ce dossier n&apos;appartient pas à cet utilisateur seul</translation>
    </message>
    <message>
        <source>%1: too long a path for a socket</source>
        <translation>%1 : chemin trop long pour un socket</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Calc&amp;ulator</source>
        <translation>Ca&amp;lculatrice</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Coller</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>Co&amp;pier</translation>
    </message>
    <message>
        <source>Two Decimal Places</source>
        <translation>Deux décimales</translation>
    </message>
    <message>
        <source>Three Decimal Places</source>
        <translation>Trois décimales</translation>
    </message>
    <message>
        <source>Four Decimal Places</source>
        <translation>Quatre décimales</translation>
    </message>
    <message>
        <source>Five Decimal Places</source>
        <translation>Cinq décimales</translation>
    </message>
    <message>
        <source>Six Decimal Places</source>
        <translation>Six décimales</translation>
    </message>
    <message>
        <source>Seven Decimal Places</source>
        <translation>Sept décimales</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Sommaire...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>P&amp;recision</source>
        <translation>P&amp;récision</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Popup Menu</source>
        <translation>Menu contextuel</translation>
    </message>
    <message>
        <source>Conversion &amp;Group</source>
        <translation>&amp;Groupe de conversion</translation>
    </message>
    <message>
        <source>Conversion &amp;Type</source>
        <translation>&amp;Type de conversion</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>The program&apos;s icon</source>
        <translation>L&apos;icône du programme</translation>
    </message>
    <message>
        <source>Please select a conversion type.</source>
        <translation>Veuillez choisir un type de conversion.</translation>
    </message>
    <message>
        <source>No Conversion Type</source>
        <translation>Aucun type de conversion</translation>
    </message>
    <message>
        <source>You have entered invalid data in the Input box.<byte value="xd"/>
Please enter numbers, up to ten digits.</source>
        <translation>La zone de saisie contient des données non valides.<byte value="xd"/>
Veuillez saisir des nombres de dix chiffres au plus.</translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation>Erreur de saisie</translation>
    </message>
    <message>
        <source>Pasted %1</source>
        <comment>the number pasted into the input box</comment>
        <translation>%1 collé</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <comment>the result copied to the clipboard</comment>
        <translation>%1 copié</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a result, then its unit: 30.48 Centimeters</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Tralumet 95 Options</source>
        <translation>Options de Tralumet 95</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Barre d&apos;état</translation>
    </message>
    <message>
        <source>Change Status Bar Options</source>
        <translation>Modifier les options de la barre d&apos;état</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Change ToolBar Options</source>
        <translation>Modifier les options de la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Change Calculator Options</source>
        <translation>Modifier les options de la calculatrice</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Status Bar Visible</source>
        <translation>Barre d&apos;état</translation>
    </message>
    <message>
        <source>Show Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Show Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Tool Bar Visible</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Tool Bar on Top</source>
        <translation>En haut</translation>
    </message>
    <message>
        <source>Tool Bar on Bottom</source>
        <translation>En bas</translation>
    </message>
    <message>
        <source>Use Windows</source>
        <comment>first line of: Use Windows Calculator</comment>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Calculator</source>
        <comment>second line of: Use Windows Calculator</comment>
        <translation>Windows</translation>
    </message>
    <message>
        <source>Use this</source>
        <comment>first line of: Use this Application</comment>
        <translation>Ce</translation>
    </message>
    <message>
        <source>Application</source>
        <comment>second line of: Use this Application</comment>
        <translation>programme</translation>
    </message>
    <message>
        <source>Scientific</source>
        <translation>Avancée</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Fichier du programme</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Utilisation : %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Options inconnues : %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Valeur manquante après &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valeur inattendue après &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ResultLabel</name>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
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
    <name>TitleBar</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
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
        <source>Converts a number between metric and standard units.</source>
        <translation>Convertit un nombre entre unités métriques et anglo-saxonnes.</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Essayez « %1 --help ».</translation>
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
        <source>Tralumet 95: QT_SCALE_FACTOR &quot;%1&quot; is not a scale from above 0 up to %2; the program runs at the scale of the screen</source>
        <translation>Tralumet 95 : QT_SCALE_FACTOR « %1 » n&apos;est pas une échelle supérieure à 0 et d&apos;au plus %2 ; le programme s&apos;affiche à l&apos;échelle de l&apos;écran</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Tralumet 95 is already running</source>
        <translation>Tralumet 95 est déjà en cours d&apos;exécution</translation>
    </message>
    <message>
        <source>Tralumet 95: cannot check for another running instance (%1); starting anyway</source>
        <translation>Tralumet 95 : impossible de vérifier si une autre instance est en cours d&apos;exécution (%1) ; démarrage malgré tout</translation>
    </message>
    <message>
        <source>Tralumet 95: the running instance did not answer; its window was not brought to the front</source>
        <translation>Tralumet 95 : l&apos;instance en cours n&apos;a pas répondu ; sa fenêtre n&apos;a pas été ramenée au premier plan</translation>
    </message>
</context>
</TS>
