// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/calculatorwindow.h"

#include "fakes/fakeplatform.h"
#include "settings/calclayout.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using calc::Key;
using calc::Mode;

namespace {

class CalculatorWindowTest : public testing::Test
{
protected:
    std::unique_ptr<CalculatorWindow> open()
    {
        auto window = std::make_unique<CalculatorWindow>(profile, clipboard, messages);
        return window;
    }
    std::unique_ptr<CalculatorWindow> openActive()
    {
        auto window = open();
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return window;
    }
    static QString display(const CalculatorWindow& window)
    {
        return window.findChild<QLabel*>(QStringLiteral("display"))->text();
    }
    static QAction* action(const CalculatorWindow& window, const char* name)
    {
        return window.findChild<QAction*>(QString::fromLatin1(name));
    }

    fakes::FakeProfile profile;
    fakes::FakeClipboard clipboard;
    fakes::FakeMessageBox messages;
};

TEST_F(CalculatorWindowTest, OpensInTheLayoutTheEntryNames)
{
    const struct
    {
        const char* entry; // nullptr: absent
        Mode mode;
    } cases[] = {
        {"0", Mode::Scientific},   {"0x", Mode::Scientific}, {"1", Mode::Standard},
        {nullptr, Mode::Standard}, {"", Mode::Standard},     {"2", Mode::Standard},
        {"10", Mode::Standard},    {" 0", Mode::Standard},   {"x", Mode::Standard},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry ? c.entry : "(absent)");
        profile.entries.clear();
        profile.log.clear();
        if (c.entry)
            profile.entries.insert(QStringLiteral("SciCalc/layout"), QString::fromLatin1(c.entry));
        const auto window = open();
        const bool scientific = c.mode == Mode::Scientific;
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Calculator"));
        EXPECT_EQ(window->layoutMode(), c.mode);
        EXPECT_EQ(window->engine().mode(), c.mode);
        EXPECT_EQ(action(*window, "actScientific")->isChecked(), scientific);
        EXPECT_EQ(action(*window, "actStandard")->isChecked(), !scientific);
        EXPECT_EQ(window->button(Key::Sin)->isVisibleTo(window.get()), scientific);
        EXPECT_EQ(window->button(Key::OpenParen)->isVisibleTo(window.get()), scientific);
        EXPECT_TRUE(window->button(Key::Digit7)->isVisibleTo(window.get()));
        // Reading is all it does at start.
        EXPECT_EQ(profile.log, QStringList {QStringLiteral("read SciCalc/layout")});
    }
}

// The calculator opens scientific exactly when the program remembers the scientific layout from
// the same entry, so the layout put back at exit is the one the calculator showed before the run.
TEST_F(CalculatorWindowTest, ReadsTheEntryAsTheProgramDoes)
{
    const char* entries[]
        = {nullptr, "", "0", "0x", "01", "1", "2", "9", "10", " 0", "x", "-0", "\u0660", "\uff10"};
    for (const char* entry : entries) {
        SCOPED_TRACE(entry ? entry : "(absent)");
        profile.entries.clear();
        if (entry)
            profile.entries.insert(QStringLiteral("SciCalc/layout"), QString::fromUtf8(entry));
        const Mode opened = open()->layoutMode();

        AppState state;
        state.settings.UseWinCalc = True;
        state.settings.CalcStyle = QStringLiteral("1");
        RememberCalcLayout(state, profile);
        ASSERT_TRUE(state.layoutRemembered);
        EXPECT_EQ(state.OldLayout == ScientificLayout, opened == Mode::Scientific)
            << state.OldLayout;
    }
}

TEST_F(CalculatorWindowTest, SwitchingWritesTheEntryAndShowsTheLayout)
{
    const auto window = openActive();
    const int standardWidth = window->width();
    action(*window, "actScientific")->trigger();
    EXPECT_EQ(profile.entries.value(QStringLiteral("SciCalc/layout")), QStringLiteral("0"));
    EXPECT_EQ(window->layoutMode(), Mode::Scientific);
    EXPECT_TRUE(window->button(Key::Sin)->isVisible());
    EXPECT_TRUE(action(*window, "actScientific")->isChecked());
    EXPECT_FALSE(action(*window, "actStandard")->isChecked());
    EXPECT_GT(window->width(), standardWidth);

    action(*window, "actStandard")->trigger();
    EXPECT_EQ(profile.entries.value(QStringLiteral("SciCalc/layout")), QStringLiteral("1"));
    EXPECT_EQ(window->layoutMode(), Mode::Standard);
    EXPECT_FALSE(window->button(Key::Sin)->isVisible());
    EXPECT_EQ(window->width(), standardWidth);
    EXPECT_EQ(profile.log,
              (QStringList {QStringLiteral("read SciCalc/layout"),
                            QStringLiteral("write SciCalc/layout=0"),
                            QStringLiteral("write SciCalc/layout=1")}));
}

