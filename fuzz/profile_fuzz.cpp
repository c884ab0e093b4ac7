// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the profile the calculator layout lives in.
#include "fuzzsupport.h"
#include "platform/desktop/iniprofile.h"
#include "settings/calclayout.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

namespace {
QTemporaryDir* folder = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    folder = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString name = folder->path() + QStringLiteral("/profile.ini");
    {
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fuzz::fail("cannot write the profile", name);
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    platform::IniProfile profile(name);
    const QString entry = profile.getProfileString("SciCalc", "layout", "1", 2);
    fuzz::check(entry.size() <= 1, "more than the buffer holds", entry);
    const qint16 layout = layoutValue(entry);
    fuzz::check(layout >= 0 && layout <= 9, "a layout that is no digit", entry);
    fuzz::check(profile.getProfileString("SciCalc", "layout", "1", 0).isEmpty(),
                "a buffer without room gives a text");

    // Whatever the file held, the entry written is the entry read.
    profile.writeProfileString("SciCalc", "layout", "0");
    fuzz::check(profile.getProfileString("SciCalc", "layout", "1", 2) == QStringLiteral("0"),
                "the written layout does not read back",
                profile.getProfileString("SciCalc", "layout", "1", 2));
    return 0;
}
