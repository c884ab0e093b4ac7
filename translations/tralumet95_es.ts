<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Tralumet 95</source>
        <translation>Acerca de Tralumet 95</translation>
    </message>
    <message>
        <source>A Metric / Standard conversion utility for Windows 95.</source>
        <translation>Una utilidad de conversión métrica / anglosajona para Windows 95.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Written By:</source>
        <translation>Autores:</translation>
    </message>
    <message>
        <source>The Tralumet 95 developers</source>
        <translation>El equipo de Tralumet 95</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>Correo:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CalculatorLauncher</name>
    <message>
        <source>Tralumet cannot find the Calculator application.<byte value="xd"/>
Press OK to find the application.</source>
        <translation>Tralumet no encuentra la calculadora.<byte value="xd"/>
Pulse Aceptar para buscar la aplicación.</translation>
    </message>
    <message>
        <source>Cannot find Calculator</source>
        <translation>No se encuentra la calculadora</translation>
    </message>
    <message>
        <source>Find Application</source>
        <translation>Buscar aplicación</translation>
    </message>
    <message>
        <source>Executables (*.exe)|*.exe|</source>
        <extracomment>The description before the first &quot;|&quot;; keep the rest as it is.</extracomment>
        <translation>Ejecutables (*.exe)|*.exe|</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>%1: held by another process</source>
        <translation>%1: bloqueado por otro proceso</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Tralumet 95 Help</source>
        <translation>Ayuda de Tralumet 95</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ayuda</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>A&amp;nterior</translation>
    </message>
    <message>
        <source>N&amp;ext</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Cerrar la barra de búsqueda (Esc)</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Cerrar la barra de búsqueda</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>No encontrado</translation>
    </message>
</context>
<context>
    <name>HelpViewerEngine</name>
    <message>
        <source>Cannot find the help file &quot;%1&quot;.

It was looked for in:
%2</source>
        <translation>No se encuentra el archivo de ayuda «%1».

Se ha buscado en:
%2</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>No es un archivo.</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>El archivo es demasiado grande.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>Cannot read the help file &quot;%1&quot;.

%2</source>
        <translation>No se puede leer el archivo de ayuda «%1».

%2</translation>
    </message>
    <message>
        <source>Its tables are nested too deeply to be shown.</source>
        <translation>Sus tablas tienen demasiados niveles de anidamiento para mostrarse.</translation>
    </message>
    <message>
        <source>Its style sheets are too many or too large to be shown.</source>
        <translation>Sus hojas de estilo son demasiadas o demasiado grandes para mostrarse.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>the new text would not read back as written</source>
        <translation>el texto nuevo no se volvería a leer tal como se escribió</translation>
    </message>
    <message>
        <source>larger than 1 MiB, left as it is</source>
        <translation>mayor de 1 MiB, se deja como está</translation>
    </message>
    <message>
        <source>would grow beyond 1 MiB, left as it is</source>
        <translation>superaría 1 MiB, se deja como está</translation>
    </message>
</context>
<context>
    <name>IniProfile</name>
    <message>
        <source>Tralumet 95: the calculator layout was not saved: %1</source>
        <translation>Tralumet 95: no se ha guardado el modo de la calculadora: %1</translation>
    </message>
</context>
<context>
    <name>IniSettingsStore</name>
    <message>
        <source>Tralumet 95: the settings were not saved: %1</source>
        <translation>Tralumet 95: no se ha guardado la configuración: %1</translation>
    </message>
    <message>
        <source>Tralumet 95: HOME is not an absolute path (&quot;%1&quot;); the settings are kept under %2</source>
        <translation>Tralumet 95: HOME no es una ruta absoluta («%1»); la configuración se guarda en %2</translation>
    </message>
