<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Tralumet 95</source>
        <translation>О Tralumet 95</translation>
    </message>
    <message>
        <source>A Metric / Standard conversion utility for Windows 95.</source>
        <translation>Конвертер метрических и английских мер для Windows 95.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>Written By:</source>
        <translation>Авторы:</translation>
    </message>
    <message>
        <source>The Tralumet 95 developers</source>
        <translation>Разработчики Tralumet 95</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>Эл. почта:</translation>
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
        <translation>Tralumet не может найти калькулятор.<byte value="xd"/>
Нажмите «OK», чтобы выбрать программу.</translation>
    </message>
    <message>
        <source>Cannot find Calculator</source>
        <translation>Калькулятор не найден</translation>
    </message>
    <message>
        <source>Find Application</source>
        <translation>Выбор программы</translation>
    </message>
    <message>
        <source>Executables (*.exe)|*.exe|</source>
        <extracomment>The description before the first &quot;|&quot;; keep the rest as it is.</extracomment>
        <translation>Программы (*.exe)|*.exe|</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>%1: held by another process</source>
        <translation>%1: занят другим процессом</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Tralumet 95 Help</source>
        <translation>Справка Tralumet 95</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Вперёд</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Страница справки</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>По&amp;иск:</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Предыдущее</translation>
    </message>
    <message>
        <source>N&amp;ext</source>
        <translation>С&amp;ледующее</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Закрыть панель поиска (Esc)</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Закрыть панель поиска</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Не найдено</translation>
    </message>
</context>
<context>
    <name>HelpViewerEngine</name>
    <message>
        <source>The file is too large.</source>
        <translation>Файл слишком велик.</translation>
    </message>
    <message>
        <source>Its tables are nested too deeply to be shown.</source>
        <translation>Таблицы в файле вложены слишком глубоко, и показать их нельзя.</translation>
    </message>
    <message>
        <source>Cannot find the help file &quot;%1&quot;.

It was looked for in:
%2</source>
        <translation>Файл справки «%1» не найден.

Где искали:
%2</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Это не файл.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Файл пуст.</translation>
    </message>
    <message>
        <source>Cannot read the help file &quot;%1&quot;.

%2</source>
        <translation>Не удаётся прочитать файл справки «%1».

%2</translation>
    </message>
    <message>
        <source>Its style sheets are too many or too large to be shown.</source>
        <translation>Таблиц стилей в файле слишком много или они слишком велики, и показать их нельзя.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>не читается</translation>
    </message>
    <message>
        <source>the new text would not read back as written</source>
        <translation>новый текст не прочитался бы так, как записан</translation>
    </message>
    <message>
        <source>larger than 1 MiB, left as it is</source>
        <translation>больше 1 МиБ, оставлен как есть</translation>
    </message>
    <message>
        <source>would grow beyond 1 MiB, left as it is</source>
        <translation>стал бы больше 1 МиБ, оставлен как есть</translation>
    </message>
</context>
<context>
    <name>IniProfile</name>
    <message>
        <source>Tralumet 95: the calculator layout was not saved: %1</source>
        <translation>Tralumet 95: вид калькулятора не сохранён: %1</translation>
    </message>
</context>
<context>
    <name>IniSettingsStore</name>
    <message>
        <source>Tralumet 95: the settings were not saved: %1</source>
        <translation>Tralumet 95: параметры не сохранены: %1</translation>
    </message>
    <message>
        <source>Tralumet 95: HOME is not an absolute path (&quot;%1&quot;); the settings are kept under %2</source>
        <translation>Tralumet 95: HOME — не абсолютный путь («%1»); параметры хранятся в %2</translation>
    </message>
