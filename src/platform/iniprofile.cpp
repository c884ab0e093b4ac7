#include "platform/iniprofile.h"

#include "platform/inifile.h"

#include <QSettings>

namespace platform {

IniProfile::IniProfile(QString fileName) : m_fileName(std::move(fileName)) { }

QString IniProfile::getProfileString(const QString& section, const QString& key,
                                     const QString& defaultText, int bufferSize)
{
    QString text = defaultText;
    // A profile that is no file of ours reads as one without the entry.
    const IniFileState state = iniFileState(m_fileName);
    if (state != IniFileState::Missing && state != IniFileState::Usable)
        return text.left(qMax(0, bufferSize - 1));
    QSettings file(m_fileName, QSettings::IniFormat);
    // As with the settings, a damaged line does not hide the entries around it.
    if (file.status() != QSettings::AccessError) {
        const QVariant value = file.value(section + QLatin1Char('/') + key);
        if (value.isValid())
            text = iniText(value);
    }
    // The buffer keeps room for its terminator.
    return text.left(qMax(0, bufferSize - 1));
}

void IniProfile::writeProfileString(const QString& section, const QString& key,
                                    const QString& value)
{
    const QString path = section + QLatin1Char('/') + key;
    switch (iniFileState(m_fileName)) {
    case IniFileState::Missing:
    case IniFileState::Usable: {
        QSettings file(m_fileName, QSettings::IniFormat);
        file.setValue(path, value);
        file.sync();
        break;
    }
    case IniFileState::TooLarge:
        // Unreadable as it is, so it cannot be merged with: a file with the one entry replaces it.
        replaceIniFile(m_fileName, [&](QSettings& fresh) { fresh.setValue(path, value); });
        break;
    case IniFileState::NotAFile:
        break;
    }
}

} // namespace platform
