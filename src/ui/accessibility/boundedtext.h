// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleTextInterface>
#include <QHash>
#include <QList>
#include <QString>

namespace accessibility {

// A part of a text: the characters from `start` up to, not including, `end`.
struct TextSpan
{
    int start = 0;
    int end = 0;
    bool operator==(const TextSpan&) const = default;
};

// The boundary queries of an accessible text (the character, word, sentence, line or paragraph
// at, before or after an offset), each answered in one pass over the text, so that every query
// returns whatever its offset. Qt 6.4's own answers never return for some of them: asked for the
// word at the end of a text, its loop runs until the program is killed.
//
// The text is cut into spans that cover it without gaps: characters, the words and the runs
// between them, sentences, lines, paragraphs. "At" is the span that holds the offset, the last one
// at the end of the text (no character there); "before" and "after" are its neighbours. An offset
// of -1 is the end of the text, -2 the cursor; outside the text every answer is empty at -1.
class BoundedText : public QAccessibleTextInterface
{
public:
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;

    // Where the text is cut for a boundary: every span's start, then the text's length.
    QList<int> boundaries(const QString& text, QAccessible::TextBoundaryType boundaryType) const;

protected:
    // The lines of the text as it is shown, first to last; a text shown on one line by default.
    virtual QList<TextSpan> lines(const QString& text) const;

private:
    QString answer(int offset, QAccessible::TextBoundaryType boundaryType, int step,
                   int* startOffset, int* endOffset) const;

    // The cuts of the text last asked about: a reader asks many questions of one text, and a long
    // page is cut once for each boundary rather than once for each question. Lines are cut anew
    // each time, as they follow the width of the page.
    mutable QString m_cutText;
    mutable QHash<int, QList<int>> m_cuts;
};

} // namespace accessibility