</context>
<context>
    <name>InstanceGuard</name>
    <message>
        <source>no runtime folder of this user (XDG_RUNTIME_DIR)</source>
        <translation>нет каталога времени выполнения этого пользователя (XDG_RUNTIME_DIR)</translation>
    </message>
    <message>
        <source>%1: not a folder of this user&apos;s alone</source>
        <translation>%1: каталог принадлежит не только этому пользователю</translation>
    </message>
    <message>
        <source>%1: too long a path for a socket</source>
        <translation>%1: путь слишком длинный для сокета</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Вычислить</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Очистить</translation>
    </message>
    <message>
        <source>Calc&amp;ulator</source>
        <translation>&amp;Калькулятор</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Параметры...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Two Decimal Places</source>
        <translation>Два знака после запятой</translation>
    </message>
    <message>
        <source>Three Decimal Places</source>
        <translation>Три знака после запятой</translation>
    </message>
    <message>
        <source>Four Decimal Places</source>
        <translation>Четыре знака после запятой</translation>
    </message>
    <message>
        <source>Five Decimal Places</source>
        <translation>Пять знаков после запятой</translation>
    </message>
    <message>
        <source>Six Decimal Places</source>
        <translation>Шесть знаков после запятой</translation>
    </message>
    <message>
        <source>Seven Decimal Places</source>
        <translation>Семь знаков после запятой</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Содержание...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;О программе...</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Вычислить</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>P&amp;recision</source>
        <translation>&amp;Точность</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Popup Menu</source>
        <translation>Контекстное меню</translation>
    </message>
    <message>
        <source>Pasted %1</source>
        <comment>the number pasted into the input box</comment>
        <translation>Вставлено: %1</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <comment>the result copied to the clipboard</comment>
        <translation>Скопировано: %1</translation>
    </message>
    <message>
        <source>Conversion &amp;Group</source>
        <translation>&amp;Группа единиц</translation>
    </message>
    <message>
        <source>Conversion &amp;Type</source>
        <translation>&amp;Вид перевода</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ввод</translation>
    </message>
    <message>
        <source>The program&apos;s icon</source>
        <translation>Значок программы</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a result, then its unit: 30.48 Centimeters</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Please select a conversion type.</source>
        <translation>Выберите вид перевода.</translation>
    </message>
    <message>
        <source>No Conversion Type</source>
        <translation>Не выбран вид перевода</translation>
    </message>
    <message>
        <source>You have entered invalid data in the Input box.<byte value="xd"/>
Please enter numbers, up to ten digits.</source>
        <translation>В поле ввода введены недопустимые данные.<byte value="xd"/>
