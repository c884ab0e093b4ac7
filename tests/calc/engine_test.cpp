// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/engine.h"

#include "keyscript.h"

#include <gtest/gtest.h>

using calc::AngleUnit;
using calc::Engine;
using calc::Key;
using calc::Mode;

namespace {

struct Case
{
    Mode mode;
    const char* keys;
    const char* display;
};

constexpr Mode Std = Mode::Standard;
constexpr Mode Sci = Mode::Scientific;

const Case arithmetic[] = {
    // Chaining against precedence.
    {Std, "2 + 3 * 4 =", "20"},
    {Sci, "2 + 3 * 4 =", "14"},
    {Std, "10 - 2 - 3 =", "5"},
    {Sci, "10 - 2 - 3 =", "5"},
    {Sci, "2 * 3 + 4 =", "10"},
    {Sci, "12 / 4 / 3 =", "1"},
    {Sci, "( 2 + 3 ) * 4 =", "20"},
    {Sci, "2 * ( 3 + 4 ) - 1 =", "13"},
    {Sci, "( ( 1 + 2 ) * ( 3 + 4 ) ) =", "21"},
    {Sci, "2 ^ 3 ^ 2 =", "512"},
    {Sci, "2 * 3 ^ 2 =", "18"},
    {Sci, "2 + 3 * 4 - 1 =", "13"},
    {Sci, "( 2 + 3 = ", "5"},
    // What the display shows along the way: the running total, or the reduced part.
    {Std, "2 + 3 *", "5"},
    {Sci, "2 + 3 *", "3"},
    {Sci, "2 * 3 +", "6"},
    {Sci, "2 * ( 3 + 4", "4"},
    {Sci, "2 * ( 3 + 4 )", "7"},
    // A second operator replaces the first, and reduces what it now must.
    {Std, "5 + * 2 =", "10"},
    {Sci, "5 - 3 * + 1 =", "3"},
    // Repeated equals repeats the last operation with its right operand.
    {Std, "2 + 3 = =", "8"},
    {Std, "10 - 2 = = =", "4"},
    {Std, "2 * = =", "8"},
    {Std, "2 + =", "4"},
    {Std, "2 + 3 = 7 =", "10"},
    {Sci, "2 + 3 * 4 = =", "56"},
    {Std, "7 =", "7"},
    // Percent: of the left operand for + and −, hundredths otherwise.
    {Std, "200 + 10 %", "20"},
    {Std, "200 + 10 % =", "220"},
    {Std, "200 - 5 % =", "190"},
    {Std, "200 * 10 % =", "20"},
    {Std, "50 / 50 % =", "100"},
    {Std, "50 %", "0.5"},
    {Sci, "1 + 200 + 10 % =", "221.1"},
    // No float noise.
    {Std, "0.1 + 0.2 =", "0.3"},
    {Std, "0.1 + 0.2 - 0.3 =", "0"},
    {Std, "1.1 - 1 - 0.1 =", "0"},
    {Std, "1 / 3 * 3 =", "1"},
    {Std, "1 / 3 * 3 - 1 =", "0"},
    {Std, "2 / 3 =", "0.666666666666667"},
    {Std, "1 / 12 =", "0.0833333333333333"},
    {Std, "4.35 * 100 =", "435"},
    {Std, "1.15 * 3 =", "3.45"},
    {Std, "2 sqrt * = ", "2"},
    // Large and small magnitudes.
    {Std, "999999999999999 + 1 =", "1e+15"},
    {Std, "123456789012345 * 10 =", "1.23456789012345e+15"},
    {Std, "99999999 * 99999999 =", "9.9999998e+15"},
    {Std, "1 / 1000000 =", "0.000001"},
    {Std, "1 / 3 / 1000000 =", "3.33333333333333e-7"},
    {Std, "1 / 1000000000 / 1000000000 =", "1e-18"},
    {Sci, "10 ^ 100 =", "1e+100"},
    {Sci, "10 ^ 100 neg =", "1e-100"},
    {Sci, "1 Exp 300 * 1 Exp 300 =", "1e+600"},
    {Sci, "1 Exp 9999 neg =", "0"},
    // Entry.
    {Std, "1234567890123456", "123456789012345"},
    {Std, "0.000000000000001", "0.000000000000001"},
    {Std, "1.", "1."},
    {Std, "1.2.3", "1.23"},
    {Std, "007", "7"},
    {Std, "123 BS", "12"},
    {Std, "5 BS", "0"},
    {Std, "5 neg BS", "0"},
    {Std, "5 neg", "-5"},
    {Std, "0 neg", "0"},
    {Std, "5 neg + 2 =", "-3"},
    {Std, "2 + 3 = neg", "-5"},
    {Std, "2 + 3 CE 4 =", "6"},
    {Std, "2 + 3 C 4 =", "4"},
    {Std, "2 + 3 = BS", "5"},
    {Sci, "1.5 Exp", "1.5e+0"},
    {Sci, "1.5 Exp 3", "1.5e+3"},
    {Sci, "1.5 Exp 3 neg", "1.5e-3"},
    {Sci, "1.5 Exp 3 =", "1500"},
    {Sci, "1.5 Exp 3 neg =", "0.0015"},
    {Sci, "1.5 Exp 3 BS BS", "1.5"},
    {Sci, "1.5 Exp 12345", "1.5e+1234"},
    {Sci, "2 + 3 = Exp 2", "5e+2"},
    // Functions.
    {Std, "9 sqrt", "3"},
    {Std, "2 sqrt", "1.4142135623731"},
    {Std, "4 1/x", "0.25"},
    {Std, "2 + 9 sqrt =", "5"},
    {Sci, "3 x2", "9"},
    {Sci, "3 neg x3", "-27"},
    {Sci, "2 ^ 0.5 =", "1.4142135623731"},
    {Sci, "2 ^ 10 neg =", "0.0009765625"},
    {Sci, "5 !", "120"},
    {Sci, "0 !", "1"},
    {Sci, "20 !", "2.43290200817664e+18"},
    {Sci, "7 Mod 3 =", "1"},
    {Sci, "7 neg Mod 3 =", "-1"},
    {Sci, "7.5 Mod 2 =", "1.5"},
    {Sci, "1 + 7 Mod 4 =", "4"},
    {Sci, "2.7 Int", "2"},
    {Sci, "2.7 neg Int", "-2"},
    {Sci, "100 log", "2"},
    {Sci, "0.001 log", "-3"},
    {Sci, "1 ln", "0"},
    {Sci, "1 e^x", "2.71828182845905"},
    {Sci, "1 e^x ln", "1"},
    {Sci, "3 10^x", "1000"},
    {Sci, "2 neg 10^x", "0.01"},
    {Sci, "pi", "3.14159265358979"},
    {Sci, "2 * pi =", "6.28318530717959"},
    // Errors, and the next key clearing them.
    {Std, "5 / 0 =", "Cannot divide by zero"},
    {Std, "0 / 0 =", "Cannot divide by zero"},
    {Std, "4 neg sqrt", "Invalid input"},
    {Std, "0 1/x", "Invalid input"},
    {Sci, "7 Mod 0 =", "Cannot divide by zero"},
    {Sci, "2.5 !", "Invalid input"},
    {Sci, "3 neg !", "Invalid input"},
    {Sci, "3000 !", "Overflow"},
    {Sci, "0 log", "Invalid input"},
    {Sci, "1 neg ln", "Invalid input"},
    {Sci, "2 neg ^ 0.5 =", "Invalid input"},
    {Sci, "0 ^ 1 neg =", "Invalid input"},
    {Sci, "10 ^ 5000 =", "Overflow"},
    {Sci, "1 Exp 9999 =", "Overflow"},
    {Sci, "1 Exp 9999 +", "Overflow"},
    {Sci, "99999 e^x", "Overflow"},
    {Sci, "1 Exp 3000 x2", "Overflow"},
    {Std, "5 / 0 = 7", "7"},
    {Std, "5 / 0 = 7 + 1 =", "8"},
    {Std, "5 / 0 = +", "0"},
    {Std, "5 / 0 = = =", "0"},
    {Std, "5 / 0 = .5", "0.5"},
    {Std, "2 + 5 / 0 = 1 =", "1"},
    {Std, "4 neg sqrt BS", "0"},
};

TEST(Engine, Arithmetic)
{
    for (const Case& c : arithmetic) {
        SCOPED_TRACE(testing::Message()
                     << (c.mode == Std ? "standard: " : "scientific: ") << c.keys);
        Engine engine(QLocale::c());
        engine.setMode(c.mode);
        calctest::run(engine, c.keys);
        EXPECT_EQ(engine.display().toStdString(), c.display);
    }
}

struct TrigCase
{
    AngleUnit unit;
    const char* keys;
    const char* display;
};

const TrigCase trigonometry[] = {
    {AngleUnit::Degrees, "30 sin", "0.5"},
    {AngleUnit::Degrees, "90 sin", "1"},
    {AngleUnit::Degrees, "180 sin", "0"},
    {AngleUnit::Degrees, "210 sin", "-0.5"},
    {AngleUnit::Degrees, "30 neg sin", "-0.5"},
    {AngleUnit::Degrees, "720 sin", "0"},
    {AngleUnit::Degrees, "390 sin", "0.5"},
    {AngleUnit::Degrees, "60 cos", "0.5"},
    {AngleUnit::Degrees, "90 cos", "0"},
    {AngleUnit::Degrees, "180 neg cos", "-1"},
    {AngleUnit::Degrees, "45 tan", "1"},
    {AngleUnit::Degrees, "135 tan", "-1"},
    {AngleUnit::Degrees, "90 tan", "Invalid input"},
    {AngleUnit::Degrees, "270 tan", "Invalid input"},
    {AngleUnit::Degrees, "1 sin", "0.0174524064372835"},
    {AngleUnit::Degrees, "0.5 asin", "30"},
    {AngleUnit::Degrees, "0.5 acos", "60"},
    {AngleUnit::Degrees, "1 atan", "45"},
    {AngleUnit::Degrees, "1 neg acos", "180"},
    {AngleUnit::Degrees, "2 asin", "Invalid input"},
    {AngleUnit::Degrees, "30 sin - 0.5 =", "0"},
    {AngleUnit::Radians, "pi sin", "0"},
    {AngleUnit::Radians, "pi cos", "-1"},
    {AngleUnit::Radians, "2 * pi = sin", "0"},
    {AngleUnit::Radians, "3 * pi / 2 = cos", "0"},
    {AngleUnit::Radians, "pi / 6 = sin", "0.5"},
    {AngleUnit::Radians, "pi / 4 = tan", "1"},
    {AngleUnit::Radians, "pi / 2 = tan", "Invalid input"},
    {AngleUnit::Radians, "1 sin", "0.841470984807897"},
    {AngleUnit::Radians, "1 atan", "0.785398163397448"},
    {AngleUnit::Radians, "1 asin", "1.5707963267949"},
    {AngleUnit::Radians, "0 cos", "1"},
    {AngleUnit::Grads, "100 sin", "1"},
    {AngleUnit::Grads, "200 sin", "0"},
    {AngleUnit::Grads, "200 cos", "-1"},
    {AngleUnit::Grads, "100 cos", "0"},
    {AngleUnit::Grads, "50 tan", "1"},
    {AngleUnit::Grads, "100 tan", "Invalid input"},
    {AngleUnit::Grads, "1 asin", "100"},
    {AngleUnit::Grads, "1 atan", "50"},
    {AngleUnit::Grads, "1 sin", "0.0157073173118207"},
};

TEST(Engine, TrigonometryInEachAngleUnit)
{
    for (const TrigCase& c : trigonometry) {
        SCOPED_TRACE(testing::Message() << int(c.unit) << ": " << c.keys);
        Engine engine(QLocale::c());
        engine.setMode(Mode::Scientific);
        engine.setAngleUnit(c.unit);
        calctest::run(engine, c.keys);
        EXPECT_EQ(engine.display().toStdString(), c.display);
    }
}

struct MemoryCase
{
    const char* keys;
    const char* display;
    bool memory;
};

const MemoryCase memoryCases[] = {
    {"5 MS", "5", true},
    {"5 MS C MR", "5", true},
    {"5 MS 3 M+ C MR", "8", true},
    {"5 MS 3 M+ MC MR", "0", false},
    {"5 MS 5 neg M+", "-5", false},
    {"5 MS 7", "7", true},
    {"2 + 5 MS =", "7", true},
    {"2 + 3 = MS C 1 + MR =", "6", true},
    {"0.1 MS 0.2 M+ 0.3 neg M+", "-0.3", false},
    {"4 MS 5 / 0 = MR", "4", true},
};

TEST(Engine, Memory)
{
    for (const MemoryCase& c : memoryCases) {
        SCOPED_TRACE(c.keys);
        Engine engine(QLocale::c());
        calctest::run(engine, c.keys);
        EXPECT_EQ(engine.display().toStdString(), c.display);
        EXPECT_EQ(engine.hasMemory(), c.memory);
    }
}

TEST(Engine, RefusesWhatDoesNothing)
{
    Engine engine(QLocale::c());
    EXPECT_FALSE(engine.press(Key::Sin));
    EXPECT_FALSE(engine.press(Key::OpenParen));
    EXPECT_EQ(engine.display().toStdString(), "0");
    EXPECT_TRUE(engine.press(Key::Digit1));
    EXPECT_TRUE(engine.press(Key::Decimal));
    EXPECT_FALSE(engine.press(Key::Decimal));
    engine.setMode(Mode::Scientific);
    EXPECT_FALSE(engine.press(Key::CloseParen));
    EXPECT_TRUE(engine.press(Key::OpenParen));
    EXPECT_EQ(engine.openParentheses(), 1);
    EXPECT_TRUE(engine.press(Key::CloseParen));
    EXPECT_EQ(engine.openParentheses(), 0);
    EXPECT_FALSE(engine.press(Key::Backspace));
}

TEST(Engine, SwitchingModeKeepsTheValueAndDropsPendingWork)
{
    Engine engine(QLocale::c());
    calctest::run(engine, "2 + 3");
    engine.setMode(Mode::Scientific);
    EXPECT_EQ(engine.display().toStdString(), "3");
    calctest::run(engine, "( 4 * =");
    EXPECT_EQ(engine.openParentheses(), 0);
    EXPECT_EQ(engine.display().toStdString(), "16");
    calctest::run(engine, "5 / 0 =");
    engine.setMode(Mode::Standard);
    EXPECT_FALSE(engine.hasError());
    EXPECT_EQ(engine.display().toStdString(), "0");
}

TEST(Engine, PastedNumbers)
{
    const struct
    {
        const char* locale;
        const char* text;
        const char* display; // nullptr: refused
    } cases[] = {
        {"C", "12.5", "12.5"},         {"C", "  -2.5\n", "-2.5"}, {"C", "+3", "3"},
        {"C", "1e3", "1000"},          {"C", "1E-3", "0.001"},    {"C", ".5", "0.5"},
        {"C", "0.1", "0.1"},           {"C", "abc", nullptr},     {"C", "", nullptr},
        {"C", "12abc", nullptr},       {"C", "1.2.3", nullptr},   {"C", "1,5", nullptr},
        {"C", "1e", nullptr},          {"C", "e5", nullptr},      {"C", "-", nullptr},
        {"C", "1e99999", nullptr},     {"C", "inf", nullptr},     {"C", "nan", nullptr},
        {"C", "0x10", nullptr},        {"de_DE", "1,5", "1,5"},   {"de_DE", "1.5", "1,5"},
        {"de_DE", "1.000,5", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.locale << " " << c.text);
        Engine engine {QLocale(QString::fromLatin1(c.locale))};
        calctest::run(engine, "7");
        EXPECT_EQ(engine.paste(QString::fromUtf8(c.text)), c.display != nullptr);
        EXPECT_EQ(engine.display().toStdString(), c.display ? c.display : "7");
    }
}

TEST(Engine, PastedNumberIsAnOperandAndClearsAnError)
{
    Engine engine(QLocale::c());
    calctest::run(engine, "2 +");
    ASSERT_TRUE(engine.paste(QStringLiteral("0.25")));
    calctest::run(engine, "=");
    EXPECT_EQ(engine.display().toStdString(), "2.25");
    calctest::run(engine, "1 / 0 =");
    ASSERT_TRUE(engine.paste(QStringLiteral("4")));
    calctest::run(engine, "* 2 =");
    EXPECT_EQ(engine.display().toStdString(), "8");
}

TEST(Engine, UsesTheLocaleDecimalSeparator)
{
    Engine engine {QLocale(QLocale::German, QLocale::Germany)};
    calctest::run(engine, "0.1 + 0.2 =");
    EXPECT_EQ(engine.display().toStdString(), "0,3");
    calctest::run(engine, "1.");
    EXPECT_EQ(engine.display().toStdString(), "1,");
}

} // namespace
