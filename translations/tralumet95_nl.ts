<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Tralumet 95</source>
        <translation>Over Tralumet 95</translation>
    </message>
    <message>
        <source>A Metric / Standard conversion utility for Windows 95.</source>
        <translation>Omrekenen tussen metrische en Engelse maten, voor Windows 95.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
    <message>
        <source>Written By:</source>
        <translation>Auteurs:</translation>
    </message>
    <message>
        <source>The Tralumet 95 developers</source>
        <translation>Het Tralumet 95-team</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>E-mail:</translation>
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
        <translation>Tralumet kan de rekenmachine niet vinden.<byte value="xd"/>
Klik op OK om het programma te zoeken.</translation>
    </message>
    <message>
        <source>Cannot find Calculator</source>
        <translation>Rekenmachine niet gevonden</translation>
    </message>
    <message>
        <source>Find Application</source>
        <translation>Programma zoeken</translation>
    </message>
    <message>
        <source>Executables (*.exe)|*.exe|</source>
        <extracomment>The description before the first &quot;|&quot;; keep the rest as it is.</extracomment>
        <translation>Programma’s (*.exe)|*.exe|</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>%1: held by another process</source>
        <translation>%1: vergrendeld door een ander proces</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Tralumet 95 Help</source>
        <translation>Tralumet 95 Hulp</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Terug</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vooruit</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hulppagina</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Zoeken:</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>V&amp;orige</translation>
    </message>
    <message>
        <source>N&amp;ext</source>
        <translation>Vo&amp;lgende</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Zoekbalk sluiten (Esc)</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Zoekbalk sluiten</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Niet gevonden</translation>
    </message>
</context>
<context>
    <name>HelpViewerEngine</name>
    <message>
        <source>The file is too large.</source>
        <translation>Het bestand is te groot.</translation>
    </message>
    <message>
        <source>Its tables are nested too deeply to be shown.</source>
        <translation>De tabellen van het bestand zijn te diep genest om te worden getoond.</translation>
    </message>
    <message>
        <source>Cannot find the help file &quot;%1&quot;.

It was looked for in:
%2</source>
        <translation>Het hulpbestand ‘%1’ is niet gevonden.

Gezocht in:
%2</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Het is geen bestand.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Het bestand is leeg.</translation>
    </message>
    <message>
        <source>Cannot read the help file &quot;%1&quot;.

%2</source>
        <translation>Het hulpbestand ‘%1’ kan niet worden gelezen.

%2</translation>
    </message>
    <message>
        <source>Its style sheets are too many or too large to be shown.</source>
        <translation>De stijlbladen van het bestand zijn te talrijk of te groot om te worden getoond.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>not a regular file</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kan niet worden gelezen</translation>
    </message>
    <message>
        <source>the new text would not read back as written</source>
        <translation>de nieuwe tekst zou niet worden teruggelezen zoals hij is geschreven</translation>
    </message>
    <message>
        <source>larger than 1 MiB, left as it is</source>
        <translation>groter dan 1 MiB, gelaten zoals het is</translation>
    </message>
    <message>
        <source>would grow beyond 1 MiB, left as it is</source>
        <translation>zou groter worden dan 1 MiB, gelaten zoals het is</translation>
    </message>
</context>
<context>
    <name>IniProfile</name>
    <message>
        <source>Tralumet 95: the calculator layout was not saved: %1</source>
        <translation>Tralumet 95: de weergave van de rekenmachine is niet opgeslagen: %1</translation>
    </message>
</context>
<context>
    <name>IniSettingsStore</name>
    <message>
        <source>Tralumet 95: the settings were not saved: %1</source>
        <translation>Tralumet 95: de instellingen zijn niet opgeslagen: %1</translation>
    </message>
    <message>
        <source>Tralumet 95: HOME is not an absolute path (&quot;%1&quot;); the settings are kept under %2</source>
        <translation>Tralumet 95: HOME is geen absoluut pad (‘%1’); de instellingen worden bewaard onder %2</translation>
    </message>
