<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Tralumet 95</source>
        <translation>Über Tralumet 95</translation>
    </message>
    <message>
        <source>A Metric / Standard conversion utility for Windows 95.</source>
        <translation>Ein metrisch-angloamerikanischer Umrechner für Windows 95.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Written By:</source>
        <translation>Autoren:</translation>
    </message>
    <message>
        <source>The Tralumet 95 developers</source>
        <translation>Das Tralumet-95-Team</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>E-Mail:</translation>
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
        <translation>Tralumet findet den Rechner nicht.<byte value="xd"/>
Klicken Sie auf OK, um das Programm zu suchen.</translation>
    </message>
    <message>
        <source>Cannot find Calculator</source>
        <translation>Rechner nicht gefunden</translation>
    </message>
    <message>
        <source>Find Application</source>
        <translation>Programm suchen</translation>
    </message>
    <message>
        <source>Executables (*.exe)|*.exe|</source>
        <extracomment>The description before the first &quot;|&quot;; keep the rest as it is.</extracomment>
        <translation>Programme (*.exe)|*.exe|</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>%1: held by another process</source>
        <translation>%1: von einem anderen Prozess gesperrt</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Tralumet 95 Help</source>
        <translation>Tralumet 95 – Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Aufwärts</translation>
    </message>
    <message>
        <source>N&amp;ext</source>
        <translation>A&amp;bwärts</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Suchleiste schließen (Esc)</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Suchleiste schließen</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
</context>
<context>
    <name>HelpViewerEngine</name>
    <message>
        <source>Cannot find the help file &quot;%1&quot;.

It was looked for in:
%2</source>
        <translation>Die Hilfedatei „%1“ wurde nicht gefunden.

Gesucht wurde in:
%2</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Das ist keine Datei.</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>Die Datei ist zu groß.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>Cannot read the help file &quot;%1&quot;.

%2</source>
        <translation>Die Hilfedatei „%1“ kann nicht gelesen werden.

%2</translation>
    </message>
    <message>
        <source>Its tables are nested too deeply to be shown.</source>
        <translation>Die Tabellen der Datei sind zu tief verschachtelt, um angezeigt zu werden.</translation>
    </message>
    <message>
        <source>Its style sheets are too many or too large to be shown.</source>
        <translation>Ihre Stilvorlagen sind zu zahlreich oder zu groß, um angezeigt zu werden.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>the new text would not read back as written</source>
        <translation>der neue Text ließe sich nicht so zurücklesen, wie er geschrieben wurde</translation>
    </message>
    <message>
        <source>larger than 1 MiB, left as it is</source>
        <translation>größer als 1 MiB, unverändert gelassen</translation>
    </message>
    <message>
        <source>would grow beyond 1 MiB, left as it is</source>
        <translation>würde größer als 1 MiB, unverändert gelassen</translation>
    </message>
</context>
<context>
    <name>IniProfile</name>
    <message>
        <source>Tralumet 95: the calculator layout was not saved: %1</source>
        <translation>Tralumet 95: Die Ansicht des Rechners wurde nicht gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>IniSettingsStore</name>
    <message>
        <source>Tralumet 95: the settings were not saved: %1</source>
        <translation>Tralumet 95: Die Einstellungen wurden nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Tralumet 95: HOME is not an absolute path (&quot;%1&quot;); the settings are kept under %2</source>
        <translation>Tralumet 95: HOME ist kein absoluter Pfad („%1“); die Einstellungen liegen unter %2</translation>
    </message>
