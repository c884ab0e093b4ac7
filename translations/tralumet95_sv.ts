<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Tralumet 95</source>
        <translation>Om Tralumet 95</translation>
    </message>
    <message>
        <source>A Metric / Standard conversion utility for Windows 95.</source>
        <translation>Omvandlar mellan metriska och engelska enheter, för Windows 95.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Written By:</source>
        <translation>Skrivet av:</translation>
    </message>
    <message>
        <source>The Tralumet 95 developers</source>
        <translation>Tralumet 95-utvecklarna</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>E-post:</translation>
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
        <translation>Tralumet hittar inte miniräknaren.<byte value="xd"/>
Klicka på OK för att välja programmet.</translation>
    </message>
    <message>
        <source>Cannot find Calculator</source>
        <translation>Miniräknaren hittades inte</translation>
    </message>
    <message>
        <source>Find Application</source>
        <translation>Välj program</translation>
    </message>
    <message>
        <source>Executables (*.exe)|*.exe|</source>
        <extracomment>The description before the first &quot;|&quot;; keep the rest as it is.</extracomment>
        <translation>Program (*.exe)|*.exe|</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>%1: held by another process</source>
        <translation>%1: låst av en annan process</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Tralumet 95 Help</source>
        <translation>Hjälp för Tralumet 95</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Innehåll</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Bakåt</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Framåt</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hjälpsida</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Sök:</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>F&amp;öregående</translation>
    </message>
    <message>
        <source>N&amp;ext</source>
        <translation>&amp;Nästa</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Stäng sökfältet (Esc)</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Stäng sökfältet</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Hittades inte</translation>
    </message>
</context>
<context>
    <name>HelpViewerEngine</name>
    <message>
        <source>The file is too large.</source>
        <translation>Filen är för stor.</translation>
    </message>
    <message>
        <source>Its tables are nested too deeply to be shown.</source>
        <translation>Filens tabeller är nästlade för djupt för att kunna visas.</translation>
    </message>
    <message>
        <source>Cannot find the help file &quot;%1&quot;.

It was looked for in:
%2</source>
        <translation>Hjälpfilen ”%1” hittades inte.

Sökta platser:
%2</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Det är ingen fil.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Filen är tom.</translation>
    </message>
    <message>
        <source>Cannot read the help file &quot;%1&quot;.

%2</source>
        <translation>Hjälpfilen ”%1” kan inte läsas.

%2</translation>
    </message>
    <message>
        <source>Its style sheets are too many or too large to be shown.</source>
        <translation>Filens formatmallar är för många eller för stora för att kunna visas.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>not a regular file</source>
        <translation>ingen vanlig fil</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kan inte läsas</translation>
    </message>
    <message>
        <source>the new text would not read back as written</source>
        <translation>den nya texten skulle inte läsas tillbaka som den skrevs</translation>
    </message>
    <message>
        <source>larger than 1 MiB, left as it is</source>
        <translation>större än 1 MiB, lämnas som den är</translation>
    </message>
    <message>
        <source>would grow beyond 1 MiB, left as it is</source>
        <translation>skulle bli större än 1 MiB, lämnas som den är</translation>
    </message>
</context>
<context>
    <name>IniProfile</name>
    <message>
        <source>Tralumet 95: the calculator layout was not saved: %1</source>
        <translation>Tralumet 95: miniräknarens läge sparades inte: %1</translation>
    </message>
</context>
<context>
    <name>IniSettingsStore</name>
    <message>
        <source>Tralumet 95: the settings were not saved: %1</source>
        <translation>Tralumet 95: inställningarna sparades inte: %1</translation>
    </message>
    <message>
        <source>Tralumet 95: HOME is not an absolute path (&quot;%1&quot;); the settings are kept under %2</source>
        <translation>Tralumet 95: HOME är ingen absolut sökväg (”%1”); inställningarna sparas under %2</translation>
    </message>
