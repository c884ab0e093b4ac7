// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <utility>

namespace convert {

constexpr int GroupCount = 5;
// String number of the first group caption; group list index i has caption 90 + i.
constexpr int FirstGroupString = 90;

struct UnitNames
{
    QString input;
    QString result;
};

// Group codes, 100, 200, 300, 400 or 500 for list indices 0 to 4; a group's code is also the
// string number of its first type.
std::optional<qint16> groupCode(int listIndex);
// The string number of the group's last type: 111, 211, 306, 412 or 501.
std::optional<int> lastTypeNumber(qint16 groupCode);
// Unit names shown beside input and result, or nothing for a pair not in the catalogue.
std::optional<UnitNames> unitNames(qint16 groupCode, int typeIndex);
// The unit names as the catalogue holds them, before translation: the same in every language, for
// a caller that finds a type by its units.
std::optional<std::pair<const char*, const char*>> sourceUnitNames(qint16 groupCode, int typeIndex);
// The converted value, or nothing for a pair not in the catalogue (group code 0 included).
std::optional<double> compute(qint16 groupCode, int typeIndex, double x);

} // namespace convert
