// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help/helppages.h"

#include <QByteArrayView>
#include <algorithm>

namespace {

// The document is read by its tags alone, byte by byte, so that its text and its encoding do not
// matter; without regular expressions, whose compiling alone would cost an opening of the help
// more than the whole scan.

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool isNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-'
        || c == '_' || c == ':';
}

bool sameName(QByteArrayView a, QByteArrayView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// One tag: "<name attributes>" from `start` up to its ">" (`end` just past it).
struct Tag
{
    qsizetype start = -1;
    qsizetype end = -1;
    QByteArrayView name; // empty for a closing tag, a comment or a declaration
    QByteArrayView attributes;

    // The value of the attribute `wanted`, quoted or not; empty when it has none.
    QByteArrayView attribute(QByteArrayView wanted) const
    {
        const QByteArrayView a = attributes;
        qsizetype at = 0;
        while (at < a.size()) {
            while (at < a.size() && (isSpace(a[at]) || a[at] == '/'))
                ++at;
            const qsizetype nameStart = at;
            while (at < a.size() && !isSpace(a[at]) && a[at] != '=' && a[at] != '/')
                ++at;
            const QByteArrayView name = a.sliced(nameStart, at - nameStart);
            while (at < a.size() && isSpace(a[at]))
                ++at;
            QByteArrayView value;
            if (at < a.size() && a[at] == '=') {
                ++at;
                while (at < a.size() && isSpace(a[at]))
                    ++at;
                if (at < a.size() && (a[at] == '"' || a[at] == '\'')) {
                    const char quote = a[at++];
                    const qsizetype valueStart = at;
                    while (at < a.size() && a[at] != quote)
                        ++at;
                    value = a.sliced(valueStart, at - valueStart);
                    ++at;
                } else {
                    const qsizetype valueStart = at;
                    while (at < a.size() && !isSpace(a[at]))
                        ++at;
                    value = a.sliced(valueStart, at - valueStart);
                }
            }
            if (!name.isEmpty() && sameName(name, wanted))
                return value;
            if (name.isEmpty() && at == nameStart)
                ++at;
        }
        return {};
    }
};

// The first tag at or after `from` and before `end`; one with start -1 when there is none.
Tag nextTag(QByteArrayView html, qsizetype from, qsizetype end)
{
    Tag tag;
    const qsizetype open = html.sliced(0, end).indexOf('<', from);
    if (open < 0)
        return tag;
    const qsizetype close = html.sliced(0, end).indexOf('>', open + 1);
    if (close < 0)
        return tag;
    tag.start = open;
    tag.end = close + 1;
    qsizetype at = open + 1;
    while (at < close && isNameCharacter(html[at]))
        ++at;
    tag.name = html.sliced(open + 1, at - open - 1);
    tag.attributes = html.sliced(at, close - at);
    return tag;
}

bool isHeading(QByteArrayView name)
{
    return name.size() == 2 && (name[0] == 'h' || name[0] == 'H') && name[1] >= '1'
        && name[1] <= '6';
}

// Where the body ends once a closing rule and the white space around it are left out.
qsizetype withoutClosingRule(QByteArrayView html, qsizetype start, qsizetype end)
{
    qsizetype last = end;
    while (last > start && isSpace(html[last - 1]))
        --last;
    if (last == start || html[last - 1] != '>')
        return end;
    const qsizetype open = html.sliced(0, last).lastIndexOf('<');
    if (open < start)
        return end;
    const Tag rule = nextTag(html, open, last);
    if (rule.start != open || rule.end != last || !sameName(rule.name, "hr"))
        return end;
    qsizetype cut = open;
    while (cut > start && isSpace(html[cut - 1]))
        --cut;
    return cut;
}

} // namespace

QList<HelpPage> helpPages(const QByteArray& document)
{
    const QByteArrayView html(document);
    qsizetype bodyStart = 0;
    qsizetype bodyEnd = html.size();
    for (Tag tag = nextTag(html, 0, html.size()); tag.start >= 0;
         tag = nextTag(html, tag.end, html.size())) {
        if (sameName(tag.name, "body")) {
            bodyStart = tag.end;
            break;
        }
    }
    if (bodyStart > 0) {
        for (qsizetype at = html.lastIndexOf("</"); at >= bodyStart;
             at = at > 0 ? html.sliced(0, at).lastIndexOf("</") : -1) {
            qsizetype nameEnd = at + 2;
            while (nameEnd < html.size() && isNameCharacter(html[nameEnd]))
                ++nameEnd;
            if (sameName(html.sliced(at + 2, nameEnd - at - 2), "body")) {
                bodyEnd = at;
                break;
            }
        }
    }

    // Each page's start and name; the first page begins with the body, whatever stands before
    // its heading. Every anchor goes to the page it stands on.
    QList<qsizetype> starts {bodyStart};
    QList<HelpPage> pages(1);
    bool named = false; // the first page by a heading of its own
    for (Tag tag = nextTag(html, bodyStart, bodyEnd); tag.start >= 0;
         tag = nextTag(html, tag.end, bodyEnd)) {
        if (isHeading(tag.name)) {
            qsizetype at = tag.end;
            while (at < bodyEnd && isSpace(html[at]))
                ++at;
            const Tag link = nextTag(html, at, bodyEnd);
            const QString name = QString::fromLatin1(link.attribute("name"));
            if (link.start == at && sameName(link.name, "a") && !name.isEmpty()) {
                const bool known = std::any_of(pages.cbegin(), pages.cend(),
                                               [&](const HelpPage& p) { return p.name == name; });
                if (!known) {
                    if (named) {
                        starts += tag.start;
                        pages.append(HelpPage());
                    }
                    named = true;
                    pages.last().name = name;
                    pages.last().anchors.prepend(name);
                }
            }
        }
        for (const QByteArrayView attribute : {QByteArrayView("id"), QByteArrayView("name")}) {
            if (attribute == "name" && !sameName(tag.name, "a"))
                continue;
            const QString anchor = QString::fromLatin1(tag.attribute(attribute));
            if (!anchor.isEmpty() && !pages.last().anchors.contains(anchor))
                pages.last().anchors += anchor;
        }
    }
    starts += bodyEnd;

    const QByteArrayView head = html.sliced(0, bodyStart);
    const QByteArrayView tail = html.sliced(bodyEnd);
    for (qsizetype i = 0; i < pages.size(); ++i) {
        HelpPage& page = pages[i];
        if (page.anchors.isEmpty() || page.anchors.first() != page.name)
            page.anchors.prepend(page.name);
        const qsizetype end = withoutClosingRule(html, starts[i], starts[i + 1]);
        page.html = head.toByteArray() + html.sliced(starts[i], end - starts[i]).toByteArray()
            + tail.toByteArray();
    }
    return pages;
}