TEST_F(CalculatorWindowTest, KeyboardDrivesTheEngine)
{
    const auto window = openActive();
    const struct
    {
        QString typed;
        QString display;
    } cases[] = {
        {QStringLiteral("2+3*4="), QStringLiteral("20")},
        {QStringLiteral("10/4="), QStringLiteral("2.5")},
        {QStringLiteral("9@"), QStringLiteral("3")},
        {QStringLiteral("200+10%="), QStringLiteral("220")},
        {QStringLiteral("5/0="), QStringLiteral("Cannot divide by zero")},
        {QStringLiteral("1.5"), QStringLiteral("1.5")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QTest::keyClicks(window.get(), c.typed);
        EXPECT_EQ(display(*window), c.display);
    }

    QTest::keyClick(window.get(), Qt::Key_Escape);
    QTest::keyClicks(window.get(), QStringLiteral("7+8"));
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_EQ(display(*window), QStringLiteral("15"));
    QTest::keyClick(window.get(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(display(*window), QStringLiteral("23"));
    QTest::keyClicks(window.get(), QStringLiteral("123"));
    QTest::keyClick(window.get(), Qt::Key_Backspace);
    EXPECT_EQ(display(*window), QStringLiteral("12"));
    QTest::keyClick(window.get(), Qt::Key_Delete);
    EXPECT_EQ(display(*window), QStringLiteral("0"));
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_EQ(display(*window), QStringLiteral("0"));

    // A scientific key in the standard layout, or a second separator, is refused with a beep.
    EXPECT_EQ(messages.beeps, 0);
    QTest::keyClicks(window.get(), QStringLiteral("1..s"));
    EXPECT_EQ(messages.beeps, 2);
    EXPECT_EQ(display(*window), QStringLiteral("1."));
}

// Each keyboard key presses the one calculator key it is bound to, and the tool tip names the
// binding. The scientific layout shows every key, so the pressed one shows down.
TEST_F(CalculatorWindowTest, EveryBindingPressesItsKey)
{
    profile.entries.insert(QStringLiteral("SciCalc/layout"), QStringLiteral("0"));
    const auto window = openActive();
    const auto buttons = window->centralWidget()->findChildren<QPushButton*>();
    const auto pressedKeys = [&] {
        QStringList down;
        for (const QPushButton* button : buttons) {
            if (button->isDown())
                down.push_back(button->objectName());
        }
        return down;
    };
    const struct
    {
        const char* typed; // UTF-8 text of the key, or nullptr for the key code
        Qt::Key code;
        Qt::KeyboardModifiers modifiers;
        const char* pressed; // object name, or nullptr for none
    } cases[] = {
        {"0", Qt::Key_0, {}, "keyZero"},
        {"5", Qt::Key_5, Qt::KeypadModifier, "keyFive"},
        {"9", Qt::Key_9, {}, "keyNine"},
        {".", Qt::Key_Period, {}, "keyDecimalseparator"},
        {",", Qt::Key_Comma, {}, "keyDecimalseparator"},
        {"+", Qt::Key_Plus, Qt::ShiftModifier, "keyAdd"},
        {"-", Qt::Key_Minus, {}, "keySubtract"},
        {"\u2212", Qt::Key_unknown, {}, "keySubtract"},
        {"*", Qt::Key_Asterisk, Qt::KeypadModifier, "keyMultiply"},
        {"\u00d7", Qt::Key_multiply, {}, "keyMultiply"},
        {"/", Qt::Key_Slash, {}, "keyDivide"},
        {"\u00f7", Qt::Key_division, {}, "keyDivide"},
        {"=", Qt::Key_Equal, {}, "keyEquals"},
        {nullptr, Qt::Key_Return, {}, "keyEquals"},
        {nullptr, Qt::Key_Enter, Qt::KeypadModifier, "keyEquals"},
        {"%", Qt::Key_Percent, {}, "keyPercent"},
        {"@", Qt::Key_At, {}, "keySquareroot"},
        {"r", Qt::Key_R, {}, "keyReciprocal"},
        {"R", Qt::Key_R, Qt::ShiftModifier, "keyReciprocal"},
        {"(", Qt::Key_ParenLeft, {}, "keyOpenparenthesis"},
        {")", Qt::Key_ParenRight, {}, "keyCloseparenthesis"},
        {"^", Qt::Key_AsciiCircum, {}, "keyPower"},
        {"!", Qt::Key_Exclam, {}, "keyFactorial"},
        {"s", Qt::Key_S, {}, "keySine"},
        {"O", Qt::Key_O, Qt::ShiftModifier, "keyCosine"},
        {"t", Qt::Key_T, {}, "keyTangent"},
        {"l", Qt::Key_L, {}, "keyCommonlogarithm"},
        {"n", Qt::Key_N, {}, "keyNaturallogarithm"},
        {"p", Qt::Key_P, {}, "keyPi"},
        {"e", Qt::Key_E, {}, "keyExponent"},
        {"m", Qt::Key_M, {}, "keyModulo"},
        {"i", Qt::Key_I, {}, "keyIntegerpart"},
        {nullptr, Qt::Key_F9, {}, "keyChangesign"},
        {nullptr, Qt::Key_F9, Qt::ShiftModifier, "keyChangesign"},
        {nullptr, Qt::Key_Backspace, {}, "keyBackspace"},
        {nullptr, Qt::Key_Delete, {}, "keyClearentry"},
        {nullptr, Qt::Key_Escape, {}, "keyClear"},
        {nullptr, Qt::Key_L, Qt::ControlModifier, "keyMemoryclear"},
        {nullptr, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier, "keyMemoryclear"},
        {nullptr, Qt::Key_R, Qt::ControlModifier, "keyMemoryrecall"},
        {nullptr, Qt::Key_M, Qt::ControlModifier, "keyMemorystore"},
        {nullptr, Qt::Key_P, Qt::ControlModifier, "keyMemoryadd"},
        // Typed text counts only without Ctrl or Alt; a named key only with its own modifiers.
        {"s", Qt::Key_S, Qt::AltModifier, nullptr},
        {"7", Qt::Key_7, Qt::ControlModifier, nullptr},
        {nullptr, Qt::Key_F9, Qt::ControlModifier, nullptr},
        {nullptr, Qt::Key_Escape, Qt::AltModifier, nullptr},
        {"q", Qt::Key_Q, {}, nullptr},
    };
    for (const auto& c : cases) {
        const QString typed = c.typed ? QString::fromUtf8(c.typed) : QString();
        SCOPED_TRACE(QKeySequence(QKeyCombination(c.modifiers, c.code)).toString().toStdString()
                     + " " + typed.toStdString());
        for (QPushButton* button : buttons)
            button->setDown(false);
        if (c.typed)
            QTest::sendKeyEvent(QTest::Click, window.get(), c.code, typed, c.modifiers);
        else
            QTest::keyClick(window.get(), c.code, c.modifiers);
        EXPECT_EQ(pressedKeys(),
                  c.pressed ? QStringList {QString::fromLatin1(c.pressed)} : QStringList {});
    }

    const struct
    {
        Key key;
        QString toolTip;
    } toolTips[] = {
        {Key::Digit7, QStringLiteral("Seven (7)")},
        {Key::Subtract, QStringLiteral("Subtract (-)")},
        {Key::Equals, QStringLiteral("Equals (Enter)")},
        {Key::Decimal,
         QStringLiteral("Decimal separator (%1)").arg(window->locale().decimalPoint())},
        {Key::Reciprocal, QStringLiteral("Reciprocal (R)")},
        {Key::Sign, QStringLiteral("Change sign (F9)")},
        {Key::MemoryAdd, QStringLiteral("Memory add (Ctrl+P)")},
        {Key::ArcSin, QStringLiteral("Inverse sine")},
        {Key::Backspace, QStringLiteral("Backspace (Backspace)")},
        {Key::ClearEntry, QStringLiteral("Clear entry (Del)")},
        {Key::Clear, QStringLiteral("Clear (Esc)")},
    };
    for (const auto& t : toolTips)
        EXPECT_EQ(window->button(t.key)->toolTip(), t.toolTip);
    EXPECT_EQ(window->findChild<QRadioButton*>(QStringLiteral("optDeg"))->toolTip(),
              QStringLiteral("Degrees (F2)"));
}

TEST_F(CalculatorWindowTest, ButtonsAndMemoryIndicator)
{
    const auto window = openActive();
    const auto indicator = window->findChild<QLabel*>(QStringLiteral("memoryIndicator"));
    for (Key key : {Key::Digit4, Key::Digit2, Key::MemoryStore, Key::Clear})
        QTest::mouseClick(window->button(key), Qt::LeftButton);
    EXPECT_EQ(indicator->text(), QStringLiteral("M"));
    EXPECT_EQ(display(*window), QStringLiteral("0"));
    QTest::mouseClick(window->button(Key::MemoryRecall), Qt::LeftButton);
    EXPECT_EQ(display(*window), QStringLiteral("42"));
    QTest::mouseClick(window->button(Key::MemoryClear), Qt::LeftButton);
    EXPECT_EQ(indicator->text(), QString());
}

TEST_F(CalculatorWindowTest, CopyAndPaste)
{
    const auto window = openActive();
    QTest::keyClicks(window.get(), QStringLiteral("1/8="));
    QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard.text(), QStringLiteral("0.125"));

    clipboard.setText(QStringLiteral("  2.5 "));
    QTest::keyClicks(window.get(), QStringLiteral("4*"));
    QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(display(*window), QStringLiteral("2.5"));
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_EQ(display(*window), QStringLiteral("10"));

    for (const QString& text : {QStringLiteral("ten"), QStringLiteral("1 2"), QString()}) {
        SCOPED_TRACE(text.toStdString());
        const int beeps = messages.beeps;
        clipboard.setText(text);
        QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(messages.beeps, beeps + 1);
        EXPECT_EQ(display(*window), QStringLiteral("10"));
    }

    // An error is no number to copy.
    clipboard.setText(QStringLiteral("kept"));
    QTest::keyClicks(window.get(), QStringLiteral("1/0="));
    QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard.text(), QStringLiteral("kept"));
}

// The display holds the focus as read-only text; a result, an error, Copy and Paste are told
// through the announcement a reader speaks, and the keys that build a number are not.
TEST_F(CalculatorWindowTest, AScreenReaderHearsTheResultsAndWhatCopyAndPasteDid)
{
    const auto window = openActive();
    auto* shown = window->findChild<QLabel*>(QStringLiteral("display"));
    EXPECT_EQ(QApplication::focusWidget(), shown);
    QAccessibleInterface* displayed = QAccessible::queryAccessibleInterface(shown);
    ASSERT_NE(displayed, nullptr);
    EXPECT_EQ(displayed->role(), QAccessible::EditableText);
    EXPECT_TRUE(displayed->state().readOnly);
    EXPECT_TRUE(displayed->state().focused);
    EXPECT_EQ(displayed->text(QAccessible::Name), QStringLiteral("Display"));
    ASSERT_NE(displayed->textInterface(), nullptr);

    const auto announced = [&] {
        return window->findChild<QLabel*>(QStringLiteral("announcement"))->text();
    };
    const struct
    {
        const char* keys; // typed; "^C" and "^V" are Copy and Paste
        const char* said; // the announcement after them
    } steps[] = {
        {"7*3", ""},         {"\r", "21"},
        {"^C", "Copied 21"}, {"+4", "Copied 21"},
        {"=", "25"},         {"@", "5"}, // square root
        {"^V", "Pasted 21"}, {"/0=", "Cannot divide by zero"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.keys);
        const QString keys = QString::fromLatin1(step.keys);
        if (keys == QLatin1String("^C"))
            QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
        else if (keys == QLatin1String("^V"))
            QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
        else if (keys == QLatin1String("\r"))
            QTest::keyClick(window.get(), Qt::Key_Return);
        else
            QTest::keyClicks(window.get(), keys);
        EXPECT_EQ(announced(), QString::fromLatin1(step.said));
    }
    EXPECT_EQ(displayed->textInterface()->text(0, 21), QStringLiteral("Cannot divide by zero"));
}

TEST_F(CalculatorWindowTest, ScientificKeysAndAngleUnit)
{
    profile.entries.insert(QStringLiteral("SciCalc/layout"), QStringLiteral("0"));
    const auto window = openActive();
    QTest::keyClicks(window.get(), QStringLiteral("2+3*4="));
    EXPECT_EQ(display(*window), QStringLiteral("14"));
    QTest::keyClicks(window.get(), QStringLiteral("2*(3+4"));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("parenIndicator"))->text(),
              QStringLiteral("(=1"));
    QTest::keyClicks(window.get(), QStringLiteral(")="));
    EXPECT_EQ(display(*window), QStringLiteral("14"));

    QTest::keyClicks(window.get(), QStringLiteral("90s"));
    EXPECT_EQ(display(*window), QStringLiteral("1"));
    QTest::mouseClick(window->findChild<QRadioButton*>(QStringLiteral("optGrad")), Qt::LeftButton);
    QTest::keyClicks(window.get(), QStringLiteral("100s"));
    EXPECT_EQ(display(*window), QStringLiteral("1"));
    QTest::keyClick(window.get(), Qt::Key_F3);
    QTest::keyClick(window.get(), Qt::Key_P);
    QTest::keyClick(window.get(), Qt::Key_O);
    EXPECT_EQ(display(*window), QStringLiteral("-1"));
    EXPECT_TRUE(window->findChild<QRadioButton*>(QStringLiteral("optRad"))->isChecked());
}

TEST_F(CalculatorWindowTest, EveryControlHasATooltipAndAnAccessibleName)
{
    profile.entries.insert(QStringLiteral("SciCalc/layout"), QStringLiteral("0"));
    const auto window = open();
    const auto buttons = window->centralWidget()->findChildren<QAbstractButton*>();
    EXPECT_FALSE(buttons.isEmpty());
    for (const QAbstractButton* button : buttons) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_FALSE(button->toolTip().isEmpty());
        EXPECT_FALSE(button->accessibleName().isEmpty());
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    }
}

} // namespace
