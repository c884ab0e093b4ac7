#include "external/calclayout.h"

#include "platform/profile.h"

#include <stdexcept>

namespace {
const QString layoutSection = QStringLiteral("SciCalc");
const QString layoutKey = QStringLiteral("layout");
} // namespace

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
        = profile.getProfileString(layoutSection, layoutKey, QStringLiteral("1"), 2);
    state.OldLayout = layoutValue(entry);
    state.layoutRemembered = true;

    bool ok = false;
    const int style = s.CalcStyle.trimmed().toInt(&ok);
    if (!ok)
        throw std::invalid_argument("calculator style is not a number");
    if (style != state.OldLayout)
        profile.writeProfileString(layoutSection, layoutKey, s.CalcStyle);
}

void RestoreCalcLayout(const AppState& state, platform::Profile& profile)
{
    if (state.layoutRemembered)
        profile.writeProfileString(layoutSection, layoutKey, QString::number(state.OldLayout));
}
