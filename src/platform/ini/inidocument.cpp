// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ini/inidocument.h"

#include <QStringDecoder>
#include <array>

namespace platform {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isHexDigit(char16_t c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// What a character below 128, or a byte, is to the INI text; the tables make the loops over
// bytes and characters one test each.
enum Kind : quint8 {
    // Ends or changes a logical line.
    LineSpecial = 1,
    // Takes more than copying when a value is read.
    ValueSpecial = 2,
    // Takes more than copying when a key is read.
    KeySpecial = 4,
    // Written as itself in a key.
    KeyPlain = 8,
    // Escaped when a value is written.
    ValueEscaped = 16,
    // Has a value written in quotes.
    ValueQuoted = 32,
    // Not ASCII: a byte of a longer UTF-8 character.
    NotAscii = 64,
};

constexpr std::array<quint8, 256> kinds = [] {
    std::array<quint8, 256> table {};
    for (const char c : {'\n', '\r', '"', ';', '=', '\\'})
        table[uchar(c)] |= LineSpecial;
    for (const char c : {'\\', '"', ','})
        table[uchar(c)] |= ValueSpecial;
    for (const char c : {'%', '\\'})
        table[uchar(c)] |= KeySpecial;
    for (int c = 0; c < 128; ++c) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'
            || c == '-' || c == '.')
            table[c] |= KeyPlain;
        if (c <= 0x1f || c == '"' || c == '\\')
            table[c] |= ValueEscaped;
    }
    for (const char c : {';', ',', '='})
        table[uchar(c)] |= ValueQuoted;
    for (int c = 128; c < 256; ++c)
        table[c] |= NotAscii;
    return table;
}();

quint8 kindOf(char c)
{
    return kinds[uchar(c)];
}

quint8 kindOf(char16_t c)
{
    return c < 128 ? kinds[c] : 0;
}

// No byte of `bytes` is of the kinds in `mask`.
bool noneOf(QByteArrayView bytes, quint8 mask)
{
    for (const char c : bytes) {
        if (kindOf(c) & mask)
            return false;
    }
    return true;
}

struct LogicalLine
{
    QByteArrayView text;
    // Where the first unquoted "=" is in `text`, -1 without one.
    qsizetype equals = -1;
    // What would read otherwise once a line end and more lines follow it: the data ended inside
    // quotes or right after a backslash, or the line ends in an escaped CR, which the LF after
    // it would join to the next line.
    bool openQuote = false;
    bool danglingEscape = false;
    bool endsInEscapedCr = false;
};

// The next logical line from `pos` on, as Qt's INI reader splits a file: a line goes on past a
// line end inside quotes or after a backslash, a ";" at its start makes it a comment that is
// skipped, and an unquoted ";" later ends it. False at the end of the data.
bool nextLine(QByteArrayView data, qsizetype& pos, LogicalLine& line)
{
    const qsizetype size = data.size();
    const char* const bytes = data.data();
    qsizetype start = pos;
    while (start < size && isSpace(bytes[start]))
        ++start;
    qsizetype equals = -1;
    bool quoted = false;
    bool danglingEscape = false;
    // Just after the last "\" CR that took no LF with it.
    qsizetype afterEscapedCr = -1;
    qsizetype i = start;
    while (i < size) {
        while (i < size && !(kindOf(bytes[i]) & LineSpecial))
            ++i;
        if (i == size)
            break;
        const char c = bytes[i++];
        if (c == '=') {
            if (!quoted && equals < 0)
                equals = i - 1;
        } else if (c == '\n' || c == '\r') {
            if (i == start + 1) {
                ++start;
            } else if (!quoted) {
                --i;
                break;
            }
        } else if (c == '\\') {
            danglingEscape = i == size;
            if (i < size) {
                const char escaped = bytes[i++];
                if (i < size
                    && ((escaped == '\n' && bytes[i] == '\r')
                        || (escaped == '\r' && bytes[i] == '\n')))
                    ++i;
                else if (escaped == '\r')
                    afterEscapedCr = i;
            }
        } else if (c == '"') {
            quoted = !quoted;
        } else if (i == start + 1) {
            // A comment: the rest of the physical line.
            while (i < size && bytes[i] != '\n' && bytes[i] != '\r')
                ++i;
            while (i < size && isSpace(bytes[i]))
                ++i;
            start = i;
        } else if (!quoted) {
            --i;
            break;
        }
    }
    pos = i;
    line.text = data.sliced(start, i - start);
    line.equals = equals < 0 ? -1 : equals - start;
    line.openQuote = quoted && i == size;
    line.danglingEscape = danglingEscape;
    line.endsInEscapedCr = afterEscapedCr == i;
    return !line.text.isEmpty();
}

