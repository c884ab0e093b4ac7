// SPDX-License-Identifier: GPL-3.0-or-later
// The programs in a desktop session as a user meets them, on X11 (openbox) and in a Wayland
// session through XWayland (weston): started, used by keyboard, with the session's clipboard,
// the dialogs and the companion programs, closed with their settings saved.
#include "desktoptest.h"
#include "screenreader.h"

#include <gtest/gtest.h>

using namespace systemtest;

namespace {

class Sessions : public DesktopTest<>
{
protected:
    // The main window of a new run, shown, with the focus in the group list.
    xcb_window_t startMain(Program*& program)
    {
        program = &desktop->start(Program::Main);
        const xcb_window_t window = desktop->waitForWindow(*program, QStringLiteral("Tralumet 95"));
        EXPECT_NE(window, 0u) << program->errorOutput().constData();
        if (window && desktop->waitUntilSettled(window) && desktop->waitUntilFocused(window)) {
            EXPECT_EQ(desktop->waitForFocus(*program, QStringLiteral("Conversion Group")).role,
                      "list")
                << "X focus 0x" << std::hex << desktop->inputFocus() << ", window 0x" << window;
        }
        return window;
    }

    // A second start's box, answered by Enter once it has the keyboard; true once the second
    // start has ended.
    bool answerSecondStart(Program& second)
    {
        const xcb_window_t message = desktop->waitForWindow(second, {});
        if (!message) {
            ADD_FAILURE() << "no box; the second start said: " << second.errorOutput().constData();
            return false;
        }
        if (!desktop->waitUntilSettled(message)
            || !waitUntil([&] { return desktop->hasKeyboard(message); })) {
            ADD_FAILURE() << "the second start's box did not settle with the keyboard";
            return false;
        }
        desktop->pressKeys(QStringLiteral("Return"));
        return second.waitForExit();
    }

