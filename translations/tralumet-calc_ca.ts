<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES">
<context>
    <name>CalculatorWindow</name>
    <message>
        <source>Seven</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Vuit</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nou</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Divideix</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Arrel quadrada</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinc</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sis</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplica</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentatge</translation>
    </message>
    <message>
        <source>One</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tres</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Resta</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Invers</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Canvia el signe</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation>Esborra la memòria</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Recupera la memòria</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>Desa a la memòria</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Suma a la memòria</translation>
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
        <translation>Tangent</translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <translation>Obre parèntesi</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <translation>Tanca parèntesi</translation>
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
        <translation>Arctangent</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Factorial</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Mòdul</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Cub</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potència</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Exponent</translation>
    </message>
    <message>
        <source>Integer part</source>
        <translation>Part entera</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Logaritme decimal</translation>
    </message>
    <message>
        <source>Ten to the power</source>
        <translation>Deu elevat a</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Logaritme natural</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponencial</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retrocés</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Esborra l&apos;entrada</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Esborra-ho tot</translation>
    </message>
    <message>
        <source>Deg</source>
        <translation>Deg</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Graus sexagesimals</translation>
    </message>
    <message>
        <source>Rad</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radiants</translation>
    </message>
    <message>
        <source>Grad</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Grads</source>
        <translation>Graus centesimals</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edita</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Enganxa</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualitza</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation>E&amp;stàndard</translation>
    </message>
    <message>
        <source>S&amp;cientific</source>
        <translation>&amp;Científica</translation>
    </message>
    <message>
        <source>The number entered or the result</source>
        <translation>El nombre introduït o el resultat</translation>
    </message>
    <message>
        <source>M: a number is in memory</source>
        <translation>M: hi ha un nombre a la memòria</translation>
    </message>
    <message>
        <source>Parentheses still open</source>
        <translation>Parèntesis encara oberts</translation>
    </message>
    <message>
        <source>Angle unit</source>
        <translation>Unitat d&apos;angle</translation>
    </message>
    <message>
        <source>Memory in use</source>
        <translation>Memòria en ús</translation>
    </message>
    <message>
        <source>Memory empty</source>
        <translation>Memòria buida</translation>
    </message>
    <message>
        <source>Open parentheses: %1</source>
        <translation>Parèntesis oberts: %1</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <comment>the number copied from the display</comment>
        <translation>S&apos;ha copiat %1</translation>
    </message>
    <message>
        <source>Pasted %1</source>
        <comment>the number pasted into the display</comment>
        <translation>S&apos;ha enganxat %1</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>%1: held by another process</source>
        <translation>%1: bloquejat per un altre procés</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>not a regular file</source>
        <translation>no és un fitxer normal</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no es pot llegir</translation>
    </message>
    <message>
        <source>the new text would not read back as written</source>
        <translation>el text nou no es tornaria a llegir tal com s&apos;ha escrit</translation>
    </message>
    <message>
        <source>larger than 1 MiB, left as it is</source>
        <translation>més gran que 1 MiB, es deixa tal com és</translation>
    </message>
    <message>
        <source>would grow beyond 1 MiB, left as it is</source>
        <translation>creixeria més enllà d&apos;1 MiB, es deixa tal com és</translation>
    </message>
</context>
<context>
    <name>IniProfile</name>
    <message>
        <source>Tralumet 95: the calculator layout was not saved: %1</source>
        <translation>Tralumet 95: no s&apos;ha desat el mode de la calculadora: %1</translation>
    </message>
</context>
<context>
    <name>IniSettingsStore</name>
    <message>
        <source>Tralumet 95: HOME is not an absolute path (&quot;%1&quot;); the settings are kept under %2</source>
        <translation>Tralumet 95: HOME no és un camí absolut («%1»); la configuració es desa a %2</translation>
    </message>
    <message>
        <source>Tralumet 95: the settings were not saved: %1</source>
        <translation>Tralumet 95: no s&apos;ha desat la configuració: %1</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Ús: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opcions]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcions:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opció «%1» desconeguda.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opcions desconegudes: «%1».</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Manca un valor després de «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperat després de «%1».</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimitza</translation>
    </message>
</context>
<context>
    <name>calc::Engine</name>
    <message>
        <source>Cannot divide by zero</source>
        <translation>No es pot dividir per zero</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Entrada no vàlida</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Desbordament</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>The calculator of Tralumet 95, in a standard or a scientific layout.</source>
        <translation>La calculadora del Tralumet 95, en mode estàndard o científic.</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Mostra aquesta ajuda i surt.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Mostra la versió i surt.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Proveu «%1 --help».</translation>
    </message>
    <message>
        <source>Starts with the conversion chosen and calculated, as in &quot;12 in to cm&quot;.</source>
        <translation>S&apos;inicia amb la conversió triada i calculada, com a «12 in to cm».</translation>
    </message>
    <message>
        <source>conversion</source>
        <comment>the value of --convert</comment>
        <translation>conversió</translation>
    </message>
    <message>
        <source>Tralumet 95: QT_SCALE_FACTOR &quot;%1&quot; is not a scale from above 0 up to %2; the program runs at the scale of the screen</source>
        <translation>Tralumet 95: QT_SCALE_FACTOR «%1» no és una escala de més de 0 fins a %2; el programa s&apos;executa a l&apos;escala de la pantalla</translation>
    </message>
</context>
</TS>
