// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility/screenreaderkeys.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace accessibility {

ScreenReaderKeys::ScreenReaderKeys(QObject* parent) : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

ScreenReaderKeys::~ScreenReaderKeys()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

bool ScreenReaderKeys::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    // Qt's copies carry no time, which no key from the window system has; the question is asked
    // of every control up to the window with the same event, so its time tells them apart where
    // its being spontaneous does not.
    const auto* key = static_cast<const QKeyEvent*>(event);
    const bool alt = key->key() == Qt::Key_Alt || key->key() == Qt::Key_Meta;
    // Left as Qt made it (accepted): no shortcut, and the press goes on to the focused control.
    return alt && key->timestamp() == 0;
}

} // namespace accessibility