// Appends `key` to `result` with "%20" and "%U0020" for characters, "/" for "\".
void appendUnescapedKey(QByteArrayView key, QString& result)
{
    if (noneOf(key, KeySpecial | NotAscii)) {
        result += QLatin1StringView(key.data(), key.size());
        return;
    }
    const QString decoded = QString::fromUtf8(key);
    if (!decoded.contains(QLatin1Char('%')) && !decoded.contains(QLatin1Char('\\'))) {
        result += decoded;
        return;
    }
    // Never longer than the decoded text.
    const qsizetype start = result.size();
    result.resize(start + decoded.size());
    QChar* out = result.data() + start;
    for (qsizetype i = 0; i < decoded.size();) {
        const QChar c = decoded.at(i);
        if (c == QLatin1Char('\\')) {
            *out++ = QLatin1Char('/');
            ++i;
            continue;
        }
        if (c != QLatin1Char('%') || i == decoded.size() - 1) {
            *out++ = c;
            ++i;
            continue;
        }
        qsizetype first = i + 1;
        int digits = 2;
        if (decoded.at(first) == QLatin1Char('U')) {
            ++first;
            digits = 4;
        }
        bool ok = first + digits <= decoded.size();
        const ushort code = ok ? QStringView(decoded).sliced(first, digits).toUShort(&ok, 16) : 0;
        if (!ok) {
            *out++ = c;
            ++i;
            continue;
        }
        *out++ = QChar(code);
        i = first + digits;
    }
    result.truncate(out - result.constData());
}

// A stored text as Qt gives it for a plain string: "@@" stands for a leading "@", a byte array
// for its bytes, "@String(...)" for its text; "@Invalid()" stands for no value. Values of other
// types ("@Rect(...)", "@Variant(...)") are no text to Qt; they are given as written.
std::optional<QString> storedText(const QString& text)
{
    if (text.endsWith(QLatin1Char(')'))) {
        if (text.startsWith(QLatin1String("@ByteArray(")))
            return QString::fromUtf8(text.mid(11, text.size() - 12).toLatin1());
        if (text.startsWith(QLatin1String("@String(")))
            return text.mid(8, text.size() - 9);
        if (text == QLatin1String("@Invalid()"))
            return std::nullopt;
    }
    if (text.startsWith(QLatin1String("@@")))
        return text.mid(1);
    return text;
}