</context>
<context>
    <name>InstanceGuard</name>
    <message>
        <source>no runtime folder of this user (XDG_RUNTIME_DIR)</source>
        <translation>geen runtimemap van deze gebruiker (XDG_RUNTIME_DIR)</translation>
    </message>
    <message>
        <source>%1: not a folder of this user&apos;s alone</source>
        <translation>%1: geen map van alleen deze gebruiker</translation>
    </message>
    <message>
        <source>%1: too long a path for a socket</source>
        <translation>%1: te lang pad voor een socket</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Berekenen</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Wissen</translation>
    </message>
    <message>
        <source>Calc&amp;ulator</source>
        <translation>&amp;Rekenmachine</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opties...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>Two Decimal Places</source>
        <translation>Twee decimalen</translation>
    </message>
    <message>
        <source>Three Decimal Places</source>
        <translation>Drie decimalen</translation>
    </message>
    <message>
        <source>Four Decimal Places</source>
        <translation>Vier decimalen</translation>
    </message>
    <message>
        <source>Five Decimal Places</source>
        <translation>Vijf decimalen</translation>
    </message>
    <message>
        <source>Six Decimal Places</source>
        <translation>Zes decimalen</translation>
    </message>
    <message>
        <source>Seven Decimal Places</source>
        <translation>Zeven decimalen</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Inhoud...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Over...</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berekenen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rekenmachine</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hulp</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>P&amp;recision</source>
        <translation>&amp;Nauwkeurigheid</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hulp</translation>
    </message>
    <message>
        <source>Popup Menu</source>
        <translation>Contextmenu</translation>
    </message>
    <message>
        <source>Pasted %1</source>
        <comment>the number pasted into the input box</comment>
        <translation>%1 geplakt</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <comment>the result copied to the clipboard</comment>
        <translation>%1 gekopieerd</translation>
    </message>
    <message>
        <source>Conversion &amp;Group</source>
        <translation>Omreken&amp;groep</translation>
    </message>
    <message>
        <source>Conversion &amp;Type</source>
        <translation>Omreken&amp;soort</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Invoer</translation>
    </message>
    <message>
        <source>The program&apos;s icon</source>
        <translation>Het pictogram van het programma</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a result, then its unit: 30.48 Centimeters</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Please select a conversion type.</source>
        <translation>Kies een omrekensoort.</translation>
    </message>
    <message>
        <source>No Conversion Type</source>
        <translation>Geen omrekensoort</translation>
    </message>
    <message>
        <source>You have entered invalid data in the Input box.<byte value="xd"/>
Please enter numbers, up to ten digits.</source>
        <translation>Het invoerveld bevat ongeldige gegevens.<byte value="xd"/>
