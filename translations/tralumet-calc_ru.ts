<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CalculatorWindow</name>
    <message>
        <source>Seven</source>
        <translation>Семь</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Восемь</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Девять</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Разделить</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Квадратный корень</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Четыре</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Пять</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Шесть</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Умножить</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Процент</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Один</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Два</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Три</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Вычесть</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Обратное число</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Ноль</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Сменить знак</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Десятичный разделитель</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Сложить</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Равно</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation>Очистить память</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Вызвать из памяти</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>Сохранить в памяти</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Прибавить к памяти</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Синус</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Косинус</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Тангенс</translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <translation>Открывающая скобка</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <translation>Закрывающая скобка</translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation>Арксинус</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>Арккосинус</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>Арктангенс</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Факториал</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Остаток от деления</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Квадрат</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Куб</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Степень</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Порядок</translation>
    </message>
    <message>
        <source>Integer part</source>
        <translation>Целая часть</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Десятичный логарифм</translation>
    </message>
    <message>
        <source>Ten to the power</source>
        <translation>Десять в степени</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Натуральный логарифм</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Экспонента</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Пи</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Забой</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Очистить ввод</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>Deg</source>
        <translation>Град</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Градусы</translation>
    </message>
    <message>
        <source>Rad</source>
        <translation>Рад</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Радианы</translation>
    </message>
    <message>
        <source>Grad</source>
        <translation>Грд</translation>
    </message>
    <message>
        <source>Grads</source>
        <translation>Грады</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Вставить</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation>&amp;Обычный</translation>
    </message>
    <message>
        <source>S&amp;cientific</source>
        <translation>&amp;Научный</translation>
    </message>
    <message>
        <source>The number entered or the result</source>
        <translation>Введённое число или результат</translation>
    </message>
    <message>
        <source>M: a number is in memory</source>
        <translation>M: в памяти есть число</translation>
    </message>
    <message>
        <source>Parentheses still open</source>
        <translation>Есть открытые скобки</translation>
    </message>
    <message>
        <source>Angle unit</source>
        <translation>Единица угла</translation>
    </message>
    <message>
        <source>Memory in use</source>
        <translation>Память занята</translation>
    </message>
    <message>
        <source>Memory empty</source>
        <translation>Память пуста</translation>
    </message>
    <message>
        <source>Open parentheses: %1</source>
        <translation>Открытых скобок: %1</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Индикатор</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <comment>the number copied from the display</comment>
        <translation>Скопировано: %1</translation>
    </message>
    <message>
        <source>Pasted %1</source>
        <comment>the number pasted into the display</comment>
        <translation>Вставлено: %1</translation>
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
        <source>Tralumet 95: HOME is not an absolute path (&quot;%1&quot;); the settings are kept under %2</source>
        <translation>Tralumet 95: HOME — не абсолютный путь («%1»); параметры хранятся в %2</translation>
    </message>
    <message>
        <source>Tralumet 95: the settings were not saved: %1</source>
        <translation>Tralumet 95: параметры не сохранены: %1</translation>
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
    <name>calc::Engine</name>
    <message>
        <source>Cannot divide by zero</source>
        <translation>Деление на ноль невозможно</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Недопустимый ввод</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Переполнение</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>The calculator of Tralumet 95, in a standard or a scientific layout.</source>
        <translation>Калькулятор Tralumet 95, обычный или научный.</translation>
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
</TS>
