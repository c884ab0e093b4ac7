// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/iniprofile.h"

#include "platform/ini/inifile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace platform {

IniProfile::IniProfile(QString fileName) : m_fileName(std::move(fileName)) { }

QString IniProfile::getProfileString(const QString& section, const QString& key,
                                     const QString& defaultText, int bufferSize)
{
    // A profile that is no file of ours reads as one without the entry; as with the settings, a
    // damaged line does not hide the entries around it.
    const QString text = readIniFile(m_fileName).document.value(section, key).value_or(defaultText);
    // The buffer keeps room for its terminator.
    return text.left(qMax(0, bufferSize - 1));
}

void IniProfile::writeProfileString(const QString& section, const QString& key,
                                    const QString& value)
{
    QDir().mkpath(QFileInfo(m_fileName).absolutePath());
    const IniWrite write = updateIniFile(m_fileName, {{section, key, value}});
    if (!write.written) {
        std::fprintf(
            stderr, "%s\n",
            qPrintable(QCoreApplication::translate(
                           "IniProfile", "Tralumet 95: the calculator layout was not saved: %1")
                           .arg(write.problem)));
        std::fflush(stderr);
    }
}

} // namespace platform
