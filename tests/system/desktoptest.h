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
