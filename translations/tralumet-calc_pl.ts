<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>CalculatorWindow</name>
    <message>
        <source>Seven</source>
        <translation>Siedem</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Osiem</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Dziewięć</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dzielenie</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Pierwiastek kwadratowy</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Cztery</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Pięć</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sześć</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Mnożenie</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Jeden</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dwa</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trzy</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Odejmowanie</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Odwrotność</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Zmień znak</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Separator dziesiętny</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodawanie</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Równa się</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation>Wyczyść pamięć</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Przywołaj z pamięci</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>Zapisz w pamięci</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Dodaj do pamięci</translation>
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
        <translation>Nawias otwierający</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <translation>Nawias zamykający</translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation>Arcus sinus</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>Arcus cosinus</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>Arcus tangens</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Silnia</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Kwadrat</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Sześcian</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potęga</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Wykładnik</translation>
    </message>
    <message>
        <source>Integer part</source>
        <translation>Część całkowita</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Logarytm dziesiętny</translation>
    </message>
    <message>
        <source>Ten to the power</source>
        <translation>Dziesięć do potęgi</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Logarytm naturalny</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Funkcja wykładnicza</translation>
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
        <translation>Wyczyść wpis</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message>
        <source>Deg</source>
        <translation>Deg</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Stopnie</translation>
    </message>
    <message>
        <source>Rad</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radiany</translation>
    </message>
    <message>
        <source>Grad</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Grads</source>
        <translation>Grady</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation>&amp;Prosty</translation>
    </message>
    <message>
        <source>S&amp;cientific</source>
        <translation>&amp;Naukowy</translation>
    </message>
    <message>
        <source>The number entered or the result</source>
        <translation>Wpisana liczba lub wynik</translation>
    </message>
    <message>
        <source>M: a number is in memory</source>
        <translation>M: w pamięci jest liczba</translation>
    </message>
    <message>
        <source>Parentheses still open</source>
        <translation>Nawiasy nadal otwarte</translation>
    </message>
    <message>
        <source>Angle unit</source>
        <translation>Jednostka kąta</translation>
    </message>
    <message>
        <source>Memory in use</source>
        <translation>Pamięć zajęta</translation>
    </message>
    <message>
        <source>Memory empty</source>
        <translation>Pamięć pusta</translation>
    </message>
    <message>
        <source>Open parentheses: %1</source>
        <translation>Otwarte nawiasy: %1</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Wyświetlacz</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <comment>the number copied from the display</comment>
        <translation>Skopiowano %1</translation>
    </message>
    <message>
        <source>Pasted %1</source>
        <comment>the number pasted into the display</comment>
        <translation>Wklejono %1</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>%1: held by another process</source>
        <translation>%1: zablokowany przez inny proces</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nie można odczytać</translation>
    </message>
    <message>
        <source>the new text would not read back as written</source>
        <translation>nowego tekstu nie dałoby się odczytać tak, jak go zapisano</translation>
    </message>
    <message>
        <source>larger than 1 MiB, left as it is</source>
        <translation>większy niż 1 MiB, pozostawiony bez zmian</translation>
    </message>
    <message>
        <source>would grow beyond 1 MiB, left as it is</source>
        <translation>przekroczyłby 1 MiB, pozostawiony bez zmian</translation>
    </message>
</context>
<context>
    <name>IniProfile</name>
    <message>
        <source>Tralumet 95: the calculator layout was not saved: %1</source>
        <translation>Tralumet 95: nie zapisano trybu kalkulatora: %1</translation>
    </message>
</context>
<context>
    <name>IniSettingsStore</name>
    <message>
        <source>Tralumet 95: HOME is not an absolute path (&quot;%1&quot;); the settings are kept under %2</source>
        <translation>Tralumet 95: HOME nie jest ścieżką bezwzględną („%1”); ustawienia są przechowywane w %2</translation>
    </message>
    <message>
        <source>Tralumet 95: the settings were not saved: %1</source>
        <translation>Tralumet 95: nie zapisano ustawień: %1</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Sposób użycia: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opcje]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Nieznana opcja &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Nieznane opcje: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Brak wartości po &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Nieoczekiwana wartość po &quot;%1&quot;.</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Zminimalizuj</translation>
    </message>
</context>
<context>
    <name>calc::Engine</name>
    <message>
        <source>Cannot divide by zero</source>
        <translation>Nie można dzielić przez zero</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Nieprawidłowe dane</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Przepełnienie</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>The calculator of Tralumet 95, in a standard or a scientific layout.</source>
        <translation>Kalkulator programu Tralumet 95, w trybie prostym lub naukowym.</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Wyświetla tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Wyświetla wersję i kończy działanie.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Więcej informacji: „%1 --help”.</translation>
    </message>
    <message>
        <source>Starts with the conversion chosen and calculated, as in &quot;12 in to cm&quot;.</source>
        <translation>Uruchamia z wybranym i obliczonym przeliczeniem, na przykład „12 in to cm”.</translation>
    </message>
    <message>
        <source>conversion</source>
        <comment>the value of --convert</comment>
        <translation>przeliczenie</translation>
    </message>
    <message>
        <source>Tralumet 95: QT_SCALE_FACTOR &quot;%1&quot; is not a scale from above 0 up to %2; the program runs at the scale of the screen</source>
        <translation>Tralumet 95: QT_SCALE_FACTOR „%1” nie jest skalą większą od 0 i nie większą niż %2; program działa w skali ekranu</translation>
    </message>
</context>
</TS>