</context>
<context>
    <name>InstanceGuard</name>
    <message>
        <source>no runtime folder of this user (XDG_RUNTIME_DIR)</source>
        <translation>no hay carpeta de ejecución de este usuario (XDG_RUNTIME_DIR)</translation>
    </message>
    <message>
        <source>%1: not a folder of this user&apos;s alone</source>
        <translation>%1: no es una carpeta solo de este usuario</translation>
    </message>
    <message>
        <source>%1: too long a path for a socket</source>
        <translation>%1: ruta demasiado larga para un socket</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calcular</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Limpiar</translation>
    </message>
    <message>
        <source>Calc&amp;ulator</source>
        <translation>Calc&amp;uladora</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>P&amp;egar</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>Co&amp;piar</translation>
    </message>
    <message>
        <source>Two Decimal Places</source>
        <translation>Dos decimales</translation>
    </message>
    <message>
        <source>Three Decimal Places</source>
        <translation>Tres decimales</translation>
    </message>
    <message>
        <source>Four Decimal Places</source>
        <translation>Cuatro decimales</translation>
    </message>
    <message>
        <source>Five Decimal Places</source>
        <translation>Cinco decimales</translation>
    </message>
    <message>
        <source>Six Decimal Places</source>
        <translation>Seis decimales</translation>
    </message>
    <message>
        <source>Seven Decimal Places</source>
        <translation>Siete decimales</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Contenido...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>Peg&amp;ar</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>P&amp;recision</source>
        <translation>P&amp;recisión</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Popup Menu</source>
        <translation>Menú contextual</translation>
    </message>
    <message>
        <source>Conversion &amp;Group</source>
        <translation>&amp;Grupo de conversión</translation>
    </message>
    <message>
        <source>Conversion &amp;Type</source>
        <translation>&amp;Tipo de conversión</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>The program&apos;s icon</source>
        <translation>El icono del programa</translation>
    </message>
    <message>
        <source>Please select a conversion type.</source>
        <translation>Seleccione un tipo de conversión.</translation>
    </message>
    <message>
        <source>No Conversion Type</source>
        <translation>Ningún tipo de conversión</translation>
    </message>
    <message>
        <source>You have entered invalid data in the Input box.<byte value="xd"/>
Please enter numbers, up to ten digits.</source>
        <translation>Ha introducido datos no válidos en el cuadro de entrada.<byte value="xd"/>
