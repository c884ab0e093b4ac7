// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/layoutentry.h"

#include "platform/profile.h"

namespace {
const QString section = QStringLiteral("SciCalc");
const QString key = QStringLiteral("layout");
} // namespace

qint16 layoutValue(const QString& entry)
{
    if (entry.isEmpty() || !entry.at(0).isDigit() || entry.at(0).unicode() > 127)
        return StandardLayout;
    return qint16(entry.at(0).unicode() - '0');
}

qint16 readCalcLayout(platform::Profile& profile)
{
    // A buffer of two characters: only the first character of the value is read.
    return layoutValue(profile.getProfileString(section, key, QString::number(StandardLayout), 2));
}

void writeCalcLayout(platform::Profile& profile, const QString& value)
{
    profile.writeProfileString(section, key, value);
}
