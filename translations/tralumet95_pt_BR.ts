<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Tralumet 95</source>
        <translation>Sobre o Tralumet 95</translation>
    </message>
    <message>
        <source>A Metric / Standard conversion utility for Windows 95.</source>
        <translation>Conversor de unidades métricas e inglesas para Windows 95.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versão:</translation>
    </message>
    <message>
        <source>Written By:</source>
        <translation>Autores:</translation>
    </message>
    <message>
        <source>The Tralumet 95 developers</source>
        <translation>Equipe do Tralumet 95</translation>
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
        <translation>O Tralumet não encontra a calculadora.<byte value="xd"/>
Clique em OK para procurar o aplicativo.</translation>
    </message>
    <message>
        <source>Cannot find Calculator</source>
        <translation>Calculadora não encontrada</translation>
    </message>
    <message>
        <source>Find Application</source>
        <translation>Procurar aplicativo</translation>
    </message>
    <message>
        <source>Executables (*.exe)|*.exe|</source>
        <extracomment>The description before the first &quot;|&quot;; keep the rest as it is.</extracomment>
        <translation>Executáveis (*.exe)|*.exe|</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>%1: held by another process</source>
        <translation>%1: bloqueado por outro processo</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Tralumet 95 Help</source>
        <translation>Ajuda do Tralumet 95</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sumário</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Avançar</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ajuda</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Localizar:</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>A&amp;nterior</translation>
    </message>
    <message>
        <source>N&amp;ext</source>
        <translation>&amp;Próximo</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Fechar a barra de localização (Esc)</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Fechar a barra de localização</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Não encontrado</translation>
    </message>
</context>
<context>
    <name>HelpViewerEngine</name>
    <message>
        <source>The file is too large.</source>
        <translation>O arquivo é grande demais.</translation>
    </message>
    <message>
        <source>Its tables are nested too deeply to be shown.</source>
        <translation>As tabelas do arquivo têm aninhamento profundo demais para serem exibidas.</translation>
    </message>
    <message>
        <source>Cannot find the help file &quot;%1&quot;.

It was looked for in:
%2</source>
        <translation>O arquivo de ajuda “%1” não foi encontrado.

Locais pesquisados:
%2</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Não é um arquivo.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>O arquivo está vazio.</translation>
    </message>
    <message>
        <source>Cannot read the help file &quot;%1&quot;.

%2</source>
        <translation>Não foi possível ler o arquivo de ajuda “%1”.

%2</translation>
    </message>
    <message>
        <source>Its style sheets are too many or too large to be shown.</source>
        <translation>As folhas de estilo do arquivo são numerosas ou grandes demais para serem exibidas.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>não pode ser lido</translation>
    </message>
    <message>
        <source>the new text would not read back as written</source>
        <translation>o novo texto não seria lido de volta como foi escrito</translation>
    </message>
    <message>
        <source>larger than 1 MiB, left as it is</source>
        <translation>maior que 1 MiB, mantido como está</translation>
    </message>
    <message>
        <source>would grow beyond 1 MiB, left as it is</source>
        <translation>passaria de 1 MiB, mantido como está</translation>
    </message>
</context>
<context>
    <name>IniProfile</name>
    <message>
        <source>Tralumet 95: the calculator layout was not saved: %1</source>
        <translation>Tralumet 95: o modo da calculadora não foi salvo: %1</translation>
    </message>
</context>
<context>
    <name>IniSettingsStore</name>
    <message>
        <source>Tralumet 95: the settings were not saved: %1</source>
        <translation>Tralumet 95: as configurações não foram salvas: %1</translation>
    </message>
    <message>
        <source>Tralumet 95: HOME is not an absolute path (&quot;%1&quot;); the settings are kept under %2</source>
        <translation>Tralumet 95: HOME não é um caminho absoluto (“%1”); as configurações ficam em %2</translation>
    </message>
