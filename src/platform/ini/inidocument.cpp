// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ini/inidocument.h"

#include <QHash>
#include <QPair>
#include <QStringList>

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

struct LogicalLine
{
    QByteArrayView text;
    // Where the first unquoted "=" is in `text`, -1 without one.
    qsizetype equals = -1;
    // The data ended inside quotes, or right after a backslash: written back with more lines
    // after it, the line would take them in.
    bool openQuote = false;
    bool danglingEscape = false;
};

// The next logical line from `pos` on, as Qt's INI reader splits a file: a line goes on past a
// line end inside quotes or after a backslash, a ";" at its start makes it a comment that is
// skipped, and an unquoted ";" later ends it. False at the end of the data.
bool nextLine(QByteArrayView data, qsizetype& pos, LogicalLine& line)
{
    const qsizetype size = data.size();
    qsizetype start = pos;
    while (start < size && isSpace(data[start]))
        ++start;
    qsizetype equals = -1;
    bool quoted = false;
    bool danglingEscape = false;
    qsizetype i = start;
    while (i < size) {
        const char c = data[i++];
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
                const char escaped = data[i++];
                if (i < size
                    && ((escaped == '\n' && data[i] == '\r')
                        || (escaped == '\r' && data[i] == '\n')))
                    ++i;
            }
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ';') {
            if (i == start + 1) {
                while (i < size && data[i] != '\n' && data[i] != '\r')
                    ++i;
                while (i < size && isSpace(data[i]))
                    ++i;
                start = i;
            } else if (!quoted) {
                --i;
                break;
            }
        }
    }
    pos = i;
    line.text = data.sliced(start, i - start);
    line.equals = equals < 0 ? -1 : equals - start;
    line.openQuote = quoted && i == size;
    line.danglingEscape = danglingEscape;
    return !line.text.isEmpty();
}

// "%20" and "%U0020" for characters, "\" for "/".
QString unescapedKey(QByteArrayView key)
{
    const QString decoded = QString::fromUtf8(key);
    QString result;
    result.reserve(decoded.size());
    for (qsizetype i = 0; i < decoded.size();) {
        const QChar c = decoded.at(i);
        if (c == QLatin1Char('\\')) {
            result += QLatin1Char('/');
            ++i;
            continue;
        }
        if (c != QLatin1Char('%') || i == decoded.size() - 1) {
            result += c;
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
            result += c;
            ++i;
            continue;
        }
        result += QChar(code);
        i = first + digits;
    }
    return result;
}

QByteArray escapedKey(const QString& key)
{
    QByteArray result;
    for (const QChar c : key) {
        const char16_t u = c.unicode();
        if (u == '/') {
            result += '\\';
        } else if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')
                   || u == '_' || u == '-' || u == '.') {
            result += char(u);
        } else if (u <= 0xff) {
            result += '%' + QByteArray::number(u, 16).toUpper().rightJustified(2, '0');
        } else {
            result += "%U" + QByteArray::number(u, 16).toUpper().rightJustified(4, '0');
        }
    }
    return result;
}

// A value's text as written, with its quotes and escapes undone; several texts when it holds
// unquoted commas.
QStringList unescapedValue(QByteArrayView raw, bool& isList)
{
    QStringList items;
    QString current;
    isList = false;
    bool inQuotes = false;
    bool currentQuoted = false;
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
            if (i >= raw.size())
                break;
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
            current += QString::fromUtf8(raw.sliced(i, j - i));
            i = j;
        }
    }
    if (!currentQuoted)
        chopTrailingSpaces();
    items.append(current);
    return items;
}

