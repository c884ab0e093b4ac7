// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help/findbox.h"

#include "ui/accessibility/linecontrol.h"

#include <QSignalBlocker>

FindBox::FindBox(QWidget* parent) : QLineEdit(parent)
{
    // A line edit tells of its cursor the first time it is placed, wherever it goes: placed now,
    // before the box is shown, not as the focus first comes to it.
    setCursorPosition(0);
}

void FindBox::focusInEvent(QFocusEvent* event)
{
    const QSignalBlocker quiet(accessibility::lineControl(this));
    QLineEdit::focusInEvent(event);
}
