<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>CalculatorWindow</name>
    <message>
        <source>Seven</source>
        <translation>7</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>8</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>9</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>除算</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>平方根</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>6</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>乗算</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>パーセント</translation>
    </message>
    <message>
        <source>One</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>減算</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>逆数</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>符号の反転</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>小数点</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>加算</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>等号</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation>メモリ クリア</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>メモリ呼び出し</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>メモリに保存</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>メモリに加算</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>正弦</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>余弦</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>正接</translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <translation>左かっこ</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <translation>右かっこ</translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation>逆正弦</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>逆余弦</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>逆正接</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>階乗</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>剰余</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>2 乗</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>3 乗</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>べき乗</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>指数</translation>
    </message>
    <message>
        <source>Integer part</source>
        <translation>整数部</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>常用対数</translation>
    </message>
    <message>
        <source>Ten to the power</source>
        <translation>10 のべき乗</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>自然対数</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>指数関数</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>円周率</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>BS</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>入力のクリア</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <source>Deg</source>
        <translation>Deg</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>度</translation>
    </message>
    <message>
        <source>Rad</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>ラジアン</translation>
    </message>
    <message>
        <source>Grad</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Grads</source>
        <translation>グラード</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>電卓</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation>標準(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;cientific</source>
        <translation>関数電卓(&amp;C)</translation>
    </message>
    <message>
        <source>The number entered or the result</source>
        <translation>入力した数値または結果</translation>
    </message>
    <message>
        <source>M: a number is in memory</source>
        <translation>M: メモリに数値があります</translation>
    </message>
    <message>
        <source>Parentheses still open</source>
        <translation>閉じていないかっこがあります</translation>
    </message>
    <message>
        <source>Angle unit</source>
        <translation>角度の単位</translation>
    </message>
    <message>
        <source>Memory in use</source>
        <translation>メモリ使用中</translation>
    </message>
    <message>
        <source>Memory empty</source>
        <translation>メモリは空です</translation>
    </message>
    <message>
        <source>Open parentheses: %1</source>
        <translation>閉じていないかっこ: %1</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>表示部</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <comment>the number copied from the display</comment>
        <translation>%1 をコピーしました</translation>
    </message>
    <message>
        <source>Pasted %1</source>
        <comment>the number pasted into the display</comment>
        <translation>%1 を貼り付けました</translation>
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
        <source>Tralumet 95: HOME is not an absolute path (&quot;%1&quot;); the settings are kept under %2</source>
        <translation>Tralumet 95: HOME が絶対パスではありません (「%1」)。設定は %2 に保存します</translation>
    </message>
    <message>
        <source>Tralumet 95: the settings were not saved: %1</source>
        <translation>Tralumet 95: 設定を保存できませんでした: %1</translation>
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
    <name>calc::Engine</name>
    <message>
        <source>Cannot divide by zero</source>
        <translation>0 で割ることはできません</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>無効な入力です</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>オーバーフロー</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>The calculator of Tralumet 95, in a standard or a scientific layout.</source>
        <translation>Tralumet 95 の電卓 (標準または関数電卓の表示)。</translation>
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
</TS>
