// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/calclayout.h"

#include "convert/numeric.h"
#include "platform/profile.h"

#include <stdexcept>

void RememberCalcLayout(AppState& state, platform::Profile& profile)
{
    const Settings& s = state.settings;
    if (!s.UseWinCalc)
        return;
    state.OldLayout = readCalcLayout(profile);
    state.layoutRemembered = true;

    // CalcStyle only has to be a number here ("1.0" compares equal to 1); it is written unchanged.
    const convert::NumberReading style = convert::readNumber(s.CalcStyle);
    if (style.status != convert::Reading::Number)
        throw std::invalid_argument("calculator style is not a number");
    if (style.value != double(state.OldLayout))
        writeCalcLayout(profile, s.CalcStyle);
}

void RestoreCalcLayout(const AppState& state, platform::Profile& profile)
{
    if (state.layoutRemembered)
        writeCalcLayout(profile, QString::number(state.OldLayout));
}
