// The programs in each desktop session as a user meets them: started, used by keyboard and mouse,
// closed with their settings saved.
#include "desktop.h"

#include <gtest/gtest.h>

using namespace systemtest;

namespace {

class Sessions : public testing::TestWithParam<Session>
{
protected:
    void SetUp() override
    {
        desktop = std::make_unique<Desktop>(GetParam());
        ASSERT_TRUE(desktop->ok()) << desktop->error();
        std::printf("window manager: %s\n", qPrintable(desktop->windowManagerName()));
    }
    std::unique_ptr<Desktop> desktop;
};

TEST_P(Sessions, StartsAndSavesItsSettingsOnClose)
{
    desktop->writeSettings("[AppState]\nTool%20Bar%20Visible=False\n");
    Program& program = desktop->start(Program::Main);
    const xcb_window_t window = desktop->waitForWindow(program, QStringLiteral("Tralumet 95"));
    ASSERT_NE(window, 0u) << program.errorOutput().constData();
    ASSERT_TRUE(desktop->waitUntilSettled(window));
    EXPECT_EQ(desktop->waitForFocus(program, QStringLiteral("Conversion Group")).role, "list");
    desktop->closeWindow(window);
    ASSERT_TRUE(program.waitForExit());
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(desktop->setting("AppState/Tool Bar Visible"), "False");
    EXPECT_EQ(desktop->setting("AppState/Status Bar Visible"), "True");
}

INSTANTIATE_TEST_SUITE_P(Desktops, Sessions, testing::ValuesIn(allSessions),
                         [](const auto& info) { return std::string(sessionName(info.param)); });

} // namespace
