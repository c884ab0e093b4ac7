// SPDX-License-Identifier: GPL-3.0-or-later
// The modal dialogs under each window manager: the frame functions and decorations they ask
// for, what the window manager then allows, and a minimised dialog that comes back when the user
// turns to the main window it blocks.
#include "desktoptest.h"
#include "screenreader.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <tuple>

using namespace systemtest;

namespace {

struct Dialog
{
    const char* name;
    const char* keys; // what opens it from the main window
    const char* title;
    uint32_t functions;
    uint32_t decorations;
    QStringList refused; // actions a window manager that follows the hints does not offer
    const char* focus; // the control that has the focus when it opens
};

void PrintTo(const Dialog& dialog, std::ostream* out)
{
    *out << dialog.name;
}

// Options has no control box at all; About has one (a menu and a close box) but no minimise or
// maximise button. Neither can be resized.
const Dialog dialogs[] = {
    {"options",
     "ctrl+o",
     "Tralumet 95 Options",
     MotifHints::FuncMove,
     MotifHints::DecorBorder | MotifHints::DecorTitle,
     {"_NET_WM_ACTION_CLOSE", "_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
      "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"},
     "OK"},
    {"about",
     "ctrl+a",
     "About Tralumet 95",
     MotifHints::FuncMove | MotifHints::FuncClose,
     MotifHints::DecorBorder | MotifHints::DecorTitle | MotifHints::DecorMenu,
     {"_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT",
      "_NET_WM_ACTION_RESIZE"},
     "OK"},
};

class ModalDialog : public DesktopTest<std::tuple<Session, Dialog>>
{
protected:
    void SetUp() override
    {
        DesktopTest::SetUp();
        if (HasFatalFailure())
            return;
        main = startMainWindow(program);
        ASSERT_NE(main, 0u);
        desktop->waitForFocus(*program, QStringLiteral("Conversion Group"));
        desktop->pressKeys(QString::fromLatin1(dialog().keys));
        window = desktop->waitForWindow(*program, QString::fromLatin1(dialog().title));
        ASSERT_NE(window, 0u) << dialog().keys << " opened no " << dialog().title;
        ASSERT_TRUE(desktop->waitUntilSettled(window));
    }

    const Dialog& dialog() const { return std::get<1>(GetParam()); }

    // What a window manager offers although the hints leave it out: openbox never lets the hints
    // take away closing or minimising (it drops only the buttons of the decorations field), and
    // xfwm4 keeps closing for a window whose title bar has no buttons at all.
    bool keptAnyway(const QString& action) const
    {
        switch (std::get<0>(GetParam())) {
        case Session::Openbox:
            return action == "_NET_WM_ACTION_CLOSE" || action == "_NET_WM_ACTION_MINIMIZE";
        case Session::Xfwm4:
            return action == "_NET_WM_ACTION_CLOSE";
        default:
            return false;
        }
    }

    Program* program = nullptr;
    xcb_window_t main = 0;
    xcb_window_t window = 0;
};

TEST_P(ModalDialog, AsksForItsFrameInBothFieldsAndTheManagerFollows)
{
    EXPECT_EQ(desktop->transientFor(window), main);
    EXPECT_TRUE(desktop->netWmState(window).contains("_NET_WM_STATE_MODAL"));
    const MotifHints hints = desktop->motifHints(window);
    ASSERT_TRUE(hints.present);
    EXPECT_EQ(hints.flags & 3u, MotifHints::FunctionsField | MotifHints::DecorationsField);
    EXPECT_EQ(hints.functions, dialog().functions);
    EXPECT_EQ(hints.decorations, dialog().decorations);
    // The window manager may take a moment to rework its offer after the hints change.
    QStringList allowed;
    waitUntil([&] {
        allowed = desktop->allowedActions(window);
        return std::none_of(
            dialog().refused.begin(), dialog().refused.end(),
            [&](const QString& a) { return allowed.contains(a) && !keptAnyway(a); });
    });
    std::printf("allowed actions: %s\n", qPrintable(allowed.join(QLatin1Char(' '))));
    for (const QString& action : dialog().refused)
        EXPECT_TRUE(keptAnyway(action) || !allowed.contains(action)) << action;
    EXPECT_TRUE(allowed.contains("_NET_WM_ACTION_MOVE"));
}

// The dialog takes the window it blocks down with it, so nothing blocked is left on the screen;
// turning to that window brings both back, the dialog in front with the focus.
TEST_P(ModalDialog, AMinimisedDialogComesBackWhenTheUserTurnsToTheMainWindow)
{
    desktop->minimize(window);
    // Once the manager has taken in the request it has minimised the dialog or refused to (mutter
    // does; xfwm4 does either, from one run to the next).
    ASSERT_TRUE(desktop->waitUntilManagerHandled());
    if (desktop->wmState(window) != 3) {
        std::printf("%s does not minimise this dialog\n", qPrintable(desktop->windowManagerName()));
        EXPECT_TRUE(desktop->isViewable(window));
        return;
    }
    // The window it blocks goes down with it where the manager lets it (xfwm4 at times keeps it
    // up); either way, turning to it brings the dialog back.
    const bool mainDown = desktop->wmState(main) == 3;
    std::printf("main window minimised with the dialog: %s\n", mainDown ? "yes" : "no");
    desktop->activate(main);
    EXPECT_TRUE(waitUntil([&] {
        return desktop->wmState(window) == 1 && desktop->wmState(main) == 1
            && desktop->activeWindow() == window;
    })) << "dialog state "
        << desktop->wmState(window) << ", main state " << desktop->wmState(main) << ", active 0x"
        << std::hex << desktop->activeWindow();
    EXPECT_EQ(desktop->waitForFocus(*program, QString::fromLatin1(dialog().focus)).name,
              dialog().focus);
}

INSTANTIATE_TEST_SUITE_P(Desktops, ModalDialog,
                         testing::Combine(testing::Values(Session::Openbox, Session::Xfwm4,
                                                          Session::Metacity,
                                                          Session::MutterXWayland),
                                          testing::ValuesIn(dialogs)),
                         [](const auto& info) {
                             return std::string(sessionName(std::get<0>(info.param))) + "_"
                                 + std::get<1>(info.param).name;
                         });

// Natively the program draws the title bars of its fixed-size windows: the buttons each asks for
// and no other (the options dialog none at all, About a close button), never a maximise button.
class NativeTitleBar : public DesktopTest<>
{
protected:
    void SetUp() override
    {
        DesktopTest::SetUp();
        if (HasFatalFailure())
            return;
        main = startMainWindow(program);
        ASSERT_NE(main, 0u);
        desktop->waitForFocus(*program, QStringLiteral("Conversion Group"));
    }

