<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Tralumet 95</source>
        <translation>O Tralumet 95</translation>
    </message>
    <message>
        <source>A Metric / Standard conversion utility for Windows 95.</source>
        <translation>Przelicznik jednostek metrycznych i anglosaskich dla Windows 95.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Wersja:</translation>
    </message>
    <message>
        <source>Written By:</source>
        <translation>Autorzy:</translation>
    </message>
    <message>
        <source>The Tralumet 95 developers</source>
        <translation>Zespół Tralumet 95</translation>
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
        <translation>Tralumet nie może odnaleźć kalkulatora.<byte value="xd"/>
Kliknij OK, aby wybrać program.</translation>
    </message>
    <message>
        <source>Cannot find Calculator</source>
        <translation>Nie odnaleziono kalkulatora</translation>
    </message>
    <message>
        <source>Find Application</source>
        <translation>Wybierz program</translation>
    </message>
    <message>
        <source>Executables (*.exe)|*.exe|</source>
        <extracomment>The description before the first &quot;|&quot;; keep the rest as it is.</extracomment>
        <translation>Programy (*.exe)|*.exe|</translation>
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
    <name>HelpViewer</name>
    <message>
        <source>Tralumet 95 Help</source>
        <translation>Pomoc programu Tralumet 95</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Dalej</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Strona pomocy</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>Sz&amp;ukaj:</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Poprzednie</translation>
    </message>
    <message>
        <source>N&amp;ext</source>
        <translation>&amp;Następne</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Zamknij pasek wyszukiwania (Esc)</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Zamknij pasek wyszukiwania</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nie znaleziono</translation>
    </message>
</context>
<context>
    <name>HelpViewerEngine</name>
    <message>
        <source>The file is too large.</source>
        <translation>Plik jest za duży.</translation>
    </message>
    <message>
        <source>Its tables are nested too deeply to be shown.</source>
        <translation>Tabele w pliku są zagnieżdżone zbyt głęboko, aby je wyświetlić.</translation>
    </message>
    <message>
        <source>Cannot find the help file &quot;%1&quot;.

It was looked for in:
%2</source>
        <translation>Nie odnaleziono pliku pomocy „%1”.

Przeszukane miejsca:
%2</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>To nie jest plik.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Plik jest pusty.</translation>
    </message>
    <message>
        <source>Cannot read the help file &quot;%1&quot;.

%2</source>
        <translation>Nie można odczytać pliku pomocy „%1”.

%2</translation>
    </message>
    <message>
        <source>Its style sheets are too many or too large to be shown.</source>
        <translation>Arkuszy stylów w pliku jest zbyt wiele lub są zbyt duże, aby je wyświetlić.</translation>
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
        <source>Tralumet 95: the settings were not saved: %1</source>
        <translation>Tralumet 95: nie zapisano ustawień: %1</translation>
    </message>
    <message>
        <source>Tralumet 95: HOME is not an absolute path (&quot;%1&quot;); the settings are kept under %2</source>
        <translation>Tralumet 95: HOME nie jest ścieżką bezwzględną („%1”); ustawienia są przechowywane w %2</translation>
    </message>
