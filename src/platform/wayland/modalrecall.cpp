// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland/modalrecall.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformwindow.h>

namespace platform::wayland {

namespace {

QWidget* widgetOf(const QWindow* window)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->windowHandle() == window)
            return widget;
    return nullptr;
}

// Whether `window` is `modal` or one of its own (a list's popup, say), which it does not block.
bool belongsTo(const QWidget* window, const QWidget* modal)
{
    for (const QWidget* at = window; at; at = at->parentWidget())
        if (at == modal)
            return true;
    return false;
}

// The active modal dialog when the program's focus is on a window it blocks; else null.
QWidget* dialogBlocking(const QWindow* focus)
{
    QWidget* modal = QApplication::activeModalWidget();
    const QWidget* focused = focus ? widgetOf(focus) : nullptr;
    return modal && focused && !belongsTo(focused, modal) ? modal : nullptr;
}

} // namespace

ModalRecall::ModalRecall(QObject* parent) : QObject(parent)
{
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        return;
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &ModalRecall::focusChanged);
}

void ModalRecall::focusChanged(QWindow* focus)
{
    // The dialog has the focus, or the program has lost it: the next turn to a blocked window
    // may recall the dialog again.
    if (!dialogBlocking(focus)) {
        m_recalled = false;
        return;
    }
    if (m_recalled || m_pending)
        return;
    m_pending = true;
    // Not in the middle of Qt's own handling of the focus change.
    QMetaObject::invokeMethod(this, &ModalRecall::recall, Qt::QueuedConnection);
}

void ModalRecall::recall()
{
    m_pending = false;
    QWidget* modal = dialogBlocking(QGuiApplication::focusWindow());
    if (!modal || !modal->windowHandle())
        return;
    QPlatformWindow* surface = modal->windowHandle()->handle();
    if (!surface)
        return;
    m_recalled = true;
    // Below the widget and its window, which stay shown throughout: hiding either would end
    // the dialog. The compositor maps the new surface in front and gives it the focus.
    surface->setVisible(false);
    surface->setVisible(true);
    modal->windowHandle()->requestActivate();
}

} // namespace platform::wayland