Введите число не длиннее десяти цифр.</translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation>Ошибка ввода</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Tralumet 95 Options</source>
        <translation>Параметры Tralumet 95</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Change Status Bar Options</source>
        <translation>Параметры строки состояния</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Панель</translation>
    </message>
    <message>
        <source>Change ToolBar Options</source>
        <translation>Параметры панели инструментов</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Change Calculator Options</source>
        <translation>Параметры калькулятора</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Status Bar Visible</source>
        <translation>Показывать</translation>
    </message>
    <message>
        <source>Show Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Show Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Tool Bar Visible</source>
        <translation>Показывать</translation>
    </message>
    <message>
        <source>Tool Bar on Top</source>
        <translation>Вверху</translation>
    </message>
    <message>
        <source>Tool Bar on Bottom</source>
        <translation>Внизу</translation>
    </message>
    <message>
        <source>Use Windows</source>
        <comment>first line of: Use Windows Calculator</comment>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Calculator</source>
        <comment>second line of: Use Windows Calculator</comment>
        <translation>Windows</translation>
    </message>
    <message>
        <source>Use this</source>
        <comment>first line of: Use this Application</comment>
        <translation>Эта</translation>
    </message>
    <message>
        <source>Application</source>
        <comment>second line of: Use this Application</comment>
        <translation>программа</translation>
    </message>
    <message>
        <source>Scientific</source>
        <translation>Научный</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Путь:</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь к программе</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Использование: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[параметры]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Неизвестный параметр «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Неизвестные параметры: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Отсутствует значение после «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Неожиданное значение после «%1».</translation>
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
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ResultLabel</name>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Area Conversions</source>
        <translation>Единицы площади</translation>
    </message>
    <message>
        <source>Length Conversions</source>
        <translation>Единицы длины</translation>
    </message>
    <message>
        <source>Mass Conversion</source>
        <translation>Единицы массы</translation>
    </message>
    <message>
        <source>Volume Conversion</source>
        <translation>Единицы объёма</translation>
    </message>
    <message>
        <source>Other Conversions</source>
        <translation>Другие единицы</translation>
    </message>
    <message>
        <source>Sq. Millimeter to Sq. Inches</source>
        <translation>Кв. миллиметры в кв. дюймы</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Millimeters</source>
        <translation>Кв. дюймы в кв. миллиметры</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Centimeters</source>
        <translation>Кв. дюймы в кв. сантиметры</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Meters</source>
        <translation>Кв. дюймы в кв. метры</translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Centimeters</source>
        <translation>Кв. футы в кв. сантиметры</translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Meters</source>
        <translation>Кв. футы в кв. метры</translation>
    </message>
    <message>
        <source>Sq. Miles to Sq. Kilometers</source>
        <translation>Кв. мили в кв. километры</translation>
    </message>
    <message>
        <source>Sq. Kilometers to Sq. Miles</source>
        <translation>Кв. километры в кв. мили</translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Inches</source>
        <translation>Кв. сантиметры в кв. дюймы</translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Feet</source>
        <translation>Кв. сантиметры в кв. футы</translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Inches</source>
        <translation>Кв. метры в кв. дюймы</translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Feet</source>
        <translation>Кв. метры в кв. футы</translation>
    </message>
    <message>
        <source>Feet to Meters</source>
        <translation>Футы в метры</translation>
    </message>
    <message>
        <source>Feet to Centimeters</source>
        <translation>Футы в сантиметры</translation>
    </message>
    <message>
        <source>Meters to Feet</source>
        <translation>Метры в футы</translation>
    </message>
    <message>
        <source>Meters to Inches</source>
        <translation>Метры в дюймы</translation>
    </message>
    <message>
        <source>Inches to Millimeters</source>
        <translation>Дюймы в миллиметры</translation>
    </message>
    <message>
        <source>Inches to Centimeters</source>
        <translation>Дюймы в сантиметры</translation>
    </message>
    <message>
        <source>Inches to Meters</source>
        <translation>Дюймы в метры</translation>
    </message>
    <message>
        <source>Centimeters to Feet</source>
        <translation>Сантиметры в футы</translation>
    </message>
    <message>
        <source>Centimeters to Inches</source>
        <translation>Сантиметры в дюймы</translation>
    </message>
    <message>
        <source>Millimeters to Inches</source>
        <translation>Миллиметры в дюймы</translation>
    </message>
    <message>
        <source>Miles to Kilometers</source>
        <translation>Мили в километры</translation>
    </message>
    <message>
        <source>Kilometers to Miles</source>
        <translation>Километры в мили</translation>
    </message>
    <message>
        <source>Grams to Ounces</source>
        <translation>Граммы в тройские унции</translation>
    </message>
    <message>
        <source>Ounces to Grams</source>
        <translation>Тройские унции в граммы</translation>
    </message>
    <message>
        <source>Kilograms to Tons</source>
        <translation>Килограммы в короткие тонны</translation>
    </message>
    <message>
        <source>Kilograms to Ounces</source>
        <translation>Килограммы в тройские унции</translation>
    </message>
    <message>
        <source>Tons to Metric Tons</source>
        <translation>Короткие тонны в метрические</translation>
    </message>
    <message>
        <source>Tons to Kilograms</source>
        <translation>Короткие тонны в килограммы</translation>
    </message>
    <message>
        <source>Metric Tons to Tons</source>
        <translation>Метрические тонны в короткие</translation>
    </message>
    <message>
        <source>Cu. Centimeters to Cu. Inches</source>
        <translation>Куб. сантиметры в куб. дюймы</translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Centimeters</source>
        <translation>Куб. дюймы в куб. сантиметры</translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Feet</source>
        <translation>Куб. дюймы в куб. футы</translation>
    </message>
    <message>
        <source>Cu. Feet to Cu. Meters</source>
        <translation>Куб. футы в куб. метры</translation>
    </message>
    <message>
        <source>Cu. Meters to Cu. Feet</source>
        <translation>Куб. метры в куб. футы</translation>
    </message>
    <message>
        <source>Pints to Liters</source>
        <translation>Пинты в литры</translation>
    </message>
    <message>
        <source>Gallons to Liters</source>
        <translation>Галлоны США в литры</translation>
    </message>
    <message>
        <source>Quarts to Liters</source>
        <translation>Кварты в литры</translation>
    </message>
    <message>
        <source>Liters to Quarts</source>
        <translation>Литры в кварты</translation>
    </message>
    <message>
        <source>Liters to Gallons</source>
        <translation>Литры в галлоны США</translation>
    </message>
    <message>
        <source>Liters to Pints</source>
        <translation>Литры в пинты</translation>
    </message>
    <message>
        <source>Liters to Cu. Inches</source>
        <translation>Литры в куб. дюймы</translation>
    </message>
    <message>
        <source>Cu. Inches to Liters</source>
        <translation>Куб. дюймы в литры</translation>
    </message>
    <message>
        <source>Centigrade to Fahrenheit</source>
        <translation>Цельсий в Фаренгейт</translation>
    </message>
    <message>
        <source>Fahrenheit to Centigrade</source>
        <translation>Фаренгейт в Цельсий</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Sq. Millimeters</source>
        <translation>Кв. миллиметры</translation>
    </message>
    <message>
        <source>Sq. Inches</source>
        <translation>Кв. дюймы</translation>
    </message>
    <message>
        <source>Sq. Centimeters</source>
        <translation>Кв. сантиметры</translation>
    </message>
    <message>
        <source>Sq. Meters</source>
        <translation>Кв. метры</translation>
    </message>
    <message>
        <source>Sq. Feet</source>
        <translation>Кв. футы</translation>
    </message>
    <message>
        <source>Sq. Miles</source>
        <translation>Кв. мили</translation>
    </message>
    <message>
        <source>Sq. Kilometers</source>
        <translation>Кв. километры</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Футы</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Метры</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Сантиметры</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Дюймы</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Миллиметры</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Мили</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Километры</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Граммы</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>Тройские унции</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Килограммы</translation>
    </message>
    <message>
        <source>Tons</source>
        <translation>Короткие тонны</translation>
    </message>
    <message>
        <source>Metric Tons</source>
        <translation>Метрические тонны</translation>
    </message>
    <message>
        <source>Cu. Centimeters</source>
        <translation>Куб. сантиметры</translation>
    </message>
    <message>
        <source>Cu. Inches</source>
        <translation>Куб. дюймы</translation>
    </message>
    <message>
        <source>Cu. Feet</source>
        <translation>Куб. футы</translation>
    </message>
    <message>
        <source>Cu. Meters</source>
        <translation>Куб. метры</translation>
    </message>
    <message>
        <source>Pints</source>
        <translation>Пинты</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>Литры</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>Галлоны США</translation>
    </message>
    <message>
        <source>Quarts</source>
        <translation>Кварты</translation>
    </message>
    <message>
        <source>Centigrade</source>
        <translation>Градусы Цельсия</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Градусы Фаренгейта</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Converts a number between metric and standard units.</source>
        <translation>Переводит число из метрических единиц в английские и обратно.</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Подробнее: «%1 --help».</translation>
    </message>
    <message>
        <source>Starts with the conversion chosen and calculated, as in &quot;12 in to cm&quot;.</source>
        <translation>Запустить с выбранным и вычисленным переводом, например «12 in to cm».</translation>
    </message>
    <message>
        <source>conversion</source>
        <comment>the value of --convert</comment>
        <translation>перевод</translation>
    </message>
    <message>
        <source>Tralumet 95: QT_SCALE_FACTOR &quot;%1&quot; is not a scale from above 0 up to %2; the program runs at the scale of the screen</source>
        <translation>Tralumet 95: QT_SCALE_FACTOR «%1» — не масштаб больше 0 и не больше %2; программа работает в масштабе экрана</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Tralumet 95: cannot check for another running instance (%1); starting anyway</source>
        <translation>Tralumet 95: не удаётся проверить, запущен ли другой экземпляр (%1); запуск всё равно</translation>
    </message>
    <message>
        <source>Tralumet 95 is already running</source>
        <translation>Tralumet 95 уже запущен</translation>
    </message>
    <message>
        <source>Tralumet 95: the running instance did not answer; its window was not brought to the front</source>
        <translation>Tralumet 95: запущенный экземпляр не ответил; его окно не выведено на передний план</translation>
    </message>
</context>
</TS>
