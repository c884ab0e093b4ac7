// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the settings file, loaded through the real store; the record then saved and
// loaded again must come back the same.
#include "fuzzsupport.h"
#include "platform/desktop/iniprofile.h"
#include "platform/desktop/inisettingsstore.h"
#include "settings/settingsio.h"
#include "support/settingsrecord.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <string>

namespace {

QTemporaryDir* folder = nullptr;

void writeFile(const QString& name, const uint8_t* data, size_t size)
{
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fuzz::fail("cannot write the settings file", name);
    file.write(reinterpret_cast<const char*>(data), qint64(size));
}

Settings load(const QString& path)
{
    platform::IniSettingsStore store(path);
    platform::IniProfile profile(path + QStringLiteral("/profile.ini"));
    AppState state;
    LoadSettings(state, store, profile);
    return state.settings;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    folder = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = folder->path();
    QFile::remove(path + QStringLiteral("/profile.ini"));
    writeFile(path + QStringLiteral("/Tralumet 95.ini"), data, size);

    Settings first;
    {
        platform::IniSettingsStore store(path);
        platform::IniProfile profile(path + QStringLiteral("/profile.ini"));
        AppState state;
        LoadSettings(state, store, profile);
        first = state.settings;
        SaveSettings(state, store, {first.FormLeft, first.FormTop});
    }
    const Settings second = load(path);
    const std::string before = describe(first);
    const std::string after = describe(second);
    fuzz::check(before == after, "the saved record reloads otherwise",
                QString::fromStdString(before + " != " + after));
    return 0;
}