</context>
<context>
    <name>InstanceGuard</name>
    <message>
        <source>no runtime folder of this user (XDG_RUNTIME_DIR)</source>
        <translation>nenhuma pasta de execução deste usuário (XDG_RUNTIME_DIR)</translation>
    </message>
    <message>
        <source>%1: not a folder of this user&apos;s alone</source>
        <translation>%1: não é uma pasta só deste usuário</translation>
    </message>
    <message>
        <source>%1: too long a path for a socket</source>
        <translation>%1: caminho longo demais para um soquete</translation>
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
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>Calc&amp;ulator</source>
        <translation>Calc&amp;uladora</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opções...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>Co&amp;piar</translation>
    </message>
    <message>
        <source>Two Decimal Places</source>
        <translation>Duas casas decimais</translation>
    </message>
    <message>
        <source>Three Decimal Places</source>
        <translation>Três casas decimais</translation>
    </message>
    <message>
        <source>Four Decimal Places</source>
        <translation>Quatro casas decimais</translation>
    </message>
    <message>
        <source>Five Decimal Places</source>
        <translation>Cinco casas decimais</translation>
    </message>
    <message>
        <source>Six Decimal Places</source>
        <translation>Seis casas decimais</translation>
    </message>
    <message>
        <source>Seven Decimal Places</source>
        <translation>Sete casas decimais</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Sumário...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>S&amp;obre...</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>Col&amp;ar</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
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
        <translation>Sair</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>P&amp;recision</source>
        <translation>P&amp;recisão</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Popup Menu</source>
        <translation>Menu de contexto</translation>
    </message>
    <message>
        <source>Pasted %1</source>
        <comment>the number pasted into the input box</comment>
        <translation>%1 colado</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <comment>the result copied to the clipboard</comment>
        <translation>%1 copiado</translation>
    </message>
    <message>
        <source>Conversion &amp;Group</source>
        <translation>&amp;Grupo de conversão</translation>
    </message>
    <message>
        <source>Conversion &amp;Type</source>
        <translation>&amp;Tipo de conversão</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>The program&apos;s icon</source>
        <translation>O ícone do programa</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a result, then its unit: 30.48 Centimeters</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Please select a conversion type.</source>
        <translation>Selecione um tipo de conversão.</translation>
    </message>
    <message>
        <source>No Conversion Type</source>
        <translation>Nenhum tipo de conversão</translation>
    </message>
    <message>
        <source>You have entered invalid data in the Input box.<byte value="xd"/>
Please enter numbers, up to ten digits.</source>
        <translation>Você digitou dados inválidos na caixa de entrada.<byte value="xd"/>
