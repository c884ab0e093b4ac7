<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>CalculatorWindow</name>
    <message>
        <source>Seven</source>
        <translation>Sju</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Åtta</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nio</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividera</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Kvadratrot</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Fyra</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fem</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplicera</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Ett</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Två</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tre</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Subtrahera</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Invertera</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Noll</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Byt tecken</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Decimaltecken</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Addera</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Lika med</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation>Rensa minnet</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Hämta från minnet</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>Spara i minnet</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Addera till minnet</translation>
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
        <translation>Vänsterparentes</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <translation>Högerparentes</translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation>Arcussinus</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>Arcuscosinus</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>Arcustangens</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Fakultet</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Kvadrat</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Kub</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potens</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Exponent</translation>
    </message>
    <message>
        <source>Integer part</source>
        <translation>Heltalsdel</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Tiologaritm</translation>
    </message>
    <message>
        <source>Ten to the power</source>
        <translation>Tio upphöjt till</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Naturlig logaritm</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponentialfunktion</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backsteg</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Rensa inmatning</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa allt</translation>
    </message>
    <message>
        <source>Deg</source>
        <translation>Deg</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Grader</translation>
    </message>
    <message>
        <source>Rad</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radianer</translation>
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
        <translation>Miniräknare</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redigera</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiera</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Klistra &amp;in</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visa</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>S&amp;cientific</source>
        <translation>&amp;Avancerad</translation>
    </message>
    <message>
        <source>The number entered or the result</source>
        <translation>Det inmatade talet eller resultatet</translation>
    </message>
    <message>
        <source>M: a number is in memory</source>
        <translation>M: ett tal finns i minnet</translation>
    </message>
    <message>
        <source>Parentheses still open</source>
        <translation>Parenteser är fortfarande öppna</translation>
    </message>
    <message>
        <source>Angle unit</source>
        <translation>Vinkelenhet</translation>
    </message>
    <message>
        <source>Memory in use</source>
        <translation>Minnet används</translation>
    </message>
    <message>
        <source>Memory empty</source>
        <translation>Minnet är tomt</translation>
    </message>
    <message>
        <source>Open parentheses: %1</source>
        <translation>Öppna parenteser: %1</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Teckenfönster</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <comment>the number copied from the display</comment>
        <translation>Kopierade %1</translation>
    </message>
    <message>
        <source>Pasted %1</source>
        <comment>the number pasted into the display</comment>
        <translation>Klistrade in %1</translation>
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
        <source>Tralumet 95: HOME is not an absolute path (&quot;%1&quot;); the settings are kept under %2</source>
        <translation>Tralumet 95: HOME är ingen absolut sökväg (”%1”); inställningarna sparas under %2</translation>
    </message>
    <message>
        <source>Tralumet 95: the settings were not saved: %1</source>
        <translation>Tralumet 95: inställningarna sparades inte: %1</translation>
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
    <name>calc::Engine</name>
    <message>
        <source>Cannot divide by zero</source>
        <translation>Kan inte dividera med noll</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Ogiltig inmatning</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Spill</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>The calculator of Tralumet 95, in a standard or a scientific layout.</source>
        <translation>Miniräknaren i Tralumet 95, i standardläge eller avancerat läge.</translation>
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
</TS>
