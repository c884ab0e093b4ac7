// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/accessibility/boundedtext.h"

#include <QAccessibleEditableTextInterface>
#include <QAccessibleWidget>

class QLineEdit;

namespace accessibility {

// A line edit as assistive tools read and edit it, in place of Qt's own: the same role, states,
// text and selection, with boundary queries that always return (BoundedText) and the whole text
// as one run of attributes (Qt's empty runs make Orca drop the last character of what it reads).
class LineEditAccessible : public QAccessibleWidget,
                           public BoundedText,
                           public QAccessibleEditableTextInterface
{
public:
    explicit LineEditAccessible(QLineEdit* edit);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QAccessible::State state() const override;

    // QAccessibleTextInterface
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

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    QLineEdit* edit() const;
    // The text a reader may have: none of a password.
    QString readable() const;
};

} // namespace accessibility
