// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/format.h"

#include <gtest/gtest.h>

namespace {

struct FormatCase
{
    double value;
    const char* pattern;
    const char* text; // with "." standing for the locale's decimal separator
};

const FormatCase cases[] = {
    {30.48, "#.####;;0", "30.48"},
    {3, "#.####;;0", "3."},
    {0.5, "#.####;;0", ".5"},
    {-2.25, "#.####;;0", "-2.25"},
    {0, "#.####;;0", "0"},
    {-0.0, "#.####;;0", "0"},
    {6.452, "#.##;;0", "6.45"},
    {0.125, "#.##;;0", ".13"},
    {1550, "#.##;;0", "1550."},
    {0.0016, "#.##;;0", "."},
    {0.0016, "#.####;;0", ".0016"},
    {0.3861, "#.####;;0", ".3861"},
    {0.3861, "#.##;;0", ".39"},
    {212, "#.#######;;0", "212."},
    {-40, "#.###;;0", "-40."},
    {31.1035, "#.####;;0", "31.1035"},
    // Halves round away from zero, on the shortest decimal form of the value.
    {1.005, "#.##;;0", "1.01"},
    {-1.005, "#.##;;0", "-1.01"},
    {2.5, "#.;;0", "3."},
    {0.99995, "#.####;;0", "1."},
    {9.9999999, "#.######;;0", "10."},
    {1234567.125, "#.##;;0", "1234567.13"},
    {1e21, "#.##;;0", "1000000000000000000000."},
    {0.123456789, "#.#######;;0", ".1234568"},
    // A negative value that rounds to no digit loses its sign.
    {-0.001, "#.##;;0", "."},
};

std::string spell(const char* text, const QLocale& locale)
{
    return QString::fromLatin1(text).replace(QLatin1Char('.'), locale.decimalPoint()).toStdString();
}

class FormatInLocale : public testing::TestWithParam<const char*>
{
};

TEST_P(FormatInLocale, ExamplesAndRounding)
{
    const QLocale locale(QString::fromLatin1(GetParam()));
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " " << c.pattern);
        EXPECT_EQ(
            convert::formatResult(c.value, QString::fromLatin1(c.pattern), locale).toStdString(),
            spell(c.text, locale));
    }
}

TEST_P(FormatInLocale, NoValueAndNonFiniteGiveEmptyText)
{
    const QLocale locale(QString::fromLatin1(GetParam()));
    EXPECT_TRUE(
        convert::formatResult(std::nullopt, convert::defaultResultPattern(), locale).isEmpty());
    EXPECT_TRUE(convert::formatResult(HUGE_VAL, convert::defaultResultPattern(), locale).isEmpty());
    EXPECT_TRUE(convert::formatResult(NAN, convert::defaultResultPattern(), locale).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Locales, FormatInLocale, testing::Values("C", "en_US", "de_DE"));

TEST(ResultPatterns, TwoToSevenPlacesWithFourByDefault)
{
    const QStringList expected {"#.##;;0",    "#.###;;0",    "#.####;;0",
                                "#.#####;;0", "#.######;;0", "#.#######;;0"};
    EXPECT_EQ(convert::resultPatterns(), expected);
    EXPECT_EQ(convert::defaultResultPattern(), QStringLiteral("#.####;;0"));
    // Each pattern shows its own number of places.
    for (int i = 0; i < 6; ++i) {
        const QString text = convert::formatResult(1.0 / 3.0, expected[i], QLocale::c());
        EXPECT_EQ(text.size(), 1 + i + 2) << text.toStdString();
    }
}

} // namespace
