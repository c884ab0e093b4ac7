<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <translation>在 Tralumet 95 中打开</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Area Conversions</source>
        <translation>面积换算</translation>
    </message>
    <message>
        <source>Length Conversions</source>
        <translation>长度换算</translation>
    </message>
    <message>
        <source>Mass Conversion</source>
        <translation>质量换算</translation>
    </message>
    <message>
        <source>Volume Conversion</source>
        <translation>体积换算</translation>
    </message>
    <message>
        <source>Other Conversions</source>
        <translation>其他换算</translation>
    </message>
    <message>
        <source>Sq. Millimeter to Sq. Inches</source>
        <translation>平方毫米换算为平方英寸</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Millimeters</source>
        <translation>平方英寸换算为平方毫米</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Centimeters</source>
        <translation>平方英寸换算为平方厘米</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Meters</source>
        <translation>平方英寸换算为平方米</translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Centimeters</source>
        <translation>平方英尺换算为平方厘米</translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Meters</source>
        <translation>平方英尺换算为平方米</translation>
    </message>
    <message>
        <source>Sq. Miles to Sq. Kilometers</source>
        <translation>平方英里换算为平方千米</translation>
    </message>
    <message>
        <source>Sq. Kilometers to Sq. Miles</source>
        <translation>平方千米换算为平方英里</translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Inches</source>
        <translation>平方厘米换算为平方英寸</translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Feet</source>
        <translation>平方厘米换算为平方英尺</translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Inches</source>
        <translation>平方米换算为平方英寸</translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Feet</source>
        <translation>平方米换算为平方英尺</translation>
    </message>
    <message>
        <source>Feet to Meters</source>
        <translation>英尺换算为米</translation>
    </message>
    <message>
        <source>Feet to Centimeters</source>
        <translation>英尺换算为厘米</translation>
    </message>
    <message>
        <source>Meters to Feet</source>
        <translation>米换算为英尺</translation>
    </message>
    <message>
        <source>Meters to Inches</source>
        <translation>米换算为英寸</translation>
    </message>
    <message>
        <source>Inches to Millimeters</source>
        <translation>英寸换算为毫米</translation>
    </message>
    <message>
        <source>Inches to Centimeters</source>
        <translation>英寸换算为厘米</translation>
    </message>
    <message>
        <source>Inches to Meters</source>
        <translation>英寸换算为米</translation>
    </message>
    <message>
        <source>Centimeters to Feet</source>
        <translation>厘米换算为英尺</translation>
    </message>
    <message>
        <source>Centimeters to Inches</source>
        <translation>厘米换算为英寸</translation>
    </message>
    <message>
        <source>Millimeters to Inches</source>
        <translation>毫米换算为英寸</translation>
    </message>
    <message>
        <source>Miles to Kilometers</source>
        <translation>英里换算为千米</translation>
    </message>
    <message>
        <source>Kilometers to Miles</source>
        <translation>千米换算为英里</translation>
    </message>
    <message>
        <source>Grams to Ounces</source>
        <translation>克换算为金衡盎司</translation>
    </message>
    <message>
        <source>Ounces to Grams</source>
        <translation>金衡盎司换算为克</translation>
    </message>
    <message>
        <source>Kilograms to Tons</source>
        <translation>千克换算为短吨</translation>
    </message>
    <message>
        <source>Kilograms to Ounces</source>
        <translation>千克换算为金衡盎司</translation>
    </message>
    <message>
        <source>Tons to Metric Tons</source>
        <translation>短吨换算为公吨</translation>
    </message>
    <message>
        <source>Tons to Kilograms</source>
        <translation>短吨换算为千克</translation>
    </message>
    <message>
        <source>Metric Tons to Tons</source>
        <translation>公吨换算为短吨</translation>
    </message>
    <message>
        <source>Cu. Centimeters to Cu. Inches</source>
        <translation>立方厘米换算为立方英寸</translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Centimeters</source>
        <translation>立方英寸换算为立方厘米</translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Feet</source>
        <translation>立方英寸换算为立方英尺</translation>
    </message>
    <message>
        <source>Cu. Feet to Cu. Meters</source>
        <translation>立方英尺换算为立方米</translation>
    </message>
    <message>
        <source>Cu. Meters to Cu. Feet</source>
        <translation>立方米换算为立方英尺</translation>
    </message>
    <message>
        <source>Pints to Liters</source>
        <translation>品脱换算为升</translation>
    </message>
    <message>
        <source>Gallons to Liters</source>
        <translation>美制加仑换算为升</translation>
    </message>
    <message>
        <source>Quarts to Liters</source>
        <translation>夸脱换算为升</translation>
    </message>
    <message>
        <source>Liters to Quarts</source>
        <translation>升换算为夸脱</translation>
    </message>
    <message>
        <source>Liters to Gallons</source>
        <translation>升换算为美制加仑</translation>
    </message>
    <message>
        <source>Liters to Pints</source>
        <translation>升换算为品脱</translation>
    </message>
    <message>
        <source>Liters to Cu. Inches</source>
        <translation>升换算为立方英寸</translation>
    </message>
    <message>
        <source>Cu. Inches to Liters</source>
        <translation>立方英寸换算为升</translation>
    </message>
    <message>
        <source>Centigrade to Fahrenheit</source>
        <translation>摄氏度换算为华氏度</translation>
    </message>
    <message>
        <source>Fahrenheit to Centigrade</source>
        <translation>华氏度换算为摄氏度</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Sq. Millimeters</source>
        <translation>平方毫米</translation>
    </message>
    <message>
        <source>Sq. Inches</source>
        <translation>平方英寸</translation>
    </message>
    <message>
        <source>Sq. Centimeters</source>
        <translation>平方厘米</translation>
    </message>
    <message>
        <source>Sq. Meters</source>
        <translation>平方米</translation>
    </message>
    <message>
        <source>Sq. Feet</source>
        <translation>平方英尺</translation>
    </message>
    <message>
        <source>Sq. Miles</source>
        <translation>平方英里</translation>
    </message>
    <message>
        <source>Sq. Kilometers</source>
        <translation>平方千米</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>英尺</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>米</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>厘米</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>毫米</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>英里</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>千米</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>克</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>金衡盎司</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>千克</translation>
    </message>
    <message>
        <source>Tons</source>
        <translation>短吨</translation>
    </message>
    <message>
        <source>Metric Tons</source>
        <translation>公吨</translation>
    </message>
    <message>
        <source>Cu. Centimeters</source>
        <translation>立方厘米</translation>
    </message>
    <message>
        <source>Cu. Inches</source>
        <translation>立方英寸</translation>
    </message>
    <message>
        <source>Cu. Feet</source>
        <translation>立方英尺</translation>
    </message>
    <message>
        <source>Cu. Meters</source>
        <translation>立方米</translation>
    </message>
    <message>
        <source>Pints</source>
        <translation>品脱</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>升</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>美制加仑</translation>
    </message>
    <message>
        <source>Quarts</source>
        <translation>夸脱</translation>
    </message>
    <message>
        <source>Centigrade</source>
        <translation>摄氏度</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>华氏度</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Displays this help and exits.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>显示版本并退出。</translation>
    </message>
    <message>
        <source>Starts with the conversion chosen and calculated, as in &quot;12 in to cm&quot;.</source>
        <translation>以选定并已计算的换算启动，例如“12 in to cm”。</translation>
    </message>
    <message>
        <source>conversion</source>
        <comment>the value of --convert</comment>
        <translation>换算</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>请尝试“%1 --help”。</translation>
    </message>
    <message>
        <source>Answers the desktop&apos;s search with Tralumet 95&apos;s conversions.</source>
        <translation>用 Tralumet 95 的换算回答桌面搜索。</translation>
    </message>
    <message>
        <source>Tralumet 95: QT_SCALE_FACTOR &quot;%1&quot; is not a scale from above 0 up to %2; the program runs at the scale of the screen</source>
        <translation>Tralumet 95：QT_SCALE_FACTOR“%1”不是大于 0 且不超过 %2 的缩放比例；程序按屏幕的缩放比例运行</translation>
    </message>
</context>
</TS>
