// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/numberformat.h"

#include <gtest/gtest.h>

namespace {

TEST(FormatNumber, FixedUpToFifteenDigitsThenExponent)
{
    const struct
    {
        long double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-0.0L, "0"},
        {123, "123"},
        {-42.5L, "-42.5"},
        {1e14L, "100000000000000"},
        {999999999999999, "999999999999999"},
        {1e15L, "1e+15"},
        {999999999999999.9L, "1e+15"},
        {123456789012345678.0L, "1.23456789012346e+17"},
        {-2.5e300L, "-2.5e+300"},
        {1e4000L, "1e+4000"},
        {0.1L + 0.2L, "0.3"},
        {0.1 + 0.2, "0.3"},
        {1.0L / 3, "0.333333333333333"},
        {0.00001L, "0.00001"},
        {1.23456789012345e-5L, "0.0000123456789012345"},
        {1.5e-6L, "0.0000015"},
        {1.23456789e-7L, "0.000000123456789"},
        {1.234567891e-7L, "1.234567891e-7"},
        {1e-15L, "0.000000000000001"},
        {1e-16L, "1e-16"},
        {-3e-200L, "-3e-200"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(calc::formatNumber(c.value, QLocale::c()).toStdString(), c.text);
    }
}

TEST(FormatNumber, LocaleSeparatorInBothForms)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(calc::formatNumber(1234.5L, german).toStdString(), "1234,5");
    EXPECT_EQ(calc::formatNumber(1.5e20L, german).toStdString(), "1,5e+20");
    EXPECT_EQ(calc::parseNumber(QStringLiteral("1,5e+20"), german).value_or(0), 1.5e20L);
}

} // namespace