</context>
<context>
    <name>InstanceGuard</name>
    <message>
        <source>no runtime folder of this user (XDG_RUNTIME_DIR)</source>
        <translation>kein Laufzeitordner dieses Benutzers (XDG_RUNTIME_DIR)</translation>
    </message>
    <message>
        <source>%1: not a folder of this user&apos;s alone</source>
        <translation>%1: kein Ordner, der nur diesem Benutzer gehört</translation>
    </message>
    <message>
        <source>%1: too long a path for a socket</source>
        <translation>%1: ein zu langer Pfad für einen Socket</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Calc&amp;ulator</source>
        <translation>&amp;Rechner</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Two Decimal Places</source>
        <translation>Zwei Nachkommastellen</translation>
    </message>
    <message>
        <source>Three Decimal Places</source>
        <translation>Drei Nachkommastellen</translation>
    </message>
    <message>
        <source>Four Decimal Places</source>
        <translation>Vier Nachkommastellen</translation>
    </message>
    <message>
        <source>Five Decimal Places</source>
        <translation>Fünf Nachkommastellen</translation>
    </message>
    <message>
        <source>Six Decimal Places</source>
        <translation>Sechs Nachkommastellen</translation>
    </message>
    <message>
        <source>Seven Decimal Places</source>
        <translation>Sieben Nachkommastellen</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Inhalt...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>P&amp;recision</source>
        <translation>&amp;Genauigkeit</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Popup Menu</source>
        <translation>Kontextmenü</translation>
    </message>
    <message>
        <source>Conversion &amp;Group</source>
        <translation>Umrechnungs&amp;gruppe</translation>
    </message>
    <message>
        <source>Conversion &amp;Type</source>
        <translation>Umrechnungs&amp;art</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>The program&apos;s icon</source>
        <translation>Das Symbol des Programms</translation>
    </message>
    <message>
        <source>Please select a conversion type.</source>
        <translation>Bitte wählen Sie eine Umrechnungsart.</translation>
    </message>
    <message>
        <source>No Conversion Type</source>
        <translation>Keine Umrechnungsart</translation>
    </message>
    <message>
        <source>You have entered invalid data in the Input box.<byte value="xd"/>
Please enter numbers, up to ten digits.</source>
        <translation>Im Eingabefeld stehen ungültige Daten.<byte value="xd"/>