Digite números de até dez algarismos.</translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation>Erro de entrada</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Tralumet 95 Options</source>
        <translation>Opções do Tralumet 95</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Change Status Bar Options</source>
        <translation>Alterar as opções da barra de status</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Change ToolBar Options</source>
        <translation>Alterar as opções da barra de ferramentas</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Change Calculator Options</source>
        <translation>Alterar as opções da calculadora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Visível</translation>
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
        <translation>Visível</translation>
    </message>
    <message>
        <source>Tool Bar on Top</source>
        <translation>No topo</translation>
    </message>
    <message>
        <source>Tool Bar on Bottom</source>
        <translation>Embaixo</translation>
    </message>
    <message>
        <source>Use Windows</source>
        <comment>first line of: Use Windows Calculator</comment>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Calculator</source>
        <comment>second line of: Use Windows Calculator</comment>
        <translation>do Windows</translation>
    </message>
    <message>
        <source>Use this</source>
        <comment>first line of: Use this Application</comment>
        <translation>Este</translation>
    </message>
    <message>
        <source>Application</source>
        <comment>second line of: Use this Application</comment>
        <translation>aplicativo</translation>
    </message>
    <message>
        <source>Scientific</source>
        <translation>Científica</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Local:</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Local do aplicativo</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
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
        <translation>[opções]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opção desconhecida &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opções desconhecidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Faltando valor após &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado após &apos;%1&apos;.</translation>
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
        <translation>Conversões de área</translation>
    </message>
    <message>
        <source>Length Conversions</source>
        <translation>Conversões de comprimento</translation>
    </message>
    <message>
        <source>Mass Conversion</source>
        <translation>Conversões de massa</translation>
    </message>
    <message>
        <source>Volume Conversion</source>
        <translation>Conversões de volume</translation>
    </message>
    <message>
        <source>Other Conversions</source>
        <translation>Outras conversões</translation>
    </message>
    <message>
        <source>Sq. Millimeter to Sq. Inches</source>
        <translation>Milímetros quad. para pol. quad.</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Millimeters</source>
        <translation>Pol. quad. para milímetros quad.</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Centimeters</source>
        <translation>Pol. quad. para centímetros quad.</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Meters</source>
        <translation>Pol. quad. para metros quad.</translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Centimeters</source>
        <translation>Pés quad. para centímetros quad.</translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Meters</source>
        <translation>Pés quad. para metros quad.</translation>
    </message>
    <message>
        <source>Sq. Miles to Sq. Kilometers</source>
        <translation>Milhas quad. para quilômetros quad.</translation>
    </message>
    <message>
        <source>Sq. Kilometers to Sq. Miles</source>
        <translation>Quilômetros quad. para milhas quad.</translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Inches</source>
        <translation>Centímetros quad. para pol. quad.</translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Feet</source>
        <translation>Centímetros quad. para pés quad.</translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Inches</source>
        <translation>Metros quad. para pol. quad.</translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Feet</source>
        <translation>Metros quad. para pés quad.</translation>
    </message>
    <message>
        <source>Feet to Meters</source>
        <translation>Pés para metros</translation>
    </message>
    <message>
        <source>Feet to Centimeters</source>
        <translation>Pés para centímetros</translation>
    </message>
    <message>
        <source>Meters to Feet</source>
        <translation>Metros para pés</translation>
    </message>
    <message>
        <source>Meters to Inches</source>
        <translation>Metros para polegadas</translation>
    </message>
    <message>
        <source>Inches to Millimeters</source>
        <translation>Polegadas para milímetros</translation>
    </message>
    <message>
        <source>Inches to Centimeters</source>
        <translation>Polegadas para centímetros</translation>
    </message>
    <message>
        <source>Inches to Meters</source>
        <translation>Polegadas para metros</translation>
    </message>
    <message>
        <source>Centimeters to Feet</source>
        <translation>Centímetros para pés</translation>
    </message>
    <message>
        <source>Centimeters to Inches</source>
        <translation>Centímetros para polegadas</translation>
    </message>
    <message>
        <source>Millimeters to Inches</source>
        <translation>Milímetros para polegadas</translation>
    </message>
    <message>
        <source>Miles to Kilometers</source>
        <translation>Milhas para quilômetros</translation>
    </message>
    <message>
        <source>Kilometers to Miles</source>
        <translation>Quilômetros para milhas</translation>
    </message>
    <message>
        <source>Grams to Ounces</source>
        <translation>Gramas para onças troy</translation>
    </message>
    <message>
        <source>Ounces to Grams</source>
        <translation>Onças troy para gramas</translation>
    </message>
    <message>
        <source>Kilograms to Tons</source>
        <translation>Quilogramas para toneladas curtas</translation>
    </message>
    <message>
        <source>Kilograms to Ounces</source>
        <translation>Quilogramas para onças troy</translation>
    </message>
    <message>
        <source>Tons to Metric Tons</source>
        <translation>Toneladas curtas para métricas</translation>
    </message>
    <message>
        <source>Tons to Kilograms</source>
        <translation>Toneladas curtas para quilogramas</translation>
    </message>
    <message>
        <source>Metric Tons to Tons</source>
        <translation>Toneladas métricas para curtas</translation>
    </message>
    <message>
        <source>Cu. Centimeters to Cu. Inches</source>
        <translation>Centímetros cúb. para polegadas cúb.</translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Centimeters</source>
        <translation>Polegadas cúb. para centímetros cúb.</translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Feet</source>
        <translation>Polegadas cúb. para pés cúb.</translation>
    </message>
    <message>
        <source>Cu. Feet to Cu. Meters</source>
        <translation>Pés cúb. para metros cúb.</translation>
    </message>
    <message>
        <source>Cu. Meters to Cu. Feet</source>
        <translation>Metros cúb. para pés cúb.</translation>
    </message>
    <message>
        <source>Pints to Liters</source>
        <translation>Pints para litros</translation>
    </message>
    <message>
        <source>Gallons to Liters</source>
        <translation>Galões americanos para litros</translation>
    </message>
    <message>
        <source>Quarts to Liters</source>
        <translation>Quartos para litros</translation>
    </message>
    <message>
        <source>Liters to Quarts</source>
        <translation>Litros para quartos</translation>
    </message>
    <message>
        <source>Liters to Gallons</source>
        <translation>Litros para galões americanos</translation>
    </message>
    <message>
        <source>Liters to Pints</source>
        <translation>Litros para pints</translation>
    </message>
    <message>
        <source>Liters to Cu. Inches</source>
        <translation>Litros para polegadas cúb.</translation>
    </message>
    <message>
        <source>Cu. Inches to Liters</source>
        <translation>Polegadas cúb. para litros</translation>
    </message>
    <message>
        <source>Centigrade to Fahrenheit</source>
        <translation>Celsius para Fahrenheit</translation>
    </message>
    <message>
        <source>Fahrenheit to Centigrade</source>
        <translation>Fahrenheit para Celsius</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Milímetros quadrados</translation>
    </message>
    <message>
        <source>Sq. Inches</source>
        <translation>Polegadas quadradas</translation>
    </message>
    <message>
        <source>Sq. Centimeters</source>
        <translation>Centímetros quadrados</translation>
    </message>
    <message>
        <source>Sq. Meters</source>
        <translation>Metros quadrados</translation>
    </message>
    <message>
        <source>Sq. Feet</source>
        <translation>Pés quadrados</translation>
    </message>
    <message>
        <source>Sq. Miles</source>
        <translation>Milhas quadradas</translation>
    </message>
    <message>
        <source>Sq. Kilometers</source>
        <translation>Quilômetros quadrados</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Pés</translation>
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
        <translation>Polegadas</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Milímetros</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Milhas</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Quilômetros</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Gramas</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>Onças troy</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Quilogramas</translation>
    </message>
    <message>
        <source>Tons</source>
        <translation>Toneladas curtas</translation>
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
        <translation>Polegadas cúbicas</translation>
    </message>
    <message>
        <source>Cu. Feet</source>
        <translation>Pés cúbicos</translation>
    </message>
    <message>
        <source>Cu. Meters</source>
        <translation>Metros cúbicos</translation>
    </message>
    <message>
        <source>Pints</source>
        <translation>Pints</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>Litros</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>Galões americanos</translation>
    </message>
    <message>
        <source>Quarts</source>
        <translation>Quartos</translation>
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
        <translation>Converte um número entre unidades métricas e inglesas.</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Exibe esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Exibe a versão e sai.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Tente “%1 --help”.</translation>
    </message>
    <message>
        <source>Starts with the conversion chosen and calculated, as in &quot;12 in to cm&quot;.</source>
        <translation>Inicia com a conversão escolhida e calculada, como em “12 in to cm”.</translation>
    </message>
    <message>
        <source>conversion</source>
        <comment>the value of --convert</comment>
        <translation>conversão</translation>
    </message>
    <message>
        <source>Tralumet 95: QT_SCALE_FACTOR &quot;%1&quot; is not a scale from above 0 up to %2; the program runs at the scale of the screen</source>
        <translation>Tralumet 95: QT_SCALE_FACTOR “%1” não é uma escala acima de 0 até %2; o programa usa a escala da tela</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Tralumet 95: cannot check for another running instance (%1); starting anyway</source>
        <translation>Tralumet 95: não é possível verificar se outra instância está em execução (%1); iniciando mesmo assim</translation>
    </message>
    <message>
        <source>Tralumet 95 is already running</source>
        <translation>O Tralumet 95 já está em execução</translation>
    </message>
    <message>
        <source>Tralumet 95: the running instance did not answer; its window was not brought to the front</source>
        <translation>Tralumet 95: a instância em execução não respondeu; sua janela não foi trazida para a frente</translation>
    </message>
</context>
</TS>