    // How many buttons of each frame function the windows of `of` (the main program when null)
    // show, as "min max close".
    QString frameButtons(Program* of = nullptr)
    {
        ScreenReader reader(of ? *of : *program);
        const auto count = [&](const char* name) {
            return QString::number(reader.find(QString::fromLatin1(name), "push button").size());
        };
        return count("Minimize") + QLatin1Char(' ') + count("Maximize") + QLatin1Char(' ')
            + count("Close");
    }

    // Returns once the compositor and the program have taken in the input sent so far and what it
    // led to, for a check that something did not happen. Keys take the way the pointer takes, so
    // the effect of a key, once seen, comes after the program had the input before it and made
    // its requests; that of a second key after the compositor's answer to them (a configure after
    // a maximise), which it sends at the latest with its input in between; that of a third after
    // the program has acted on the answer. Each `press(round)` shows as `seen(round)`; a press
    // that is undone by the next takes a fourth round to leave things as they were.
    bool waitUntilTakenIn(const std::function<void(int)>& press,
                          const std::function<bool(int)>& seen, int rounds = 3)
    {
        for (int round = 0; round < rounds; ++round) {
            press(round);
            if (!waitUntil([&] { return seen(round); }))
                return false;
        }
        return true;
    }

    Program* program = nullptr;
    xcb_window_t main = 0;
};

TEST_P(NativeTitleBar, EachWindowShowsTheButtonsItAsksFor)
{
    EXPECT_EQ(frameButtons(), "1 0 1");
    desktop->pressKeys(QStringLiteral("ctrl+o"));
    ASSERT_NE(desktop->waitForWindow(*program, QStringLiteral("Tralumet 95 Options")), 0u);
    EXPECT_EQ(desktop->waitForFocus(*program, QStringLiteral("OK")).name, "OK");
    EXPECT_EQ(frameButtons(), "1 0 1");
    desktop->pressKeys(QStringLiteral("Escape"));
    ASSERT_TRUE(waitUntil([&] { return desktop->windowsOf(*program).size() == 1; }));
    // weston may leave the focus nowhere when a dialog closes.
    if (!waitUntil([&] { return desktop->inputFocus() == main; }, 2000))
        desktop->activate(main);
    desktop->pressKeys(QStringLiteral("ctrl+a"));
    ASSERT_NE(desktop->waitForWindow(*program, QStringLiteral("About Tralumet 95")), 0u);
    EXPECT_EQ(desktop->waitForFocus(*program, QStringLiteral("OK")).name, "OK");
    EXPECT_EQ(frameButtons(), "1 0 2");
}

// A message box, here a second start's, has a close button of its own and no maximise: a click
// where Qt's frame has its maximise button leaves it as it was (under weston a box maximised so
// ended the program, whose settings were then lost), and the program ends as ever.
TEST_P(NativeTitleBar, AMessageBoxOffersNoMaximise)
{
    Program& second = desktop->start(Program::Main);
    const xcb_window_t message = desktop->waitForWindow(second, {});
    ASSERT_NE(message, 0u) << second.errorOutput().constData();
    ASSERT_TRUE(desktop->waitUntilSettled(message));
    EXPECT_EQ(frameButtons(&second), "0 0 1");
    const QRect shown = desktop->clientGeometry(message);
    ASSERT_TRUE(shown.isValid());
    desktop->click(QPoint(shown.right() - 34, shown.top() + 12));
    // Nothing is to change: give the compositor and the program the time a change takes.
    waitUntil([] { return false; }, 700);
    ASSERT_TRUE(second.running()) << second.errorOutput().constData();
    // Under weston the box's height as read from here changes once after it is shown, with a
    // click or without one (seen both ways round): only mutter's is compared.
    if (desktop->isMutter()) {
        EXPECT_EQ(desktop->clientGeometry(message).size(), shown.size());
    }
    // As OK would: the box closes, and the start ends.
    second.terminate();
    ASSERT_TRUE(second.waitForExit());
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(program->running());
}

// However the user asks to maximise the fixed-size main window (a double-click on its title bar,
// a click where a maximise button stands in a frame of Qt's, and under mutter its keys), the
// program runs on with the window as it was.
TEST_P(NativeTitleBar, AMaximiseRequestLeavesTheWindowAsItWas)
{
    // Under weston a click into the title bar, seen from here, is followed by the window moving
    // off with the pointer (not yet understood): the requests are made under mutter.
    if (!desktop->isMutter())
        GTEST_SKIP() << "weston";
    const QRect shown = desktop->clientGeometry(main);
    ASSERT_TRUE(shown.isValid());
    const auto windowSize = [&] {
        ScreenReader reader(*program);
        const std::optional<Accessible> frame
            = reader.first(QStringLiteral("Tralumet 95"), "frame");
        return frame ? reader.extents(*frame).size() : QSize();
    };
    const QSize before = windowSize();
    ASSERT_TRUE(before.isValid());
    struct Request
    {
        const char* name;
        std::function<void()> make;
    };
    const QPoint titleBar(shown.center().x(), shown.top() + 12);
    const Request requests[] = {
        {"a click where Qt's frame has its maximise button",
         [&] {
             desktop->click(QPoint(shown.right() - 34, shown.top() + 12));
         }},
        {"a double-click on the title bar",
         [&] {
             desktop->click(titleBar);
             desktop->click(titleBar);
         }},
        {"super+Up",
         [&] {
             desktop->pressKeys(QStringLiteral("super+Up"));
         }},
        {"alt+F10",
         [&] {
             desktop->pressKeys(QStringLiteral("alt+F10"));
         }},
    };
    for (const Request& request : requests) {
        SCOPED_TRACE(request.name);
        request.make();
        // Nothing is to change: the focus goes on by Tab and back by Shift+Tab.
        ASSERT_TRUE(waitUntilTakenIn(
            [&](int round) {
                desktop->pressKeys(round % 2 ? QStringLiteral("shift+Tab") : QStringLiteral("Tab"));
            },
            [&](int round) {
                const Control focus = desktop->focusedControl(*program);
                return !program->running()
                    || (focus.found
                        && (focus.name == QLatin1String("Conversion Group")) == (round % 2 == 1));
            },
            4));
        ASSERT_TRUE(program->running()) << program->errorOutput().constData();
        EXPECT_EQ(windowSize(), before);
        EXPECT_EQ(desktop->clientGeometry(main), shown);
    }
    desktop->pressKeys(QStringLiteral("ctrl+x"));
    ASSERT_TRUE(program->waitForExit());
    EXPECT_EQ(program->exitCode(), 0);
}

// Natively mutter minimises a modal dialog by its key (Super+H) and tells the program nothing:
// the focus goes to the main window, which the dialog blocks. The dialog comes back to the front
// with the focus of the compositor's keyboard (Escape, pressed for real, closes it), and the main
// window has the focus again once it has closed.
TEST_P(NativeTitleBar, AMinimisedOptionsDialogComesBackWithTheFocus)
{
    if (!desktop->isMutter())
        GTEST_SKIP() << "weston has no key that minimises a window";
    desktop->pressKeys(QStringLiteral("ctrl+o"));
    const xcb_window_t options
        = desktop->waitForWindow(*program, QStringLiteral("Tralumet 95 Options"));
    ASSERT_NE(options, 0u);
    ASSERT_EQ(desktop->waitForFocus(*program, QStringLiteral("OK")).name, "OK");
    desktop->pressKeys(QStringLiteral("super+h"));
    // The focus leaves the dialog for the main window, which the program sees; the dialog may be
    // back too soon for the test to see it gone.
    const bool left = waitUntil(
        [&] { return desktop->focusedControl(*program).name != QLatin1String("OK"); }, 3000);
    std::printf("the focus was seen to leave the dialog: %s\n", left ? "yes" : "no");
    EXPECT_EQ(desktop->waitForFocus(*program, QStringLiteral("OK")).name, "OK");
    desktop->pressKeys(QStringLiteral("Escape"));
    EXPECT_TRUE(waitUntil([&] { return desktop->windowsOf(*program).size() == 1; }));
    EXPECT_TRUE(waitUntil([&] { return desktop->inputFocus() == main; }));
}

INSTANTIATE_TEST_SUITE_P(Desktops, NativeTitleBar,
                         testing::Values(Session::WestonNative, Session::MutterNative),
                         sessionRowName);

} // namespace