// A value's text as written, with its quotes and escapes undone. One with unquoted commas is a
// list to Qt, whose items are joined again by commas here. As in Qt, one decoder reads the UTF-8
// of the whole value: a character cut by an escape, a quote or a comma is joined again, a byte
// order mark where it begins is dropped, and an unfinished character at its end is lost.
std::optional<QString> valueText(QByteArrayView raw)
{
    // Most values are plain words. The blanks are those that the end of the decoding may leave
    // at the end, when it drops an unfinished character.
    const auto isBlank = [](char c) {
        return c == ' ' || c == '\t';
    };
    if (noneOf(raw, ValueSpecial)
        && (raw.isEmpty() || (!isBlank(raw.front()) && !isBlank(raw.back())))) {
        QString text;
        if (noneOf(raw, NotAscii)) {
            text = QString::fromLatin1(raw);
        } else {
            text = QStringDecoder(QStringDecoder::Utf8)(raw);
            while (text.endsWith(QLatin1Char(' ')) || text.endsWith(QLatin1Char('\t')))
                text.chop(1);
        }
        return text.startsWith(QLatin1Char('@')) ? storedText(text) : text;
    }
    QStringList items;
    QString current;
    QStringDecoder fromUtf8(QStringDecoder::Utf8);
    bool isList = false;
    bool inQuotes = false;
    bool currentQuoted = false;
    bool endedByBackslash = false;
    qsizetype i = 0;
    qsizetype chopLimit = 0;
    const auto skipSpaces = [&] {
        while (i < raw.size() && (raw[i] == ' ' || raw[i] == '\t'))
            ++i;
    };
    const auto chopTrailingSpaces = [&] {
        while (current.size() > chopLimit
               && (current.back() == QLatin1Char(' ') || current.back() == QLatin1Char('\t')))
            current.chop(1);
    };
    const auto numericEscape = [&](int base, int maxValue) {
        char16_t value = 0;
        while (i < raw.size()) {
            const char c = raw[i];
            int digit = -1;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (base == 16 && c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (base == 16 && c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            if (digit < 0 || digit > maxValue)
                break;
            value = char16_t(value * base + digit);
            ++i;
        }
        current += QChar(value);
    };
    skipSpaces();
    while (i < raw.size()) {
        const char c = raw[i];
        if (c == '\\') {
            ++i;
            // A backslash that ends the data keeps the blanks before it.
            if (i >= raw.size()) {
                endedByBackslash = true;
                break;
            }
            const char e = raw[i++];
            static const char plain[] = "abfnrtv\"?'\\";
            static const char meant[] = "\a\b\f\n\r\t\v\"?'\\";
            if (const char* found = std::char_traits<char>::find(plain, sizeof plain - 1, e)) {
                current += QLatin1Char(meant[found - plain]);
            } else if (e == 'x') {
                if (i < raw.size() && isHexDigit(char16_t(raw[i])))
                    numericEscape(16, 15);
            } else if (e >= '0' && e <= '7') {
                --i;
                numericEscape(8, 7);
            } else if (e == '\n' || e == '\r') {
                if (i < raw.size() && (raw[i] == '\n' || raw[i] == '\r') && raw[i] != e)
                    ++i;
            }
            chopLimit = current.size();
        } else if (c == '"') {
            ++i;
            currentQuoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipSpaces();
        } else if (c == ',' && !inQuotes) {
            if (!currentQuoted)
                chopTrailingSpaces();
            isList = true;
            items.append(current);
            current.clear();
            chopLimit = 0;
            currentQuoted = false;
            ++i;
            skipSpaces();
        } else {
            qsizetype j = i + 1;
            while (j < raw.size() && raw[j] != '\\' && raw[j] != '"' && raw[j] != ',')
                ++j;
            current += fromUtf8(raw.sliced(i, j - i));
            i = j;
        }
    }
    if (!currentQuoted && !endedByBackslash)
        chopTrailingSpaces();
    if (!isList)
        return storedText(current);
    items.append(current);
    QString joined;
    for (qsizetype n = 0; n < items.size(); ++n) {
        if (n > 0)
            joined += QLatin1Char(',');
        joined += storedText(items.at(n)).value_or(QString());
    }
    return joined;
}

// "\x" and the code in as few digits as it takes.
void appendHexEscape(QByteArray& bytes, char16_t code)
{
    static constexpr char lowerHex[] = "0123456789abcdef";
    bytes += "\\x";
    const int digits = code > 0xfff ? 4 : code > 0xff ? 3 : code > 0xf ? 2 : 1;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        bytes += lowerHex[(code >> shift) & 0xf];
}

QByteArray escapedKey(const QString& key)
{
    static constexpr char upperHex[] = "0123456789ABCDEF";
    // At most "%UXXXX" for a character.
    QByteArray result(key.size() * 6, Qt::Uninitialized);
    char* out = result.data();
    for (const QChar c : key) {
        const char16_t u = c.unicode();
        if (kindOf(u) & KeyPlain) {
            *out++ = char(u);
        } else if (u == '/') {
            *out++ = '\\';
        } else if (u <= 0xff) {
            *out++ = '%';
            *out++ = upperHex[u >> 4];
            *out++ = upperHex[u & 0xf];
        } else {
            *out++ = '%';
            *out++ = 'U';
            for (int shift = 12; shift >= 0; shift -= 4)
                *out++ = upperHex[(u >> shift) & 0xf];
        }
    }
    result.truncate(out - result.constData());
    return result;
}

QByteArray escapedValue(const QString& stored)
{
    // A leading "@" would read as a type tag.
    const QString text = stored.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + stored : stored;
    QByteArray result;
    result.reserve(text.size() + 2);
    bool needsQuotes = false;
    bool escapeNextIfHex = false;
    qsizetype plainFrom = 0;
    const auto flushPlain = [&](qsizetype to) {
        if (to > plainFrom)
            result += QStringView(text).sliced(plainFrom, to - plainFrom).toUtf8();
    };
    // A byte order mark would be dropped where the value's UTF-8 begins, and half a surrogate
    // pair has no UTF-8 at all: both are written as numbers.
    const auto unspellable = [&text](qsizetype i) {
        const QChar c = text.at(i);
        if (c.unicode() == 0xfeff)
            return true;
        if (c.isHighSurrogate())
            return i + 1 == text.size() || !text.at(i + 1).isLowSurrogate();
        if (c.isLowSurrogate())
            return i == 0 || !text.at(i - 1).isHighSurrogate();
        return false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        const quint8 kind = kindOf(c);
        if (kind & ValueQuoted)
            needsQuotes = true;
        const bool special = (kind & ValueEscaped) || (escapeNextIfHex && isHexDigit(c))
            || (c >= 0xd800 && unspellable(i));
        if (!special) {
            escapeNextIfHex = false;
            continue;
        }
        flushPlain(i);
        plainFrom = i + 1;
        // After a "\x" escape a hex digit would be read as part of it.
        if (escapeNextIfHex && isHexDigit(c)) {
            appendHexEscape(result, c);
            continue;
        }
        escapeNextIfHex = false;
        static const char controls[] = "\a\b\f\n\r\t\v";
        static const char names[] = "abfnrtv";
        if (c == '"' || c == '\\') {
            result += '\\';
            result += char(c);
        } else if (const char* found = c == 0 || c > 0x1f
                       ? nullptr
                       : std::char_traits<char>::find(controls, 7, char(c))) {
            result += '\\';
            result += names[found - controls];
        } else {
            appendHexEscape(result, c);
            escapeNextIfHex = true;
        }
    }
    flushPlain(text.size());
    if (needsQuotes || result.startsWith(' ') || result.endsWith(' ')) {
        result.prepend('"');
        result += '"';
    }
    return result;
}

bool isGeneral(QByteArrayView name)
{
    return QLatin1StringView(name.data(), name.size())
               .compare(QLatin1String("general"), Qt::CaseInsensitive)
        == 0;
}

} // namespace

IniDocument IniDocument::parse(QByteArrayView bytes)
{
    IniDocument document;
    // The entries stay where they are in a copy of the bytes; only a line that needs mending
    // gets a copy of its own after them.
    document.m_text = bytes.toByteArray();
    // Qt looks for a section past a byte order mark at the start, but reads the entries before
    // the first section from the very start: there the mark begins the first line's key, and
    // the blanks after it stay in the key when the decoding of the key drops the mark.
    const bool byteOrderMark = bytes.startsWith("\xef\xbb\xbf");
    qsizetype current = document.sectionFor(QString());
    qsizetype pos = 0;
    LogicalLine line;
    while (nextLine(bytes, pos, line)) {
        QByteArrayView header = line.text;
        if (byteOrderMark && line.text.data() == bytes.data()) {
            header = header.sliced(3);
            while (!header.isEmpty() && isSpace(header.front()))
                header = header.sliced(1);
        }
        if (header.startsWith('[')) {
            qsizetype end = header.indexOf(']');
            if (end < 0)
                end = header.size();
            const QByteArrayView name = header.sliced(1, end - 1).trimmed();
            // [General] holds the keys without a section; [%General] is a section of that name.
            QString path;
            if (name.startsWith('%') && isGeneral(name.sliced(1)))
                path = QString::fromLatin1(name.sliced(1)) + QLatin1Char('/');
            else if (!isGeneral(name)) {
                appendUnescapedKey(name, path);
                path += QLatin1Char('/');
            }
            current = document.sectionFor(path);
            continue;
        }
        if (line.equals < 0)
            continue;
        QString path = document.m_sections.at(current);
        appendUnescapedKey(line.text.first(line.equals).trimmed(), path);
        qsizetype lineAt = line.text.data() - bytes.data();
        // Written back with an LF and more lines after it, the line must end where it ended: an
        // open quote is closed, a last backslash that kept the blanks before it becomes one
        // that escapes a blank, and an escaped CR, which that LF would join to the next line,
        // becomes an escaped LF. Each reads as before.
        if (line.danglingEscape || line.endsInEscapedCr || line.openQuote) {
            QByteArray mended = line.text.toByteArray();
            if (line.danglingEscape)
                mended += ' ';
            if (line.endsInEscapedCr)
                mended.back() = '\n';
            if (line.openQuote)
                mended += '"';
            lineAt = document.m_text.size();
            document.m_text += mended;
            document.put(current, path, {lineAt, mended.size(), line.equals + 1});
            continue;
        }
        document.put(current, path, {lineAt, line.text.size(), line.equals + 1});
    }
    return document;
}

qsizetype IniDocument::sectionFor(const QString& path)
{
    const auto found = m_sectionIndex.constFind(path);
    if (found != m_sectionIndex.constEnd())
        return *found;
    m_sectionIndex.insert(path, m_sections.size());
    m_sections.append(path);
    return m_sections.size() - 1;
}

void IniDocument::put(qsizetype section, const QString& path, Line line)
{
    const auto first = m_firstEntry.find(path);
    if (first != m_firstEntry.end()) {
        // As in Qt, a key given twice in a section has its last value.
        for (qsizetype at = *first; at >= 0; at = m_entries.at(at).next) {
            Entry& entry = m_entries[at];
            if (entry.section == section && !entry.removed) {
                entry.line = line;
                return;
            }
        }
    }
    Entry entry {path, section, line};
    if (first != m_firstEntry.end()) {
        entry.next = *first;
        *first = m_entries.size();
    } else {
        m_firstEntry.insert(path, m_entries.size());
    }
    m_entries.append(std::move(entry));
}

qsizetype IniDocument::entryFor(const QString& path) const
{
    // Of the sections with an entry for `path`, each section's own path begins it; the one
    // that sorts last, and so counts, is the longest.
    qsizetype best = -1;
    for (qsizetype at = m_firstEntry.value(path, -1); at >= 0; at = m_entries.at(at).next) {
        const Entry& entry = m_entries.at(at);
        if (!entry.removed
            && (best < 0
                || m_sections.at(entry.section).size()
                    > m_sections.at(m_entries.at(best).section).size()))
            best = at;
    }
    return best;
}

std::optional<QString> IniDocument::textOf(const Entry& entry) const
{
    return valueText(QByteArrayView(m_text).sliced(entry.line.at + entry.line.valueAt,
                                                   entry.line.size - entry.line.valueAt));
}

std::optional<QString> IniDocument::value(const QString& section, const QString& key) const
{
    const qsizetype at = entryFor(section + QLatin1Char('/') + key);
    if (at < 0)
        return std::nullopt;
    return textOf(m_entries.at(at));
}

void IniDocument::setValue(const QString& section, const QString& key, const QString& text)
{
    const qsizetype own = sectionFor(section + QLatin1Char('/'));
    const QString path = section + QLatin1Char('/') + key;
    // Any other entry for the path would either hide ours or be hidden by it.
    for (qsizetype at = m_firstEntry.value(path, -1); at >= 0; at = m_entries.at(at).next) {
        if (m_entries.at(at).section != own)
            m_entries[at].removed = true;
    }
    const QByteArray name = escapedKey(key);
    const qsizetype lineAt = m_text.size();
    m_text += name;
    m_text += '=';
    m_text += escapedValue(text);
    put(own, path, {lineAt, m_text.size() - lineAt, name.size() + 1});
}

QHash<QString, std::optional<QString>> IniDocument::entries() const
{
    QHash<QString, std::optional<QString>> result;
    result.reserve(m_firstEntry.size());
    for (auto it = m_firstEntry.cbegin(); it != m_firstEntry.cend(); ++it) {
        const qsizetype at = entryFor(it.key());
        if (at >= 0)
            result.insert(it.key(), textOf(m_entries.at(at)));
    }
    return result;
}

QByteArray IniDocument::toBytes() const
{
    // The entries by section, each section's in the order they were read or set.
    QList<qsizetype> firstOf(m_sections.size() + 1, 0);
    qsizetype length = 0;
    for (const Entry& entry : m_entries) {
        if (!entry.removed) {
            ++firstOf[entry.section + 1];
            length += entry.line.size + 1;
        }
    }
    for (qsizetype s = 0; s < m_sections.size(); ++s)
        firstOf[s + 1] += firstOf[s];
    QList<qsizetype> order(firstOf.back());
    QList<qsizetype> next = firstOf;
    for (qsizetype at = 0; at < m_entries.size(); ++at) {
        if (!m_entries.at(at).removed)
            order[next[m_entries.at(at).section]++] = at;
    }

    QByteArray bytes;
    bytes.reserve(length + 32 * m_sections.size());
    for (qsizetype s = 0; s < m_sections.size(); ++s) {
        if (firstOf[s] == firstOf[s + 1])
            continue;
        if (!bytes.isEmpty())
            bytes += '\n';
        const QString& path = m_sections.at(s);
        QByteArray header = path.isEmpty() ? QByteArray("General") : escapedKey(path.chopped(1));
        if (!path.isEmpty() && isGeneral(header))
            header.prepend('%');
        bytes += '[';
        bytes += header;
        bytes += "]\n";
        for (qsizetype n = firstOf[s]; n < firstOf[s + 1]; ++n) {
            const Line& line = m_entries.at(order[n]).line;
            bytes += QByteArrayView(m_text).sliced(line.at, line.size);
            bytes += '\n';
        }
    }
    return bytes;
}

} // namespace platform