</context>
<context>
    <name>InstanceGuard</name>
    <message>
        <source>no runtime folder of this user (XDG_RUNTIME_DIR)</source>
        <translation>ingen körtidsmapp för denna användare (XDG_RUNTIME_DIR)</translation>
    </message>
    <message>
        <source>%1: not a folder of this user&apos;s alone</source>
        <translation>%1: inte en mapp som bara tillhör denna användare</translation>
    </message>
    <message>
        <source>%1: too long a path for a socket</source>
        <translation>%1: för lång sökväg för ett uttag</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Beräkna</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Rensa</translation>
    </message>
    <message>
        <source>Calc&amp;ulator</source>
        <translation>&amp;Miniräknare</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Inställningar...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Klistra &amp;in</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>&amp;Kopiera</translation>
    </message>
    <message>
        <source>Two Decimal Places</source>
        <translation>Två decimaler</translation>
    </message>
    <message>
        <source>Three Decimal Places</source>
        <translation>Tre decimaler</translation>
    </message>
    <message>
        <source>Four Decimal Places</source>
        <translation>Fyra decimaler</translation>
    </message>
    <message>
        <source>Five Decimal Places</source>
        <translation>Fem decimaler</translation>
    </message>
    <message>
        <source>Six Decimal Places</source>
        <translation>Sex decimaler</translation>
    </message>
    <message>
        <source>Seven Decimal Places</source>
        <translation>Sju decimaler</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Innehåll...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Om...</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>Klistra i&amp;n</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Beräkna</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Miniräknare</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redigera</translation>
    </message>
    <message>
        <source>P&amp;recision</source>
        <translation>&amp;Precision</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>Popup Menu</source>
        <translation>Snabbmeny</translation>
    </message>
    <message>
        <source>Pasted %1</source>
        <comment>the number pasted into the input box</comment>
        <translation>Klistrade in %1</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <comment>the result copied to the clipboard</comment>
        <translation>Kopierade %1</translation>
    </message>
    <message>
        <source>Conversion &amp;Group</source>
        <translation>&amp;Omvandlingsgrupp</translation>
    </message>
    <message>
        <source>Conversion &amp;Type</source>
        <translation>Omvandlings&amp;typ</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Inmatning</translation>
    </message>
    <message>
        <source>The program&apos;s icon</source>
        <translation>Programmets ikon</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a result, then its unit: 30.48 Centimeters</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Please select a conversion type.</source>
        <translation>Välj en omvandlingstyp.</translation>
    </message>
    <message>
        <source>No Conversion Type</source>
        <translation>Ingen omvandlingstyp</translation>
    </message>
    <message>
        <source>You have entered invalid data in the Input box.<byte value="xd"/>
Please enter numbers, up to ten digits.</source>
        <translation>Inmatningsrutan innehåller ogiltiga data.<byte value="xd"/>
Ange tal med högst tio siffror.</translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation>Inmatningsfel</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Tralumet 95 Options</source>
        <translation>Inställningar för Tralumet 95</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Statusrad</translation>
    </message>
    <message>
        <source>Change Status Bar Options</source>
        <translation>Ändra inställningar för statusraden</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Verktygsfält</translation>
    </message>
    <message>
        <source>Change ToolBar Options</source>
        <translation>Ändra inställningar för verktygsfältet</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Miniräknare</translation>
    </message>
    <message>
        <source>Change Calculator Options</source>
        <translation>Ändra inställningar för miniräknaren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Status Bar Visible</source>
        <translation>Statusrad</translation>
    </message>
    <message>
        <source>Show Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Show Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Tool Bar Visible</source>
        <translation>Verktygsfält</translation>
    </message>
    <message>
        <source>Tool Bar on Top</source>
        <translation>Överst</translation>
    </message>
    <message>
        <source>Tool Bar on Bottom</source>
        <translation>Nederst</translation>
    </message>
    <message>
        <source>Use Windows</source>
        <comment>first line of: Use Windows Calculator</comment>
        <translation>Windows</translation>
    </message>
    <message>
        <source>Calculator</source>
        <comment>second line of: Use Windows Calculator</comment>
        <translation>miniräknare</translation>
    </message>
    <message>
        <source>Use this</source>
        <comment>first line of: Use this Application</comment>
        <translation>Detta</translation>
    </message>
    <message>
        <source>Application</source>
        <comment>second line of: Use this Application</comment>
        <translation>program</translation>
    </message>
    <message>
        <source>Scientific</source>
        <translation>Avancerad</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Fil:</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Programfil</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bläddra...</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Användning: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[flaggor]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Flaggor:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Okänd flagga ”%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Okända flaggor: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Värde saknas efter ”%1”.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Oväntat värde efter ”%1”.</translation>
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
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>ResultLabel</name>
    <message>
        <source>Result</source>
        <translation>Resultat</translation>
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
    <name>TitleBar</name>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimera</translation>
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
        <source>Converts a number between metric and standard units.</source>
        <translation>Omvandlar ett tal mellan metriska och engelska enheter.</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Visar denna hjälp och avslutar.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Visar versionen och avslutar.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Prova ”%1 --help”.</translation>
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
        <source>Tralumet 95: QT_SCALE_FACTOR &quot;%1&quot; is not a scale from above 0 up to %2; the program runs at the scale of the screen</source>
        <translation>Tralumet 95: QT_SCALE_FACTOR ”%1” är ingen skala över 0 och högst %2; programmet körs i skärmens skala</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Tralumet 95: cannot check for another running instance (%1); starting anyway</source>
        <translation>Tralumet 95: kan inte kontrollera om en annan instans körs (%1); startar ändå</translation>
    </message>
    <message>
        <source>Tralumet 95 is already running</source>
        <translation>Tralumet 95 körs redan</translation>
    </message>
    <message>
        <source>Tralumet 95: the running instance did not answer; its window was not brought to the front</source>
        <translation>Tralumet 95: den körande instansen svarade inte; dess fönster togs inte fram</translation>
    </message>
</context>
</TS>
