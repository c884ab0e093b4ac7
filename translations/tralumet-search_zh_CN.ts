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
</context>
</TS>
