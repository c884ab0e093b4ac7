// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's place under each window manager: its frame, title bar included, opens where
// the saved Left/Top say; runs that do not move it save what they loaded; a move by its title bar
// is saved and restored to the pixel.
#include "desktoptest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace systemtest;

namespace {

constexpr int TwipsPerPixel = 15;

class WindowPlace : public DesktopTest<>
{
protected:
    // One run of the program: started, shown, `during` done to its window, closed as by the
    // close button. Gives the frame's place once the window manager has placed it and, where it
    // is among `expected`, once the program has set it there: the program sets its frame in
    // place only when it has read the frame the manager announced, which under load comes well
    // after the manager has framed the window and left it still.
    QRect run(const std::vector<QPoint>& expected,
              const std::function<void(xcb_window_t)>& during = {})
    {
        Program& program = desktop->start(Program::Main);
        const xcb_window_t window = desktop->waitForWindow(program, QStringLiteral("Tralumet 95"));
        EXPECT_NE(window, 0u) << program.errorOutput().constData();
        if (!window)
            return {};
        waitUntil([&] {
            return std::ranges::count(expected, desktop->frameGeometry(window).topLeft()) > 0;
        });
        EXPECT_TRUE(desktop->waitUntilSettled(window));
        const QRect frame = desktop->frameGeometry(window);
        const QMargins e = desktop->frameExtents(window);
        std::printf("frame at %d,%d, extents left %d top %d right %d bottom %d\n", frame.x(),
                    frame.y(), e.left(), e.top(), e.right(), e.bottom());
        if (during)
            during(window);
        desktop->closeWindow(window);
        EXPECT_TRUE(program.waitForExit());
        return frame;
    }

    QPoint savedTwips() const
    {
        return {desktop->setting("AppState/Left").toInt(),
                desktop->setting("AppState/Top").toInt()};
    }
};

// A place that is no whole number of pixels, and one partly off the screen, which a window
// manager may pull back onto the screen (metacity does): the file keeps the saved place then too.
TEST_P(WindowPlace, FiveRunsWithoutAMoveKeepTheFileAndTheFrame)
{
    for (const QPoint twips : {QPoint(1507, 1203), QPoint(-300, 6000)}) {
        desktop->writeSettings(
            QStringLiteral("[AppState]\nLeft=%1\nTop=%2\n").arg(twips.x()).arg(twips.y()).toUtf8());
        const QPoint asked(qRound(twips.x() / double(TwipsPerPixel)),
                           qRound(twips.y() / double(TwipsPerPixel)));
        const QPoint onScreen(std::max(asked.x(), 0), std::max(asked.y(), 0));
        QPoint first;
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(testing::Message()
                         << "run " << i + 1 << " at " << twips.x() << "/" << twips.y());
            const QPoint frame
                = run(i == 0 ? std::vector {asked, onScreen} : std::vector {first}).topLeft();
            if (i == 0) {
                first = frame;
                EXPECT_TRUE(frame == asked || frame == onScreen) << frame.x() << "," << frame.y();
            }
            EXPECT_EQ(frame, first);
            EXPECT_EQ(savedTwips(), twips);
        }
    }
}

TEST_P(WindowPlace, AMoveByTheTitleBarIsSavedAndRestored)
{
    desktop->writeSettings("[AppState]\nLeft=1500\nTop=1500\n");
    const QPoint by(137, 61);
    QPoint moved;
    run({QPoint(100, 100)}, [&](xcb_window_t window) {
        const QRect frame = desktop->frameGeometry(window);
        const QRect client = desktop->clientGeometry(window);
        // The middle of the title bar, left of any buttons.
        const QPoint grip(frame.left() + frame.width() / 3, (frame.top() + client.top()) / 2);
        // Let go once the frame has followed the pointer there, as a hand does.
        desktop->drag(grip, grip + by, [&] {
            return desktop->frameGeometry(window).topLeft() == frame.topLeft() + by;
        });
        EXPECT_TRUE(
            waitUntil([&] { return desktop->frameGeometry(window).topLeft() != frame.topLeft(); }));
        desktop->waitUntilSettled(window);
        moved = desktop->frameGeometry(window).topLeft();
    });
    EXPECT_EQ(moved, QPoint(100, 100) + by);
    EXPECT_EQ(savedTwips(), moved * TwipsPerPixel);
    EXPECT_EQ(run({moved}).topLeft(), moved);
    EXPECT_EQ(savedTwips(), moved * TwipsPerPixel);
}

INSTANTIATE_TEST_SUITE_P(Desktops, WindowPlace, testing::ValuesIn(windowManagers), sessionRowName);

// A plain X11 session whose environment names a Wayland display that is not there, or calls
// itself a Wayland session, still places the window and saves a move: the program asks the X
// server what it is.
class StrayWaylandVariables : public WindowPlace
{
};

TEST_P(StrayWaylandVariables, LeaveTheSavedPlaceWorking)
{
    desktop->setProgramVariable(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-0"));
    desktop->setProgramVariable(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    desktop->writeSettings("[AppState]\nLeft=1500\nTop=1500\n");
    const QPoint by(91, 47);
    QPoint moved;
    const QRect first = run({QPoint(100, 100)}, [&](xcb_window_t window) {
        const QRect frame = desktop->frameGeometry(window);
        const QRect client = desktop->clientGeometry(window);
        const QPoint grip(frame.left() + frame.width() / 3, (frame.top() + client.top()) / 2);
        desktop->drag(grip, grip + by);
        EXPECT_TRUE(
            waitUntil([&] { return desktop->frameGeometry(window).topLeft() != frame.topLeft(); }));
        desktop->waitUntilSettled(window);
        moved = desktop->frameGeometry(window).topLeft();
    });
    EXPECT_EQ(first.topLeft(), QPoint(100, 100));
    EXPECT_EQ(savedTwips(), moved * TwipsPerPixel);
}

INSTANTIATE_TEST_SUITE_P(Desktops, StrayWaylandVariables, testing::Values(Session::Openbox),
                         sessionRowName);

} // namespace
