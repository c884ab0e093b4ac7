// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/layoutentry.h"
#include "settings/settings.h"

// The program sets the calculator layout entry to the chosen layout for its run and puts back
// what it found.
// At start: remembers the entry and sets it to CalcStyle when they differ. Throws when CalcStyle
// is not a number; LoadSettings turns that into its fallback, and the layout already read stays
// remembered.
void RememberCalcLayout(AppState& state, platform::Profile& profile);
// At exit: writes the remembered layout back, if one was remembered in this run.
void RestoreCalcLayout(const AppState& state, platform::Profile& profile);