</context>
<context>
    <name>InstanceGuard</name>
    <message>
        <source>no runtime folder of this user (XDG_RUNTIME_DIR)</source>
        <translation>brak katalogu uruchomieniowego tego użytkownika (XDG_RUNTIME_DIR)</translation>
    </message>
    <message>
        <source>%1: not a folder of this user&apos;s alone</source>
        <translation>%1: katalog nie należy wyłącznie do tego użytkownika</translation>
    </message>
    <message>
        <source>%1: too long a path for a socket</source>
        <translation>%1: ścieżka zbyt długa dla gniazda</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Oblicz</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Wyczyść</translation>
    </message>
    <message>
        <source>Calc&amp;ulator</source>
        <translation>&amp;Kalkulator</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>O&amp;pcje...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Two Decimal Places</source>
        <translation>Dwa miejsca po przecinku</translation>
    </message>
    <message>
        <source>Three Decimal Places</source>
        <translation>Trzy miejsca po przecinku</translation>
    </message>
    <message>
        <source>Four Decimal Places</source>
        <translation>Cztery miejsca po przecinku</translation>
    </message>
    <message>
        <source>Five Decimal Places</source>
        <translation>Pięć miejsc po przecinku</translation>
    </message>
    <message>
        <source>Six Decimal Places</source>
        <translation>Sześć miejsc po przecinku</translation>
    </message>
    <message>
        <source>Seven Decimal Places</source>
        <translation>Siedem miejsc po przecinku</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Spis treści...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O programie...</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>Wk&amp;lej</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Oblicz</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>P&amp;recision</source>
        <translation>&amp;Dokładność</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Po&amp;moc</translation>
    </message>
    <message>
        <source>Popup Menu</source>
        <translation>Menu kontekstowe</translation>
    </message>
    <message>
        <source>Pasted %1</source>
        <comment>the number pasted into the input box</comment>
        <translation>Wklejono %1</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <comment>the result copied to the clipboard</comment>
        <translation>Skopiowano %1</translation>
    </message>
    <message>
        <source>Conversion &amp;Group</source>
        <translation>&amp;Grupa jednostek</translation>
    </message>
    <message>
        <source>Conversion &amp;Type</source>
        <translation>&amp;Rodzaj przeliczenia</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>The program&apos;s icon</source>
        <translation>Ikona programu</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a result, then its unit: 30.48 Centimeters</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Please select a conversion type.</source>
        <translation>Wybierz rodzaj przeliczenia.</translation>
    </message>
    <message>
        <source>No Conversion Type</source>
        <translation>Brak rodzaju przeliczenia</translation>
    </message>
    <message>
        <source>You have entered invalid data in the Input box.<byte value="xd"/>
Please enter numbers, up to ten digits.</source>
        <translation>W polu wartości wpisano nieprawidłowe dane.<byte value="xd"/>
