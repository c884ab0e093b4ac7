// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility/boundedtext.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace accessibility {

namespace {

// The positions where a boundary finder starts or ends an item (a word, a sentence) or, for
// characters, every position it stops at. Each step moves forward, so the walk ends after at
// most as many steps as the text has characters.
QList<int> finderBoundaries(QTextBoundaryFinder::BoundaryType type, const QString& text,
                            bool everyStop)
{
    QList<int> cuts {0};
    QTextBoundaryFinder finder(type, text);
    finder.toStart();
    for (qsizetype steps = 0; steps <= text.size(); ++steps) {
        const qsizetype next = finder.toNextBoundary();
        if (next <= cuts.last() || next >= text.size())
            break;
        const auto reasons = finder.boundaryReasons();
        if (everyStop
            || (reasons & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem)))
            cuts << int(next);
    }
    cuts << int(text.size());
    return cuts;
}

} // namespace

QList<int> BoundedText::boundaries(const QString& text,
                                   QAccessible::TextBoundaryType boundaryType) const
{
    if (text.isEmpty())
        return {0};
    switch (boundaryType) {
    case QAccessible::CharBoundary:
        return finderBoundaries(QTextBoundaryFinder::Grapheme, text, true);
    case QAccessible::WordBoundary:
        return finderBoundaries(QTextBoundaryFinder::Word, text, false);
    case QAccessible::SentenceBoundary:
        return finderBoundaries(QTextBoundaryFinder::Sentence, text, false);
    case QAccessible::LineBoundary: {
        QList<int> cuts {0};
        for (const TextSpan& line : lines(text))
            if (line.end > cuts.last() && line.end < text.size())
                cuts << line.end;
        cuts << int(text.size());
        return cuts;
    }
    case QAccessible::ParagraphBoundary: {
        // A paragraph ends after its line feed.
        QList<int> cuts {0};
        for (qsizetype i = text.indexOf(QLatin1Char('\n')); i >= 0 && i + 1 < text.size();
             i = text.indexOf(QLatin1Char('\n'), i + 1))
            cuts << int(i + 1);
        cuts << int(text.size());
        return cuts;
    }
    case QAccessible::NoBoundary:
        break;
    }
    return {0, int(text.size())};
}

QList<TextSpan> BoundedText::lines(const QString& text) const
{
    return {{0, int(text.size())}};
}

QString BoundedText::answer(int offset, QAccessible::TextBoundaryType boundaryType, int step,
                            int* startOffset, int* endOffset) const
{
    const int length = characterCount();
    if (offset == -1)
        offset = length;
    else if (offset == -2)
        offset = cursorPosition();
    *startOffset = *endOffset = -1;
    if (offset < 0 || offset > length)
        return {};
    const QString whole = text(0, length);
    if (whole != m_cutText) {
        m_cutText = whole;
        m_cuts.clear();
    }
    if (boundaryType == QAccessible::LineBoundary || !m_cuts.contains(boundaryType))
        m_cuts.insert(boundaryType, boundaries(whole, boundaryType));
    const QList<int> cuts = m_cuts.value(boundaryType);
    const int spans = int(cuts.size()) - 1;
    // The span that holds the offset; at the end of the text there is no character, but the
    // last word, line or sentence still ends there.
    int at = int(std::upper_bound(cuts.cbegin(), cuts.cend(), offset) - cuts.cbegin()) - 1;
    if (offset == length && (boundaryType != QAccessible::CharBoundary || step < 0))
        at = boundaryType == QAccessible::CharBoundary ? spans : spans - 1;
    const int wanted = at + step;
    if (spans <= 0 || wanted < 0 || wanted >= spans) {
        *startOffset = *endOffset = offset;
        return {};
    }
    *startOffset = cuts.at(wanted);
    *endOffset = cuts.at(wanted + 1);
    return whole.mid(*startOffset, *endOffset - *startOffset);
}

QString BoundedText::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                      int* startOffset, int* endOffset) const
{
    return answer(offset, boundaryType, -1, startOffset, endOffset);
}

QString BoundedText::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                     int* startOffset, int* endOffset) const
{
    return answer(offset, boundaryType, 1, startOffset, endOffset);
}

QString BoundedText::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                  int* startOffset, int* endOffset) const
{
    return answer(offset, boundaryType, 0, startOffset, endOffset);
}

} // namespace accessibility
