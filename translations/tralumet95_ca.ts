<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Tralumet 95</source>
        <translation>Quant al Tralumet 95</translation>
    </message>
    <message>
        <source>A Metric / Standard conversion utility for Windows 95.</source>
        <translation>Conversor d&apos;unitats mètriques i anglosaxones per al Windows 95.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versió:</translation>
    </message>
    <message>
        <source>Written By:</source>
        <translation>Autors:</translation>
    </message>
    <message>
        <source>The Tralumet 95 developers</source>
        <translation>L&apos;equip del Tralumet 95</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>Correu:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
</context>
<context>
    <name>CalculatorLauncher</name>
    <message>
        <source>Tralumet cannot find the Calculator application.<byte value="xd"/>
Press OK to find the application.</source>
        <translation>El Tralumet no troba la calculadora.<byte value="xd"/>
Feu clic a «D&apos;acord» per a cercar el programa.</translation>
    </message>
    <message>
        <source>Cannot find Calculator</source>
        <translation>No es troba la calculadora</translation>
    </message>
    <message>
        <source>Find Application</source>
        <translation>Cerca el programa</translation>
    </message>
    <message>
        <source>Executables (*.exe)|*.exe|</source>
        <extracomment>The description before the first &quot;|&quot;; keep the rest as it is.</extracomment>
        <translation>Programes (*.exe)|*.exe|</translation>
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
    <name>HelpViewer</name>
    <message>
        <source>Tralumet 95 Help</source>
        <translation>Ajuda del Tralumet 95</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contingut</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Enrere</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>En&amp;davant</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Pàgina d&apos;ajuda</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>Ce&amp;rca:</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>N&amp;ext</source>
        <translation>&amp;Següent</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Tanca la barra de cerca (Esc)</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Tanca la barra de cerca</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>No s&apos;ha trobat</translation>
    </message>
</context>
<context>
    <name>HelpViewerEngine</name>
    <message>
        <source>The file is too large.</source>
        <translation>El fitxer és massa gran.</translation>
    </message>
    <message>
        <source>Its tables are nested too deeply to be shown.</source>
        <translation>Les taules del fitxer tenen massa nivells d&apos;imbricació per a mostrar-les.</translation>
    </message>
    <message>
        <source>Cannot find the help file &quot;%1&quot;.

It was looked for in:
%2</source>
        <translation>No es troba el fitxer d&apos;ajuda «%1».

S&apos;ha cercat a:
%2</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>No és un fitxer.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El fitxer és buit.</translation>
    </message>
    <message>
        <source>Cannot read the help file &quot;%1&quot;.

%2</source>
        <translation>No es pot llegir el fitxer d&apos;ajuda «%1».

%2</translation>
    </message>
    <message>
        <source>Its style sheets are too many or too large to be shown.</source>
        <translation>Els fulls d&apos;estil del fitxer són massa o massa grans per a mostrar-los.</translation>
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
        <source>Tralumet 95: the settings were not saved: %1</source>
        <translation>Tralumet 95: no s&apos;ha desat la configuració: %1</translation>
    </message>
    <message>
        <source>Tralumet 95: HOME is not an absolute path (&quot;%1&quot;); the settings are kept under %2</source>
        <translation>Tralumet 95: HOME no és un camí absolut («%1»); la configuració es desa a %2</translation>
    </message>
