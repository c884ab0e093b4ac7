// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <optional>

class QWidget;
struct xcb_configure_notify_event_t;

namespace platform {

// X11 only: works around a frame that is known only after the window manager has framed the
// window, while Qt places a window by its client area. Off X11 it adds nothing to Qt: a plain
// move where the platform reports places (offscreen), nothing at all in a Wayland session.
//
// Places a top-level window with its frame's top-left, title bar included, at a given point and
// tells where the frame is now. On X11 the frame is only known once the window manager has framed
// the window (it announces the frame in _NET_FRAME_EXTENTS, after the window is mapped), so the
// window is placed by its client area first and set right when the frame arrives. In a Wayland
// session the compositor decides the place and the position the window reads back is not the
// one on the screen: there nothing is moved and no place is reported.
class FramePlacement : public QObject, public QAbstractNativeEventFilter
{
public:
    FramePlacement(QWidget* window, QPoint frameTopLeft);
    ~FramePlacement() override;

    // Where the frame was asked to be, and where the window system put it: the same, unless it
    // keeps windows elsewhere (on the screen, say).
    QPoint requested() const { return m_requested; }
    QPoint placed() const { return m_placedFrame; }
    // The frame's top-left now, in the window's pixels; nullopt where the window system does not
    // report it.
    std::optional<QPoint> frameTopLeft() const;

    // Whether the window system reports the place of a top-level window truthfully: false in a
    // Wayland session, natively or through XWayland.
    static bool placeIsReported();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::optional<QMargins> frameExtents() const;
    void placeFrame();
    void takeAnswer(const xcb_configure_notify_event_t& notify);

    QWidget* m_window;
    QPoint m_requested;
    bool m_x11 = false;
    QPoint m_placedFrame;
    QMargins m_extents;
    bool m_placed = false;
    bool m_awaitingAnswer = false;
    unsigned int m_answerSequence = 0;
    quint32 m_extentsAtom = 0;
};

} // namespace platform
