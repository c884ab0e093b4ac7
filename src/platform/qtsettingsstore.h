#pragma once

#include "platform/settingsstore.h"

#include <QHash>
#include <QString>
#include <memory>

class QSettings;

namespace platform {

// The folder of per-user settings: $XDG_CONFIG_HOME/Tralumet 95 (default ~/.config/Tralumet 95).
QString userConfigFolder();

// The settings store as INI files, one per application, in `folder`:
// <folder>/<application>.ini with one [section] per section.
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
    QSettings& settingsFor(const QString& application);

    QString m_folder;
    QHash<QString, std::shared_ptr<QSettings>> m_files;
};

} // namespace platform