    // Length, then Inches to Centimeters, by the arrow keys (a list starts on its first row,
    // with nothing chosen yet), and the focus on to the input box.
    void chooseInchesToCentimeters(const Program& program)
    {
        desktop->pressKeys(QStringLiteral("Down"));
        desktop->pressKeys(QStringLiteral("Tab"));
        desktop->waitForFocus(program, QStringLiteral("Conversion Type"));
        for (int i = 0; i < 5; ++i)
            desktop->pressKeys(QStringLiteral("Down"));
        desktop->pressKeys(QStringLiteral("Tab"));
        desktop->waitForFocus(program, QStringLiteral("Input"));
    }
};

TEST_P(Sessions, ExitByKeyboardSavesTheSettings)
{
    desktop->writeSettings("[AppState]\nTool%20Bar%20Visible=False\n");
    Program* program = nullptr;
    ASSERT_NE(startMain(program), 0u);
    desktop->pressKeys(QStringLiteral("ctrl+x"));
    ASSERT_TRUE(program->waitForExit());
    EXPECT_EQ(program->exitCode(), 0);
    EXPECT_EQ(desktop->setting("AppState/Tool Bar Visible"), "False");
    EXPECT_EQ(desktop->setting("AppState/Status Bar Visible"), "True");
}

TEST_P(Sessions, ASecondStartIsRefusedAndRaisesTheFirst)
{
    Program* first = nullptr;
    const xcb_window_t main = startMain(first);
    ASSERT_NE(main, 0u);
    Program& second = desktop->start(Program::Main);
    ASSERT_TRUE(answerSecondStart(second));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(second.errorOutput().contains("Tralumet 95 is already running"));
    EXPECT_TRUE(first->running());
    EXPECT_TRUE(waitUntil([&] { return desktop->inputFocus() == main; }))
        << "focus 0x" << std::hex << desktop->inputFocus();
}

// As the desktop's search opens the program: the first start shows its conversion, and a later
// start's conversion reaches the first window, which it brings to the front.
TEST_P(Sessions, AConversionOnTheCommandLineReachesTheFirstWindow)
{
    Program& first = desktop->start(
        Program::Main, {QStringLiteral("--convert"), QString::fromUtf8("10 Fuß in Meter")});
    const xcb_window_t main = desktop->waitForWindow(first, QStringLiteral("Tralumet 95"));
    ASSERT_NE(main, 0u) << first.errorOutput().constData();
    const auto shows = [&](const char* input, const char* result) {
        return waitUntil([&] {
            ScreenReader reader(first);
            return reader.textOf(QStringLiteral("Input")) == QLatin1String(input)
                && reader.textOf(QStringLiteral("Result")) == QLatin1String(result);
        });
    };
    EXPECT_TRUE(shows("10", "3.048"));

    Program& second = desktop->start(Program::Main,
                                     {QStringLiteral("--convert"), QStringLiteral("12 in to cm")});
    ASSERT_TRUE(answerSecondStart(second));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(shows("12", "30.48"));
    EXPECT_TRUE(waitUntil([&] { return desktop->inputFocus() == main; }))
        << "focus 0x" << std::hex << desktop->inputFocus();
}

// Copy puts the result on the session's clipboard, over nobody's, another program's or its own
// text, for X and Wayland programs alike; Paste takes another program's text from it (an X one's
// and a Wayland one's), and its own. A Wayland compositor keeps the clipboard's text and puts it
// back on a clipboard nobody owns.
TEST_P(Sessions, ConvertsByKeyboardWithTheSessionClipboard)
{
    // weston 10 passes the clipboard between X and Wayland programs badly (a read across can
    // end weston itself): under weston the other programs are of the program's own kind.
    const bool xPrograms = desktop->isMutter() || !desktop->native();
    const bool waylandPrograms = desktop->isMutter() || desktop->native();
    Program* program = nullptr;
    const xcb_window_t main = startMain(program);
    ASSERT_NE(main, 0u);
    chooseInchesToCentimeters(*program);
    // For a failure's message: what the window shows, whether the keys before the copy came.
    const auto shown = [&] {
        ScreenReader reader(*program);
        return QStringLiteral("; the window shows \"%1\" in, \"%2\" out")
            .arg(reader.textOf(QStringLiteral("Input")), reader.textOf(QStringLiteral("Result")));
    };
    const auto copiedReads = [&](const char* result) {
        if (xPrograms) {
            EXPECT_TRUE(waitUntil([&] { return desktop->clipboardText() == result; }))
                << "X reads " << desktop->clipboardText() << shown()
                << program->errorOutput().constData();
        }
        if (waylandPrograms) {
            EXPECT_TRUE(waitUntil([&] { return desktop->waylandClipboardText() == result; }))
                << "Wayland reads " << desktop->waylandClipboardText() << shown();
        }
    };
    desktop->typeText(QStringLiteral("12"));
    desktop->pressKeys(QStringLiteral("Return"));
    desktop->pressKeys(QStringLiteral("ctrl+p"));
    copiedReads("30.48");

    // weston 10 refuses a native program's later claims of the clipboard (tried with wl-copy
    // and with the program's own second Copy): there the first Copy is all there is to read.
    if (!xPrograms)
        return;
    {
        desktop->setClipboardText(QStringLiteral("2.5"));
        ASSERT_EQ(desktop->clipboardText(), "2.5");
        desktop->pressKeys(QStringLiteral("ctrl+v"));
        desktop->pressKeys(QStringLiteral("Return"));
        desktop->pressKeys(QStringLiteral("ctrl+p"));
        copiedReads("6.35");
    }

    desktop->pressKeys(QStringLiteral("ctrl+v"));
    desktop->pressKeys(QStringLiteral("Return"));
    desktop->pressKeys(QStringLiteral("ctrl+p"));
    copiedReads("16.129");

    // wl-copy takes the clipboard only once the compositor gives it the keyboard, which mutter
    // does not always do at once while an X window has it: natively only.
    if (desktop->native()) {
        desktop->setWaylandClipboardText(QStringLiteral("4"));
        // wl-copy can set the clipboard only from a surface of its own that has the keyboard,
        // and mutter at times gives a new surface no keyboard while another window has it. Then
        // there is nothing of a Wayland program's to paste, and nothing of ours to test.
        if (desktop->isMutter() && desktop->clipboardText() != QLatin1String("4")) {
            std::printf("wl-copy got no keyboard from mutter: no paste from it\n");
            return;
        }
        if (!desktop->isMutter()) {
            ASSERT_EQ(desktop->waylandClipboardText(), "4");
        }
        // wl-copy's surface took the keyboard, and mutter does not always give it back when the
        // surface goes: the user clicks into the window again. mutter takes the click before
        // the keys that follow, so they reach the window whatever the program has seen so far.
        desktop->activate(main);
        ASSERT_TRUE(waitUntil([&] { return desktop->hasKeyboard(main); }));
        desktop->pressKeys(QStringLiteral("ctrl+v"));
        desktop->pressKeys(QStringLiteral("Return"));
        desktop->pressKeys(QStringLiteral("ctrl+p"));
        copiedReads("10.16");
    }
}

// Each window the main window opens, by its keys, with the focus where a user starts in it, and
// closed by the key that closes it.
struct Opened
{
    const char* name;
    const char* keys;
    const char* title;
    const char* focus; // empty: not read
    const char* closeKeys; // empty: closed as by its close button
};

const Opened windows[] = {
    {"options", "ctrl+o", "Tralumet 95 Options", "OK", "Escape"},
    {"about", "ctrl+a", "About Tralumet 95", "OK", "Return"},
    {"help", "F1", "Tralumet 95 Help", "", ""},
    {"calculator", "ctrl+u", "Calculator", "", ""},
};

TEST_P(Sessions, OpensItsWindowsByKeyboard)
{
    Program* program = nullptr;
    xcb_window_t main = startMain(program);
    ASSERT_NE(main, 0u);
    for (const Opened& opened : windows) {
        SCOPED_TRACE(opened.name);
        desktop->pressKeys(QString::fromLatin1(opened.keys));
        const xcb_window_t window = desktop->waitForTitle(QString::fromLatin1(opened.title));
        ASSERT_NE(window, 0u) << opened.keys << " opened no " << opened.title << "; X focus 0x"
                              << std::hex << desktop->inputFocus() << ", active 0x"
                              << desktop->activeWindow() << ", main 0x" << main;
        ASSERT_TRUE(desktop->waitUntilSettled(window));
        const xcb_window_t frame = desktop->frameOf(window);
        if (*opened.focus) {
            EXPECT_EQ(desktop->waitForFocus(*program, QString::fromLatin1(opened.focus)).name,
                      opened.focus);
        }
        if (*opened.closeKeys) {
            desktop->pressKeys(QString::fromLatin1(opened.closeKeys));
        } else if (desktop->native() && !desktop->isMutter()) {
            // weston places a native window where it likes and tells nobody, and has no key
            // that closes a window: its close button cannot be found to be clicked.
            std::printf("%s: not closed natively under weston\n", opened.title);
            break;
        } else {
            desktop->closeWindow(window);
        }
        // Gone with its frame: until the manager takes that down too (weston does so a while
        // after the window, under load), a click meant for the main window's title bar may
        // land on it.
        EXPECT_TRUE(waitUntil([&] {
            return !desktop->isViewable(window) && !desktop->isViewable(frame);
        })) << opened.title;
        if (desktop->session() == Session::Weston) {
            // weston gives the keyboard back to no window at times when one closes (the X focus
            // on none), and a click on the main window's title bar then does not always bring it
            // back: through XWayland each window is opened from a main window of a run of its own.
            desktop->closeWindow(main);
            ASSERT_TRUE(program->waitForExit());
            main = startMain(program);
            ASSERT_NE(main, 0u);
            continue;
        }
        // The focus goes back to the main window; the calculator's closing may leave it nowhere,
        // and weston at times gives it to no window.
        ASSERT_TRUE(desktop->waitUntilFocused(main))
            << "X focus 0x" << std::hex << desktop->inputFocus() << ", active 0x"
            << desktop->activeWindow() << ", main 0x" << main;
        desktop->waitForFocus(*program, QStringLiteral("Conversion Group"));
    }
}

INSTANTIATE_TEST_SUITE_P(Desktops, Sessions,
                         testing::Values(Session::Openbox, Session::Weston, Session::WestonNative,
                                         Session::MutterXWayland, Session::MutterNative),
                         sessionRowName);

// A second start while another program's window has the focus. A compositor gives the focus
// to a window of a program the user is not using only with an activation token: the second
// start makes one from the OK pressed in its message box and passes it on. (weston 10 offers
// no activation, so there the first window stays behind.)
class SecondStartOverAnotherProgram : public Sessions
{
};

TEST_P(SecondStartOverAnotherProgram, GivesTheFirstWindowTheFocus)
{
    Program* first = nullptr;
    const xcb_window_t main = startMain(first);
    ASSERT_NE(main, 0u);
    Program& other = desktop->start(Program::Calculator);
    const xcb_window_t calculator = desktop->waitForWindow(other, QStringLiteral("Calculator"));
    ASSERT_NE(calculator, 0u) << other.errorOutput().constData();
    ASSERT_TRUE(desktop->waitUntilSettled(calculator));
    ASSERT_TRUE(desktop->waitUntilFocused(calculator));

    Program& second = desktop->start(Program::Main);
    const xcb_window_t message = desktop->waitForWindow(second, {});
    ASSERT_NE(message, 0u) << second.errorOutput().constData();
    ASSERT_TRUE(desktop->waitUntilSettled(message));
    ASSERT_TRUE(waitUntil([&] { return desktop->inputFocus() == message; }));
    desktop->pressKeys(QStringLiteral("Return"));
    ASSERT_TRUE(second.waitForExit());
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(waitUntil([&] { return desktop->inputFocus() == main; }))
        << "focus 0x" << std::hex << desktop->inputFocus() << ", calculator 0x" << calculator;
    EXPECT_EQ(desktop->waitForFocus(*first, QStringLiteral("Conversion Group")).role, "list");
}

INSTANTIATE_TEST_SUITE_P(Desktops, SecondStartOverAnotherProgram,
                         testing::Values(Session::MutterNative), sessionRowName);

// The cases that need no input, in weston with its output on an X server and with no screen and
// no input devices at all (its headless backend).
class WaylandSession : public DesktopTest<>
{
};

// Five runs in a Wayland session, where the compositor places the window where it likes, leave
// the saved place as it was; the next run on X11 opens the window there.
TEST_P(WaylandSession, KeepsTheSavedPlaceForTheNextX11Run)
{
    desktop->writeSettings("[AppState]\nLeft=1507\nTop=1203\n");
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(testing::Message() << "run " << i + 1);
        Program& program = desktop->start(Program::Main);
        const xcb_window_t window = desktop->waitForWindow(program, QStringLiteral("Tralumet 95"));
        ASSERT_NE(window, 0u) << program.errorOutput().constData();
        ASSERT_TRUE(desktop->waitUntilSettled(window));
        const QRect shown = desktop->clientGeometry(window);
        std::printf("weston shows the window at %d,%d (asked for 100,80)\n", shown.x(), shown.y());
        desktop->closeWindow(window);
        ASSERT_TRUE(program.waitForExit());
        EXPECT_EQ(desktop->setting("AppState/Left"), "1507");
        EXPECT_EQ(desktop->setting("AppState/Top"), "1203");
    }
    const QByteArray settings = desktop->settingsText();
    desktop.reset();
    Desktop x11(Session::Openbox);
    ASSERT_TRUE(x11.ok()) << x11.error();
    x11.writeSettings(settings);
    Program& program = x11.start(Program::Main);
    const xcb_window_t window = x11.waitForWindow(program, QStringLiteral("Tralumet 95"));
    ASSERT_NE(window, 0u) << program.errorOutput().constData();
    // The program moves its frame there once it has read the frame the manager announced, which
    // under load comes well after the manager has framed the window and left it still.
    waitUntil([&] { return x11.frameGeometry(window).topLeft() == QPoint(100, 80); });
    ASSERT_TRUE(x11.waitUntilSettled(window));
    EXPECT_EQ(x11.frameGeometry(window).topLeft(), QPoint(100, 80));
}

// The refusal's message, closed by its close button, ends the second start; the first runs on.
TEST_P(WaylandSession, ASecondStartIsRefused)
{
    Program& first = desktop->start(Program::Main);
    const xcb_window_t main = desktop->waitForWindow(first, QStringLiteral("Tralumet 95"));
    ASSERT_NE(main, 0u) << first.errorOutput().constData();
    ASSERT_TRUE(desktop->waitUntilSettled(main));
    Program& second = desktop->start(Program::Main);
    const xcb_window_t message = desktop->waitForWindow(second, {});
    ASSERT_NE(message, 0u) << second.errorOutput().constData();
    ASSERT_TRUE(desktop->waitUntilSettled(message));
    desktop->closeWindow(message);
    ASSERT_TRUE(second.waitForExit());
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(second.errorOutput().contains("Tralumet 95 is already running"));
    EXPECT_TRUE(first.running());
    EXPECT_TRUE(desktop->isViewable(main));
}

INSTANTIATE_TEST_SUITE_P(Desktops, WaylandSession,
                         testing::Values(Session::Weston, Session::WestonHeadless), sessionRowName);

} // namespace
