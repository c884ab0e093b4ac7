// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as an INI file, read by Qt's own QSettings and by our document: the same key paths,
// and every entry that Qt reads as a text reads the same to us. Qt reads some values as something
// else (a rectangle, a value from a data stream); we give those as written, and they are left
// out, as are paths Qt lists but cannot be asked for.
#include "fuzzsupport.h"
#include "platform/ini/inidocument.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QVariant>
#include <cstdint>
#include <optional>

namespace {

QTemporaryDir* folder = nullptr;
quint64 inputs = 0;

struct QtReading
{
    // False when Qt reads the value as something that is no text.
    bool text = false;
    std::optional<QString> value;
};

// A value that is a text to Qt, as our document gives it: a list as its items joined by commas,
// a byte array as its UTF-8.
QtReading readingOf(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::UnknownType:
        return {true, std::nullopt};
    case QMetaType::QString:
        return {true, value.toString()};
    case QMetaType::QByteArray:
        return {true, QString::fromUtf8(value.toByteArray())};
    case QMetaType::QStringList:
        return {true, value.toStringList().join(QLatin1Char(','))};
    case QMetaType::QVariantList: {
        QStringList items;
        for (const QVariant& item : value.toList()) {
            const QtReading reading = readingOf(item);
            if (!reading.text || item.userType() == QMetaType::QVariantList
                || item.userType() == QMetaType::QStringList)
                return {};
            items.append(reading.value.value_or(QString()));
        }
        return {true, items.join(QLatin1Char(','))};
    }
    default:
        return {};
    }
}

// Qt asks for a path with no empty part in it.
bool canBeAskedFor(const QString& path)
{
    return !path.isEmpty() && !path.startsWith(QLatin1Char('/')) && !path.endsWith(QLatin1Char('/'))
        && !path.contains(QLatin1String("//"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    folder = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // Qt reads "@Variant(" values from a data stream whose sizes the bytes give, and a crafted one
    // has it allocate gigabytes: a limit of Qt's own reading, which the program never uses, so
    // there is nothing of ours to compare there.
    if (bytes.toByteArray().contains("@Variant("))
        return 0;
    // A name of its own each time: Qt keeps what it read of a file by its name.
    const QString name = folder->filePath(QStringLiteral("%1.ini").arg(inputs++));
    {
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly)
            || file.write(bytes.data(), bytes.size()) != bytes.size())
            fuzz::fail("cannot write the file", name);
    }
    const auto ours = platform::IniDocument::parse(bytes).entries();
    {
        const QSettings qt(name, QSettings::IniFormat);
        const QStringList paths = qt.allKeys();
        const QStringList ourPaths = ours.keys();
        fuzz::check(QSet<QString>(paths.begin(), paths.end())
                        == QSet<QString>(ourPaths.begin(), ourPaths.end()),
                    "other key paths than Qt's",
                    paths.join(QLatin1Char('|')) + QStringLiteral(" != ")
                        + ourPaths.join(QLatin1Char('|')));
        for (const QString& path : paths) {
            if (!canBeAskedFor(path))
                continue;
            const std::optional<QString> our = ours.value(path);
            // Qt reads these from a data stream of its own.
            if (our
                && (our->contains(QLatin1String("@Variant("))
                    || our->contains(QLatin1String("@DateTime("))))
                continue;
            const QtReading reading = readingOf(qt.value(path));
            if (!reading.text)
                continue;
            fuzz::check(reading.value == our, "a text that Qt reads otherwise",
                        path + QStringLiteral(": Qt \"") + reading.value.value_or("(none)")
                            + QStringLiteral("\", ours \"") + our.value_or("(none)")
                            + QLatin1Char('"'));
        }
    }
    QFile::remove(name);
    return 0;
}
