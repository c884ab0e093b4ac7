// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/qtclipboard.h"

#include "platform/x11/x11selection.h"

#include <QAbstractEventDispatcher>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>
#include <utility>

namespace platform {

QtClipboard::QtClipboard() = default;

QtClipboard::~QtClipboard()
{
    QObject::disconnect(m_forget);
}

std::optional<QString> QtClipboard::read() const
{
    if (m_found)
        return *m_found;
    if (!m_forget) {
        if (auto* events = QAbstractEventDispatcher::instance())
            m_forget = QObject::connect(events, &QAbstractEventDispatcher::aboutToBlock,
                                        [this] { m_found.reset(); });
    }
    const std::optional<QString> found = readNow();
    // Without an event loop to wait there is no command to share a read with.
    if (m_forget)
        m_found = found;
    return found;
}

std::optional<QString> QtClipboard::readNow() const
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Our own text Qt hands back without asking anyone; asking ourselves on the side connection
    // would wait for an answer only this blocked thread can give.
    if (!clipboard->ownsClipboard()) {
        if (!m_selectionTried) {
            m_selectionTried = true;
            if (QGuiApplication::platformName() == QLatin1String("xcb"))
                m_selection = X11Selection::open();
        }
        if (m_selection && !m_selection->broken())
            return m_selection->read();
    }
    const QMimeData* data = clipboard->mimeData();
    if (!data || !data->hasText())
        return std::nullopt;
    return data->text();
}

QString QtClipboard::text() const
{
    return read().value_or(QString());
}

bool QtClipboard::hasText() const
{
    return read().has_value();
}

void QtClipboard::clear()
{
    m_found.reset();
    // Emptied by holding a clipboard without text, never by letting go of it: a desktop's
    // clipboard manager (in a Wayland session the compositor's, through its XWayland window
    // manager) takes a clipboard nobody owns back at once, with a copy of its last text, at the X
    // server's present time. The text set right after would then be refused, since Qt's claim
    // carries the older time of the key press, or be taken over by that late claim.
    if (QGuiApplication::platformName() != QLatin1String("wayland")) {
        QGuiApplication::clipboard()->setMimeData(new QMimeData);
        return;
    }
    // A Wayland client claims the clipboard with the serial of the user's key press, and a
    // compositor takes one claim per serial: an empty claim followed by the text leaves the
    // clipboard without an owner. The empty claim waits, and text set before the program next
    // waits for input takes its place.
    *m_clearPending = true;
    QTimer::singleShot(0, QGuiApplication::clipboard(), [pending = m_clearPending] {
        if (!std::exchange(*pending, false))
            return;
        QGuiApplication::clipboard()->setMimeData(new QMimeData);
    });
}

void QtClipboard::setText(const QString& text)
{
    m_found.reset();
    *m_clearPending = false;
    QGuiApplication::clipboard()->setText(text);
}

} // namespace platform
