<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Tralumet 95</source>
        <translation>关于 Tralumet 95</translation>
    </message>
    <message>
        <source>A Metric / Standard conversion utility for Windows 95.</source>
        <translation>适用于 Windows 95 的公制与英美制单位换算工具。</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Written By:</source>
        <translation>作者：</translation>
    </message>
    <message>
        <source>The Tralumet 95 developers</source>
        <translation>Tralumet 95 开发者</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>电子邮件：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CalculatorLauncher</name>
    <message>
        <source>Tralumet cannot find the Calculator application.<byte value="xd"/>
Press OK to find the application.</source>
        <translation>Tralumet 找不到计算器程序。<byte value="xd"/>
请单击“确定”查找该程序。</translation>
    </message>
    <message>
        <source>Cannot find Calculator</source>
        <translation>找不到计算器</translation>
    </message>
    <message>
        <source>Find Application</source>
        <translation>查找程序</translation>
    </message>
    <message>
        <source>Executables (*.exe)|*.exe|</source>
        <extracomment>The description before the first &quot;|&quot;; keep the rest as it is.</extracomment>
        <translation>可执行文件 (*.exe)|*.exe|</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>%1: held by another process</source>
        <translation>%1：被另一个进程锁定</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Tralumet 95 Help</source>
        <translation>Tralumet 95 帮助</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目录(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>后退(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>前进(&amp;F)</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>帮助页面</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>查找(&amp;N)：</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>上一个(&amp;P)</translation>
    </message>
    <message>
        <source>N&amp;ext</source>
        <translation>下一个(&amp;E)</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>关闭查找栏 (Esc)</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>关闭查找栏</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>未找到</translation>
    </message>
</context>
<context>
    <name>HelpViewerEngine</name>
    <message>
        <source>The file is too large.</source>
        <translation>文件太大。</translation>
    </message>
    <message>
        <source>Its tables are nested too deeply to be shown.</source>
        <translation>文件中的表格嵌套层数过多，无法显示。</translation>
    </message>
    <message>
        <source>Cannot find the help file &quot;%1&quot;.

It was looked for in:
%2</source>
        <translation>找不到帮助文件“%1”。

已查找的位置：
%2</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>这不是文件。</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>文件为空。</translation>
    </message>
    <message>
        <source>Cannot read the help file &quot;%1&quot;.

%2</source>
        <translation>无法读取帮助文件“%1”。

%2</translation>
    </message>
    <message>
        <source>Its style sheets are too many or too large to be shown.</source>
        <translation>文件中的样式表过多或过大，无法显示。</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>the new text would not read back as written</source>
        <translation>新文本无法按写入时的内容读回</translation>
    </message>
    <message>
        <source>larger than 1 MiB, left as it is</source>
        <translation>大于 1 MiB，保持原样</translation>
    </message>
    <message>
        <source>would grow beyond 1 MiB, left as it is</source>
        <translation>将超过 1 MiB，保持原样</translation>
    </message>
</context>
<context>
    <name>IniProfile</name>
    <message>
        <source>Tralumet 95: the calculator layout was not saved: %1</source>
        <translation>Tralumet 95：未保存计算器模式：%1</translation>
    </message>
</context>
<context>
    <name>IniSettingsStore</name>
    <message>
        <source>Tralumet 95: the settings were not saved: %1</source>
        <translation>Tralumet 95：未保存设置：%1</translation>
    </message>
    <message>
        <source>Tralumet 95: HOME is not an absolute path (&quot;%1&quot;); the settings are kept under %2</source>
        <translation>Tralumet 95：HOME 不是绝对路径（“%1”）；设置保存在 %2 下</translation>
    </message>
</context>
<context>
    <name>InstanceGuard</name>
    <message>
        <source>no runtime folder of this user (XDG_RUNTIME_DIR)</source>
        <translation>此用户没有运行时文件夹 (XDG_RUNTIME_DIR)</translation>
    </message>
    <message>
        <source>%1: not a folder of this user&apos;s alone</source>
        <translation>%1：不是仅属于此用户的文件夹</translation>
    </message>
    <message>
        <source>%1: too long a path for a socket</source>
        <translation>%1：路径对于套接字而言过长</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Calculate</source>
        <translation>计算(&amp;C)</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>清除(&amp;L)</translation>
    </message>
    <message>
        <source>Calc&amp;ulator</source>
        <translation>计算器(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>选项(&amp;O)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>复制(&amp;Y)</translation>
    </message>
    <message>
        <source>Two Decimal Places</source>
        <translation>两位小数</translation>
    </message>
    <message>
        <source>Three Decimal Places</source>
        <translation>三位小数</translation>
    </message>
    <message>
        <source>Four Decimal Places</source>
        <translation>四位小数</translation>
    </message>
    <message>
        <source>Five Decimal Places</source>
        <translation>五位小数</translation>
    </message>
    <message>
        <source>Six Decimal Places</source>
        <translation>六位小数</translation>
    </message>
    <message>
        <source>Seven Decimal Places</source>
        <translation>七位小数</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>目录(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>粘贴(&amp;A)</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>P&amp;recision</source>
        <translation>精度(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Popup Menu</source>
        <translation>上下文菜单</translation>
    </message>
    <message>
        <source>Pasted %1</source>
        <comment>the number pasted into the input box</comment>
        <translation>已粘贴 %1</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <comment>the result copied to the clipboard</comment>
        <translation>已复制 %1</translation>
    </message>
    <message>
        <source>Conversion &amp;Group</source>
        <translation>换算组(&amp;G)</translation>
    </message>
    <message>
        <source>Conversion &amp;Type</source>
        <translation>换算类型(&amp;T)</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>The program&apos;s icon</source>
        <translation>程序图标</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a result, then its unit: 30.48 Centimeters</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Please select a conversion type.</source>
        <translation>请选择换算类型。</translation>
    </message>
    <message>
        <source>No Conversion Type</source>
        <translation>未选择换算类型</translation>
    </message>
    <message>
        <source>You have entered invalid data in the Input box.<byte value="xd"/>
Please enter numbers, up to ten digits.</source>
        <translation>输入框中的数据无效。<byte value="xd"/>
请输入不超过十位的数字。</translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation>输入错误</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Tralumet 95 Options</source>
        <translation>Tralumet 95 选项</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>状态栏</translation>
    </message>
    <message>
        <source>Change Status Bar Options</source>
        <translation>更改状态栏选项</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Change ToolBar Options</source>
        <translation>更改工具栏选项</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>Change Calculator Options</source>
        <translation>更改计算器选项</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Status Bar Visible</source>
        <translation>显示状态栏</translation>
    </message>
    <message>
        <source>Show Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Show Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Tool Bar Visible</source>
        <translation>显示工具栏</translation>
    </message>
    <message>
        <source>Tool Bar on Top</source>
        <translation>顶部</translation>
    </message>
    <message>
        <source>Tool Bar on Bottom</source>
        <translation>底部</translation>
    </message>
    <message>
        <source>Use Windows</source>
        <comment>first line of: Use Windows Calculator</comment>
        <translation>Windows</translation>
    </message>
    <message>
        <source>Calculator</source>
        <comment>second line of: Use Windows Calculator</comment>
        <translation>计算器</translation>
    </message>
    <message>
        <source>Use this</source>
        <comment>first line of: Use this Application</comment>
        <translation>使用此</translation>
    </message>
    <message>
        <source>Application</source>
        <comment>second line of: Use this Application</comment>
        <translation>程序</translation>
    </message>
    <message>
        <source>Scientific</source>
        <translation>科学型</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准型</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>路径：</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>程序路径</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>用法：%1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[选项]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>未知选项“%1”。</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>未知选项：%1。</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>“%1”之后缺少值。</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>“%1”之后的异常值。</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ResultLabel</name>
    <message>
        <source>Result</source>
        <translation>结果</translation>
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
    <name>TitleBar</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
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
        <source>Converts a number between metric and standard units.</source>
        <translation>在公制与英美制单位之间换算数值。</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>显示版本并退出。</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>请尝试“%1 --help”。</translation>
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
        <source>Tralumet 95: QT_SCALE_FACTOR &quot;%1&quot; is not a scale from above 0 up to %2; the program runs at the scale of the screen</source>
        <translation>Tralumet 95：QT_SCALE_FACTOR“%1”不是大于 0 且不超过 %2 的缩放比例；程序按屏幕的缩放比例运行</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Tralumet 95: cannot check for another running instance (%1); starting anyway</source>
        <translation>Tralumet 95：无法检查是否有其他实例在运行 (%1)；仍然启动</translation>
    </message>
    <message>
        <source>Tralumet 95 is already running</source>
        <translation>Tralumet 95 已在运行</translation>
    </message>
    <message>
        <source>Tralumet 95: the running instance did not answer; its window was not brought to the front</source>
        <translation>Tralumet 95：正在运行的实例没有响应；未能将其窗口置于前台</translation>
    </message>
</context>
</TS>
