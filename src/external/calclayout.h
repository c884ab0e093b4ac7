#pragma once

#include "app/settings.h"

namespace platform {
class Profile;
}

// The calculator reads its layout from the profile entry [SciCalc] layout: "0" scientific,
// "1" standard. The program sets it to the chosen layout for its run and puts back what it found.
inline const QString CalcLayoutSection = QStringLiteral("SciCalc");
inline const QString CalcLayoutKey = QStringLiteral("layout");

// At start: remembers the entry and sets it to CalcStyle when they differ. Throws when CalcStyle
// is not a number; LoadSettings turns that into its fallback, and the layout already read stays
// remembered.
void RememberCalcLayout(AppState& state, platform::Profile& profile);
// At exit: writes the remembered layout back, if one was remembered in this run.
void RestoreCalcLayout(const AppState& state, platform::Profile& profile);

// The layout a profile value names: its digit, or 1 (standard) for an empty value or one that
// does not start with a digit.
qint16 layoutValue(const QString& entry);
