<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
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
        <translation>Tralumet 95 で開く</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Sq. Millimeters</source>
        <translation>平方ミリメートル</translation>
    </message>
    <message>
        <source>Sq. Inches</source>
        <translation>平方インチ</translation>
    </message>
    <message>
        <source>Sq. Centimeters</source>
        <translation>平方センチメートル</translation>
    </message>
    <message>
        <source>Sq. Meters</source>
        <translation>平方メートル</translation>
    </message>
    <message>
        <source>Sq. Feet</source>
        <translation>平方フィート</translation>
    </message>
    <message>
        <source>Sq. Miles</source>
        <translation>平方マイル</translation>
    </message>
    <message>
        <source>Sq. Kilometers</source>
        <translation>平方キロメートル</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>フィート</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>メートル</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>センチメートル</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>インチ</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>ミリメートル</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>マイル</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>キロメートル</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>グラム</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>トロイオンス</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>キログラム</translation>
    </message>
    <message>
        <source>Tons</source>
        <translation>米トン</translation>
    </message>
    <message>
        <source>Metric Tons</source>
        <translation>メートルトン</translation>
    </message>
    <message>
        <source>Cu. Centimeters</source>
        <translation>立方センチメートル</translation>
    </message>
    <message>
        <source>Cu. Inches</source>
        <translation>立方インチ</translation>
    </message>
    <message>
        <source>Cu. Feet</source>
        <translation>立方フィート</translation>
    </message>
    <message>
        <source>Cu. Meters</source>
        <translation>立方メートル</translation>
    </message>
    <message>
        <source>Pints</source>
        <translation>パイント</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>リットル</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>米ガロン</translation>
    </message>
    <message>
        <source>Quarts</source>
        <translation>クォート</translation>
    </message>
    <message>
        <source>Centigrade</source>
        <translation>摂氏</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>華氏</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Displays this help and exits.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>Starts with the conversion chosen and calculated, as in &quot;12 in to cm&quot;.</source>
        <translation>換算を選んで計算した状態で起動します (例:「12 in to cm」)。</translation>
    </message>
    <message>
        <source>conversion</source>
        <comment>the value of --convert</comment>
        <translation>換算</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>「%1 --help」を試してください。</translation>
    </message>
    <message>
        <source>Answers the desktop&apos;s search with Tralumet 95&apos;s conversions.</source>
        <translation>デスクトップの検索に Tralumet 95 の換算で応答します。</translation>
    </message>
</context>
</TS>
