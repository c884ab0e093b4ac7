// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/catalogue.h"

#include <QCoreApplication>
#include <array>
#include <span>

namespace convert {

namespace {

enum class Rule { Factor, CentigradeToFahrenheit, FahrenheitToCentigrade };

struct TypeRow
{
    const char* input;
    const char* result;
    double factor;
    Rule rule = Rule::Factor;
};

// The factors are the program's own rounded constants, not the exact unit definitions.
constexpr std::array area {
    TypeRow {QT_TRANSLATE_NOOP("Units", "Sq. Millimeters"),
             QT_TRANSLATE_NOOP("Units", "Sq. Inches"), 0.0016},
    TypeRow {QT_TRANSLATE_NOOP("Units", "Sq. Inches"),
             QT_TRANSLATE_NOOP("Units", "Sq. Millimeters"), 645.2},
    TypeRow {QT_TRANSLATE_NOOP("Units", "Sq. Inches"),
             QT_TRANSLATE_NOOP("Units", "Sq. Centimeters"), 6.452},
    TypeRow {QT_TRANSLATE_NOOP("Units", "Sq. Inches"), QT_TRANSLATE_NOOP("Units", "Sq. Meters"),
             0.0006},
    TypeRow {QT_TRANSLATE_NOOP("Units", "Sq. Feet"), QT_TRANSLATE_NOOP("Units", "Sq. Centimeters"),
             929},
    TypeRow {QT_TRANSLATE_NOOP("Units", "Sq. Feet"), QT_TRANSLATE_NOOP("Units", "Sq. Meters"),
             0.0929},
    TypeRow {QT_TRANSLATE_NOOP("Units", "Sq. Miles"), QT_TRANSLATE_NOOP("Units", "Sq. Kilometers"),
             2.59},
    TypeRow {QT_TRANSLATE_NOOP("Units", "Sq. Kilometers"), QT_TRANSLATE_NOOP("Units", "Sq. Miles"),
             0.3861},
    TypeRow {QT_TRANSLATE_NOOP("Units", "Sq. Centimeters"),
             QT_TRANSLATE_NOOP("Units", "Sq. Inches"), 0.155},
    TypeRow {QT_TRANSLATE_NOOP("Units", "Sq. Centimeters"), QT_TRANSLATE_NOOP("Units", "Sq. Feet"),
             0.0011},
    TypeRow {QT_TRANSLATE_NOOP("Units", "Sq. Meters"), QT_TRANSLATE_NOOP("Units", "Sq. Inches"),
             1550},
    TypeRow {QT_TRANSLATE_NOOP("Units", "Sq. Meters"), QT_TRANSLATE_NOOP("Units", "Sq. Feet"),
             10.76},
};

constexpr std::array length {
    TypeRow {QT_TRANSLATE_NOOP("Units", "Feet"), QT_TRANSLATE_NOOP("Units", "Meters"), 0.3048},
    TypeRow {QT_TRANSLATE_NOOP("Units", "Feet"), QT_TRANSLATE_NOOP("Units", "Centimeters"), 30.48},
    TypeRow {QT_TRANSLATE_NOOP("Units", "Meters"), QT_TRANSLATE_NOOP("Units", "Feet"), 3.281},
    TypeRow {QT_TRANSLATE_NOOP("Units", "Meters"), QT_TRANSLATE_NOOP("Units", "Inches"), 39.37},
    TypeRow {QT_TRANSLATE_NOOP("Units", "Inches"), QT_TRANSLATE_NOOP("Units", "Millimeters"), 25.4},
    TypeRow {QT_TRANSLATE_NOOP("Units", "Inches"), QT_TRANSLATE_NOOP("Units", "Centimeters"), 2.54},
    TypeRow {QT_TRANSLATE_NOOP("Units", "Inches"), QT_TRANSLATE_NOOP("Units", "Meters"), 0.0254},
    TypeRow {QT_TRANSLATE_NOOP("Units", "Centimeters"), QT_TRANSLATE_NOOP("Units", "Feet"), 0.0328},
    TypeRow {QT_TRANSLATE_NOOP("Units", "Centimeters"), QT_TRANSLATE_NOOP("Units", "Inches"),
             0.3937},
    TypeRow {QT_TRANSLATE_NOOP("Units", "Millimeters"), QT_TRANSLATE_NOOP("Units", "Inches"),
             0.0394},
    TypeRow {QT_TRANSLATE_NOOP("Units", "Miles"), QT_TRANSLATE_NOOP("Units", "Kilometers"), 1.609},
    TypeRow {QT_TRANSLATE_NOOP("Units", "Kilometers"), QT_TRANSLATE_NOOP("Units", "Miles"), 0.6214},
};

// The ounce here is the troy ounce.
constexpr std::array mass {
    TypeRow {QT_TRANSLATE_NOOP("Units", "Grams"), QT_TRANSLATE_NOOP("Units", "Ounces"), 0.0322},
    TypeRow {QT_TRANSLATE_NOOP("Units", "Ounces"), QT_TRANSLATE_NOOP("Units", "Grams"), 31.1035},
    TypeRow {QT_TRANSLATE_NOOP("Units", "Kilograms"), QT_TRANSLATE_NOOP("Units", "Tons"), 0.0011},
    TypeRow {QT_TRANSLATE_NOOP("Units", "Kilograms"), QT_TRANSLATE_NOOP("Units", "Ounces"), 32.15},
    TypeRow {QT_TRANSLATE_NOOP("Units", "Tons"), QT_TRANSLATE_NOOP("Units", "Metric Tons"), 0.9072},
    TypeRow {QT_TRANSLATE_NOOP("Units", "Tons"), QT_TRANSLATE_NOOP("Units", "Kilograms"), 907.2},
    TypeRow {QT_TRANSLATE_NOOP("Units", "Metric Tons"), QT_TRANSLATE_NOOP("Units", "Tons"), 1.102},
};

// The pint here is the US dry pint.
constexpr std::array volume {
    TypeRow {QT_TRANSLATE_NOOP("Units", "Cu. Centimeters"),
             QT_TRANSLATE_NOOP("Units", "Cu. Inches"), 0.061},
    TypeRow {QT_TRANSLATE_NOOP("Units", "Cu. Inches"),
             QT_TRANSLATE_NOOP("Units", "Cu. Centimeters"), 16.39},
    TypeRow {QT_TRANSLATE_NOOP("Units", "Cu. Inches"), QT_TRANSLATE_NOOP("Units", "Cu. Feet"),
             0.0006},
    TypeRow {QT_TRANSLATE_NOOP("Units", "Cu. Feet"), QT_TRANSLATE_NOOP("Units", "Cu. Meters"),
             0.0283},
    TypeRow {QT_TRANSLATE_NOOP("Units", "Cu. Meters"), QT_TRANSLATE_NOOP("Units", "Cu. Feet"),
             35.31},
    TypeRow {QT_TRANSLATE_NOOP("Units", "Pints"), QT_TRANSLATE_NOOP("Units", "Liters"), 0.5506},
    TypeRow {QT_TRANSLATE_NOOP("Units", "Gallons"), QT_TRANSLATE_NOOP("Units", "Liters"), 3.785},
    TypeRow {QT_TRANSLATE_NOOP("Units", "Quarts"), QT_TRANSLATE_NOOP("Units", "Liters"), 0.9464},
    TypeRow {QT_TRANSLATE_NOOP("Units", "Liters"), QT_TRANSLATE_NOOP("Units", "Quarts"), 1.057},
    TypeRow {QT_TRANSLATE_NOOP("Units", "Liters"), QT_TRANSLATE_NOOP("Units", "Gallons"), 0.2642},
    TypeRow {QT_TRANSLATE_NOOP("Units", "Liters"), QT_TRANSLATE_NOOP("Units", "Pints"), 1.816},
    TypeRow {QT_TRANSLATE_NOOP("Units", "Liters"), QT_TRANSLATE_NOOP("Units", "Cu. Inches"), 61.02},
    TypeRow {QT_TRANSLATE_NOOP("Units", "Cu. Inches"), QT_TRANSLATE_NOOP("Units", "Liters"),
             0.0164},
};

constexpr std::array other {
    TypeRow {QT_TRANSLATE_NOOP("Units", "Centigrade"), QT_TRANSLATE_NOOP("Units", "Fahrenheit"), 0,
             Rule::CentigradeToFahrenheit},
    TypeRow {QT_TRANSLATE_NOOP("Units", "Fahrenheit"), QT_TRANSLATE_NOOP("Units", "Centigrade"), 0,
             Rule::FahrenheitToCentigrade},
};

struct Group
{
    qint16 code;
    std::span<const TypeRow> types;
};

constexpr std::array<Group, GroupCount> groups {
    Group {100, area},   Group {200, length}, Group {300, mass},
    Group {400, volume}, Group {500, other},
};

const TypeRow* findRow(qint16 groupCode, int typeIndex)
{
    for (const Group& group : groups) {
        if (group.code != groupCode)
            continue;
        if (typeIndex < 0 || typeIndex >= int(group.types.size()))
            return nullptr;
        return &group.types[size_t(typeIndex)];
    }
    return nullptr;
}

} // namespace

std::optional<qint16> groupCode(int listIndex)
{
    if (listIndex < 0 || listIndex >= GroupCount)
        return std::nullopt;
    return groups[size_t(listIndex)].code;
}

std::optional<int> lastTypeNumber(qint16 code)
{
    for (const Group& group : groups) {
        if (group.code == code)
            return code + int(group.types.size()) - 1;
    }
    return std::nullopt;
}

std::optional<UnitNames> unitNames(qint16 code, int typeIndex)
{
    const TypeRow* row = findRow(code, typeIndex);
    if (!row)
        return std::nullopt;
    return UnitNames {QCoreApplication::translate("Units", row->input),
                      QCoreApplication::translate("Units", row->result)};
}

std::optional<std::pair<const char*, const char*>> sourceUnitNames(qint16 code, int typeIndex)
{
    const TypeRow* row = findRow(code, typeIndex);
    if (!row)
        return std::nullopt;
    return std::pair {row->input, row->result};
}

std::optional<double> compute(qint16 code, int typeIndex, double x)
{
    const TypeRow* row = findRow(code, typeIndex);
    if (!row)
        return std::nullopt;
    switch (row->rule) {
    case Rule::CentigradeToFahrenheit:
        return x * (9.0 / 5.0) + 32.0;
    case Rule::FahrenheitToCentigrade:
        return (x - 32.0) * (5.0 / 9.0);
    case Rule::Factor:
        break;
    }
    return x * row->factor;
}

} // namespace convert