Voer getallen van ten hoogste tien cijfers in.</translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation>Invoerfout</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Tralumet 95 Options</source>
        <translation>Opties van Tralumet 95</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Statusbalk</translation>
    </message>
    <message>
        <source>Change Status Bar Options</source>
        <translation>Opties van de statusbalk wijzigen</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Werkbalk</translation>
    </message>
    <message>
        <source>Change ToolBar Options</source>
        <translation>Opties van de werkbalk wijzigen</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rekenmachine</translation>
    </message>
    <message>
        <source>Change Calculator Options</source>
        <translation>Opties van de rekenmachine wijzigen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Status Bar Visible</source>
        <translation>Statusbalk</translation>
    </message>
    <message>
        <source>Show Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Show Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Tool Bar Visible</source>
        <translation>Werkbalk</translation>
    </message>
    <message>
        <source>Tool Bar on Top</source>
        <translation>Boven</translation>
    </message>
    <message>
        <source>Tool Bar on Bottom</source>
        <translation>Onder</translation>
    </message>
    <message>
        <source>Use Windows</source>
        <comment>first line of: Use Windows Calculator</comment>
        <translation>Rekenmachine</translation>
    </message>
    <message>
        <source>Calculator</source>
        <comment>second line of: Use Windows Calculator</comment>
        <translation>Windows</translation>
    </message>
    <message>
        <source>Use this</source>
        <comment>first line of: Use this Application</comment>
        <translation>Dit</translation>
    </message>
    <message>
        <source>Application</source>
        <comment>second line of: Use this Application</comment>
        <translation>programma</translation>
    </message>
    <message>
        <source>Scientific</source>
        <translation>Uitgebreid</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pad:</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pad van het programma</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bladeren...</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Gebruik: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opties]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Onbekende optie: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Onbekende opties: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Ontbrekende waarde na &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Onverwachte waarde na &apos;%1&apos;.</translation>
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
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>ResultLabel</name>
    <message>
        <source>Result</source>
        <translation>Resultaat</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Area Conversions</source>
        <translation>Oppervlakte-eenheden</translation>
    </message>
    <message>
        <source>Length Conversions</source>
        <translation>Lengte-eenheden</translation>
    </message>
    <message>
        <source>Mass Conversion</source>
        <translation>Massa-eenheden</translation>
    </message>
    <message>
        <source>Volume Conversion</source>
        <translation>Volume-eenheden</translation>
    </message>
    <message>
        <source>Other Conversions</source>
        <translation>Overige eenheden</translation>
    </message>
    <message>
        <source>Sq. Millimeter to Sq. Inches</source>
        <translation>Vierk. millimeter naar vierk. inch</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Millimeters</source>
        <translation>Vierk. inch naar vierk. millimeter</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Centimeters</source>
        <translation>Vierk. inch naar vierk. centimeter</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Meters</source>
        <translation>Vierk. inch naar vierk. meter</translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Centimeters</source>
        <translation>Vierk. voet naar vierk. centimeter</translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Meters</source>
        <translation>Vierk. voet naar vierk. meter</translation>
    </message>
    <message>
        <source>Sq. Miles to Sq. Kilometers</source>
        <translation>Vierk. mijl naar vierk. kilometer</translation>
    </message>
    <message>
        <source>Sq. Kilometers to Sq. Miles</source>
        <translation>Vierk. kilometer naar vierk. mijl</translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Inches</source>
        <translation>Vierk. centimeter naar vierk. inch</translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Feet</source>
        <translation>Vierk. centimeter naar vierk. voet</translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Inches</source>
        <translation>Vierk. meter naar vierk. inch</translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Feet</source>
        <translation>Vierk. meter naar vierk. voet</translation>
    </message>
    <message>
        <source>Feet to Meters</source>
        <translation>Voet naar meter</translation>
    </message>
    <message>
        <source>Feet to Centimeters</source>
        <translation>Voet naar centimeter</translation>
    </message>
    <message>
        <source>Meters to Feet</source>
        <translation>Meter naar voet</translation>
    </message>
    <message>
        <source>Meters to Inches</source>
        <translation>Meter naar inch</translation>
    </message>
    <message>
        <source>Inches to Millimeters</source>
        <translation>Inch naar millimeter</translation>
    </message>
    <message>
        <source>Inches to Centimeters</source>
        <translation>Inch naar centimeter</translation>
    </message>
    <message>
        <source>Inches to Meters</source>
        <translation>Inch naar meter</translation>
    </message>
    <message>
        <source>Centimeters to Feet</source>
        <translation>Centimeter naar voet</translation>
    </message>
    <message>
        <source>Centimeters to Inches</source>
        <translation>Centimeter naar inch</translation>
    </message>
    <message>
        <source>Millimeters to Inches</source>
        <translation>Millimeter naar inch</translation>
    </message>
    <message>
        <source>Miles to Kilometers</source>
        <translation>Mijl naar kilometer</translation>
    </message>
    <message>
        <source>Kilometers to Miles</source>
        <translation>Kilometer naar mijl</translation>
    </message>
    <message>
        <source>Grams to Ounces</source>
        <translation>Gram naar troy ounce</translation>
    </message>
    <message>
        <source>Ounces to Grams</source>
        <translation>Troy ounce naar gram</translation>
    </message>
    <message>
        <source>Kilograms to Tons</source>
        <translation>Kilogram naar korte ton</translation>
    </message>
    <message>
        <source>Kilograms to Ounces</source>
        <translation>Kilogram naar troy ounce</translation>
    </message>
    <message>
        <source>Tons to Metric Tons</source>
        <translation>Korte ton naar metrische ton</translation>
    </message>
    <message>
        <source>Tons to Kilograms</source>
        <translation>Korte ton naar kilogram</translation>
    </message>
    <message>
        <source>Metric Tons to Tons</source>
        <translation>Metrische ton naar korte ton</translation>
    </message>
    <message>
        <source>Cu. Centimeters to Cu. Inches</source>
        <translation>Kubieke centimeter naar kubieke inch</translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Centimeters</source>
        <translation>Kubieke inch naar kubieke centimeter</translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Feet</source>
        <translation>Kubieke inch naar kubieke voet</translation>
    </message>
    <message>
        <source>Cu. Feet to Cu. Meters</source>
        <translation>Kubieke voet naar kubieke meter</translation>
    </message>
    <message>
        <source>Cu. Meters to Cu. Feet</source>
        <translation>Kubieke meter naar kubieke voet</translation>
    </message>
    <message>
        <source>Pints to Liters</source>
        <translation>Pint naar liter</translation>
    </message>
    <message>
        <source>Gallons to Liters</source>
        <translation>Amerikaanse gallon naar liter</translation>
    </message>
    <message>
        <source>Quarts to Liters</source>
        <translation>Quart naar liter</translation>
    </message>
    <message>
        <source>Liters to Quarts</source>
        <translation>Liter naar quart</translation>
    </message>
    <message>
        <source>Liters to Gallons</source>
        <translation>Liter naar Amerikaanse gallon</translation>
    </message>
    <message>
        <source>Liters to Pints</source>
        <translation>Liter naar pint</translation>
    </message>
    <message>
        <source>Liters to Cu. Inches</source>
        <translation>Liter naar kubieke inch</translation>
    </message>
    <message>
        <source>Cu. Inches to Liters</source>
        <translation>Kubieke inch naar liter</translation>
    </message>
    <message>
        <source>Centigrade to Fahrenheit</source>
        <translation>Celsius naar Fahrenheit</translation>
    </message>
    <message>
        <source>Fahrenheit to Centigrade</source>
        <translation>Fahrenheit naar Celsius</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Sq. Millimeters</source>
        <translation>Vierkante millimeter</translation>
    </message>
    <message>
        <source>Sq. Inches</source>
        <translation>Vierkante inch</translation>
    </message>
    <message>
        <source>Sq. Centimeters</source>
        <translation>Vierkante centimeter</translation>
    </message>
    <message>
        <source>Sq. Meters</source>
        <translation>Vierkante meter</translation>
    </message>
    <message>
        <source>Sq. Feet</source>
        <translation>Vierkante voet</translation>
    </message>
    <message>
        <source>Sq. Miles</source>
        <translation>Vierkante mijl</translation>
    </message>
    <message>
        <source>Sq. Kilometers</source>
        <translation>Vierkante kilometer</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Voet</translation>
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
        <translation>Inch</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Mijl</translation>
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
        <translation>Korte ton</translation>
    </message>
    <message>
        <source>Metric Tons</source>
        <translation>Metrische ton</translation>
    </message>
    <message>
        <source>Cu. Centimeters</source>
        <translation>Kubieke centimeter</translation>
    </message>
    <message>
        <source>Cu. Inches</source>
        <translation>Kubieke inch</translation>
    </message>
    <message>
        <source>Cu. Feet</source>
        <translation>Kubieke voet</translation>
    </message>
    <message>
        <source>Cu. Meters</source>
        <translation>Kubieke meter</translation>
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
        <translation>Amerikaanse gallon</translation>
    </message>
    <message>
        <source>Quarts</source>
        <translation>Quart</translation>
    </message>
    <message>
        <source>Centigrade</source>
        <translation>Graden Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Graden Fahrenheit</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Converts a number between metric and standard units.</source>
        <translation>Rekent een getal om tussen metrische en Engelse eenheden.</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Toont deze hulp en sluit af.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Toont de versie en sluit af.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Probeer ‘%1 --help’.</translation>
    </message>
    <message>
        <source>Starts with the conversion chosen and calculated, as in &quot;12 in to cm&quot;.</source>
        <translation>Start met de omrekening gekozen en berekend, zoals in ‘12 in to cm’.</translation>
    </message>
    <message>
        <source>conversion</source>
        <comment>the value of --convert</comment>
        <translation>omrekening</translation>
    </message>
    <message>
        <source>Tralumet 95: QT_SCALE_FACTOR &quot;%1&quot; is not a scale from above 0 up to %2; the program runs at the scale of the screen</source>
        <translation>Tralumet 95: QT_SCALE_FACTOR ‘%1’ is geen schaal boven 0 tot en met %2; het programma draait op de schaal van het scherm</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Tralumet 95: cannot check for another running instance (%1); starting anyway</source>
        <translation>Tralumet 95: kan niet controleren of er al een exemplaar actief is (%1); toch gestart</translation>
    </message>
    <message>
        <source>Tralumet 95 is already running</source>
        <translation>Tralumet 95 is al actief</translation>
    </message>
    <message>
        <source>Tralumet 95: the running instance did not answer; its window was not brought to the front</source>
        <translation>Tralumet 95: het actieve exemplaar antwoordde niet; het venster is niet naar voren gehaald</translation>
    </message>
</context>
</TS>
