#include "external/calclayout.h"

#include "convert/numeric.h"
#include "platform/profile.h"

#include <stdexcept>

qint16 layoutValue(const QString& entry)
{
    if (entry.isEmpty() || !entry.at(0).isDigit() || entry.at(0).unicode() > 127)
        return 1;
    return qint16(entry.at(0).unicode() - '0');
}

void RememberCalcLayout(AppState& state, platform::Profile& profile)
{
    const Settings& s = state.settings;
    if (!s.UseWinCalc)
        return;
    // A buffer of two characters: only the first character of the value is read.
    const QString entry
        = profile.getProfileString(CalcLayoutSection, CalcLayoutKey, QStringLiteral("1"), 2);
    state.OldLayout = layoutValue(entry);
    state.layoutRemembered = true;

    // CalcStyle only has to be a number here ("1.0" compares equal to 1); it is written unchanged.
    const convert::NumberReading style = convert::readNumber(s.CalcStyle);
    if (style.status != convert::Reading::Number)
        throw std::invalid_argument("calculator style is not a number");
    if (style.value != double(state.OldLayout))
        profile.writeProfileString(CalcLayoutSection, CalcLayoutKey, s.CalcStyle);
}

void RestoreCalcLayout(const AppState& state, platform::Profile& profile)
{
    if (state.layoutRemembered)
        profile.writeProfileString(CalcLayoutSection, CalcLayoutKey,
                                   QString::number(state.OldLayout));
}
