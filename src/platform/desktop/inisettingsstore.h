// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ini/inifile.h"
#include "platform/settingsstore.h"

#include <QHash>
#include <QList>
#include <QString>

namespace platform {

// The folder of per-user settings: $XDG_CONFIG_HOME/Tralumet 95 (default ~/.config/Tralumet 95).
QString userConfigFolder();

// The settings store as INI files, one per application, in `folder`:
// <folder>/<application>.ini with one [section] per section. A file that is not a regular file,
// cannot be read, or is far too large to be ours, is a failed store: it reads as a failure and is
// never read; writes to it are lost, the file left as it is and the reason said at flush.
// The file is read once, at the first read, and written once per flush.
class IniSettingsStore : public SettingsStore
{
public:
    explicit IniSettingsStore(QString folder = userConfigFolder());
    ~IniSettingsStore() override;

    std::optional<QString> read(const QString& application, const QString& section,
                                const QString& key, const QString& defaultText) override;
    void write(const QString& application, const QString& section, const QString& key,
               const QString& text) override;
    void flush() override;

    QString fileName(const QString& application) const;

private:
    struct File
    {
        IniFile found;
        // The writes since the last flush, in their order.
        QList<IniEntry> pending;
    };
    File& fileFor(const QString& application);

    QString m_folder;
    QHash<QString, File> m_files;
};

} // namespace platform
