// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as an INI document, in memory and without files: what it reads, written and read
// again, reads the same, and a written document is written the same the next time. Once the
// program's ten entries are set, they read as set and every other entry reads as before.
#include "fuzzsupport.h"
#include "platform/ini/inidocument.h"

#include <QHash>
#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

using Entries = QHash<QString, std::optional<QString>>;

struct Ours
{
    const char* section;
    const char* key;
};
constexpr Ours ours[] = {
    {"AppState", "Top"},
    {"AppState", "Left"},
    {"AppState", "Tool Bar Visible"},
    {"AppState", "Status Bar Visible"},
    {"ToolBar", "Tool Bar Position"},
    {"Status Bar", "Date"},
    {"Status Bar", "Time"},
    {"Calculator", "Use Windows Calculator"},
    {"Calculator", "Calculator Style"},
    {"Calculator", "User Application Path"},
};

// The first entry whose text differs between the two, for the report.
QString firstDifference(const Entries& expected, const Entries& found)
{
    QStringList paths = expected.keys() + found.keys();
    std::sort(paths.begin(), paths.end());
    for (const QString& path : std::as_const(paths)) {
        const auto a = expected.constFind(path);
        const auto b = found.constFind(path);
        const QString meant = a == expected.constEnd() ? QStringLiteral("(absent)")
                                                       : a->value_or(QStringLiteral("(none)"));
        const QString read = b == found.constEnd() ? QStringLiteral("(absent)")
                                                   : b->value_or(QStringLiteral("(none)"));
        if (meant != read || (a == expected.constEnd()) != (b == found.constEnd()))
            return path + QStringLiteral(": \"") + meant + QStringLiteral("\" became \"") + read
                + QLatin1Char('"');
    }
    return QString();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    platform::IniDocument document = platform::IniDocument::parse(bytes);
    const Entries found = document.entries();

    const QByteArray written = document.toBytes();
    const platform::IniDocument again = platform::IniDocument::parse(written);
    const Entries reread = again.entries();
    if (reread != found)
        fuzz::fail("an entry reads otherwise once written", firstDifference(found, reread));
    if (again.toBytes() != written)
        fuzz::fail("a written document is written otherwise again",
                   QString::fromLatin1(written.toHex()));

    // The two texts of our own that are free: whatever the input begins with, as UTF-8, and
    // whatever it ends with, as UTF-16 with no care for surrogate pairs.
    const qsizetype cut = std::min<qsizetype>(bytes.size(), 24);
    const QByteArray tail = bytes.last(cut).toByteArray();
    const QString texts[] = {QString::fromUtf8(bytes.first(cut)),
                             QString(reinterpret_cast<const QChar*>(tail.constData()), cut / 2)};
    Entries expected = found;
    for (size_t i = 0; i < std::size(ours); ++i) {
        const QString section = QString::fromLatin1(ours[i].section);
        const QString key = QString::fromLatin1(ours[i].key);
        const QString text = i >= 8 ? texts[i - 8] : QString::number(i);
        document.setValue(section, key, text);
        expected.insert(section + QLatin1Char('/') + key, text);
    }
    const Entries saved = platform::IniDocument::parse(document.toBytes()).entries();
    if (saved != expected)
        fuzz::fail("after our entries were set, an entry reads otherwise",
                   firstDifference(expected, saved));
    return 0;
}
