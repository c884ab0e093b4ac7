// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/inputbox.h"

#include "ui/accessibility/linecontrol.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>

using accessibility::lineControl;

InputBox::InputBox(QWidget* parent) : QLineEdit(parent)
{
    setObjectName(QStringLiteral("txtInput"));
    setMaxLength(m_inputMaxLength);
    // Drawn in the focused colours also while the window is inactive.
    QPalette colours = palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        colours.setBrush(QPalette::Inactive, role, colours.brush(QPalette::Active, role));
    setPalette(colours);
    connect(this, &QLineEdit::textChanged, this, &InputBox::fitInputMaxLength);
    // Qt reports a moved cursor only while nothing is selected, and otherwise the selection
    // alone; a reader that is not told where the cursor went after Shift+End says "Text
    // unselected" on End and nothing on Home.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this](int, int position) {
        if (!hasSelectedText() || !QAccessible::isActive())
            return;
        QAccessibleTextCursorEvent moved(this, position);
        QAccessible::updateAccessibility(&moved);
    });
}

void InputBox::setProgramKeys(const QList<QKeyCombination>& keys)
{
    m_programKeys = keys;
}

void InputBox::setInputMaxLength(int length)
{
    m_inputMaxLength = length;
    setMaxLength(std::max(length, int(text().size())));
}

void InputBox::fitInputMaxLength()
{
    // Once a long pasted text has shrunk to fit, the box's own limit applies again.
    if (maxLength() <= m_inputMaxLength || text().size() > m_inputMaxLength)
        return;
    const int start = selectionStart();
    const int length = int(selectedText().size());
    const int cursor = cursorPosition();
    setMaxLength(m_inputMaxLength);
    if (start >= 0 && cursor == start)
        setSelection(start + length, -length);
    else if (start >= 0)
        setSelection(start, length);
    else
        setCursorPosition(cursor);
}

void InputBox::SelectInputText()
{
    setSelection(0, int(text().size()));
}

bool InputBox::isProgramKey(const QKeyEvent* event) const
{
    return m_programKeys.contains(
        QKeyCombination(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(event->key())));
}

InputBox::KeyVerdict InputBox::filterInputKey(const QKeyEvent* event) const
{
    const QString typed = event->text();
    // Keys without a character (arrows, Home) and editing keys with Ctrl are the box's; so is
    // Delete, although X11 gives it a character.
    if (typed.isEmpty() || (event->modifiers() & Qt::ControlModifier) || event->key() == Qt::Key_Tab
        || event->key() == Qt::Key_Backtab || event->key() == Qt::Key_Delete)
        return KeyVerdict::Typed;
    const QChar c = typed.at(0);
    const bool passes = typed.size() == 1
        && ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('\b')
            || c == QLatin1Char('-') || c == QLatin1Char('.') || typed == QLocale().decimalPoint());
    if (!passes)
        return KeyVerdict::Refused;
    // Typing stops at the maximum length, also where a paste left a longer text in the box.
    const bool full = text().size() - selectedText().size() >= m_inputMaxLength;
    return c != QLatin1Char('\b') && full ? KeyVerdict::Dropped : KeyVerdict::Typed;
}

bool InputBox::event(QEvent* event)
{
    // Without this a focused line edit keeps Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+A for itself.
    if (event->type() == QEvent::ShortcutOverride && isProgramKey(static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

void InputBox::keyPressEvent(QKeyEvent* event)
{
    if (isProgramKey(event))
        return;
    // Enter is no character of a number: the box sounds the beep for it as for any other, and
    // asks for Calculate.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit refused();
        emit calculateRequested();
        return;
    }
    switch (filterInputKey(event)) {
    case KeyVerdict::Typed:
        QLineEdit::keyPressEvent(event);
        break;
    case KeyVerdict::Dropped:
        break;
    case KeyVerdict::Refused:
        emit refused();
        break;
    }
}

void InputBox::focusInEvent(QFocusEvent* event)
{
    // The text selected as the focus arrives is read with the focus, once: told of the selection
    // as well, a reader says the text twice.
    const QSignalBlocker quiet(lineControl(this));
    // A menu or the popup only borrows the keyboard: the focus that comes back from one is the
    // focus the box had, and the typing goes on where it was.
    const bool fromMenu
        = event->reason() == Qt::PopupFocusReason || event->reason() == Qt::MenuBarFocusReason;
    if (!fromMenu)
        SelectInputText();
    // A click places the cursor after the focus arrives; select again once it has.
    if (event->reason() == Qt::MouseFocusReason)
        QTimer::singleShot(0, this, &InputBox::SelectInputText);
    QLineEdit::focusInEvent(event);
}

void InputBox::focusOutEvent(QFocusEvent* event)
{
    // QLineEdit drops the selection whenever the focus moves to another control of the window.
    const int start = selectionStart();
    const int length = int(selectedText().size());
    const bool cursorAtStart = cursorPosition() == start;
    // The selection dropped and given back is no news: told of it, a reader says "Text
    // unselected" before it names the control the focus went to.
    const QSignalBlocker quiet(lineControl(this));
    QLineEdit::focusOutEvent(event);
    if (start < 0 || hasSelectedText())
        return;
    if (cursorAtStart)
        setSelection(start + length, -length);
    else
        setSelection(start, length);
}
