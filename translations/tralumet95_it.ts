<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Tralumet 95</source>
        <translation>Info su Tralumet 95</translation>
    </message>
    <message>
        <source>A Metric / Standard conversion utility for Windows 95.</source>
        <translation>Un convertitore tra unità metriche e anglosassoni per Windows 95.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>Written By:</source>
        <translation>Autori:</translation>
    </message>
    <message>
        <source>The Tralumet 95 developers</source>
        <translation>Sviluppatori di Tralumet 95</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>Email:</translation>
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
        <translation>Tralumet non trova la calcolatrice.<byte value="xd"/>
Fare clic su OK per cercare il programma.</translation>
    </message>
    <message>
        <source>Cannot find Calculator</source>
        <translation>Calcolatrice non trovata</translation>
    </message>
    <message>
        <source>Find Application</source>
        <translation>Cerca programma</translation>
    </message>
    <message>
        <source>Executables (*.exe)|*.exe|</source>
        <extracomment>The description before the first &quot;|&quot;; keep the rest as it is.</extracomment>
        <translation>Eseguibili (*.exe)|*.exe|</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>%1: held by another process</source>
        <translation>%1: bloccato da un altro processo</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Tralumet 95 Help</source>
        <translation>Guida di Tralumet 95</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Avanti</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Pagina della guida</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Trova:</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Precedente</translation>
    </message>
    <message>
        <source>N&amp;ext</source>
        <translation>S&amp;uccessivo</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Chiudi la barra di ricerca (Esc)</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Chiudi la barra di ricerca</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Non trovato</translation>
    </message>
</context>
<context>
    <name>HelpViewerEngine</name>
    <message>
        <source>The file is too large.</source>
        <translation>Il file è troppo grande.</translation>
    </message>
    <message>
        <source>Its tables are nested too deeply to be shown.</source>
        <translation>Le tabelle del file sono annidate troppo in profondità per essere mostrate.</translation>
    </message>
    <message>
        <source>Cannot find the help file &quot;%1&quot;.

It was looked for in:
%2</source>
        <translation>Impossibile trovare il file della guida «%1».

Percorsi cercati:
%2</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Non è un file.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Il file è vuoto.</translation>
    </message>
    <message>
        <source>Cannot read the help file &quot;%1&quot;.

%2</source>
        <translation>Impossibile leggere il file della guida «%1».

%2</translation>
    </message>
    <message>
        <source>Its style sheets are too many or too large to be shown.</source>
        <translation>I fogli di stile del file sono troppi o troppo grandi per essere mostrati.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>non può essere letto</translation>
    </message>
    <message>
        <source>the new text would not read back as written</source>
        <translation>il nuovo testo non verrebbe riletto come è stato scritto</translation>
    </message>
    <message>
        <source>larger than 1 MiB, left as it is</source>
        <translation>più grande di 1 MiB, lasciato com&apos;è</translation>
    </message>
    <message>
        <source>would grow beyond 1 MiB, left as it is</source>
        <translation>supererebbe 1 MiB, lasciato com&apos;è</translation>
    </message>
</context>
<context>
    <name>IniProfile</name>
    <message>
        <source>Tralumet 95: the calculator layout was not saved: %1</source>
        <translation>Tralumet 95: la modalità della calcolatrice non è stata salvata: %1</translation>
    </message>
</context>
<context>
    <name>IniSettingsStore</name>
    <message>
        <source>Tralumet 95: the settings were not saved: %1</source>
        <translation>Tralumet 95: le impostazioni non sono state salvate: %1</translation>
    </message>
    <message>
        <source>Tralumet 95: HOME is not an absolute path (&quot;%1&quot;); the settings are kept under %2</source>
        <translation>Tralumet 95: HOME non è un percorso assoluto («%1»); le impostazioni sono salvate in %2</translation>
    </message>
