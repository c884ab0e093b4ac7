// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility/labeltextaccessible.h"

#include <QLabel>

namespace accessibility {

LabelTextAccessible::LabelTextAccessible(QLabel* label, QAccessible::Role role)
    : QAccessibleWidget(label, role)
{ }

void* LabelTextAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString LabelTextAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return caption();
    return QAccessibleWidget::text(t);
}

QAccessible::State LabelTextAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    return s;
}

void LabelTextAccessible::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
}

int LabelTextAccessible::selectionCount() const
{
    return 0;
}

void LabelTextAccessible::addSelection(int, int) { }

void LabelTextAccessible::removeSelection(int) { }

void LabelTextAccessible::setSelection(int, int, int) { }

int LabelTextAccessible::cursorPosition() const
{
    return 0;
}

void LabelTextAccessible::setCursorPosition(int) { }

QString LabelTextAccessible::text(int startOffset, int endOffset) const
{
    return caption().mid(startOffset, endOffset - startOffset);
}

int LabelTextAccessible::characterCount() const
{
    return int(caption().size());
}

QRect LabelTextAccessible::characterRect(int offset) const
{
    const QString shown = caption();
    if (offset < 0 || offset >= shown.size())
        return {};
    const QFontMetrics metrics = label()->fontMetrics();
    const QRect contents = label()->contentsRect();
    // Right-aligned text starts where its width leaves room.
    const int width = metrics.horizontalAdvance(shown);
    const int left = label()->alignment() & Qt::AlignRight
        ? contents.right() + 1 - label()->margin() - width
        : contents.left() + label()->margin();
    const QRect character(left + metrics.horizontalAdvance(shown.left(offset)),
                          contents.top() + (contents.height() - metrics.height()) / 2,
                          metrics.horizontalAdvance(shown.at(offset)), metrics.height());
    return QRect(label()->mapToGlobal(character.topLeft()), character.size());
}

int LabelTextAccessible::offsetAtPoint(const QPoint& point) const
{
    for (int i = 0; i < characterCount(); ++i)
        if (characterRect(i).contains(point))
            return i;
    return -1;
}

void LabelTextAccessible::scrollToSubstring(int, int) { }

QString LabelTextAccessible::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

const QLabel* LabelTextAccessible::label() const
{
    return static_cast<const QLabel*>(widget());
}

QString LabelTextAccessible::caption() const
{
    return label()->text();
}

} // namespace accessibility
