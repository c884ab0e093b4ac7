// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/catalogue.h"
#include "convert/format.h"
#include "convert/stringtable.h"

#include <gtest/gtest.h>

namespace {

struct TypeCase
{
    int number; // string number = group code + type index
    const char* caption;
    const char* input;
    const char* result;
    double x;
    double expected;
};

// Every type of the catalogue, with one input each.
const TypeCase types[] = {
    {100, "Sq. Millimeter to Sq. Inches", "Sq. Millimeters", "Sq. Inches", 1, 0.0016},
    {101, "Sq. Inches to Sq. Millimeters", "Sq. Inches", "Sq. Millimeters", 2, 1290.4},
    {102, "Sq. Inches to Sq. Centimeters", "Sq. Inches", "Sq. Centimeters", 1, 6.452},
    {103, "Sq. Inches to Sq. Meters", "Sq. Inches", "Sq. Meters", 10, 0.006},
    {104, "Sq. Feet to Sq. Centimeters", "Sq. Feet", "Sq. Centimeters", 2, 1858},
    {105, "Sq. Feet to Sq. Meters", "Sq. Feet", "Sq. Meters", 1, 0.0929},
    {106, "Sq. Miles to Sq. Kilometers", "Sq. Miles", "Sq. Kilometers", 1, 2.59},
    {107, "Sq. Kilometers to Sq. Miles", "Sq. Kilometers", "Sq. Miles", 1, 0.3861},
    {108, "Sq. Centimeters to Sq. Inches", "Sq. Centimeters", "Sq. Inches", 1, 0.155},
    {109, "Sq. Centimeters to Sq. Feet", "Sq. Centimeters", "Sq. Feet", 1, 0.0011},
    {110, "Sq. Meters to Sq. Inches", "Sq. Meters", "Sq. Inches", 1, 1550},
    {111, "Sq. Meters to Sq. Feet", "Sq. Meters", "Sq. Feet", 1, 10.76},
    {200, "Feet to Meters", "Feet", "Meters", 1, 0.3048},
    {201, "Feet to Centimeters", "Feet", "Centimeters", 1, 30.48},
    {202, "Meters to Feet", "Meters", "Feet", 1, 3.281},
    {203, "Meters to Inches", "Meters", "Inches", 1, 39.37},
    {204, "Inches to Millimeters", "Inches", "Millimeters", 1, 25.4},
    {205, "Inches to Centimeters", "Inches", "Centimeters", 12, 30.48},
    {206, "Inches to Meters", "Inches", "Meters", 1, 0.0254},
    {207, "Centimeters to Feet", "Centimeters", "Feet", 1, 0.0328},
    {208, "Centimeters to Inches", "Centimeters", "Inches", 1, 0.3937},
    {209, "Millimeters to Inches", "Millimeters", "Inches", 1, 0.0394},
    {210, "Miles to Kilometers", "Miles", "Kilometers", 1, 1.609},
    {211, "Kilometers to Miles", "Kilometers", "Miles", 1, 0.6214},
    {300, "Grams to Ounces", "Grams", "Ounces", 1, 0.0322},
    {301, "Ounces to Grams", "Ounces", "Grams", 1, 31.1035},
    {302, "Kilograms to Tons", "Kilograms", "Tons", 1, 0.0011},
    {303, "Kilograms to Ounces", "Kilograms", "Ounces", 1, 32.15},
    {304, "Tons to Metric Tons", "Tons", "Metric Tons", 1, 0.9072},
    {305, "Tons to Kilograms", "Tons", "Kilograms", 1, 907.2},
    {306, "Metric Tons to Tons", "Metric Tons", "Tons", 1, 1.102},
    {400, "Cu. Centimeters to Cu. Inches", "Cu. Centimeters", "Cu. Inches", 1, 0.061},
    {401, "Cu. Inches to Cu. Centimeters", "Cu. Inches", "Cu. Centimeters", 1, 16.39},
    {402, "Cu. Inches to Cu. Feet", "Cu. Inches", "Cu. Feet", 1, 0.0006},
    {403, "Cu. Feet to Cu. Meters", "Cu. Feet", "Cu. Meters", 1, 0.0283},
    {404, "Cu. Meters to Cu. Feet", "Cu. Meters", "Cu. Feet", 1, 35.31},
    {405, "Pints to Liters", "Pints", "Liters", 1, 0.5506},
    {406, "Gallons to Liters", "Gallons", "Liters", 1, 3.785},
    {407, "Quarts to Liters", "Quarts", "Liters", 1, 0.9464},
    {408, "Liters to Quarts", "Liters", "Quarts", 1, 1.057},
    {409, "Liters to Gallons", "Liters", "Gallons", 1, 0.2642},
    {410, "Liters to Pints", "Liters", "Pints", 1, 1.816},
    {411, "Liters to Cu. Inches", "Liters", "Cu. Inches", 1, 61.02},
    {412, "Cu. Inches to Liters", "Cu. Inches", "Liters", 1, 0.0164},
    {500, "Centigrade to Fahrenheit", "Centigrade", "Fahrenheit", 100, 212},
    {501, "Fahrenheit to Centigrade", "Fahrenheit", "Centigrade", 32, 0},
};

TEST(Catalogue, EveryTypeHasItsCaptionUnitsAndRule)
{
    int count = 0;
    for (const TypeCase& t : types) {
        SCOPED_TRACE(t.number);
        const auto group = qint16(t.number / 100 * 100);
        const int index = t.number % 100;
        EXPECT_EQ(convert::loadResString(t.number), QString::fromLatin1(t.caption));
        const auto units = convert::unitNames(group, index);
        ASSERT_TRUE(units);
        EXPECT_EQ(units->input, QString::fromLatin1(t.input));
        EXPECT_EQ(units->result, QString::fromLatin1(t.result));
        const auto result = convert::compute(group, index, t.x);
        ASSERT_TRUE(result);
        EXPECT_DOUBLE_EQ(*result, t.expected);
        ++count;
    }
    EXPECT_EQ(count, 46);
}

TEST(Catalogue, GroupsListTheirCaptionsCodesAndLastTypes)
{
    const char* captions[] = {"Area Conversions", "Length Conversions", "Mass Conversion",
                              "Volume Conversion", "Other Conversions"};
    const int last[] = {111, 211, 306, 412, 501};
    for (int i = 0; i < convert::GroupCount; ++i) {
        EXPECT_EQ(convert::loadResString(convert::FirstGroupString + i),
                  QString::fromLatin1(captions[i]));
        EXPECT_EQ(convert::groupCode(i), qint16((i + 1) * 100));
        EXPECT_EQ(convert::lastTypeNumber(qint16((i + 1) * 100)), last[i]);
    }
    EXPECT_FALSE(convert::groupCode(-1));
    EXPECT_FALSE(convert::groupCode(5));
    // Past the last type there is no caption.
    EXPECT_TRUE(convert::loadResString(307).isEmpty());
}

TEST(Catalogue, PairsOutsideTheTablesComputeNothing)
{
    EXPECT_FALSE(convert::compute(0, 0, 1));
    EXPECT_FALSE(convert::compute(300, 7, 1));
    EXPECT_FALSE(convert::compute(500, -1, 1));
    EXPECT_FALSE(convert::unitNames(0, 0));
    EXPECT_FALSE(convert::unitNames(100, 12));
    EXPECT_EQ(convert::formatResult(convert::compute(0, 0, 1), convert::defaultResultPattern()),
              QString());
}

TEST(Catalogue, TemperaturesMeetAtMinusForty)
{
    EXPECT_DOUBLE_EQ(*convert::compute(500, 0, -40), -40);
    EXPECT_DOUBLE_EQ(*convert::compute(500, 1, -40), -40);
    EXPECT_EQ(*convert::compute(500, 1, 32), 0.0);
}

} // namespace
