// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/conversion.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using convert::Outcome;

constexpr double NoInput = std::numeric_limits<double>::quiet_NaN();

struct ConversionCase
{
    const char* what;
    qint16 group;
    int type;
    const char* input;
    Outcome outcome;
    double value; // NoInput where the input reads as no number
    const char* text;
};

const ConversionCase cases[] = {
    {"no number: empty", 200, 5, "", Outcome::Nothing, NoInput, ""},
    {"no number: sign alone", 200, 5, "-", Outcome::Nothing, NoInput, ""},
    {"no number: point alone", 200, 5, ".", Outcome::Nothing, NoInput, ""},
    {"no number: sign and point", 200, 5, "-.", Outcome::Nothing, NoInput, ""},
    {"no number, no type either", 300, -1, "-", Outcome::Nothing, NoInput, ""},
    {"too large to read", 200, 5, "1e999", Outcome::InputError, NoInput, ""},
    {"too large to read, no type", 300, -1, "1e999", Outcome::InputError, NoInput, ""},
    {"result too large to show", 100, 1, "1e308", Outcome::InputError, 1e308, ""},
    {"no type chosen", 300, -1, "5", Outcome::NoType, 5, ""},
    {"inches to centimeters", 200, 5, "12", Outcome::Result, 12, "30.48"},
    {"spaces around the number", 200, 5, "  12 ", Outcome::Result, 12, "30.48"},
    {"zero result", 500, 1, "32", Outcome::Result, 32, "0"},
    {"negative result", 500, 0, "-40", Outcome::Result, -40, "-40."},
    {"a long result is written whole", 200, 5, "5e307", Outcome::Result, 5e307, nullptr},
    {"type beyond the group", 500, 2, "1", Outcome::Result, 1, ""},
    {"no group chosen yet", 0, -1, "5", Outcome::Result, 5, ""},
};

TEST(Calculate, EachInputComesToOneOutcome)
{
    const QLocale locale = QLocale::c();
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(c.what);
        const convert::Conversion got = convert::calculate(
            c.group, c.type, QString::fromLatin1(c.input), QStringLiteral("#.####;;0"), locale);
        EXPECT_EQ(got.outcome, c.outcome);
        if (std::isnan(c.value)) {
            EXPECT_FALSE(got.input.has_value());
        } else {
            ASSERT_TRUE(got.input.has_value());
            EXPECT_DOUBLE_EQ(*got.input, c.value);
        }
        if (c.text)
            EXPECT_EQ(got.text, QString::fromLatin1(c.text));
        else
            EXPECT_GT(got.text.size(), 300);
    }
}

TEST(Calculate, ReadsAndWritesTheLocaleSeparatorWithThePatternGiven)
{
    const QLocale german(QStringLiteral("de_DE"));
    // 1,5 feet and 2.5 feet to meters: both points read, the result has the locale's comma.
    EXPECT_EQ(
        convert::calculate(200, 0, QStringLiteral("1,5"), QStringLiteral("#.####;;0"), german).text,
        QStringLiteral(",4572"));
    EXPECT_EQ(
        convert::calculate(200, 0, QStringLiteral("2.5"), QStringLiteral("#.##;;0"), german).text,
        QStringLiteral(",76"));
}

} // namespace
