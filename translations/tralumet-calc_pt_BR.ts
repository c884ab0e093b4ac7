<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CalculatorWindow</name>
    <message>
        <source>Seven</source>
        <translation>Sete</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Oito</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nove</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Raiz quadrada</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinco</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Seis</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentagem</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Um</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dois</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Três</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Subtrair</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Inverso</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Trocar o sinal</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Somar</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation>Limpar memória</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Recuperar memória</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>Armazenar na memória</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Somar à memória</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Seno</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Cosseno</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <translation>Abrir parêntese</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <translation>Fechar parêntese</translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation>Arco seno</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>Arco cosseno</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>Arco tangente</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Fatorial</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Módulo</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrado</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Cubo</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potência</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Expoente</translation>
    </message>
    <message>
        <source>Integer part</source>
        <translation>Parte inteira</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Logaritmo decimal</translation>
    </message>
    <message>
        <source>Ten to the power</source>
        <translation>Dez elevado a</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Logaritmo natural</translation>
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
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Limpar entrada</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Deg</source>
        <translation>Deg</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Graus</translation>
    </message>
    <message>
        <source>Rad</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radianos</translation>
    </message>
    <message>
        <source>Grad</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Grads</source>
        <translation>Grados</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation>&amp;Padrão</translation>
    </message>
    <message>
        <source>S&amp;cientific</source>
        <translation>&amp;Científica</translation>
    </message>
    <message>
        <source>The number entered or the result</source>
        <translation>O número digitado ou o resultado</translation>
    </message>
    <message>
        <source>M: a number is in memory</source>
        <translation>M: há um número na memória</translation>
    </message>
    <message>
        <source>Parentheses still open</source>
        <translation>Parênteses ainda abertos</translation>
    </message>
    <message>
        <source>Angle unit</source>
        <translation>Unidade de ângulo</translation>
    </message>
    <message>
        <source>Memory in use</source>
        <translation>Memória em uso</translation>
    </message>
    <message>
        <source>Memory empty</source>
        <translation>Memória vazia</translation>
    </message>
    <message>
        <source>Open parentheses: %1</source>
        <translation>Parênteses abertos: %1</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visor</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <comment>the number copied from the display</comment>
        <translation>%1 copiado</translation>
    </message>
    <message>
        <source>Pasted %1</source>
        <comment>the number pasted into the display</comment>
        <translation>%1 colado</translation>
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
        <source>Tralumet 95: HOME is not an absolute path (&quot;%1&quot;); the settings are kept under %2</source>
        <translation>Tralumet 95: HOME não é um caminho absoluto (“%1”); as configurações ficam em %2</translation>
    </message>
    <message>
        <source>Tralumet 95: the settings were not saved: %1</source>
        <translation>Tralumet 95: as configurações não foram salvas: %1</translation>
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
    <name>calc::Engine</name>
    <message>
        <source>Cannot divide by zero</source>
        <translation>Não é possível dividir por zero</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Entrada inválida</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Estouro</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>The calculator of Tralumet 95, in a standard or a scientific layout.</source>
        <translation>A calculadora do Tralumet 95, no modo padrão ou científico.</translation>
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
</TS>
