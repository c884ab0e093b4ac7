// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/numeric.h"

#include <gtest/gtest.h>

namespace {

using convert::Reading;

struct ReadCase
{
    const char* text;
    Reading status;
    double value;
};

// Texts read the same in every locale.
const ReadCase common[] = {
    {"12", Reading::Number, 12},       {"  12  ", Reading::Number, 12},
    {"-2.5", Reading::Number, -2.5},   {"+7", Reading::Number, 7},
    {".5", Reading::Number, 0.5},      {"5.", Reading::Number, 5},
    {"1e3", Reading::Number, 1000},    {"2.5E-2", Reading::Number, 0.025},
    {"-0", Reading::Number, 0},        {"1e-400", Reading::Number, 0},
    {"1e999", Reading::OutOfRange, 0}, {"-1e309", Reading::OutOfRange, 0},
    {"", Reading::NotNumeric, 0},      {"   ", Reading::NotNumeric, 0},
    {"-", Reading::NotNumeric, 0},     {".", Reading::NotNumeric, 0},
    {"-.", Reading::NotNumeric, 0},    {"1.2.3", Reading::NotNumeric, 0},
    {"--1", Reading::NotNumeric, 0},   {"1-", Reading::NotNumeric, 0},
    {"1e", Reading::NotNumeric, 0},    {"e5", Reading::NotNumeric, 0},
    {"abc", Reading::NotNumeric, 0},   {"1 2", Reading::NotNumeric, 0},
    {"\t12", Reading::NotNumeric, 0},  {"1,000.5", Reading::NotNumeric, 0},
    {"inf", Reading::NotNumeric, 0},   {"nan", Reading::NotNumeric, 0},
    {"0x10", Reading::NotNumeric, 0},
};

TEST(ReadNumber, GrammarInEnglishAndC)
{
    for (const char* name : {"C", "en_US"}) {
        const QLocale locale(QString::fromLatin1(name));
        for (const ReadCase& c : common) {
            SCOPED_TRACE(testing::Message() << name << " '" << c.text << "'");
            const convert::NumberReading reading
                = convert::readNumber(QString::fromLatin1(c.text), locale);
            EXPECT_EQ(reading.status, c.status);
            EXPECT_EQ(convert::isNumeric(QString::fromLatin1(c.text), locale),
                      c.status != Reading::NotNumeric);
            if (c.status == Reading::Number) {
                EXPECT_DOUBLE_EQ(reading.value, c.value);
            }
        }
    }
}

TEST(ReadNumber, CommaLocaleTakesBothPointsAndNoGrouping)
{
    const QLocale german(QStringLiteral("de_DE"));
    for (const ReadCase& c : common) {
        if (QByteArray(c.text).contains(','))
            continue;
        SCOPED_TRACE(c.text);
        EXPECT_EQ(convert::readNumber(QString::fromLatin1(c.text), german).status, c.status);
    }
    EXPECT_DOUBLE_EQ(convert::readNumber(QStringLiteral("1,5"), german).value, 1.5);
    EXPECT_DOUBLE_EQ(convert::readNumber(QStringLiteral("1.5"), german).value, 1.5);
    EXPECT_FALSE(convert::isNumeric(QStringLiteral("1,5,0"), german));
    EXPECT_FALSE(convert::isNumeric(QStringLiteral("1.5,0"), german));
    EXPECT_FALSE(convert::isNumeric(QStringLiteral("1,5"), QLocale::c()));
}

} // namespace
