// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/accessibility/boundedtext.h"

#include <QAccessibleEditableTextInterface>
#include <QAccessibleWidget>
#include <QMetaObject>
#include <QString>

class QTextDocument;
class QTextEdit;

namespace accessibility {

// A page of text (a QTextEdit, the help page) as assistive tools read it, in place of Qt's own:
// the same role, states, text, cursor and selection; lines as the page shows them; boundary
// queries that always return (BoundedText); runs of attributes that cover the text.
class TextPageAccessible : public QAccessibleWidget,
                           public BoundedText,
                           public QAccessibleEditableTextInterface
{
public:
    explicit TextPageAccessible(QTextEdit* page);
    // The same page in another role (a document).
    TextPageAccessible(QTextEdit* page, QAccessible::Role role);
    ~TextPageAccessible() override;

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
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

    // QAccessibleEditableTextInterface, for a page that can be edited
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

protected:
    QList<TextSpan> lines(const QString& text) const override;
    QTextEdit* page() const;

private:
    // The page's text, made again only after the document has changed.
    const QString& plainText() const;
    // A cursor over the characters from `start` to `end`, both kept within the text.
    QTextCursor cursorOver(int start, int end) const;

    mutable QString m_text;
    mutable const QTextDocument* m_textOf = nullptr;
    mutable QMetaObject::Connection m_changes;
};

} // namespace accessibility
