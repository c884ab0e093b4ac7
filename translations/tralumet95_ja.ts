<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Tralumet 95</source>
        <translation>Tralumet 95 について</translation>
    </message>
    <message>
        <source>A Metric / Standard conversion utility for Windows 95.</source>
        <translation>Windows 95 用のメートル法・ヤードポンド法の単位換算ツール。</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>バージョン:</translation>
    </message>
    <message>
        <source>Written By:</source>
        <translation>作者:</translation>
    </message>
    <message>
        <source>The Tralumet 95 developers</source>
        <translation>Tralumet 95 開発者</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>メール:</translation>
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
        <translation>Tralumet は電卓を見つけられません。<byte value="xd"/>
[OK] をクリックしてプログラムを選択してください。</translation>
    </message>
    <message>
        <source>Cannot find Calculator</source>
        <translation>電卓が見つかりません</translation>
    </message>
    <message>
        <source>Find Application</source>
        <translation>プログラムの選択</translation>
    </message>
    <message>
        <source>Executables (*.exe)|*.exe|</source>
        <extracomment>The description before the first &quot;|&quot;; keep the rest as it is.</extracomment>
        <translation>実行ファイル (*.exe)|*.exe|</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>%1: held by another process</source>
        <translation>%1: 別のプロセスがロックしています</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Tralumet 95 Help</source>
        <translation>Tralumet 95 ヘルプ</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目次(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>戻る(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>進む(&amp;F)</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>ヘルプページ</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>検索(&amp;N):</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>前へ(&amp;P)</translation>
    </message>
    <message>
        <source>N&amp;ext</source>
        <translation>次へ(&amp;E)</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>検索バーを閉じる (Esc)</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>検索バーを閉じる</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>見つかりません</translation>
    </message>
</context>
<context>
    <name>HelpViewerEngine</name>
    <message>
        <source>The file is too large.</source>
        <translation>ファイルが大きすぎます。</translation>
    </message>
    <message>
        <source>Its tables are nested too deeply to be shown.</source>
        <translation>ファイル内の表の入れ子が深すぎるため表示できません。</translation>
    </message>
    <message>
        <source>Cannot find the help file &quot;%1&quot;.

It was looked for in:
%2</source>
        <translation>ヘルプファイル「%1」が見つかりません。

検索した場所:
%2</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>ファイルではありません。</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>ファイルが空です。</translation>
    </message>
    <message>
        <source>Cannot read the help file &quot;%1&quot;.

%2</source>
        <translation>ヘルプファイル「%1」を読み込めません。

%2</translation>
    </message>
    <message>
        <source>Its style sheets are too many or too large to be shown.</source>
        <translation>ファイル内のスタイルシートが多すぎるか大きすぎるため表示できません。</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>読み込めません</translation>
    </message>
    <message>
        <source>the new text would not read back as written</source>
        <translation>新しい内容を書き込んだとおりに読み戻せません</translation>
    </message>
    <message>
        <source>larger than 1 MiB, left as it is</source>
        <translation>1 MiB を超えているため、そのままにしました</translation>
    </message>
    <message>
        <source>would grow beyond 1 MiB, left as it is</source>
        <translation>1 MiB を超えてしまうため、そのままにしました</translation>
    </message>
</context>
<context>
    <name>IniProfile</name>
    <message>
        <source>Tralumet 95: the calculator layout was not saved: %1</source>
        <translation>Tralumet 95: 電卓の表示モードを保存できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>IniSettingsStore</name>
    <message>
        <source>Tralumet 95: the settings were not saved: %1</source>
        <translation>Tralumet 95: 設定を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Tralumet 95: HOME is not an absolute path (&quot;%1&quot;); the settings are kept under %2</source>
        <translation>Tralumet 95: HOME が絶対パスではありません (「%1」)。設定は %2 に保存します</translation>
    </message>
</context>
<context>
    <name>InstanceGuard</name>
    <message>
        <source>no runtime folder of this user (XDG_RUNTIME_DIR)</source>
        <translation>このユーザーのランタイムフォルダーがありません (XDG_RUNTIME_DIR)</translation>
    </message>
    <message>
        <source>%1: not a folder of this user&apos;s alone</source>
        <translation>%1: このユーザー専用のフォルダーではありません</translation>
    </message>
    <message>
        <source>%1: too long a path for a socket</source>
        <translation>%1: ソケットにはパスが長すぎます</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Calculate</source>
        <translation>計算(&amp;C)</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>クリア(&amp;L)</translation>
    </message>
    <message>
        <source>Calc&amp;ulator</source>
        <translation>電卓(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>オプション(&amp;O)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>コピー(&amp;Y)</translation>
    </message>
    <message>
        <source>Two Decimal Places</source>
        <translation>小数点以下 2 桁</translation>
    </message>
    <message>
        <source>Three Decimal Places</source>
        <translation>小数点以下 3 桁</translation>
    </message>
    <message>
        <source>Four Decimal Places</source>
        <translation>小数点以下 4 桁</translation>
    </message>
    <message>
        <source>Five Decimal Places</source>
        <translation>小数点以下 5 桁</translation>
    </message>
    <message>
        <source>Six Decimal Places</source>
        <translation>小数点以下 6 桁</translation>
    </message>
    <message>
        <source>Seven Decimal Places</source>
        <translation>小数点以下 7 桁</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>目次(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>バージョン情報(&amp;A)...</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>貼り付け(&amp;A)</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>電卓</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>P&amp;recision</source>
        <translation>精度(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Popup Menu</source>
        <translation>コンテキストメニュー</translation>
    </message>
    <message>
        <source>Pasted %1</source>
        <comment>the number pasted into the input box</comment>
        <translation>%1 を貼り付けました</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <comment>the result copied to the clipboard</comment>
        <translation>%1 をコピーしました</translation>
    </message>
    <message>
        <source>Conversion &amp;Group</source>
        <translation>換算の種類(&amp;G)</translation>
    </message>
    <message>
        <source>Conversion &amp;Type</source>
        <translation>換算方法(&amp;T)</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>The program&apos;s icon</source>
        <translation>プログラムのアイコン</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a result, then its unit: 30.48 Centimeters</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Please select a conversion type.</source>
        <translation>換算方法を選択してください。</translation>
    </message>
    <message>
        <source>No Conversion Type</source>
        <translation>換算方法が未選択</translation>
    </message>
    <message>
        <source>You have entered invalid data in the Input box.<byte value="xd"/>
Please enter numbers, up to ten digits.</source>
        <translation>入力欄のデータが無効です。<byte value="xd"/>
10 桁以内の数値を入力してください。</translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation>入力エラー</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Tralumet 95 Options</source>
        <translation>Tralumet 95 のオプション</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>ステータスバー</translation>
    </message>
    <message>
        <source>Change Status Bar Options</source>
        <translation>ステータスバーのオプションを変更</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>Change ToolBar Options</source>
        <translation>ツールバーのオプションを変更</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>電卓</translation>
    </message>
    <message>
        <source>Change Calculator Options</source>
        <translation>電卓のオプションを変更</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Status Bar Visible</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Show Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Show Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Tool Bar Visible</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Tool Bar on Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Tool Bar on Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Use Windows</source>
        <comment>first line of: Use Windows Calculator</comment>
        <translation>Windows</translation>
    </message>
    <message>
        <source>Calculator</source>
        <comment>second line of: Use Windows Calculator</comment>
        <translation>の電卓</translation>
    </message>
    <message>
        <source>Use this</source>
        <comment>first line of: Use this Application</comment>
        <translation>この</translation>
    </message>
    <message>
        <source>Application</source>
        <comment>second line of: Use this Application</comment>
        <translation>プログラム</translation>
    </message>
    <message>
        <source>Scientific</source>
        <translation>関数電卓</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>パス:</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>プログラムのパス</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>使い方: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[オプション]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; は未知のオプションです。</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>未知のオプション: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; の後の値が欠けています。</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; の後が予期せぬ値です。</translation>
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
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ResultLabel</name>
    <message>
        <source>Result</source>
        <translation>結果</translation>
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
    <name>TitleBar</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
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
        <source>Converts a number between metric and standard units.</source>
        <translation>数値をメートル法とヤードポンド法の単位の間で換算します。</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>「%1 --help」を試してください。</translation>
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
        <source>Tralumet 95: QT_SCALE_FACTOR &quot;%1&quot; is not a scale from above 0 up to %2; the program runs at the scale of the screen</source>
        <translation>Tralumet 95: QT_SCALE_FACTOR「%1」は 0 より大きく %2 以下の倍率ではありません。画面の倍率で実行します</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Tralumet 95: cannot check for another running instance (%1); starting anyway</source>
        <translation>Tralumet 95: 別のインスタンスが実行中か確認できません (%1)。このまま起動します</translation>
    </message>
    <message>
        <source>Tralumet 95 is already running</source>
        <translation>Tralumet 95 はすでに実行中です</translation>
    </message>
    <message>
        <source>Tralumet 95: the running instance did not answer; its window was not brought to the front</source>
        <translation>Tralumet 95: 実行中のインスタンスが応答しませんでした。そのウィンドウは前面に表示されていません</translation>
    </message>
</context>
</TS>
