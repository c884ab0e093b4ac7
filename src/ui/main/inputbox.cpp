#include "ui/main/inputbox.h"

InputBox::InputBox(QWidget* parent) : QLineEdit(parent)
{
    // Drawn in the focused colours also while the window is inactive.
    QPalette colours = palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        colours.setBrush(QPalette::Inactive, role, colours.brush(QPalette::Active, role));
    setPalette(colours);
}

void InputBox::focusOutEvent(QFocusEvent* event)
{
    // QLineEdit drops the selection whenever the focus moves to another control of the window.
    const int start = selectionStart();
    const int length = int(selectedText().size());
    const bool cursorAtStart = cursorPosition() == start;
    QLineEdit::focusOutEvent(event);
    if (start < 0 || hasSelectedText())
        return;
    if (cursorAtStart)
        setSelection(start + length, -length);
    else
        setSelection(start, length);
}
