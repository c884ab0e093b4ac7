// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/accessibility/boundedtext.h"

#include <QAccessibleWidget>

class QLabel;

namespace accessibility {

// A label that shows a value (the main window's result, the calculator's display) as a reader
// takes it: under a name of its own that says what it is, with the caption as its read-only text
// and value. A label's own accessible object offers its caption only as its name. Its boundary
// queries are the bounded ones every text of the program has.
class LabelTextAccessible : public QAccessibleWidget, public BoundedText
{
public:
    LabelTextAccessible(QLabel* label, QAccessible::Role role);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    // QAccessibleTextInterface: the caption, without a caret or a selection.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    const QLabel* label() const;
    QString caption() const;
};

} // namespace accessibility
