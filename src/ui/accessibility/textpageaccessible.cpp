// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility/textpageaccessible.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>

namespace accessibility {

// A browser's page is read as text, an edit's as text to edit, as Qt has them.
TextPageAccessible::TextPageAccessible(QTextEdit* page)
    : QAccessibleWidget(
        page, page->inherits("QTextBrowser") ? QAccessible::StaticText : QAccessible::EditableText)
{ }

TextPageAccessible::TextPageAccessible(QTextEdit* page, QAccessible::Role role)
    : QAccessibleWidget(page, role)
{ }

TextPageAccessible::~TextPageAccessible()
{
    QObject::disconnect(m_changes);
}

QTextEdit* TextPageAccessible::page() const
{
    return static_cast<QTextEdit*>(widget());
}

// The page's characters, one for each place of its document: a line feed between paragraphs and
// where a table or frame begins or ends (the document marks those with characters of its own).
const QString& TextPageAccessible::plainText() const
{
    const QTextDocument* document = page()->document();
    if (document != m_textOf) {
        QObject::disconnect(m_changes);
        m_textOf = document;
        m_text.clear();
        m_changes = QObject::connect(document, &QTextDocument::contentsChanged,
                                     [this] { m_textOf = nullptr; });
        m_text = page()->toPlainText();
        m_text.replace(QChar(0xfdd0), QLatin1Char('\n')).replace(QChar(0xfdd1), QLatin1Char('\n'));
    }
    return m_text;
}

QTextCursor TextPageAccessible::cursorOver(int start, int end) const
{
    const int length = characterCount();
    QTextCursor cursor(page()->document());
    cursor.setPosition(std::clamp(start, 0, length));
    cursor.setPosition(std::clamp(end, 0, length), QTextCursor::KeepAnchor);
    return cursor;
}

void* TextPageAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface && !page()->isReadOnly())
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString TextPageAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return plainText();
    return QAccessibleWidget::text(t);
}

QAccessible::State TextPageAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.multiLine = true;
    s.selectableText = true;
    s.readOnly = page()->isReadOnly();
    s.editable = !page()->isReadOnly();
    return s;
}

void TextPageAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    const QTextCursor cursor = page()->textCursor();
    if (selectionIndex != 0 || !cursor.hasSelection())
        return;
    *startOffset = cursor.selectionStart();
    *endOffset = cursor.selectionEnd();
}

int TextPageAccessible::selectionCount() const
{
    return page()->textCursor().hasSelection() ? 1 : 0;
}

void TextPageAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void TextPageAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = page()->textCursor();
    cursor.clearSelection();
    page()->setTextCursor(cursor);
}

void TextPageAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        page()->setTextCursor(cursorOver(startOffset, endOffset));
}

int TextPageAccessible::cursorPosition() const
{
    return page()->textCursor().position();
}

void TextPageAccessible::setCursorPosition(int position)
{
    page()->setTextCursor(cursorOver(position, position));
}

QString TextPageAccessible::text(int startOffset, int endOffset) const
{
    if (startOffset > endOffset)
        return {};
    return plainText().mid(startOffset, endOffset - startOffset);
}

int TextPageAccessible::characterCount() const
{
    return int(plainText().size());
}

QRect TextPageAccessible::characterRect(int offset) const
{
    if (offset < 0 || offset >= characterCount())
        return {};
    const QRect left = page()->cursorRect(cursorOver(offset, offset));
    const QRect right = page()->cursorRect(cursorOver(offset + 1, offset + 1));
    // A character at the end of a line has its right edge on the next line: as wide as a space.
    const int width = right.top() == left.top() && right.left() > left.left()
        ? right.left() - left.left()
        : page()->fontMetrics().horizontalAdvance(QLatin1Char(' '));
    const QRect character(left.left(), left.top(), width, left.height());
    return QRect(page()->viewport()->mapToGlobal(character.topLeft()), character.size());
}

int TextPageAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint inside = page()->viewport()->mapFromGlobal(point);
    if (!page()->viewport()->rect().contains(inside))
        return -1;
    return page()->cursorForPosition(inside).position();
}

void TextPageAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    page()->setTextCursor(cursorOver(endIndex, endIndex));
    page()->ensureCursorVisible();
    page()->setTextCursor(cursorOver(startIndex, startIndex));
    page()->ensureCursorVisible();
}

QString TextPageAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = -1;
    const int length = characterCount();
    if (offset < 0 || offset > length)
        return {};
    // The run of characters in one format around the offset (the last one at the end).
    const QTextBlock block
        = page()->document()->findBlock(std::min(offset, std::max(0, length - 1)));
    *startOffset = block.position();
    *endOffset = std::min(block.position() + block.length(), length);
    QTextCharFormat format = block.charFormat();
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const int start = fragment.position();
        const int end = start + fragment.length();
        if (offset >= start && (offset < end || end == *endOffset)) {
            *startOffset = start;
            *endOffset = std::min(end, length);
            format = fragment.charFormat();
            break;
        }
    }
    QString css;
    if (format.fontWeight() >= QFont::Bold)
        css += QStringLiteral("font-weight:bold;");
    if (format.fontItalic())
        css += QStringLiteral("font-style:italic;");
    if (format.fontUnderline())
        css += QStringLiteral("text-underline-style:single;");
    return css;
}

void TextPageAccessible::deleteText(int startOffset, int endOffset)
{
    cursorOver(startOffset, endOffset).removeSelectedText();
}

void TextPageAccessible::insertText(int offset, const QString& text)
{
    cursorOver(offset, offset).insertText(text);
}

void TextPageAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    cursorOver(startOffset, endOffset).insertText(text);
}

QList<TextSpan> TextPageAccessible::lines(const QString& text) const
{
    // As laid out on the page; a paragraph not yet laid out is one line. Each line ends where the
    // next begins, the line feed of its paragraph included.
    QList<TextSpan> found;
    const int length = int(text.size());
    for (QTextBlock block = page()->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const int count = layout ? layout->lineCount() : 0;
        for (int i = 1; i < count; ++i) {
            const int end = block.position() + layout->lineAt(i).textStart();
            if (end > 0 && end < length && (found.isEmpty() || end > found.last().end))
                found.append({found.isEmpty() ? 0 : found.last().end, end});
        }
        const int next = block.position() + block.length();
        if (next < length && (found.isEmpty() || next > found.last().end))
            found.append({found.isEmpty() ? 0 : found.last().end, next});
    }
    found.append({found.isEmpty() ? 0 : found.last().end, length});
    return found;
}

} // namespace accessibility