</context>
<context>
    <name>InstanceGuard</name>
    <message>
        <source>no runtime folder of this user (XDG_RUNTIME_DIR)</source>
        <translation>no hi ha cap carpeta d&apos;execució d&apos;aquest usuari (XDG_RUNTIME_DIR)</translation>
    </message>
    <message>
        <source>%1: not a folder of this user&apos;s alone</source>
        <translation>%1: no és una carpeta només d&apos;aquest usuari</translation>
    </message>
    <message>
        <source>%1: too long a path for a socket</source>
        <translation>%1: camí massa llarg per a un sòcol</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calcula</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Neteja</translation>
    </message>
    <message>
        <source>Calc&amp;ulator</source>
        <translation>Calc&amp;uladora</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opcions...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Surt</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Enganxa</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>Co&amp;pia</translation>
    </message>
    <message>
        <source>Two Decimal Places</source>
        <translation>Dos decimals</translation>
    </message>
    <message>
        <source>Three Decimal Places</source>
        <translation>Tres decimals</translation>
    </message>
    <message>
        <source>Four Decimal Places</source>
        <translation>Quatre decimals</translation>
    </message>
    <message>
        <source>Five Decimal Places</source>
        <translation>Cinc decimals</translation>
    </message>
    <message>
        <source>Six Decimal Places</source>
        <translation>Sis decimals</translation>
    </message>
    <message>
        <source>Seven Decimal Places</source>
        <translation>Set decimals</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Contingut...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Quant a...</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>&amp;Enganxa</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcula</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Neteja</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Quant a</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Surt</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Enganxa</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fitxer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edita</translation>
    </message>
    <message>
        <source>P&amp;recision</source>
        <translation>P&amp;recisió</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Popup Menu</source>
        <translation>Menú contextual</translation>
    </message>
    <message>
        <source>Pasted %1</source>
        <comment>the number pasted into the input box</comment>
        <translation>S&apos;ha enganxat %1</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <comment>the result copied to the clipboard</comment>
        <translation>S&apos;ha copiat %1</translation>
    </message>
    <message>
        <source>Conversion &amp;Group</source>
        <translation>&amp;Grup de conversió</translation>
    </message>
    <message>
        <source>Conversion &amp;Type</source>
        <translation>&amp;Tipus de conversió</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>The program&apos;s icon</source>
        <translation>La icona del programa</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a result, then its unit: 30.48 Centimeters</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Please select a conversion type.</source>
        <translation>Seleccioneu un tipus de conversió.</translation>
    </message>
    <message>
        <source>No Conversion Type</source>
        <translation>Cap tipus de conversió</translation>
    </message>
    <message>
        <source>You have entered invalid data in the Input box.<byte value="xd"/>
Please enter numbers, up to ten digits.</source>
        <translation>Heu introduït dades no vàlides al quadre d&apos;entrada.<byte value="xd"/>
