// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/catalogue.h"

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
    TypeRow {"Sq. Millimeters", "Sq. Inches", 0.0016},
    TypeRow {"Sq. Inches", "Sq. Millimeters", 645.2},
    TypeRow {"Sq. Inches", "Sq. Centimeters", 6.452},
    TypeRow {"Sq. Inches", "Sq. Meters", 0.0006},
    TypeRow {"Sq. Feet", "Sq. Centimeters", 929},
    TypeRow {"Sq. Feet", "Sq. Meters", 0.0929},
    TypeRow {"Sq. Miles", "Sq. Kilometers", 2.59},
    TypeRow {"Sq. Kilometers", "Sq. Miles", 0.3861},
    TypeRow {"Sq. Centimeters", "Sq. Inches", 0.155},
    TypeRow {"Sq. Centimeters", "Sq. Feet", 0.0011},
    TypeRow {"Sq. Meters", "Sq. Inches", 1550},
    TypeRow {"Sq. Meters", "Sq. Feet", 10.76},
};

constexpr std::array length {
    TypeRow {"Feet", "Meters", 0.3048},        TypeRow {"Feet", "Centimeters", 30.48},
    TypeRow {"Meters", "Feet", 3.281},         TypeRow {"Meters", "Inches", 39.37},
    TypeRow {"Inches", "Millimeters", 25.4},   TypeRow {"Inches", "Centimeters", 2.54},
    TypeRow {"Inches", "Meters", 0.0254},      TypeRow {"Centimeters", "Feet", 0.0328},
    TypeRow {"Centimeters", "Inches", 0.3937}, TypeRow {"Millimeters", "Inches", 0.0394},
    TypeRow {"Miles", "Kilometers", 1.609},    TypeRow {"Kilometers", "Miles", 0.6214},
};

// The ounce here is the troy ounce.
constexpr std::array mass {
    TypeRow {"Grams", "Ounces", 0.0322},     TypeRow {"Ounces", "Grams", 31.1035},
    TypeRow {"Kilograms", "Tons", 0.0011},   TypeRow {"Kilograms", "Ounces", 32.15},
    TypeRow {"Tons", "Metric Tons", 0.9072}, TypeRow {"Tons", "Kilograms", 907.2},
    TypeRow {"Metric Tons", "Tons", 1.102},
};

// The pint here is the US dry pint.
constexpr std::array volume {
    TypeRow {"Cu. Centimeters", "Cu. Inches", 0.061},
    TypeRow {"Cu. Inches", "Cu. Centimeters", 16.39},
    TypeRow {"Cu. Inches", "Cu. Feet", 0.0006},
    TypeRow {"Cu. Feet", "Cu. Meters", 0.0283},
    TypeRow {"Cu. Meters", "Cu. Feet", 35.31},
    TypeRow {"Pints", "Liters", 0.5506},
    TypeRow {"Gallons", "Liters", 3.785},
    TypeRow {"Quarts", "Liters", 0.9464},
    TypeRow {"Liters", "Quarts", 1.057},
    TypeRow {"Liters", "Gallons", 0.2642},
    TypeRow {"Liters", "Pints", 1.816},
    TypeRow {"Liters", "Cu. Inches", 61.02},
    TypeRow {"Cu. Inches", "Liters", 0.0164},
};

constexpr std::array other {
    TypeRow {"Centigrade", "Fahrenheit", 0, Rule::CentigradeToFahrenheit},
    TypeRow {"Fahrenheit", "Centigrade", 0, Rule::FahrenheitToCentigrade},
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
    return UnitNames {QString::fromLatin1(row->input), QString::fromLatin1(row->result)};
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
