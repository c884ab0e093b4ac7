// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+Tab and Ctrl+Shift+Tab turn the options dialog's pages under each window manager, as a
// click on the tab does: the page comes to the front, what was pending is applied, and the focus
// leaves a page that went behind for the row of tabs.
#include "desktoptest.h"
#include "screenreader.h"

#include <gtest/gtest.h>
#include <optional>

using namespace systemtest;

namespace {

class OptionsPages : public DesktopTest<>
{
protected:
    QString focusName()
    {
        const std::optional<Accessible> focus = reader->focused();
        return focus ? focus->name : QStringLiteral("(none)");
    }

    // The tab selected, the current one.
    QString currentTab()
    {
        for (const char* tab : {"Status Bar", "ToolBar", "Calculator"}) {
            const std::optional<Accessible> found
                = reader->first(QString::fromLatin1(tab), QStringLiteral("page tab"));
            if (found && found->has(Accessible::Selected))
                return found->name;
        }
        return QStringLiteral("(none)");
    }

    bool applyEnabled()
    {
        const std::optional<Accessible> apply
            = reader->first(QStringLiteral("Apply"), QStringLiteral("push button"));
        return apply && apply->has(Accessible::Enabled);
    }

    // Presses `keys` and waits for `tab` to be the current one.
    bool turnTo(const QString& keys, const QString& tab)
    {
        desktop->pressKeys(keys);
        return waitUntil([&] { return currentTab() == tab; }, 3000);
    }

    std::unique_ptr<ScreenReader> reader;
};

TEST_P(OptionsPages, CtrlTabAndCtrlShiftTabTurnThePagesAsAClickOnTheirTab)
{
    Program& program = desktop->start(Program::Main);
    const xcb_window_t mainWindow = desktop->waitForWindow(program, QStringLiteral("Tralumet 95"));
    ASSERT_NE(mainWindow, 0u) << program.errorOutput().constData();
    ASSERT_TRUE(desktop->waitUntilSettled(mainWindow));
    ASSERT_TRUE(desktop->waitUntilFocused(mainWindow));
    reader = std::make_unique<ScreenReader>(program);
    ASSERT_TRUE(waitUntil([&] { return focusName() == QLatin1String("Conversion Group"); }));
    desktop->pressKeys(QStringLiteral("ctrl+o"));
    const xcb_window_t options
        = desktop->waitForWindow(program, QStringLiteral("Tralumet 95 Options"));
    ASSERT_NE(options, 0u);
    ASSERT_TRUE(desktop->waitUntilSettled(options));
    ASSERT_TRUE(waitUntil([&] { return focusName() == QLatin1String("OK"); })) << focusName();
    ASSERT_EQ(currentTab(), "Status Bar");

    // From OK, which no page holds, the focus stays; round at either end.
    EXPECT_TRUE(turnTo(QStringLiteral("ctrl+Tab"), QStringLiteral("ToolBar"))) << currentTab();
    EXPECT_TRUE(turnTo(QStringLiteral("ctrl+Tab"), QStringLiteral("Calculator"))) << currentTab();
    EXPECT_TRUE(turnTo(QStringLiteral("ctrl+Tab"), QStringLiteral("Status Bar"))) << currentTab();
    EXPECT_TRUE(turnTo(QStringLiteral("ctrl+shift+Tab"), QStringLiteral("Calculator")))
        << currentTab();
    EXPECT_TRUE(turnTo(QStringLiteral("ctrl+shift+Tab"), QStringLiteral("ToolBar")))
        << currentTab();
    EXPECT_EQ(focusName(), "OK");

    // From a box of the page in front, with a change pending: the page goes behind, the change
    // is applied, and the focus goes to the row of tabs, which names the tab now current.
    desktop->pressKeys(QStringLiteral("Tab"));
    ASSERT_TRUE(waitUntil([&] { return focusName() == QLatin1String("Cancel"); }));
    desktop->pressKeys(QStringLiteral("Tab"));
    ASSERT_TRUE(waitUntil([&] { return focusName() == QLatin1String("ToolBar"); }));
    desktop->pressKeys(QStringLiteral("Tab"));
    ASSERT_TRUE(waitUntil([&] { return focusName() == QLatin1String("Tool Bar on Top"); }))
        << focusName();
    desktop->pressKeys(QStringLiteral("Down"));
    ASSERT_TRUE(waitUntil([&] { return applyEnabled(); }));
    EXPECT_TRUE(turnTo(QStringLiteral("ctrl+shift+Tab"), QStringLiteral("Status Bar")))
        << currentTab();
    EXPECT_TRUE(waitUntil([&] { return !applyEnabled(); })) << "the change was not applied";
    EXPECT_TRUE(waitUntil([&] { return focusName() == QLatin1String("Status Bar"); }))
        << focusName();

    desktop->pressKeys(QStringLiteral("Escape"));
    ASSERT_TRUE(waitUntil([&] { return desktop->windowsOf(program).size() == 1; }));
    desktop->closeWindow(mainWindow);
    ASSERT_TRUE(program.waitForExit());
    // The toolbar's place went to the bottom with the page turn, and Cancel kept it.
    EXPECT_EQ(desktop->setting(QStringLiteral("ToolBar/Tool Bar Position")), "2");
}

INSTANTIATE_TEST_SUITE_P(Desktops, OptionsPages, testing::ValuesIn(windowManagers), sessionRowName);

} // namespace
