// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help/helppages.h"

#include <QRegularExpression>

namespace {

const QRegularExpression::PatternOption Caseless = QRegularExpression::CaseInsensitiveOption;

} // namespace

QList<HelpPage> helpPages(const QByteArray& html)
{
    static const QRegularExpression bodyOpen(QStringLiteral("<body\\b[^>]*>"), Caseless);
    static const QRegularExpression bodyClose(QStringLiteral("</body\\s*>"), Caseless);
    static const QRegularExpression heading(
        QStringLiteral("<h[1-6]\\b[^>]*>\\s*<a\\b[^>]*\\bname\\s*=\\s*[\"']?([^\"'\\s>]+)"),
        Caseless);
    static const QRegularExpression anchor(
        QStringLiteral(
            "<(?:a\\b[^>]*\\bname|[a-z][a-z0-9]*\\b[^>]*\\bid)\\s*=\\s*[\"']?([^\"'\\s>]+)"),
        Caseless);
    static const QRegularExpression closingRule(QStringLiteral("\\s*<hr\\b[^>]*>\\s*$"), Caseless);

    // Latin-1 gives every byte a character of its own, so that offsets in the text are offsets in
    // the bytes, whatever the document's encoding.
    const QString text = QString::fromLatin1(html);
    const QRegularExpressionMatch open = bodyOpen.match(text);
    const qsizetype bodyStart = open.hasMatch() ? open.capturedEnd() : 0;
    qsizetype bodyEnd = text.size();
    if (open.hasMatch()) {
        const qsizetype close = text.lastIndexOf(bodyClose);
        if (close >= bodyStart)
            bodyEnd = close;
    }
    const QByteArray head = html.left(bodyStart);
    const QByteArray tail = html.mid(bodyEnd);

    QList<qsizetype> starts {bodyStart};
    QStringList names;
    for (auto it = heading.globalMatch(text, bodyStart); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.capturedStart() >= bodyEnd)
            break;
        if (names.contains(match.captured(1)))
            continue;
        // The first page begins with the body, whatever stands before its heading.
        if (!names.isEmpty())
            starts += match.capturedStart();
        names += match.captured(1);
    }
    if (names.isEmpty())
        names += QString();
    starts += bodyEnd;

    QList<HelpPage> pages;
    for (qsizetype i = 0; i < names.size(); ++i) {
        QString body = text.mid(starts[i], starts[i + 1] - starts[i]);
        body.remove(closingRule);
        HelpPage page;
        page.name = names[i];
        page.html = head + body.toLatin1() + tail;
        page.anchors += page.name;
        for (auto it = anchor.globalMatch(body); it.hasNext();) {
            const QString name = it.next().captured(1);
            if (!page.anchors.contains(name))
                page.anchors += name;
        }
        pages += page;
    }
    return pages;
}
