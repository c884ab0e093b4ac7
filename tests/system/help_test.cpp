// SPDX-License-Identifier: GPL-3.0-or-later
// The help document under each window manager: a link clicked with the mouse, and a link reached
// with Tab and followed with Enter, both move the page; Back has nothing to go back to at first.
#include "desktoptest.h"
#include "screenreader.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <optional>

using namespace systemtest;

namespace {

class HelpLinks : public DesktopTest<>
{
protected:
    void SetUp() override
    {
        DesktopTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NE(startMainWindow(program), 0u);
        reader = std::make_unique<ScreenReader>(*program);
        ASSERT_TRUE(waitUntil([&] { return focusName() == QLatin1String("Conversion Group"); }));
        desktop->pressKeys(QStringLiteral("F1"));
        help = desktop->waitForWindow(*program, QStringLiteral("Tralumet 95 Help"));
        ASSERT_NE(help, 0u);
        ASSERT_TRUE(desktop->waitUntilSettled(help));
        ASSERT_TRUE(desktop->waitUntilFocused(help));
        ASSERT_TRUE(waitUntil([&] {
            return (page = reader->first(QStringLiteral("Help page"))).has_value();
        })) << reader->dump();
        const QString text = reader->text(*page);
        // The link in the contents, then the heading of the page it leads to.
        link = int(text.indexOf(Caption));
        heading = int(text.indexOf(Caption, link + 1));
        ASSERT_GE(link, 0);
        ASSERT_GT(heading, link);
    }

    void TearDown() override
    {
        if (!program || !program->running())
            return;
        if (desktop->native()) {
            // A compositor places the help viewer over the main window, where no click reaches
            // the main window's title bar: the help viewer, which has the focus, closes first.
            // weston places it where it likes and tells nobody, and has no key that closes a
            // window: its close button cannot be found to be clicked.
            if (!desktop->isMutter()) {
                std::printf("the help viewer not closed natively under weston\n");
                return;
            }
            desktop->closeWindow(help);
            EXPECT_TRUE(waitUntil([&] { return !desktop->isViewable(help); }));
        }
        if (const xcb_window_t main
            = desktop->waitForWindow(*program, QStringLiteral("Tralumet 95"))) {
            desktop->closeWindow(main);
            EXPECT_TRUE(program->waitForExit());
        }
    }

    QString focusName()
    {
        const std::optional<Accessible> focus = reader->focused();
        return focus ? focus->name : QStringLiteral("(none)");
    }

    bool isEnabled(const char* button)
    {
        const std::optional<Accessible> found
            = reader->first(QString::fromLatin1(button), QStringLiteral("push button"));
        return found && found->has(Accessible::Enabled);
    }

    // Whether the heading of the shortcut keys' page stands in the page area.
    bool headingInSight()
    {
        const QRect shown = reader->extents(*page);
        const QRect at = reader->textExtents(*page, heading, heading + int(Caption.size()));
        return !at.isEmpty() && shown.contains(at);
    }

    static inline const QString Caption = QStringLiteral("Shortcut keys");

    Program* program = nullptr;
    xcb_window_t help = 0;
    std::unique_ptr<ScreenReader> reader;
    std::optional<Accessible> page;
    int link = -1;
    int heading = -1;
};

// Under weston the mouse goes to weston's own output, whose places are not those the program and
// its screen reader see: the click runs under the window managers.
class HelpLinkClicked : public HelpLinks
{
};

TEST_P(HelpLinkClicked, MovesThePageAndBackComesBack)
{
    // Open at the contents, with nowhere to go back or forward to.
    EXPECT_FALSE(isEnabled("Back"));
    EXPECT_FALSE(isEnabled("Forward"));
    ASSERT_FALSE(headingInSight());

    const QRect linkAt = reader->textExtents(*page, link, link + int(Caption.size()));
    ASSERT_FALSE(linkAt.isEmpty());
    desktop->click(linkAt.center());
    EXPECT_TRUE(waitUntil([&] { return headingInSight(); })) << "the click did not move the page";
    EXPECT_TRUE(waitUntil([&] { return isEnabled("Back"); }));

    const std::optional<Accessible> back
        = reader->first(QStringLiteral("Back"), QStringLiteral("push button"));
    ASSERT_TRUE(back);
    desktop->click(reader->extents(*back).center());
    EXPECT_TRUE(waitUntil([&] { return !headingInSight(); }));
    EXPECT_TRUE(waitUntil([&] { return !isEnabled("Back") && isEnabled("Forward"); }));
}

TEST_P(HelpLinks, EnterOnALinkReachedByTabMovesThePage)
{
    EXPECT_FALSE(isEnabled("Back"));
    EXPECT_FALSE(isEnabled("Forward"));
    ASSERT_FALSE(headingInSight());

    // Tab goes round the buttons and from link to link of the page; the link a Tab reaches is
    // chosen, the page's selection.
    const QString wanted = QStringLiteral("%1-%2").arg(link).arg(link + Caption.size());
    QString chosen = reader->selection(*page);
    for (int i = 0; i < 60 && chosen != wanted; ++i) {
        const QString before = chosen;
        const QString focusBefore = focusName();
        desktop->pressKeys(QStringLiteral("Tab"));
        waitUntil(
            [&] {
                chosen = reader->selection(*page);
                return chosen != before || focusName() != focusBefore;
            },
            3000);
    }
    ASSERT_EQ(chosen, wanted);
    desktop->pressKeys(QStringLiteral("Return"));
    EXPECT_TRUE(waitUntil([&] { return headingInSight(); })) << "Enter did not move the page";
    EXPECT_TRUE(waitUntil([&] { return isEnabled("Back"); }));
}

INSTANTIATE_TEST_SUITE_P(Desktops, HelpLinkClicked, testing::ValuesIn(windowManagers),
                         sessionRowName);
INSTANTIATE_TEST_SUITE_P(Desktops, HelpLinks, testing::ValuesIn(allSessions), sessionRowName);

} // namespace