// A stored text as Qt gives it for a plain string: "@@" stands for a leading "@", a byte array
// for its bytes; "@Invalid()" stands for no value.
std::optional<QString> storedText(const QString& text)
{
    if (text.startsWith(QLatin1String("@@")))
        return text.mid(1);
    if (text == QLatin1String("@Invalid()"))
        return std::nullopt;
    if (text.startsWith(QLatin1String("@ByteArray(")) && text.endsWith(QLatin1Char(')')))
        return QString::fromUtf8(text.mid(11, text.size() - 12).toLatin1());
    return text;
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
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == ';' || c == ',' || c == '=')
            needsQuotes = true;
        const bool special
            = c <= 0x1f || c == '"' || c == '\\' || (escapeNextIfHex && isHexDigit(c));
        if (!special) {
            escapeNextIfHex = false;
            continue;
        }
        flushPlain(i);
        plainFrom = i + 1;
        // After a "\x" escape a hex digit would be read as part of it.
        if (escapeNextIfHex && isHexDigit(c)) {
            result += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        escapeNextIfHex = false;
        static const char controls[] = "\a\b\f\n\r\t\v";
        static const char names[] = "abfnrtv";
        if (c == '"' || c == '\\') {
            result += '\\';
            result += char(c);
        } else if (const char* found
                   = c == 0 ? nullptr : std::char_traits<char>::find(controls, 7, char(c))) {
            result += '\\';
            result += names[found - controls];
        } else {
            result += "\\x" + QByteArray::number(c, 16);
            escapeNextIfHex = true;
        }
    }
    flushPlain(text.size());
    if (needsQuotes || result.startsWith(' ') || result.endsWith(' '))
        result = '"' + result + '"';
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
    if (bytes.startsWith("\xef\xbb\xbf"))
        bytes = bytes.sliced(3);
    Section* current = &document.sectionFor(QString(), true);
    qsizetype pos = 0;
    LogicalLine line;
    while (nextLine(bytes, pos, line)) {
        if (line.text.startsWith('[')) {
            qsizetype end = line.text.indexOf(']');
            if (end < 0)
                end = line.text.size();
            const QByteArrayView name = line.text.sliced(1, end - 1).trimmed();
            // [General] holds the keys without a section; [%General] is a section of that name.
            if (isGeneral(name))
                current = &document.sectionFor(QString(), true);
            else if (name.startsWith('%') && isGeneral(name.sliced(1)))
                current = &document.sectionFor(QString::fromLatin1(name.sliced(1)), false);
            else
                current = &document.sectionFor(unescapedKey(name), false);
            continue;
        }
        if (line.equals < 0)
            continue;
        const QString key = unescapedKey(line.text.first(line.equals).trimmed());
        // Closed as the end of the data closed it, so that it reads the same with lines after it.
        QByteArray text = line.text.toByteArray();
        if (line.danglingEscape)
            text.chop(1);
        if (line.openQuote)
            text += '"';
        // As in Qt, a key given twice has its last value.
        current->set(key, text, line.equals + 1);
    }
    return document;
}

void IniDocument::Section::set(const QString& key, const QByteArray& line, qsizetype valueAt)
{
    const auto found = index.constFind(key);
    if (found != index.constEnd()) {
        entries[*found].line = line;
        entries[*found].valueAt = valueAt;
        return;
    }
    index.insert(key, entries.size());
    entries.append({key, line, valueAt});
}

IniDocument::Section& IniDocument::sectionFor(const QString& name, bool general)
{
    const auto found = m_sectionIndex.constFind({general, name});
    if (found != m_sectionIndex.constEnd())
        return m_sections[*found];
    m_sectionIndex.insert({general, name}, m_sections.size());
    m_sections.append({name, general, {}, {}});
    return m_sections.back();
}

const IniDocument::Section* IniDocument::findSection(const QString& name, bool general) const
{
    const auto found = m_sectionIndex.constFind({general, name});
    return found == m_sectionIndex.constEnd() ? nullptr : &m_sections[*found];
}

std::optional<QString> IniDocument::value(const QString& section, const QString& key) const
{
    const Section* found = findSection(section, false);
    if (!found)
        return std::nullopt;
    const auto at = found->index.constFind(key);
    if (at == found->index.constEnd())
        return std::nullopt;
    const Entry& entry = found->entries[*at];
    bool isList = false;
    const QStringList items
        = unescapedValue(QByteArrayView(entry.line).sliced(entry.valueAt), isList);
    if (!isList)
        return storedText(items.front());
    QStringList texts;
    for (const QString& item : items)
        texts.append(storedText(item).value_or(QString()));
    return texts.join(QLatin1Char(','));
}

void IniDocument::setValue(const QString& section, const QString& key, const QString& text)
{
    const QByteArray name = escapedKey(key);
    sectionFor(section, false).set(key, name + '=' + escapedValue(text), name.size() + 1);
}

QByteArray IniDocument::toBytes() const
{
    QByteArray bytes;
    for (const Section& section : m_sections) {
        if (section.entries.isEmpty())
            continue;
        if (!bytes.isEmpty())
            bytes += '\n';
        QByteArray header = section.general ? QByteArray("General") : escapedKey(section.name);
        if (!section.general && isGeneral(header))
            header.prepend('%');
        bytes += '[' + header + "]\n";
        for (const Entry& entry : section.entries)
            bytes += entry.line + '\n';
    }
    return bytes;
}

} // namespace platform
