<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>CalculatorWindow</name>
    <message>
        <source>Seven</source>
        <translation>Zeven</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Negen</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Vierkantswortel</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Vijf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Zes</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Vermenigvuldigen</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Een</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Twee</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drie</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Aftrekken</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Omgekeerde</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Nul</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Teken omkeren</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Decimaalteken</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Optellen</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Is gelijk aan</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation>Geheugen wissen</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Geheugen oproepen</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>In geheugen opslaan</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Bij geheugen optellen</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Cosinus</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <translation>Haakje openen</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <translation>Haakje sluiten</translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation>Arcsinus</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>Arccosinus</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>Arctangens</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Faculteit</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Kwadraat</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Derde macht</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Macht</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Exponent</translation>
    </message>
    <message>
        <source>Integer part</source>
        <translation>Geheel deel</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Briggse logaritme</translation>
    </message>
    <message>
        <source>Ten to the power</source>
        <translation>Tien tot de macht</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Natuurlijke logaritme</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponentiële functie</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Invoer wissen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>Deg</source>
        <translation>Deg</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Graden</translation>
    </message>
    <message>
        <source>Rad</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radialen</translation>
    </message>
    <message>
        <source>Grad</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Grads</source>
        <translation>Gon</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rekenmachine</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation>&amp;Standaard</translation>
    </message>
    <message>
        <source>S&amp;cientific</source>
        <translation>&amp;Uitgebreid</translation>
    </message>
    <message>
        <source>The number entered or the result</source>
        <translation>Het ingevoerde getal of het resultaat</translation>
    </message>
    <message>
        <source>M: a number is in memory</source>
        <translation>M: er staat een getal in het geheugen</translation>
    </message>
    <message>
        <source>Parentheses still open</source>
        <translation>Haakjes nog open</translation>
    </message>
    <message>
        <source>Angle unit</source>
        <translation>Hoekeenheid</translation>
    </message>
    <message>
        <source>Memory in use</source>
        <translation>Geheugen in gebruik</translation>
    </message>
    <message>
        <source>Memory empty</source>
        <translation>Geheugen leeg</translation>
    </message>
    <message>
        <source>Open parentheses: %1</source>
        <translation>Open haakjes: %1</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <comment>the number copied from the display</comment>
        <translation>%1 gekopieerd</translation>
    </message>
    <message>
        <source>Pasted %1</source>
        <comment>the number pasted into the display</comment>
        <translation>%1 geplakt</translation>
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
        <source>Tralumet 95: HOME is not an absolute path (&quot;%1&quot;); the settings are kept under %2</source>
        <translation>Tralumet 95: HOME is geen absoluut pad (‘%1’); de instellingen worden bewaard onder %2</translation>
    </message>
    <message>
        <source>Tralumet 95: the settings were not saved: %1</source>
        <translation>Tralumet 95: de instellingen zijn niet opgeslagen: %1</translation>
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
    <name>calc::Engine</name>
    <message>
        <source>Cannot divide by zero</source>
        <translation>Kan niet delen door nul</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Ongeldige invoer</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Overloop</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>The calculator of Tralumet 95, in a standard or a scientific layout.</source>
        <translation>De rekenmachine van Tralumet 95, in standaard- of uitgebreide weergave.</translation>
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
</TS>
