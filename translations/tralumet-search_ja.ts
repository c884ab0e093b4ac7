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
    <name>StringTable</name>
    <message>
        <source>Area Conversions</source>
        <translation>面積の換算</translation>
    </message>
    <message>
        <source>Length Conversions</source>
        <translation>長さの換算</translation>
    </message>
    <message>
        <source>Mass Conversion</source>
        <translation>質量の換算</translation>
    </message>
    <message>
        <source>Volume Conversion</source>
        <translation>体積の換算</translation>
    </message>
    <message>
        <source>Other Conversions</source>
        <translation>その他の換算</translation>
    </message>
    <message>
        <source>Sq. Millimeter to Sq. Inches</source>
        <translation>平方ミリメートル → 平方インチ</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Millimeters</source>
        <translation>平方インチ → 平方ミリメートル</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Centimeters</source>
        <translation>平方インチ → 平方センチメートル</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Meters</source>
        <translation>平方インチ → 平方メートル</translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Centimeters</source>
        <translation>平方フィート → 平方センチメートル</translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Meters</source>
        <translation>平方フィート → 平方メートル</translation>
    </message>
    <message>
        <source>Sq. Miles to Sq. Kilometers</source>
        <translation>平方マイル → 平方キロメートル</translation>
    </message>
    <message>
        <source>Sq. Kilometers to Sq. Miles</source>
        <translation>平方キロメートル → 平方マイル</translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Inches</source>
        <translation>平方センチメートル → 平方インチ</translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Feet</source>
        <translation>平方センチメートル → 平方フィート</translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Inches</source>
        <translation>平方メートル → 平方インチ</translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Feet</source>
        <translation>平方メートル → 平方フィート</translation>
    </message>
    <message>
        <source>Feet to Meters</source>
        <translation>フィート → メートル</translation>
    </message>
    <message>
        <source>Feet to Centimeters</source>
        <translation>フィート → センチメートル</translation>
    </message>
    <message>
        <source>Meters to Feet</source>
        <translation>メートル → フィート</translation>
    </message>
    <message>
        <source>Meters to Inches</source>
        <translation>メートル → インチ</translation>
    </message>
    <message>
        <source>Inches to Millimeters</source>
        <translation>インチ → ミリメートル</translation>
    </message>
    <message>
        <source>Inches to Centimeters</source>
        <translation>インチ → センチメートル</translation>
    </message>
    <message>
        <source>Inches to Meters</source>
        <translation>インチ → メートル</translation>
    </message>
    <message>
        <source>Centimeters to Feet</source>
        <translation>センチメートル → フィート</translation>
    </message>
    <message>
        <source>Centimeters to Inches</source>
        <translation>センチメートル → インチ</translation>
    </message>
    <message>
        <source>Millimeters to Inches</source>
        <translation>ミリメートル → インチ</translation>
    </message>
    <message>
        <source>Miles to Kilometers</source>
        <translation>マイル → キロメートル</translation>
    </message>
    <message>
        <source>Kilometers to Miles</source>
        <translation>キロメートル → マイル</translation>
    </message>
    <message>
        <source>Grams to Ounces</source>
        <translation>グラム → トロイオンス</translation>
    </message>
    <message>
        <source>Ounces to Grams</source>
        <translation>トロイオンス → グラム</translation>
    </message>
    <message>
        <source>Kilograms to Tons</source>
        <translation>キログラム → 米トン</translation>
    </message>
    <message>
        <source>Kilograms to Ounces</source>
        <translation>キログラム → トロイオンス</translation>
    </message>
    <message>
        <source>Tons to Metric Tons</source>
        <translation>米トン → メートルトン</translation>
    </message>
    <message>
        <source>Tons to Kilograms</source>
        <translation>米トン → キログラム</translation>
    </message>
    <message>
        <source>Metric Tons to Tons</source>
        <translation>メートルトン → 米トン</translation>
    </message>
    <message>
        <source>Cu. Centimeters to Cu. Inches</source>
        <translation>立方センチメートル → 立方インチ</translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Centimeters</source>
        <translation>立方インチ → 立方センチメートル</translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Feet</source>
        <translation>立方インチ → 立方フィート</translation>
    </message>
    <message>
        <source>Cu. Feet to Cu. Meters</source>
        <translation>立方フィート → 立方メートル</translation>
    </message>
    <message>
        <source>Cu. Meters to Cu. Feet</source>
        <translation>立方メートル → 立方フィート</translation>
    </message>
    <message>
        <source>Pints to Liters</source>
        <translation>パイント → リットル</translation>
    </message>
    <message>
        <source>Gallons to Liters</source>
        <translation>米ガロン → リットル</translation>
    </message>
    <message>
        <source>Quarts to Liters</source>
        <translation>クォート → リットル</translation>
    </message>
    <message>
        <source>Liters to Quarts</source>
        <translation>リットル → クォート</translation>
    </message>
    <message>
        <source>Liters to Gallons</source>
        <translation>リットル → 米ガロン</translation>
    </message>
    <message>
        <source>Liters to Pints</source>
        <translation>リットル → パイント</translation>
    </message>
    <message>
        <source>Liters to Cu. Inches</source>
        <translation>リットル → 立方インチ</translation>
    </message>
    <message>
        <source>Cu. Inches to Liters</source>
        <translation>立方インチ → リットル</translation>
    </message>
    <message>
        <source>Centigrade to Fahrenheit</source>
        <translation>摂氏 → 華氏</translation>
    </message>
    <message>
        <source>Fahrenheit to Centigrade</source>
        <translation>華氏 → 摂氏</translation>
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
    <message>
        <source>Tralumet 95: QT_SCALE_FACTOR &quot;%1&quot; is not a scale from above 0 up to %2; the program runs at the scale of the screen</source>
        <translation>Tralumet 95: QT_SCALE_FACTOR「%1」は 0 より大きく %2 以下の倍率ではありません。画面の倍率で実行します</translation>
    </message>
</context>
</TS>
