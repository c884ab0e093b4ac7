// SPDX-License-Identifier: GPL-3.0-or-later
// The INI text as Qt's own INI reader and writer see it.
#include "platform/ini/inidocument.h"

#include <QFile>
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

} // namespace
