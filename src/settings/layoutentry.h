// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform {
class Profile;
}

// The profile entry [SciCalc] layout, shared by this program and the companion calculator: "0"
// names the scientific layout, "1" the standard one. Both programs read it with the same rule.
constexpr qint16 ScientificLayout = 0;
constexpr qint16 StandardLayout = 1;

// The layout the entry names. Only its first character counts: its digit, or StandardLayout for
// an absent or empty entry or one that does not start with a digit.
qint16 readCalcLayout(platform::Profile& profile);
void writeCalcLayout(platform::Profile& profile, const QString& value);

// The rule on its own: the digit the value starts with, or StandardLayout.
qint16 layoutValue(const QString& entry);