Bitte geben Sie Zahlen mit bis zu zehn Ziffern ein.</translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>Pasted %1</source>
        <comment>the number pasted into the input box</comment>
        <translation>%1 eingefügt</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <comment>the result copied to the clipboard</comment>
        <translation>%1 kopiert</translation>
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
        <translation>Tralumet 95 – Optionen</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>Change Status Bar Options</source>
        <translation>Optionen der Statusleiste ändern</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>Change ToolBar Options</source>
        <translation>Optionen der Symbolleiste ändern</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Change Calculator Options</source>
        <translation>Optionen des Rechners ändern</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Status Bar Visible</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>Show Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Show Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Tool Bar Visible</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>Tool Bar on Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Tool Bar on Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Use Windows</source>
        <comment>first line of: Use Windows Calculator</comment>
        <translation>Windows-</translation>
    </message>
    <message>
        <source>Calculator</source>
        <comment>second line of: Use Windows Calculator</comment>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Use this</source>
        <comment>first line of: Use this Application</comment>
        <translation>Dieses</translation>
    </message>
    <message>
        <source>Application</source>
        <comment>second line of: Use this Application</comment>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Scientific</source>
        <translation>Technisch</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pfad:</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Auswählen…</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[Optionen]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Nach &apos;%1&apos; fehlt der Wert.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Wert unerwartet nach &apos;%1&apos;.</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ResultLabel</name>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Area Conversions</source>
        <translation>Flächenumrechnungen</translation>
    </message>
    <message>
        <source>Length Conversions</source>
        <translation>Längenumrechnungen</translation>
    </message>
    <message>
        <source>Mass Conversion</source>
        <translation>Massenumrechnungen</translation>
    </message>
    <message>
        <source>Volume Conversion</source>
        <translation>Volumenumrechnungen</translation>
    </message>
    <message>
        <source>Other Conversions</source>
        <translation>Sonstige Umrechnungen</translation>
    </message>
    <message>
        <source>Sq. Millimeter to Sq. Inches</source>
        <translation>Quadratmillimeter in Quadratzoll</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Millimeters</source>
        <translation>Quadratzoll in Quadratmillimeter</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Centimeters</source>
        <translation>Quadratzoll in Quadratzentimeter</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Meters</source>
        <translation>Quadratzoll in Quadratmeter</translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Centimeters</source>
        <translation>Quadratfuß in Quadratzentimeter</translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Meters</source>
        <translation>Quadratfuß in Quadratmeter</translation>
    </message>
    <message>
        <source>Sq. Miles to Sq. Kilometers</source>
        <translation>Quadratmeilen in Quadratkilometer</translation>
    </message>
    <message>
        <source>Sq. Kilometers to Sq. Miles</source>
        <translation>Quadratkilometer in Quadratmeilen</translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Inches</source>
        <translation>Quadratzentimeter in Quadratzoll</translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Feet</source>
        <translation>Quadratzentimeter in Quadratfuß</translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Inches</source>
        <translation>Quadratmeter in Quadratzoll</translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Feet</source>
        <translation>Quadratmeter in Quadratfuß</translation>
    </message>
    <message>
        <source>Feet to Meters</source>
        <translation>Fuß in Meter</translation>
    </message>
    <message>
        <source>Feet to Centimeters</source>
        <translation>Fuß in Zentimeter</translation>
    </message>
    <message>
        <source>Meters to Feet</source>
        <translation>Meter in Fuß</translation>
    </message>
    <message>
        <source>Meters to Inches</source>
        <translation>Meter in Zoll</translation>
    </message>
    <message>
        <source>Inches to Millimeters</source>
        <translation>Zoll in Millimeter</translation>
    </message>
    <message>
        <source>Inches to Centimeters</source>
        <translation>Zoll in Zentimeter</translation>
    </message>
    <message>
        <source>Inches to Meters</source>
        <translation>Zoll in Meter</translation>
    </message>
    <message>
        <source>Centimeters to Feet</source>
        <translation>Zentimeter in Fuß</translation>
    </message>
    <message>
        <source>Centimeters to Inches</source>
        <translation>Zentimeter in Zoll</translation>
    </message>
    <message>
        <source>Millimeters to Inches</source>
        <translation>Millimeter in Zoll</translation>
    </message>
    <message>
        <source>Miles to Kilometers</source>
        <translation>Meilen in Kilometer</translation>
    </message>
    <message>
        <source>Kilometers to Miles</source>
        <translation>Kilometer in Meilen</translation>
    </message>
    <message>
        <source>Grams to Ounces</source>
        <translation>Gramm in Feinunzen</translation>
    </message>
    <message>
        <source>Ounces to Grams</source>
        <translation>Feinunzen in Gramm</translation>
    </message>
    <message>
        <source>Kilograms to Tons</source>
        <translation>Kilogramm in US-Tonnen</translation>
    </message>
    <message>
        <source>Kilograms to Ounces</source>
        <translation>Kilogramm in Feinunzen</translation>
    </message>
    <message>
        <source>Tons to Metric Tons</source>
        <translation>US-Tonnen in metrische Tonnen</translation>
    </message>
    <message>
        <source>Tons to Kilograms</source>
        <translation>US-Tonnen in Kilogramm</translation>
    </message>
    <message>
        <source>Metric Tons to Tons</source>
        <translation>Metrische Tonnen in US-Tonnen</translation>
    </message>
    <message>
        <source>Cu. Centimeters to Cu. Inches</source>
        <translation>Kubikzentimeter in Kubikzoll</translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Centimeters</source>
        <translation>Kubikzoll in Kubikzentimeter</translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Feet</source>
        <translation>Kubikzoll in Kubikfuß</translation>
    </message>
    <message>
        <source>Cu. Feet to Cu. Meters</source>
        <translation>Kubikfuß in Kubikmeter</translation>
    </message>
    <message>
        <source>Cu. Meters to Cu. Feet</source>
        <translation>Kubikmeter in Kubikfuß</translation>
    </message>
    <message>
        <source>Pints to Liters</source>
        <translation>Pints in Liter</translation>
    </message>
    <message>
        <source>Gallons to Liters</source>
        <translation>US-Gallonen in Liter</translation>
    </message>
    <message>
        <source>Quarts to Liters</source>
        <translation>Quarts in Liter</translation>
    </message>
    <message>
        <source>Liters to Quarts</source>
        <translation>Liter in Quarts</translation>
    </message>
    <message>
        <source>Liters to Gallons</source>
        <translation>Liter in US-Gallonen</translation>
    </message>
    <message>
        <source>Liters to Pints</source>
        <translation>Liter in Pints</translation>
    </message>
    <message>
        <source>Liters to Cu. Inches</source>
        <translation>Liter in Kubikzoll</translation>
    </message>
    <message>
        <source>Cu. Inches to Liters</source>
        <translation>Kubikzoll in Liter</translation>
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
    <name>TitleBar</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Sq. Millimeters</source>
        <translation>Quadratmillimeter</translation>
    </message>
    <message>
        <source>Sq. Inches</source>
        <translation>Quadratzoll</translation>
    </message>
    <message>
        <source>Sq. Centimeters</source>
        <translation>Quadratzentimeter</translation>
    </message>
    <message>
        <source>Sq. Meters</source>
        <translation>Quadratmeter</translation>
    </message>
    <message>
        <source>Sq. Feet</source>
        <translation>Quadratfuß</translation>
    </message>
    <message>
        <source>Sq. Miles</source>
        <translation>Quadratmeilen</translation>
    </message>
    <message>
        <source>Sq. Kilometers</source>
        <translation>Quadratkilometer</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Fuß</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Meilen</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Kilometer</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Gramm</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>Feinunzen</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilogramm</translation>
    </message>
    <message>
        <source>Tons</source>
        <translation>US-Tonnen</translation>
    </message>
    <message>
        <source>Metric Tons</source>
        <translation>Metrische Tonnen</translation>
    </message>
    <message>
        <source>Cu. Centimeters</source>
        <translation>Kubikzentimeter</translation>
    </message>
    <message>
        <source>Cu. Inches</source>
        <translation>Kubikzoll</translation>
    </message>
    <message>
        <source>Cu. Feet</source>
        <translation>Kubikfuß</translation>
    </message>
    <message>
        <source>Cu. Meters</source>
        <translation>Kubikmeter</translation>
    </message>
    <message>
        <source>Pints</source>
        <translation>Pints</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>Liter</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>US-Gallonen</translation>
    </message>
    <message>
        <source>Quarts</source>
        <translation>Quarts</translation>
    </message>
    <message>
        <source>Centigrade</source>
        <translation>Grad Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Grad Fahrenheit</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Converts a number between metric and standard units.</source>
        <translation>Rechnet eine Zahl zwischen metrischen und angloamerikanischen Maßeinheiten um.</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Zeigt diese Hilfe an und beendet das Programm.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Zeigt die Version an und beendet das Programm.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Weitere Informationen mit „%1 --help“.</translation>
    </message>
    <message>
        <source>Starts with the conversion chosen and calculated, as in &quot;12 in to cm&quot;.</source>
        <translation>Startet mit der gewählten und berechneten Umrechnung, wie in &quot;12 Zoll in cm&quot;.</translation>
    </message>
    <message>
        <source>conversion</source>
        <comment>the value of --convert</comment>
        <translation>Umrechnung</translation>
    </message>
    <message>
        <source>Tralumet 95: QT_SCALE_FACTOR &quot;%1&quot; is not a scale from above 0 up to %2; the program runs at the scale of the screen</source>
        <translation>Tralumet 95: QT_SCALE_FACTOR „%1“ ist kein Maßstab über 0 bis %2; das Programm läuft im Maßstab des Bildschirms</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Tralumet 95 is already running</source>
        <translation>Tralumet 95 läuft bereits</translation>
    </message>
    <message>
        <source>Tralumet 95: cannot check for another running instance (%1); starting anyway</source>
        <translation>Tralumet 95: Ob bereits eine Instanz läuft, lässt sich nicht prüfen (%1); das Programm startet trotzdem</translation>
    </message>
    <message>
        <source>Tralumet 95: the running instance did not answer; its window was not brought to the front</source>
        <translation>Tralumet 95: Die laufende Instanz hat nicht geantwortet; ihr Fenster wurde nicht in den Vordergrund geholt</translation>
    </message>
</context>
</TS>
