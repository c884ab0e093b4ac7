// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/stringtable.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>

namespace convert {

namespace {

struct Entry
{
    int number;
    const char* text;
};

// The program's string table, in the order of the numbers: the captions of the groups (90 to 94)
// and of the types (100 to 501). The English texts are the sources of the translations.
constexpr Entry Table[] = {
    {90, QT_TRANSLATE_NOOP("StringTable", "Area Conversions")},
    {91, QT_TRANSLATE_NOOP("StringTable", "Length Conversions")},
    {92, QT_TRANSLATE_NOOP("StringTable", "Mass Conversion")},
    {93, QT_TRANSLATE_NOOP("StringTable", "Volume Conversion")},
    {94, QT_TRANSLATE_NOOP("StringTable", "Other Conversions")},
    {100, QT_TRANSLATE_NOOP("StringTable", "Sq. Millimeter to Sq. Inches")},
    {101, QT_TRANSLATE_NOOP("StringTable", "Sq. Inches to Sq. Millimeters")},
    {102, QT_TRANSLATE_NOOP("StringTable", "Sq. Inches to Sq. Centimeters")},
    {103, QT_TRANSLATE_NOOP("StringTable", "Sq. Inches to Sq. Meters")},
    {104, QT_TRANSLATE_NOOP("StringTable", "Sq. Feet to Sq. Centimeters")},
    {105, QT_TRANSLATE_NOOP("StringTable", "Sq. Feet to Sq. Meters")},
    {106, QT_TRANSLATE_NOOP("StringTable", "Sq. Miles to Sq. Kilometers")},
    {107, QT_TRANSLATE_NOOP("StringTable", "Sq. Kilometers to Sq. Miles")},
    {108, QT_TRANSLATE_NOOP("StringTable", "Sq. Centimeters to Sq. Inches")},
    {109, QT_TRANSLATE_NOOP("StringTable", "Sq. Centimeters to Sq. Feet")},
    {110, QT_TRANSLATE_NOOP("StringTable", "Sq. Meters to Sq. Inches")},
    {111, QT_TRANSLATE_NOOP("StringTable", "Sq. Meters to Sq. Feet")},
    {200, QT_TRANSLATE_NOOP("StringTable", "Feet to Meters")},
    {201, QT_TRANSLATE_NOOP("StringTable", "Feet to Centimeters")},
    {202, QT_TRANSLATE_NOOP("StringTable", "Meters to Feet")},
    {203, QT_TRANSLATE_NOOP("StringTable", "Meters to Inches")},
    {204, QT_TRANSLATE_NOOP("StringTable", "Inches to Millimeters")},
    {205, QT_TRANSLATE_NOOP("StringTable", "Inches to Centimeters")},
    {206, QT_TRANSLATE_NOOP("StringTable", "Inches to Meters")},
    {207, QT_TRANSLATE_NOOP("StringTable", "Centimeters to Feet")},
    {208, QT_TRANSLATE_NOOP("StringTable", "Centimeters to Inches")},
    {209, QT_TRANSLATE_NOOP("StringTable", "Millimeters to Inches")},
    {210, QT_TRANSLATE_NOOP("StringTable", "Miles to Kilometers")},
    {211, QT_TRANSLATE_NOOP("StringTable", "Kilometers to Miles")},
    {300, QT_TRANSLATE_NOOP("StringTable", "Grams to Ounces")},
    {301, QT_TRANSLATE_NOOP("StringTable", "Ounces to Grams")},
    {302, QT_TRANSLATE_NOOP("StringTable", "Kilograms to Tons")},
    {303, QT_TRANSLATE_NOOP("StringTable", "Kilograms to Ounces")},
    {304, QT_TRANSLATE_NOOP("StringTable", "Tons to Metric Tons")},
    {305, QT_TRANSLATE_NOOP("StringTable", "Tons to Kilograms")},
    {306, QT_TRANSLATE_NOOP("StringTable", "Metric Tons to Tons")},
    {400, QT_TRANSLATE_NOOP("StringTable", "Cu. Centimeters to Cu. Inches")},
    {401, QT_TRANSLATE_NOOP("StringTable", "Cu. Inches to Cu. Centimeters")},
    {402, QT_TRANSLATE_NOOP("StringTable", "Cu. Inches to Cu. Feet")},
    {403, QT_TRANSLATE_NOOP("StringTable", "Cu. Feet to Cu. Meters")},
    {404, QT_TRANSLATE_NOOP("StringTable", "Cu. Meters to Cu. Feet")},
    {405, QT_TRANSLATE_NOOP("StringTable", "Pints to Liters")},
    {406, QT_TRANSLATE_NOOP("StringTable", "Gallons to Liters")},
    {407, QT_TRANSLATE_NOOP("StringTable", "Quarts to Liters")},
    {408, QT_TRANSLATE_NOOP("StringTable", "Liters to Quarts")},
    {409, QT_TRANSLATE_NOOP("StringTable", "Liters to Gallons")},
    {410, QT_TRANSLATE_NOOP("StringTable", "Liters to Pints")},
    {411, QT_TRANSLATE_NOOP("StringTable", "Liters to Cu. Inches")},
    {412, QT_TRANSLATE_NOOP("StringTable", "Cu. Inches to Liters")},
    {500, QT_TRANSLATE_NOOP("StringTable", "Centigrade to Fahrenheit")},
    {501, QT_TRANSLATE_NOOP("StringTable", "Fahrenheit to Centigrade")},
};

} // namespace

QString loadResString(int number)
{
    const auto found = std::lower_bound(std::begin(Table), std::end(Table), number,
                                        [](const Entry& e, int n) { return e.number < n; });
    if (found == std::end(Table) || found->number != number)
        return {};
    return QCoreApplication::translate("StringTable", found->text);
}

} // namespace convert
