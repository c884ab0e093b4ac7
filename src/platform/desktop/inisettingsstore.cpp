// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/inisettingsstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <mutex>
#include <pwd.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

// The user's home folder. A relative HOME would be taken from the current folder, which the
// program makes its own, and the settings would land beside the program: it is ignored for the
// home the password database gives, and the user is told so once.
QString userHome()
{
    const QString home = QFile::decodeName(qgetenv("HOME"));
    if (QDir::isAbsolutePath(home))
        return QDir::cleanPath(home);
    QString fallback = QDir::rootPath();
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
        fallback = QDir::cleanPath(QFile::decodeName(entry->pw_dir));
    static std::once_flag said;
    std::call_once(said, [&] {
        std::fprintf(stderr, "%s\n",
                     qPrintable(QCoreApplication::translate(
                                    "IniSettingsStore",
                                    "Tralumet 95: HOME is not an absolute path (\"%1\"); the "
                                    "settings are kept under %2")
                                    .arg(home, fallback)));
        std::fflush(stderr);
    });
    return fallback;
}

} // namespace

QString userConfigFolder()
{
    // As the XDG rules have it, a relative XDG_CONFIG_HOME is ignored; Qt would take it from
    // the current folder, as it would a relative HOME.
    QString base = QFile::decodeName(qgetenv("XDG_CONFIG_HOME"));
    if (!QDir::isAbsolutePath(base))
        base = QDir::cleanPath(userHome() + QStringLiteral("/.config"));
    return base + QStringLiteral("/Tralumet 95");
}

IniSettingsStore::IniSettingsStore(QString folder) : m_folder(std::move(folder)) { }

IniSettingsStore::~IniSettingsStore()
{
    flush();
}

QString IniSettingsStore::fileName(const QString& application) const
{
    return m_folder + QLatin1Char('/') + application + QStringLiteral(".ini");
}

IniSettingsStore::File& IniSettingsStore::fileFor(const QString& application)
{
    const auto found = m_files.find(application);
    if (found != m_files.end())
        return *found;
    return *m_files.insert(application, File {readIniFile(fileName(application)), {}});
}

std::optional<QString> IniSettingsStore::read(const QString& application, const QString& section,
                                              const QString& key, const QString& defaultText)
{
    const File& file = fileFor(application);
    for (auto it = file.pending.crbegin(); it != file.pending.crend(); ++it) {
        if (it->section == section && it->key == key)
            return it->text;
    }
    // A file with a damaged line still gives the entries around it: only a file that cannot be
    // read is a failed store.
    if (file.found.state != IniFileState::Missing && file.found.state != IniFileState::Usable)
        return std::nullopt;
    return file.found.document.value(section, key).value_or(defaultText);
}

void IniSettingsStore::write(const QString& application, const QString& section, const QString& key,
                             const QString& text)
{
    fileFor(application).pending.append({section, key, text});
}

void IniSettingsStore::flush()
{
    for (auto it = m_files.begin(); it != m_files.end(); ++it) {
        File& file = it.value();
        if (file.pending.isEmpty())
            continue;
        // A failed write loses this run's changes and leaves the file as it was; the person
        // who started the program is told why, at least on standard error.
        QDir().mkpath(m_folder);
        const IniWrite write = updateIniFile(fileName(it.key()), std::exchange(file.pending, {}));
        if (!write.written) {
            std::fprintf(
                stderr, "%s\n",
                qPrintable(QCoreApplication::translate(
                               "IniSettingsStore", "Tralumet 95: the settings were not saved: %1")
                               .arg(write.problem)));
            std::fflush(stderr);
        }
    }
}

} // namespace platform
