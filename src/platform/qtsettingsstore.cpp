#include "platform/qtsettingsstore.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <utility>

namespace platform {

QString userConfigFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Tralumet 95");
}

QtSettingsStore::QtSettingsStore(QString folder) : m_folder(std::move(folder)) { }

QtSettingsStore::~QtSettingsStore()
{
    flush();
}

QString QtSettingsStore::fileName(const QString& application) const
{
    return m_folder + QLatin1Char('/') + application + QStringLiteral(".ini");
}

QtSettingsStore::File& QtSettingsStore::fileFor(const QString& application)
{
    const auto found = m_files.find(application);
    if (found != m_files.end())
        return *found;
    File file;
    file.state = iniFileState(fileName(application));
    if (file.state == IniFileState::Missing || file.state == IniFileState::Usable)
        file.settings = std::make_shared<QSettings>(fileName(application), QSettings::IniFormat);
    return *m_files.insert(application, file);
}

std::optional<QString> QtSettingsStore::read(const QString& application, const QString& section,
                                             const QString& key, const QString& defaultText)
{
    const File& file = fileFor(application);
    // A file with a damaged line still gives the entries around it (Qt reports a format error for
    // such a file, though not for every such file the same way): only a file that cannot be read
    // is a failed store.
    if (!file.settings || file.settings->status() == QSettings::AccessError)
        return std::nullopt;
    const QVariant value = file.settings->value(section + QLatin1Char('/') + key);
    if (!value.isValid())
        return defaultText;
    return iniText(value);
}

void QtSettingsStore::write(const QString& application, const QString& section, const QString& key,
                            const QString& text)
{
    File& file = fileFor(application);
    const QString path = section + QLatin1Char('/') + key;
    if (file.settings)
        file.settings->setValue(path, text);
    else if (file.state == IniFileState::TooLarge)
        file.replacement.append({path, text});
}

void QtSettingsStore::flush()
{
    if (!m_files.isEmpty())
        QDir().mkpath(m_folder);
    for (auto it = m_files.begin(); it != m_files.end(); ++it) {
        File& file = it.value();
        if (file.settings) {
            file.settings->sync();
        } else if (!file.replacement.isEmpty()) {
            const QList<QPair<QString, QString>> entries = std::exchange(file.replacement, {});
            replaceIniFile(fileName(it.key()), [&entries](QSettings& fresh) {
                for (const auto& [path, text] : entries)
                    fresh.setValue(path, text);
            });
        }
    }
}

} // namespace platform
