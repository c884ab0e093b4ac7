// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform {

// The shared profile the calculator reads its layout from ([SciCalc] layout).
class Profile
{
public:
    virtual ~Profile() = default;
    // Like a fixed-size buffer of `bufferSize` characters with its terminator: at most
    // bufferSize - 1 characters of the value, or of `defaultText` when section or key is absent.
    virtual QString getProfileString(const QString& section, const QString& key,
                                     const QString& defaultText, int bufferSize)
        = 0;
    // The entry holds `value` afterwards; failures are silent.
    virtual void writeProfileString(const QString& section, const QString& key,
                                    const QString& value)
        = 0;
};

} // namespace platform
