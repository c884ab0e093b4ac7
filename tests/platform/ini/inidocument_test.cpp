// SPDX-License-Identifier: GPL-3.0-or-later
// The INI text as Qt's own INI reader and writer see it.
#include "platform/ini/inidocument.h"

#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

void writeFile(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name.toStdString();
    file.write(bytes);
}

// Hand-edited files, pieced together from lines of every kind: the entries read as Qt's own INI
// reader reads them, and after one of ours is set, Qt reads ours and the others unchanged.
TEST(IniDocument, ReadsAndWritesAsQtsSettingsDo)
{
    const char* lines[] = {"[AppState]\n",
                           "[Status%20Bar]\n",
                           "[Status Bar]\n",
                           "[general]\n",
                           "[%General]\n",
                           "[AppState\n",
                           "Top=1\n",
                           "Top = \"2\" ; c\n",
                           "Top=\\n\\t\\\"\n",
                           "Top=\\101\\7\n",
                           "Top=\"x\",\"y\"\n",
                           "Top=@Invalid()\n",
                           "Top=1\r\n",
                           "Left=\"a;b\"\n",
                           "Left=a,b , c\n",
                           "Left=ü=ö\n",
                           "Date=\\x41\\x\n",
                           "Date=\"unterminated\n",
                           "Date=  spaced \n",
                           "Date=\"a\" b\n",
                           "Date=trailing\\",
                           "Time=@@x\n",
                           "Time=@ByteArray(zz)\n",
                           "Time=\\\n continued\n",
                           "Time=a\\,b\n",
                           "; comment\n",
                           "junk\n",
                           "=empty\n",
                           "\r\n"};
    const QStringList keys
        = {"AppState/Top", "AppState/Left", "Status Bar/Date", "Status Bar/Time", "General/Top"};
    const auto qtText = [](const QVariant& value) -> std::optional<QString> {
        if (!value.isValid())
            return std::nullopt;
        return value.userType() == QMetaType::QStringList ? value.toStringList().join(',')
                                                          : value.toString();
    };
    QTemporaryDir dir;
    QRandomGenerator random(95);
    for (int n = 0; n < 2000; ++n) {
        QByteArray bytes;
        for (int i = random.bounded(1, 8); i > 0; --i)
            bytes += lines[random.bounded(int(std::size(lines)))];
        SCOPED_TRACE(bytes.toStdString());
        // A file name of its own each time: Qt keeps what it read of a file by its name.
        const QString found = dir.path() + QStringLiteral("/found%1.ini").arg(n);
        writeFile(found, bytes);
        const QSettings qtFound(found, QSettings::IniFormat);
        platform::IniDocument document = platform::IniDocument::parse(bytes);
        for (const QString& key : keys)
            ASSERT_EQ(document.value(key.section('/', 0, 0), key.section('/', 1)),
                      qtText(qtFound.value(key)))
                << key.toStdString();

        document.setValue("Calculator", "User Application Path", "a,b \"c\"");
        const QString written = dir.path() + QStringLiteral("/written%1.ini").arg(n);
        writeFile(written, document.toBytes());
        const QSettings qtWritten(written, QSettings::IniFormat);
        ASSERT_EQ(qtWritten.status(), QSettings::NoError) << document.toBytes().toStdString();
        ASSERT_EQ(qtWritten.value("Calculator/User Application Path"), "a,b \"c\"");
        for (const QString& key : keys)
            ASSERT_EQ(qtWritten.value(key), qtFound.value(key)) << key.toStdString();
    }
}

// Files whose reading once differed from Qt's: every entry reads as Qt reads the whole file, and
// once written back with one of ours set, reads so again.
TEST(IniDocument, ReadsTheFormsQtReadsItsOwnWay)
{
    const struct
    {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"unfinished UTF-8 at the end of a value", "[a]\nk=x\xc3\nj=\xe2\x82"},
        {"UTF-8 cut by an escape, a quote and a comma", "[a]\nk=a\xc3\\t\xa9\nj=\"\xc3\"\xa9,b"},
        {"a key path under [General]", "[General]\nAppState\\Top=5\nCalculator/x=1\n"},
        {"a key path under [General] and the same entry in its section",
         "[AppState]\nTop=6\n[General]\nAppState\\Top=5\n"},
        {"sections that sort before others", "[b]\nk=1\n[a]\nk=2\n[General]\nb\\k=3\n[b]\nk=4\n"},
        {"a backslash after a blank at the end of the file", "[a]\nk=a \\"},
        {"a second byte order mark", "\xef\xbb\xbf\xef\xbb\xbfk=1\n[a]\nj=2\n"},
        {"a byte order mark and blanks before the first key", "\xef\xbb\xbf  k=1\n"},
        {"a byte order mark that begins a value", "[a]\nk=\xef\xbb\xbfv\nj=\\t\xef\xbb\xbfw"},
        {"text written as @String", "[a]\nk=@String(x y)\n"},
    };
    QTemporaryDir dir;
    int n = 0;
    const auto qtEntries = [&](const QByteArray& bytes) {
        const QString file = dir.filePath(QStringLiteral("%1.ini").arg(n++));
        writeFile(file, bytes);
        const QSettings qt(file, QSettings::IniFormat);
        QHash<QString, std::optional<QString>> entries;
        for (const QString& key : qt.allKeys()) {
            const QVariant value = qt.value(key);
            entries.insert(key,
                           value.userType() == QMetaType::QStringList
                               ? value.toStringList().join(',')
                               : value.toString());
        }
        return entries;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::IniDocument document = platform::IniDocument::parse(c.bytes);
        const auto qt = qtEntries(c.bytes);
        EXPECT_EQ(document.entries(), qt);
        document.setValue("Calculator", "User Application Path", "C:\\calc \\");
        auto written = qtEntries(document.toBytes());
        EXPECT_EQ(written.take("Calculator/User Application Path"), "C:\\calc \\");
        EXPECT_EQ(written, qt) << document.toBytes().toStdString();
    }
}

} // namespace
