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
    <message>
        <source>Tralumet 95: QT_SCALE_FACTOR &quot;%1&quot; is not a scale from above 0 up to %2; the program runs at the scale of the screen</source>
        <translation>Tralumet 95: QT_SCALE_FACTOR «%1» — не масштаб больше 0 и не больше %2; программа работает в масштабе экрана</translation>
    </message>
</context>
</TS>
