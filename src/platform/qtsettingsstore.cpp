#include "platform/qtsettingsstore.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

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

QSettings& QtSettingsStore::settingsFor(const QString& application)
{
    auto& settings = m_files[application];
    if (!settings)
        settings = std::make_shared<QSettings>(fileName(application), QSettings::IniFormat);
    return *settings;
}

std::optional<QString> QtSettingsStore::read(const QString& application, const QString& section,
                                             const QString& key, const QString& defaultText)
{
    QSettings& settings = settingsFor(application);
    if (settings.status() != QSettings::NoError)
        return std::nullopt;
    const QVariant value = settings.value(section + QLatin1Char('/') + key);
    if (!value.isValid())
        return defaultText;
    // A hand-edited value with an unquoted comma reads as a list; keep the text as written.
    if (value.userType() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

void QtSettingsStore::write(const QString& application, const QString& section, const QString& key,
                            const QString& text)
{
    settingsFor(application).setValue(section + QLatin1Char('/') + key, text);
}

void QtSettingsStore::flush()
{
    if (!m_files.isEmpty())
        QDir().mkpath(m_folder);
    for (const auto& settings : std::as_const(m_files))
        settings->sync();
}

} // namespace platform
