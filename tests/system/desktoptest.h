// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A test that gets a desktop of its own for each session of its table, and prints the window
// manager it ran under.
#include "desktop.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace systemtest {

template<class Param = Session> class DesktopTest : public testing::TestWithParam<Param>
{
protected:
    void SetUp() override
    {
        desktop = std::make_unique<Desktop>(sessionOf(this->GetParam()));
        ASSERT_TRUE(desktop->ok()) << desktop->error();
        std::printf("window manager: %s\n", qPrintable(desktop->windowManagerName()));
    }

    // Starts the main program and returns its main window once it is shown, in place and with
    // the keyboard; 0, with the step that failed reported, when it is not.
    xcb_window_t startMainWindow(Program*& program)
    {
        program = &desktop->start(Program::Main);
        const xcb_window_t window = desktop->waitForWindow(*program, QStringLiteral("Tralumet 95"));
        if (!window) {
            ADD_FAILURE() << "no main window; the program said: "
                          << program->errorOutput().constData();
            return 0;
        }
        if (!desktop->waitUntilSettled(window)) {
            ADD_FAILURE() << "the main window did not settle";
            return 0;
        }
        if (!desktop->waitUntilFocused(window)) {
            ADD_FAILURE() << "the main window did not get the keyboard";
            return 0;
        }
        return window;
    }

    static Session sessionOf(Session session) { return session; }
    template<class Tuple> static Session sessionOf(const Tuple& row) { return std::get<0>(row); }

    std::unique_ptr<Desktop> desktop;
};

// Names a table row by its session.
inline std::string sessionRowName(const testing::TestParamInfo<Session>& info)
{
    return sessionName(info.param);
}

} // namespace systemtest