Introduzca números de hasta diez dígitos.</translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation>Error de entrada</translation>
    </message>
    <message>
        <source>Pasted %1</source>
        <comment>the number pasted into the input box</comment>
        <translation>%1 pegado</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <comment>the result copied to the clipboard</comment>
        <translation>%1 copiado</translation>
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
        <translation>Opciones de Tralumet 95</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Change Status Bar Options</source>
        <translation>Cambiar las opciones de la barra de estado</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Change ToolBar Options</source>
        <translation>Cambiar las opciones de la barra de herramientas</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Change Calculator Options</source>
        <translation>Cambiar las opciones de la calculadora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Status Bar Visible</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Show Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Show Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Tool Bar Visible</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Tool Bar on Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Tool Bar on Bottom</source>
        <translation>Abajo</translation>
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
        <translation>Esta</translation>
    </message>
    <message>
        <source>Application</source>
        <comment>second line of: Use this Application</comment>
        <translation>aplicación</translation>
    </message>
    <message>
        <source>Scientific</source>
        <translation>Científica</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Ruta:</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opciones]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opciones desconocidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta valor tras «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado tras «%1».</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ResultLabel</name>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Area Conversions</source>
        <translation>Conversiones de superficie</translation>
    </message>
    <message>
        <source>Length Conversions</source>
        <translation>Conversiones de longitud</translation>
    </message>
    <message>
        <source>Mass Conversion</source>
        <translation>Conversiones de masa</translation>
    </message>
    <message>
        <source>Volume Conversion</source>
        <translation>Conversiones de volumen</translation>
    </message>
    <message>
        <source>Other Conversions</source>
        <translation>Otras conversiones</translation>
    </message>
    <message>
        <source>Sq. Millimeter to Sq. Inches</source>
        <translation>Milímetros cuad. a pulgadas cuad.</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Millimeters</source>
        <translation>Pulgadas cuad. a milímetros cuad.</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Centimeters</source>
        <translation>Pulgadas cuad. a centímetros cuad.</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Meters</source>
        <translation>Pulgadas cuad. a metros cuad.</translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Centimeters</source>
        <translation>Pies cuad. a centímetros cuad.</translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Meters</source>
        <translation>Pies cuad. a metros cuad.</translation>
    </message>
    <message>
        <source>Sq. Miles to Sq. Kilometers</source>
        <translation>Millas cuad. a kilómetros cuad.</translation>
    </message>
    <message>
        <source>Sq. Kilometers to Sq. Miles</source>
        <translation>Kilómetros cuad. a millas cuad.</translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Inches</source>
        <translation>Centímetros cuad. a pulgadas cuad.</translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Feet</source>
        <translation>Centímetros cuad. a pies cuad.</translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Inches</source>
        <translation>Metros cuad. a pulgadas cuad.</translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Feet</source>
        <translation>Metros cuad. a pies cuad.</translation>
    </message>
    <message>
        <source>Feet to Meters</source>
        <translation>Pies a metros</translation>
    </message>
    <message>
        <source>Feet to Centimeters</source>
        <translation>Pies a centímetros</translation>
    </message>
    <message>
        <source>Meters to Feet</source>
        <translation>Metros a pies</translation>
    </message>
    <message>
        <source>Meters to Inches</source>
        <translation>Metros a pulgadas</translation>
    </message>
    <message>
        <source>Inches to Millimeters</source>
        <translation>Pulgadas a milímetros</translation>
    </message>
    <message>
        <source>Inches to Centimeters</source>
        <translation>Pulgadas a centímetros</translation>
    </message>
    <message>
        <source>Inches to Meters</source>
        <translation>Pulgadas a metros</translation>
    </message>
    <message>
        <source>Centimeters to Feet</source>
        <translation>Centímetros a pies</translation>
    </message>
    <message>
        <source>Centimeters to Inches</source>
        <translation>Centímetros a pulgadas</translation>
    </message>
    <message>
        <source>Millimeters to Inches</source>
        <translation>Milímetros a pulgadas</translation>
    </message>
    <message>
        <source>Miles to Kilometers</source>
        <translation>Millas a kilómetros</translation>
    </message>
    <message>
        <source>Kilometers to Miles</source>
        <translation>Kilómetros a millas</translation>
    </message>
    <message>
        <source>Grams to Ounces</source>
        <translation>Gramos a onzas troy</translation>
    </message>
    <message>
        <source>Ounces to Grams</source>
        <translation>Onzas troy a gramos</translation>
    </message>
    <message>
        <source>Kilograms to Tons</source>
        <translation>Kilogramos a toneladas cortas</translation>
    </message>
    <message>
        <source>Kilograms to Ounces</source>
        <translation>Kilogramos a onzas troy</translation>
    </message>
    <message>
        <source>Tons to Metric Tons</source>
        <translation>Toneladas cortas a métricas</translation>
    </message>
    <message>
        <source>Tons to Kilograms</source>
        <translation>Toneladas cortas a kilogramos</translation>
    </message>
    <message>
        <source>Metric Tons to Tons</source>
        <translation>Toneladas métricas a cortas</translation>
    </message>
    <message>
        <source>Cu. Centimeters to Cu. Inches</source>
        <translation>Centímetros cúb. a pulgadas cúb.</translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Centimeters</source>
        <translation>Pulgadas cúb. a centímetros cúb.</translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Feet</source>
        <translation>Pulgadas cúb. a pies cúb.</translation>
    </message>
    <message>
        <source>Cu. Feet to Cu. Meters</source>
        <translation>Pies cúb. a metros cúb.</translation>
    </message>
    <message>
        <source>Cu. Meters to Cu. Feet</source>
        <translation>Metros cúb. a pies cúb.</translation>
    </message>
    <message>
        <source>Pints to Liters</source>
        <translation>Pintas a litros</translation>
    </message>
    <message>
        <source>Gallons to Liters</source>
        <translation>Galones EE. UU. a litros</translation>
    </message>
    <message>
        <source>Quarts to Liters</source>
        <translation>Cuartos de galón a litros</translation>
    </message>
    <message>
        <source>Liters to Quarts</source>
        <translation>Litros a cuartos de galón</translation>
    </message>
    <message>
        <source>Liters to Gallons</source>
        <translation>Litros a galones EE. UU.</translation>
    </message>
    <message>
        <source>Liters to Pints</source>
        <translation>Litros a pintas</translation>
    </message>
    <message>
        <source>Liters to Cu. Inches</source>
        <translation>Litros a pulgadas cúb.</translation>
    </message>
    <message>
        <source>Cu. Inches to Liters</source>
        <translation>Pulgadas cúb. a litros</translation>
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
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Sq. Millimeters</source>
        <translation>Milímetros cuadrados</translation>
    </message>
    <message>
        <source>Sq. Inches</source>
        <translation>Pulgadas cuadradas</translation>
    </message>
    <message>
        <source>Sq. Centimeters</source>
        <translation>Centímetros cuadrados</translation>
    </message>
    <message>
        <source>Sq. Meters</source>
        <translation>Metros cuadrados</translation>
    </message>
    <message>
        <source>Sq. Feet</source>
        <translation>Pies cuadrados</translation>
    </message>
    <message>
        <source>Sq. Miles</source>
        <translation>Millas cuadradas</translation>
    </message>
    <message>
        <source>Sq. Kilometers</source>
        <translation>Kilómetros cuadrados</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Pies</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Metros</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Centímetros</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pulgadas</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Milímetros</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Millas</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Kilómetros</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Gramos</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>Onzas troy</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilogramos</translation>
    </message>
    <message>
        <source>Tons</source>
        <translation>Toneladas cortas</translation>
    </message>
    <message>
        <source>Metric Tons</source>
        <translation>Toneladas métricas</translation>
    </message>
    <message>
        <source>Cu. Centimeters</source>
        <translation>Centímetros cúbicos</translation>
    </message>
    <message>
        <source>Cu. Inches</source>
        <translation>Pulgadas cúbicas</translation>
    </message>
    <message>
        <source>Cu. Feet</source>
        <translation>Pies cúbicos</translation>
    </message>
    <message>
        <source>Cu. Meters</source>
        <translation>Metros cúbicos</translation>
    </message>
    <message>
        <source>Pints</source>
        <translation>Pintas</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>Litros</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>Galones EE. UU.</translation>
    </message>
    <message>
        <source>Quarts</source>
        <translation>Cuartos de galón</translation>
    </message>
    <message>
        <source>Centigrade</source>
        <translation>Grados Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Grados Fahrenheit</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Converts a number between metric and standard units.</source>
        <translation>Convierte un número entre unidades métricas y anglosajonas.</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Pruebe «%1 --help».</translation>
    </message>
    <message>
        <source>Starts with the conversion chosen and calculated, as in &quot;12 in to cm&quot;.</source>
        <translation>Empieza con la conversión elegida y calculada, como en &quot;12 pulgadas a cm&quot;.</translation>
    </message>
    <message>
        <source>conversion</source>
        <comment>the value of --convert</comment>
        <translation>conversión</translation>
    </message>
    <message>
        <source>Tralumet 95: QT_SCALE_FACTOR &quot;%1&quot; is not a scale from above 0 up to %2; the program runs at the scale of the screen</source>
        <translation>Tralumet 95: QT_SCALE_FACTOR «%1» no es una escala mayor que 0 y de hasta %2; el programa se muestra a la escala de la pantalla</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Tralumet 95 is already running</source>
        <translation>Tralumet 95 ya se está ejecutando</translation>
    </message>
    <message>
        <source>Tralumet 95: cannot check for another running instance (%1); starting anyway</source>
        <translation>Tralumet 95: no se puede comprobar si hay otra instancia en ejecución (%1); se inicia de todos modos</translation>
    </message>
    <message>
        <source>Tralumet 95: the running instance did not answer; its window was not brought to the front</source>
        <translation>Tralumet 95: la instancia en ejecución no ha respondido; su ventana no se ha traído al frente</translation>
    </message>
</context>
</TS>
