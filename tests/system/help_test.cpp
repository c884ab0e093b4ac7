// SPDX-License-Identifier: GPL-3.0-or-later
// The help document under each window manager: a link clicked with the mouse, and a link reached
// with Tab and followed with Enter, both show the page it leads to; Back has nothing to go back to
// at first, and each step of Back and Forward, clicked or by its key, shows the page visited
// from its start, read back as the first line the page area shows.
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
        expectShown(QStringLiteral("Tralumet 95 Help | Back off | Forward off"));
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

    // The first line the page area shows whole, as "<line> | Back on|off | Forward on|off"; a
    // line that is not the first of the page comes with its number.
    QString shown()
    {
        const QRect area = reader->extents(*page);
        const QStringList lines = reader->text(*page).split(QLatin1Char('\n'));
        QString line = QStringLiteral("(no line)");
        int start = 0;
        for (int i = 0; i < lines.size(); start += int(lines[i].size()) + 1, ++i) {
            if (lines[i].trimmed().isEmpty())
                continue;
            const QRect at = reader->textExtents(*page, start, start + 1);
            if (at.isEmpty() || !area.contains(at))
                continue;
            line = lines[i].trimmed();
            if (i > 0)
                line = QStringLiteral("line %1: %2").arg(i).arg(line);
            break;
        }
        const auto onOff = [&](const char* button) {
            return isEnabled(button) ? QStringLiteral("on") : QStringLiteral("off");
        };
        return QStringLiteral("%1 | Back %2 | Forward %3")
            .arg(line, onOff("Back"), onOff("Forward"));
    }

    // Waits until the page area shows `expected` (as shown() gives it).
    void expectShown(const QString& expected)
    {
        QString now;
        EXPECT_TRUE(waitUntil([&] { return (now = shown()) == expected; }))
            << "shown: " << now.toStdString() << "\nwanted: " << expected.toStdString();
    }

    void clickLink(const QString& caption)
    {
        const int at = int(reader->text(*page).indexOf(caption));
        ASSERT_GE(at, 0) << caption.toStdString();
        const QRect linkAt = reader->textExtents(*page, at, at + int(caption.size()));
        ASSERT_FALSE(linkAt.isEmpty());
        desktop->click(linkAt.center());
    }

    void clickButton(const char* caption)
    {
        const std::optional<Accessible> button
            = reader->first(QString::fromLatin1(caption), QStringLiteral("push button"));
        ASSERT_TRUE(button) << caption;
        desktop->click(reader->extents(*button).center());
    }

    static inline const QString Caption = QStringLiteral("Shortcut keys");

    Program* program = nullptr;
    xcb_window_t help = 0;
    std::unique_ptr<ScreenReader> reader;
    std::optional<Accessible> page;
};

// Under weston the mouse goes to weston's own output, whose places are not those the program and
// its screen reader see: the click runs under the window managers.
class HelpLinkClicked : public HelpLinks
{
};

TEST_P(HelpLinkClicked, ShowsThePageAndBackAndForwardStepThroughThePagesFromTheirStart)
{
    const struct
    {
        const char* click; // a link's text or a button's
        bool button;
        const char* shown;
    } steps[] = {
        {"Shortcut keys", false, "Shortcut keys | Back on | Forward off"},
        {"Back", true, "Tralumet 95 Help | Back off | Forward on"},
        {"Forward", true, "Shortcut keys | Back on | Forward off"},
        {"Contents", true, "Tralumet 95 Help | Back on | Forward off"},
        {"The Options dialog", false, "The Options dialog | Back on | Forward off"},
        {"Contents", true, "Tralumet 95 Help | Back on | Forward off"},
        {"Back", true, "The Options dialog | Back on | Forward on"},
        {"Forward", true, "Tralumet 95 Help | Back on | Forward off"},
        {"Using this Help window", false, "Using this Help window | Back on | Forward off"},
        {"Back to Contents", false, "Tralumet 95 Help | Back on | Forward off"},
        {"Back", true, "Using this Help window | Back on | Forward on"},
        {"Forward", true, "Tralumet 95 Help | Back on | Forward off"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.click);
        if (step.button)
            clickButton(step.click);
        else
            clickLink(QString::fromLatin1(step.click));
        expectShown(QString::fromLatin1(step.shown));
        if (HasFailure())
            return;
    }
}

TEST_P(HelpLinks, EnterOnALinkReachedByTabShowsThePageAndTheKeysStepBackAndForward)
{
    // Tab goes round the buttons and from link to link of the page; the link a Tab reaches is
    // chosen, the page's selection.
    const int link = int(reader->text(*page).indexOf(Caption));
    ASSERT_GE(link, 0);
    const QString wanted = QStringLiteral("%1-%2").arg(link).arg(link + Caption.size());
    QString chosen = reader->selection(*page);
    for (int i = 0; i < 60 && chosen != wanted; ++i) {
        const QString before = chosen;
        const QString focusBefore = focusName();
        desktop->pressKeys(QStringLiteral("Tab"));
        // Each Tab moves the selection or the focus; the next waits for it, or it would carry the
        // choice past the link that this one reaches late.
        ASSERT_TRUE(waitUntil([&] {
            chosen = reader->selection(*page);
            return chosen != before || focusName() != focusBefore;
        })) << "a Tab from "
            << focusBefore.toStdString() << " moved nothing";
    }
    ASSERT_EQ(chosen, wanted);
    desktop->pressKeys(QStringLiteral("Return"));
    expectShown(QStringLiteral("Shortcut keys | Back on | Forward off"));
    desktop->pressKeys(QStringLiteral("alt+b"));
    expectShown(QStringLiteral("Tralumet 95 Help | Back off | Forward on"));
    desktop->pressKeys(QStringLiteral("alt+f"));
    expectShown(QStringLiteral("Shortcut keys | Back on | Forward off"));
}

INSTANTIATE_TEST_SUITE_P(Desktops, HelpLinkClicked, testing::ValuesIn(windowManagers),
                         sessionRowName);
INSTANTIATE_TEST_SUITE_P(Desktops, HelpLinks, testing::ValuesIn(allSessions), sessionRowName);

} // namespace
