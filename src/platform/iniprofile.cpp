#include "platform/iniprofile.h"

#include <QSettings>

namespace platform {

IniProfile::IniProfile(QString fileName) : m_fileName(std::move(fileName)) { }

QString IniProfile::getProfileString(const QString& section, const QString& key,
                                     const QString& defaultText, int bufferSize)
{
    QSettings file(m_fileName, QSettings::IniFormat);
    QString text = defaultText;
    if (file.status() == QSettings::NoError) {
        const QVariant value = file.value(section + QLatin1Char('/') + key);
        if (value.isValid()) {
            text = value.userType() == QMetaType::QStringList
                ? value.toStringList().join(QLatin1Char(','))
                : value.toString();
        }
    }
    // The buffer keeps room for its terminator.
    return text.left(qMax(0, bufferSize - 1));
}

void IniProfile::writeProfileString(const QString& section, const QString& key,
                                    const QString& value)
{
    QSettings file(m_fileName, QSettings::IniFormat);
    file.setValue(section + QLatin1Char('/') + key, value);
    file.sync();
}

} // namespace platform