</context>
<context>
    <name>InstanceGuard</name>
    <message>
        <source>no runtime folder of this user (XDG_RUNTIME_DIR)</source>
        <translation>nessuna cartella di esecuzione per questo utente (XDG_RUNTIME_DIR)</translation>
    </message>
    <message>
        <source>%1: not a folder of this user&apos;s alone</source>
        <translation>%1: non è una cartella di questo solo utente</translation>
    </message>
    <message>
        <source>%1: too long a path for a socket</source>
        <translation>%1: percorso troppo lungo per un socket</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calcola</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>Ca&amp;ncella</translation>
    </message>
    <message>
        <source>Calc&amp;ulator</source>
        <translation>Calcola&amp;trice</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opzioni...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>Co&amp;pia</translation>
    </message>
    <message>
        <source>Two Decimal Places</source>
        <translation>Due cifre decimali</translation>
    </message>
    <message>
        <source>Three Decimal Places</source>
        <translation>Tre cifre decimali</translation>
    </message>
    <message>
        <source>Four Decimal Places</source>
        <translation>Quattro cifre decimali</translation>
    </message>
    <message>
        <source>Five Decimal Places</source>
        <translation>Cinque cifre decimali</translation>
    </message>
    <message>
        <source>Six Decimal Places</source>
        <translation>Sei cifre decimali</translation>
    </message>
    <message>
        <source>Seven Decimal Places</source>
        <translation>Sette cifre decimali</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Sommario...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Informazioni...</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calcolatrice</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>P&amp;recision</source>
        <translation>P&amp;recisione</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Popup Menu</source>
        <translation>Menu contestuale</translation>
    </message>
    <message>
        <source>Pasted %1</source>
        <comment>the number pasted into the input box</comment>
        <translation>Incollato %1</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <comment>the result copied to the clipboard</comment>
        <translation>Copiato %1</translation>
    </message>
    <message>
        <source>Conversion &amp;Group</source>
        <translation>&amp;Gruppo di conversione</translation>
    </message>
    <message>
        <source>Conversion &amp;Type</source>
        <translation>&amp;Tipo di conversione</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>The program&apos;s icon</source>
        <translation>L&apos;icona del programma</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a result, then its unit: 30.48 Centimeters</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Please select a conversion type.</source>
        <translation>Selezionare un tipo di conversione.</translation>
    </message>
    <message>
        <source>No Conversion Type</source>
        <translation>Nessun tipo di conversione</translation>
    </message>
    <message>
        <source>You have entered invalid data in the Input box.<byte value="xd"/>
Please enter numbers, up to ten digits.</source>
        <translation>Il valore inserito non è valido.<byte value="xd"/>
