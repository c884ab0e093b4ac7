// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/desktop/inisettingsstore.h"
#include "platform/profile.h"

namespace platform {

// The profile as an INI file of its own, shared with the companion calculator:
// $XDG_CONFIG_HOME/Tralumet 95/profile.ini. Every call reads or writes the file afresh, since the
// calculator changes it from another process.
class IniProfile : public Profile
{
public:
    explicit IniProfile(QString fileName = userConfigFolder() + QStringLiteral("/profile.ini"));

    QString getProfileString(const QString& section, const QString& key, const QString& defaultText,
                             int bufferSize) override;
    void writeProfileString(const QString& section, const QString& key,
                            const QString& value) override;

    const QString& fileName() const { return m_fileName; }

private:
    QString m_fileName;
};

} // namespace platform