Wpisz liczbę o długości do dziesięciu cyfr.</translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation>Błąd danych</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Tralumet 95 Options</source>
        <translation>Opcje programu Tralumet 95</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Pasek stanu</translation>
    </message>
    <message>
        <source>Change Status Bar Options</source>
        <translation>Zmień opcje paska stanu</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Change ToolBar Options</source>
        <translation>Zmień opcje paska narzędzi</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>Change Calculator Options</source>
        <translation>Zmień opcje kalkulatora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Status Bar Visible</source>
        <translation>Pasek stanu</translation>
    </message>
    <message>
        <source>Show Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Show Time</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>Tool Bar Visible</source>
        <translation>Pasek narzędzi</translation>
    </message>
    <message>
        <source>Tool Bar on Top</source>
        <translation>Na górze</translation>
    </message>
    <message>
        <source>Tool Bar on Bottom</source>
        <translation>Na dole</translation>
    </message>
    <message>
        <source>Use Windows</source>
        <comment>first line of: Use Windows Calculator</comment>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>Calculator</source>
        <comment>second line of: Use Windows Calculator</comment>
        <translation>Windows</translation>
    </message>
    <message>
        <source>Use this</source>
        <comment>first line of: Use this Application</comment>
        <translation>Ten</translation>
    </message>
    <message>
        <source>Application</source>
        <comment>second line of: Use this Application</comment>
        <translation>program</translation>
    </message>
    <message>
        <source>Scientific</source>
        <translation>Naukowy</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Prosty</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Plik:</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Plik programu</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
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
    <name>ResultLabel</name>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Area Conversions</source>
        <translation>Jednostki powierzchni</translation>
    </message>
    <message>
        <source>Length Conversions</source>
        <translation>Jednostki długości</translation>
    </message>
    <message>
        <source>Mass Conversion</source>
        <translation>Jednostki masy</translation>
    </message>
    <message>
        <source>Volume Conversion</source>
        <translation>Jednostki objętości</translation>
    </message>
    <message>
        <source>Other Conversions</source>
        <translation>Inne jednostki</translation>
    </message>
    <message>
        <source>Sq. Millimeter to Sq. Inches</source>
        <translation>Milimetry kw. na cale kw.</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Millimeters</source>
        <translation>Cale kw. na milimetry kw.</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Centimeters</source>
        <translation>Cale kw. na centymetry kw.</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Meters</source>
        <translation>Cale kw. na metry kw.</translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Centimeters</source>
        <translation>Stopy kw. na centymetry kw.</translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Meters</source>
        <translation>Stopy kw. na metry kw.</translation>
    </message>
    <message>
        <source>Sq. Miles to Sq. Kilometers</source>
        <translation>Mile kw. na kilometry kw.</translation>
    </message>
    <message>
        <source>Sq. Kilometers to Sq. Miles</source>
        <translation>Kilometry kw. na mile kw.</translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Inches</source>
        <translation>Centymetry kw. na cale kw.</translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Feet</source>
        <translation>Centymetry kw. na stopy kw.</translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Inches</source>
        <translation>Metry kw. na cale kw.</translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Feet</source>
        <translation>Metry kw. na stopy kw.</translation>
    </message>
    <message>
        <source>Feet to Meters</source>
        <translation>Stopy na metry</translation>
    </message>
    <message>
        <source>Feet to Centimeters</source>
        <translation>Stopy na centymetry</translation>
    </message>
    <message>
        <source>Meters to Feet</source>
        <translation>Metry na stopy</translation>
    </message>
    <message>
        <source>Meters to Inches</source>
        <translation>Metry na cale</translation>
    </message>
    <message>
        <source>Inches to Millimeters</source>
        <translation>Cale na milimetry</translation>
    </message>
    <message>
        <source>Inches to Centimeters</source>
        <translation>Cale na centymetry</translation>
    </message>
    <message>
        <source>Inches to Meters</source>
        <translation>Cale na metry</translation>
    </message>
    <message>
        <source>Centimeters to Feet</source>
        <translation>Centymetry na stopy</translation>
    </message>
    <message>
        <source>Centimeters to Inches</source>
        <translation>Centymetry na cale</translation>
    </message>
    <message>
        <source>Millimeters to Inches</source>
        <translation>Milimetry na cale</translation>
    </message>
    <message>
        <source>Miles to Kilometers</source>
        <translation>Mile na kilometry</translation>
    </message>
    <message>
        <source>Kilometers to Miles</source>
        <translation>Kilometry na mile</translation>
    </message>
    <message>
        <source>Grams to Ounces</source>
        <translation>Gramy na uncje trojańskie</translation>
    </message>
    <message>
        <source>Ounces to Grams</source>
        <translation>Uncje trojańskie na gramy</translation>
    </message>
    <message>
        <source>Kilograms to Tons</source>
        <translation>Kilogramy na tony krótkie</translation>
    </message>
    <message>
        <source>Kilograms to Ounces</source>
        <translation>Kilogramy na uncje trojańskie</translation>
    </message>
    <message>
        <source>Tons to Metric Tons</source>
        <translation>Tony krótkie na metryczne</translation>
    </message>
    <message>
        <source>Tons to Kilograms</source>
        <translation>Tony krótkie na kilogramy</translation>
    </message>
    <message>
        <source>Metric Tons to Tons</source>
        <translation>Tony metryczne na krótkie</translation>
    </message>
    <message>
        <source>Cu. Centimeters to Cu. Inches</source>
        <translation>Centymetry sześc. na cale sześc.</translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Centimeters</source>
        <translation>Cale sześc. na centymetry sześc.</translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Feet</source>
        <translation>Cale sześc. na stopy sześc.</translation>
    </message>
    <message>
        <source>Cu. Feet to Cu. Meters</source>
        <translation>Stopy sześc. na metry sześc.</translation>
    </message>
    <message>
        <source>Cu. Meters to Cu. Feet</source>
        <translation>Metry sześc. na stopy sześc.</translation>
    </message>
    <message>
        <source>Pints to Liters</source>
        <translation>Pinty na litry</translation>
    </message>
    <message>
        <source>Gallons to Liters</source>
        <translation>Galony amerykańskie na litry</translation>
    </message>
    <message>
        <source>Quarts to Liters</source>
        <translation>Kwarty na litry</translation>
    </message>
    <message>
        <source>Liters to Quarts</source>
        <translation>Litry na kwarty</translation>
    </message>
    <message>
        <source>Liters to Gallons</source>
        <translation>Litry na galony amerykańskie</translation>
    </message>
    <message>
        <source>Liters to Pints</source>
        <translation>Litry na pinty</translation>
    </message>
    <message>
        <source>Liters to Cu. Inches</source>
        <translation>Litry na cale sześc.</translation>
    </message>
    <message>
        <source>Cu. Inches to Liters</source>
        <translation>Cale sześc. na litry</translation>
    </message>
    <message>
        <source>Centigrade to Fahrenheit</source>
        <translation>Celsjusz na Fahrenheit</translation>
    </message>
    <message>
        <source>Fahrenheit to Centigrade</source>
        <translation>Fahrenheit na Celsjusz</translation>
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
    <name>Units</name>
    <message>
        <source>Sq. Millimeters</source>
        <translation>Milimetry kwadratowe</translation>
    </message>
    <message>
        <source>Sq. Inches</source>
        <translation>Cale kwadratowe</translation>
    </message>
    <message>
        <source>Sq. Centimeters</source>
        <translation>Centymetry kwadratowe</translation>
    </message>
    <message>
        <source>Sq. Meters</source>
        <translation>Metry kwadratowe</translation>
    </message>
    <message>
        <source>Sq. Feet</source>
        <translation>Stopy kwadratowe</translation>
    </message>
    <message>
        <source>Sq. Miles</source>
        <translation>Mile kwadratowe</translation>
    </message>
    <message>
        <source>Sq. Kilometers</source>
        <translation>Kilometry kwadratowe</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Stopy</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Metry</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Centymetry</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Cale</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Milimetry</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Mile</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Kilometry</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Gramy</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>Uncje trojańskie</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilogramy</translation>
    </message>
    <message>
        <source>Tons</source>
        <translation>Tony krótkie</translation>
    </message>
    <message>
        <source>Metric Tons</source>
        <translation>Tony metryczne</translation>
    </message>
    <message>
        <source>Cu. Centimeters</source>
        <translation>Centymetry sześcienne</translation>
    </message>
    <message>
        <source>Cu. Inches</source>
        <translation>Cale sześcienne</translation>
    </message>
    <message>
        <source>Cu. Feet</source>
        <translation>Stopy sześcienne</translation>
    </message>
    <message>
        <source>Cu. Meters</source>
        <translation>Metry sześcienne</translation>
    </message>
    <message>
        <source>Pints</source>
        <translation>Pinty</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>Litry</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>Galony amerykańskie</translation>
    </message>
    <message>
        <source>Quarts</source>
        <translation>Kwarty</translation>
    </message>
    <message>
        <source>Centigrade</source>
        <translation>Stopnie Celsjusza</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Stopnie Fahrenheita</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Converts a number between metric and standard units.</source>
        <translation>Przelicza liczbę między jednostkami metrycznymi i anglosaskimi.</translation>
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
<context>
    <name>main</name>
    <message>
        <source>Tralumet 95: cannot check for another running instance (%1); starting anyway</source>
        <translation>Tralumet 95: nie można sprawdzić, czy działa inna instancja (%1); uruchamianie mimo to</translation>
    </message>
    <message>
        <source>Tralumet 95 is already running</source>
        <translation>Program Tralumet 95 jest już uruchomiony</translation>
    </message>
    <message>
        <source>Tralumet 95: the running instance did not answer; its window was not brought to the front</source>
        <translation>Tralumet 95: działająca instancja nie odpowiedziała; jej okno nie zostało przeniesione na wierzch</translation>
    </message>
</context>
</TS>