Inserire numeri di dieci cifre al massimo.</translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation>Errore di inserimento</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Tralumet 95 Options</source>
        <translation>Opzioni di Tralumet 95</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Barra di stato</translation>
    </message>
    <message>
        <source>Change Status Bar Options</source>
        <translation>Modifica le opzioni della barra di stato</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Change ToolBar Options</source>
        <translation>Modifica le opzioni della barra degli strumenti</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calcolatrice</translation>
    </message>
    <message>
        <source>Change Calculator Options</source>
        <translation>Modifica le opzioni della calcolatrice</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Status Bar Visible</source>
        <translation>Visibile</translation>
    </message>
    <message>
        <source>Show Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Show Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Tool Bar Visible</source>
        <translation>Visibile</translation>
    </message>
    <message>
        <source>Tool Bar on Top</source>
        <translation>In alto</translation>
    </message>
    <message>
        <source>Tool Bar on Bottom</source>
        <translation>In basso</translation>
    </message>
    <message>
        <source>Use Windows</source>
        <comment>first line of: Use Windows Calculator</comment>
        <translation>Calcolatrice</translation>
    </message>
    <message>
        <source>Calculator</source>
        <comment>second line of: Use Windows Calculator</comment>
        <translation>di Windows</translation>
    </message>
    <message>
        <source>Use this</source>
        <comment>first line of: Use this Application</comment>
        <translation>Questo</translation>
    </message>
    <message>
        <source>Application</source>
        <comment>second line of: Use this Application</comment>
        <translation>programma</translation>
    </message>
    <message>
        <source>Scientific</source>
        <translation>Scientifica</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>File del programma</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Utilizzo: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opzioni]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opzione sconosciuta &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opzioni sconosciute: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Valore mancante dopo &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valore non previsto dopo &apos;%1&apos;.</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ResultLabel</name>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Area Conversions</source>
        <translation>Conversioni di superficie</translation>
    </message>
    <message>
        <source>Length Conversions</source>
        <translation>Conversioni di lunghezza</translation>
    </message>
    <message>
        <source>Mass Conversion</source>
        <translation>Conversioni di massa</translation>
    </message>
    <message>
        <source>Volume Conversion</source>
        <translation>Conversioni di volume</translation>
    </message>
    <message>
        <source>Other Conversions</source>
        <translation>Altre conversioni</translation>
    </message>
    <message>
        <source>Sq. Millimeter to Sq. Inches</source>
        <translation>Millimetri quadr. in pollici quadr.</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Millimeters</source>
        <translation>Pollici quadr. in millimetri quadr.</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Centimeters</source>
        <translation>Pollici quadr. in centimetri quadr.</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Meters</source>
        <translation>Pollici quadr. in metri quadr.</translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Centimeters</source>
        <translation>Piedi quadr. in centimetri quadr.</translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Meters</source>
        <translation>Piedi quadr. in metri quadr.</translation>
    </message>
    <message>
        <source>Sq. Miles to Sq. Kilometers</source>
        <translation>Miglia quadr. in chilometri quadr.</translation>
    </message>
    <message>
        <source>Sq. Kilometers to Sq. Miles</source>
        <translation>Chilometri quadr. in miglia quadr.</translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Inches</source>
        <translation>Centimetri quadr. in pollici quadr.</translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Feet</source>
        <translation>Centimetri quadr. in piedi quadr.</translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Inches</source>
        <translation>Metri quadr. in pollici quadr.</translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Feet</source>
        <translation>Metri quadr. in piedi quadr.</translation>
    </message>
    <message>
        <source>Feet to Meters</source>
        <translation>Piedi in metri</translation>
    </message>
    <message>
        <source>Feet to Centimeters</source>
        <translation>Piedi in centimetri</translation>
    </message>
    <message>
        <source>Meters to Feet</source>
        <translation>Metri in piedi</translation>
    </message>
    <message>
        <source>Meters to Inches</source>
        <translation>Metri in pollici</translation>
    </message>
    <message>
        <source>Inches to Millimeters</source>
        <translation>Pollici in millimetri</translation>
    </message>
    <message>
        <source>Inches to Centimeters</source>
        <translation>Pollici in centimetri</translation>
    </message>
    <message>
        <source>Inches to Meters</source>
        <translation>Pollici in metri</translation>
    </message>
    <message>
        <source>Centimeters to Feet</source>
        <translation>Centimetri in piedi</translation>
    </message>
    <message>
        <source>Centimeters to Inches</source>
        <translation>Centimetri in pollici</translation>
    </message>
    <message>
        <source>Millimeters to Inches</source>
        <translation>Millimetri in pollici</translation>
    </message>
    <message>
        <source>Miles to Kilometers</source>
        <translation>Miglia in chilometri</translation>
    </message>
    <message>
        <source>Kilometers to Miles</source>
        <translation>Chilometri in miglia</translation>
    </message>
    <message>
        <source>Grams to Ounces</source>
        <translation>Grammi in once troy</translation>
    </message>
    <message>
        <source>Ounces to Grams</source>
        <translation>Once troy in grammi</translation>
    </message>
    <message>
        <source>Kilograms to Tons</source>
        <translation>Chilogrammi in tonnellate corte</translation>
    </message>
    <message>
        <source>Kilograms to Ounces</source>
        <translation>Chilogrammi in once troy</translation>
    </message>
    <message>
        <source>Tons to Metric Tons</source>
        <translation>Tonnellate corte in metriche</translation>
    </message>
    <message>
        <source>Tons to Kilograms</source>
        <translation>Tonnellate corte in chilogrammi</translation>
    </message>
    <message>
        <source>Metric Tons to Tons</source>
        <translation>Tonnellate metriche in corte</translation>
    </message>
    <message>
        <source>Cu. Centimeters to Cu. Inches</source>
        <translation>Centimetri cubi in pollici cubi</translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Centimeters</source>
        <translation>Pollici cubi in centimetri cubi</translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Feet</source>
        <translation>Pollici cubi in piedi cubi</translation>
    </message>
    <message>
        <source>Cu. Feet to Cu. Meters</source>
        <translation>Piedi cubi in metri cubi</translation>
    </message>
    <message>
        <source>Cu. Meters to Cu. Feet</source>
        <translation>Metri cubi in piedi cubi</translation>
    </message>
    <message>
        <source>Pints to Liters</source>
        <translation>Pinte in litri</translation>
    </message>
    <message>
        <source>Gallons to Liters</source>
        <translation>Galloni USA in litri</translation>
    </message>
    <message>
        <source>Quarts to Liters</source>
        <translation>Quarti in litri</translation>
    </message>
    <message>
        <source>Liters to Quarts</source>
        <translation>Litri in quarti</translation>
    </message>
    <message>
        <source>Liters to Gallons</source>
        <translation>Litri in galloni USA</translation>
    </message>
    <message>
        <source>Liters to Pints</source>
        <translation>Litri in pinte</translation>
    </message>
    <message>
        <source>Liters to Cu. Inches</source>
        <translation>Litri in pollici cubi</translation>
    </message>
    <message>
        <source>Cu. Inches to Liters</source>
        <translation>Pollici cubi in litri</translation>
    </message>
    <message>
        <source>Centigrade to Fahrenheit</source>
        <translation>Celsius in Fahrenheit</translation>
    </message>
    <message>
        <source>Fahrenheit to Centigrade</source>
        <translation>Fahrenheit in Celsius</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Sq. Millimeters</source>
        <translation>Millimetri quadrati</translation>
    </message>
    <message>
        <source>Sq. Inches</source>
        <translation>Pollici quadrati</translation>
    </message>
    <message>
        <source>Sq. Centimeters</source>
        <translation>Centimetri quadrati</translation>
    </message>
    <message>
        <source>Sq. Meters</source>
        <translation>Metri quadrati</translation>
    </message>
    <message>
        <source>Sq. Feet</source>
        <translation>Piedi quadrati</translation>
    </message>
    <message>
        <source>Sq. Miles</source>
        <translation>Miglia quadrate</translation>
    </message>
    <message>
        <source>Sq. Kilometers</source>
        <translation>Chilometri quadrati</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Piedi</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Metri</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Centimetri</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pollici</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimetri</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Miglia</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Chilometri</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Grammi</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>Once troy</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Chilogrammi</translation>
    </message>
    <message>
        <source>Tons</source>
        <translation>Tonnellate corte</translation>
    </message>
    <message>
        <source>Metric Tons</source>
        <translation>Tonnellate metriche</translation>
    </message>
    <message>
        <source>Cu. Centimeters</source>
        <translation>Centimetri cubi</translation>
    </message>
    <message>
        <source>Cu. Inches</source>
        <translation>Pollici cubi</translation>
    </message>
    <message>
        <source>Cu. Feet</source>
        <translation>Piedi cubi</translation>
    </message>
    <message>
        <source>Cu. Meters</source>
        <translation>Metri cubi</translation>
    </message>
    <message>
        <source>Pints</source>
        <translation>Pinte</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>Litri</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>Galloni USA</translation>
    </message>
    <message>
        <source>Quarts</source>
        <translation>Quarti</translation>
    </message>
    <message>
        <source>Centigrade</source>
        <translation>Gradi Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Gradi Fahrenheit</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Converts a number between metric and standard units.</source>
        <translation>Converte un numero tra unità metriche e anglosassoni.</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Provare «%1 --help».</translation>
    </message>
    <message>
        <source>Starts with the conversion chosen and calculated, as in &quot;12 in to cm&quot;.</source>
        <translation>Avvia con la conversione scelta e calcolata, come in «12 in to cm».</translation>
    </message>
    <message>
        <source>conversion</source>
        <comment>the value of --convert</comment>
        <translation>conversione</translation>
    </message>
    <message>
        <source>Tralumet 95: QT_SCALE_FACTOR &quot;%1&quot; is not a scale from above 0 up to %2; the program runs at the scale of the screen</source>
        <translation>Tralumet 95: QT_SCALE_FACTOR «%1» non è una scala maggiore di 0 e fino a %2; il programma usa la scala dello schermo</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Tralumet 95: cannot check for another running instance (%1); starting anyway</source>
        <translation>Tralumet 95: impossibile verificare se un&apos;altra istanza è in esecuzione (%1); avvio comunque</translation>
    </message>
    <message>
        <source>Tralumet 95 is already running</source>
        <translation>Tralumet 95 è già in esecuzione</translation>
    </message>
    <message>
        <source>Tralumet 95: the running instance did not answer; its window was not brought to the front</source>
        <translation>Tralumet 95: l&apos;istanza in esecuzione non ha risposto; la sua finestra non è stata portata in primo piano</translation>
    </message>
</context>
</TS>
