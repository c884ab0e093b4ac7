// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/framecontrols.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <xcb/xcb.h>

namespace platform {

namespace {

// _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
enum : quint32 { HasFunctions = 1, HasDecorations = 2 };
enum : quint32 { FuncMove = 4, FuncMinimize = 8, FuncMaximize = 16, FuncClose = 32 };
enum : quint32 {
    DecorBorder = 2,
    DecorTitle = 8,
    DecorMenu = 16,
    DecorMinimize = 32,
    DecorMaximize = 64
};

class FrameControlsRequest : public QObject
{
public:
    FrameControlsRequest(QWidget* window, FrameControls controls)
        : QObject(window), m_window(window), m_controls(controls)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The show event comes after Qt has written its hints and before the window is mapped,
        // where a window manager reads them.
        if (watched == m_window && event->type() == QEvent::Show)
            write();
        return false;
    }

private:
    void write() const
    {
        const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
        if (!connection)
            return;
        quint32 functions = FuncMove;
        quint32 decorations = DecorBorder | DecorTitle;
        if (m_controls & FrameControl::SystemMenu)
            decorations |= DecorMenu;
        if (m_controls & FrameControl::Close)
            functions |= FuncClose;
        if (m_controls & FrameControl::Minimize) {
            functions |= FuncMinimize;
            decorations |= DecorMinimize;
        }
        if (m_controls & FrameControl::Maximize) {
            functions |= FuncMaximize;
            decorations |= DecorMaximize;
        }
        const quint32 hints[5] = {HasFunctions | HasDecorations, functions, decorations, 0, 0};
        const char name[] = "_MOTIF_WM_HINTS";
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
        if (!atom)
            return;
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                            static_cast<xcb_window_t>(m_window->winId()), atom->atom, atom->atom,
                            32, 5, hints);
        xcb_flush(connection);
        std::free(atom);
    }

    QWidget* m_window;
    FrameControls m_controls;
};

} // namespace

void askForFrameControls(QWidget* window, FrameControls controls)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        new FrameControlsRequest(window, controls);
}

} // namespace platform
