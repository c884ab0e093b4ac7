<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>SearchService</name>
    <message>
        <source>%1 %2</source>
        <comment>the result and its unit</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the number converted and its unit</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Open in Tralumet 95</source>
        <translation>Открыть в Tralumet 95</translation>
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
        <source>Displays this help and exits.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Показать версию и выйти.</translation>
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
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Подробнее: «%1 --help».</translation>
    </message>
    <message>
        <source>Answers the desktop&apos;s search with Tralumet 95&apos;s conversions.</source>
        <translation>Отвечает на поиск рабочего стола переводами единиц Tralumet 95.</translation>
    </message>
</context>
</TS>