Introduïu nombres de fins a deu xifres.</translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation>Error d&apos;entrada</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Tralumet 95 Options</source>
        <translation>Opcions del Tralumet 95</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Estat</translation>
    </message>
    <message>
        <source>Change Status Bar Options</source>
        <translation>Canvia les opcions de la barra d&apos;estat</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Eines</translation>
    </message>
    <message>
        <source>Change ToolBar Options</source>
        <translation>Canvia les opcions de la barra d&apos;eines</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Change Calculator Options</source>
        <translation>Canvia les opcions de la calculadora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplica</translation>
    </message>
    <message>
        <source>Status Bar Visible</source>
        <translation>Barra d&apos;estat</translation>
    </message>
    <message>
        <source>Show Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Show Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Tool Bar Visible</source>
        <translation>Barra d&apos;eines</translation>
    </message>
    <message>
        <source>Tool Bar on Top</source>
        <translation>A dalt</translation>
    </message>
    <message>
        <source>Tool Bar on Bottom</source>
        <translation>A baix</translation>
    </message>
    <message>
        <source>Use Windows</source>
        <comment>first line of: Use Windows Calculator</comment>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Calculator</source>
        <comment>second line of: Use Windows Calculator</comment>
        <translation>de Windows</translation>
    </message>
    <message>
        <source>Use this</source>
        <comment>first line of: Use this Application</comment>
        <translation>Aquest</translation>
    </message>
    <message>
        <source>Application</source>
        <comment>second line of: Use this Application</comment>
        <translation>programa</translation>
    </message>
    <message>
        <source>Scientific</source>
        <translation>Científica</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estàndard</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Camí:</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Camí del programa</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Navega...</translation>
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
        <translation>Conversions de superfície</translation>
    </message>
    <message>
        <source>Length Conversions</source>
        <translation>Conversions de longitud</translation>
    </message>
    <message>
        <source>Mass Conversion</source>
        <translation>Conversions de massa</translation>
    </message>
    <message>
        <source>Volume Conversion</source>
        <translation>Conversions de volum</translation>
    </message>
    <message>
        <source>Other Conversions</source>
        <translation>Altres conversions</translation>
    </message>
    <message>
        <source>Sq. Millimeter to Sq. Inches</source>
        <translation>Mil·límetres quad. a polzades quad.</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Millimeters</source>
        <translation>Polzades quad. a mil·límetres quad.</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Centimeters</source>
        <translation>Polzades quad. a centímetres quad.</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Meters</source>
        <translation>Polzades quad. a metres quad.</translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Centimeters</source>
        <translation>Peus quad. a centímetres quad.</translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Meters</source>
        <translation>Peus quad. a metres quad.</translation>
    </message>
    <message>
        <source>Sq. Miles to Sq. Kilometers</source>
        <translation>Milles quad. a quilòmetres quad.</translation>
    </message>
    <message>
        <source>Sq. Kilometers to Sq. Miles</source>
        <translation>Quilòmetres quad. a milles quad.</translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Inches</source>
        <translation>Centímetres quad. a polzades quad.</translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Feet</source>
        <translation>Centímetres quad. a peus quad.</translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Inches</source>
        <translation>Metres quad. a polzades quad.</translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Feet</source>
        <translation>Metres quad. a peus quad.</translation>
    </message>
    <message>
        <source>Feet to Meters</source>
        <translation>Peus a metres</translation>
    </message>
    <message>
        <source>Feet to Centimeters</source>
        <translation>Peus a centímetres</translation>
    </message>
    <message>
        <source>Meters to Feet</source>
        <translation>Metres a peus</translation>
    </message>
    <message>
        <source>Meters to Inches</source>
        <translation>Metres a polzades</translation>
    </message>
    <message>
        <source>Inches to Millimeters</source>
        <translation>Polzades a mil·límetres</translation>
    </message>
    <message>
        <source>Inches to Centimeters</source>
        <translation>Polzades a centímetres</translation>
    </message>
    <message>
        <source>Inches to Meters</source>
        <translation>Polzades a metres</translation>
    </message>
    <message>
        <source>Centimeters to Feet</source>
        <translation>Centímetres a peus</translation>
    </message>
    <message>
        <source>Centimeters to Inches</source>
        <translation>Centímetres a polzades</translation>
    </message>
    <message>
        <source>Millimeters to Inches</source>
        <translation>Mil·límetres a polzades</translation>
    </message>
    <message>
        <source>Miles to Kilometers</source>
        <translation>Milles a quilòmetres</translation>
    </message>
    <message>
        <source>Kilometers to Miles</source>
        <translation>Quilòmetres a milles</translation>
    </message>
    <message>
        <source>Grams to Ounces</source>
        <translation>Grams a unces troy</translation>
    </message>
    <message>
        <source>Ounces to Grams</source>
        <translation>Unces troy a grams</translation>
    </message>
    <message>
        <source>Kilograms to Tons</source>
        <translation>Quilograms a tones curtes</translation>
    </message>
    <message>
        <source>Kilograms to Ounces</source>
        <translation>Quilograms a unces troy</translation>
    </message>
    <message>
        <source>Tons to Metric Tons</source>
        <translation>Tones curtes a mètriques</translation>
    </message>
    <message>
        <source>Tons to Kilograms</source>
        <translation>Tones curtes a quilograms</translation>
    </message>
    <message>
        <source>Metric Tons to Tons</source>
        <translation>Tones mètriques a curtes</translation>
    </message>
    <message>
        <source>Cu. Centimeters to Cu. Inches</source>
        <translation>Centímetres cúb. a polzades cúb.</translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Centimeters</source>
        <translation>Polzades cúb. a centímetres cúb.</translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Feet</source>
        <translation>Polzades cúb. a peus cúb.</translation>
    </message>
    <message>
        <source>Cu. Feet to Cu. Meters</source>
        <translation>Peus cúb. a metres cúb.</translation>
    </message>
    <message>
        <source>Cu. Meters to Cu. Feet</source>
        <translation>Metres cúb. a peus cúb.</translation>
    </message>
    <message>
        <source>Pints to Liters</source>
        <translation>Pintes a litres</translation>
    </message>
    <message>
        <source>Gallons to Liters</source>
        <translation>Galons dels EUA a litres</translation>
    </message>
    <message>
        <source>Quarts to Liters</source>
        <translation>Quarts de galó a litres</translation>
    </message>
    <message>
        <source>Liters to Quarts</source>
        <translation>Litres a quarts de galó</translation>
    </message>
    <message>
        <source>Liters to Gallons</source>
        <translation>Litres a galons dels EUA</translation>
    </message>
    <message>
        <source>Liters to Pints</source>
        <translation>Litres a pintes</translation>
    </message>
    <message>
        <source>Liters to Cu. Inches</source>
        <translation>Litres a polzades cúb.</translation>
    </message>
    <message>
        <source>Cu. Inches to Liters</source>
        <translation>Polzades cúb. a litres</translation>
    </message>
    <message>
        <source>Centigrade to Fahrenheit</source>
        <translation>Celsius a Fahrenheit</translation>
    </message>
    <message>
        <source>Fahrenheit to Centigrade</source>
        <translation>Fahrenheit a Celsius</translation>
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
    <name>Units</name>
    <message>
        <source>Sq. Millimeters</source>
        <translation>Mil·límetres quadrats</translation>
    </message>
    <message>
        <source>Sq. Inches</source>
        <translation>Polzades quadrades</translation>
    </message>
    <message>
        <source>Sq. Centimeters</source>
        <translation>Centímetres quadrats</translation>
    </message>
    <message>
        <source>Sq. Meters</source>
        <translation>Metres quadrats</translation>
    </message>
    <message>
        <source>Sq. Feet</source>
        <translation>Peus quadrats</translation>
    </message>
    <message>
        <source>Sq. Miles</source>
        <translation>Milles quadrades</translation>
    </message>
    <message>
        <source>Sq. Kilometers</source>
        <translation>Quilòmetres quadrats</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Peus</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Metres</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Centímetres</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Polzades</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Mil·límetres</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Milles</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Quilòmetres</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Grams</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>Unces troy</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Quilograms</translation>
    </message>
    <message>
        <source>Tons</source>
        <translation>Tones curtes</translation>
    </message>
    <message>
        <source>Metric Tons</source>
        <translation>Tones mètriques</translation>
    </message>
    <message>
        <source>Cu. Centimeters</source>
        <translation>Centímetres cúbics</translation>
    </message>
    <message>
        <source>Cu. Inches</source>
        <translation>Polzades cúbiques</translation>
    </message>
    <message>
        <source>Cu. Feet</source>
        <translation>Peus cúbics</translation>
    </message>
    <message>
        <source>Cu. Meters</source>
        <translation>Metres cúbics</translation>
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
        <translation>Galons dels EUA</translation>
    </message>
    <message>
        <source>Quarts</source>
        <translation>Quarts de galó</translation>
    </message>
    <message>
        <source>Centigrade</source>
        <translation>Graus Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Graus Fahrenheit</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Converts a number between metric and standard units.</source>
        <translation>Converteix un nombre entre unitats mètriques i anglosaxones.</translation>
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
<context>
    <name>main</name>
    <message>
        <source>Tralumet 95: cannot check for another running instance (%1); starting anyway</source>
        <translation>Tralumet 95: no es pot comprovar si hi ha una altra instància en execució (%1); s&apos;inicia igualment</translation>
    </message>
    <message>
        <source>Tralumet 95 is already running</source>
        <translation>El Tralumet 95 ja s&apos;està executant</translation>
    </message>
    <message>
        <source>Tralumet 95: the running instance did not answer; its window was not brought to the front</source>
        <translation>Tralumet 95: la instància en execució no ha respost; no s&apos;ha portat la seva finestra al davant</translation>
    </message>
</context>
</TS>
