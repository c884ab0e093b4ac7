#pragma once

#include "platform/inifile.h"
#include "platform/settingsstore.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <memory>

class QSettings;

namespace platform {

// The folder of per-user settings: $XDG_CONFIG_HOME/Tralumet 95 (default ~/.config/Tralumet 95).
QString userConfigFolder();

// The settings store as INI files, one per application, in `folder`:
// <folder>/<application>.ini with one [section] per section. A file that is not a regular file, or
// is far too large to be ours, is a failed store: it reads as a failure and is never read; writes
// to a file too large replace it at flush, writes to anything else are lost.
class QtSettingsStore : public SettingsStore
{
public:
    explicit QtSettingsStore(QString folder = userConfigFolder());
    ~QtSettingsStore() override;

    std::optional<QString> read(const QString& application, const QString& section,
                                const QString& key, const QString& defaultText) override;
    void write(const QString& application, const QString& section, const QString& key,
               const QString& text) override;
    void flush() override;

    QString fileName(const QString& application) const;

private:
    struct File
    {
        IniFileState state = IniFileState::Missing;
        // Only for a file that can be read and written.
        std::shared_ptr<QSettings> settings;
        // The writes for a file too large to read, for the file that replaces it.
        QList<QPair<QString, QString>> replacement;
    };
    File& fileFor(const QString& application);

    QString m_folder;
    QHash<QString, File> m_files;
};

} // namespace platform
