// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fakes/fakeplatform.h"
#include "platform/desktop/iniprofile.h"
#include "platform/desktop/inisettingsstore.h"
#include "ui/main/mainwindow.h"

// A whole run of the program on the real store and profile in `folder`, everything else faked.
struct ProgramRun
{
    explicit ProgramRun(const QString& folder)
        : store(folder),
          profile(folder + QStringLiteral("/profile.ini")),
          services {fake.messages, fake.clipboard, store,           profile,
                    fake.starter,  fake.help,      fake.fileDialog, fake.clock},
          window(services, state)
    { }
    fakes::FakePlatform fake;
    platform::IniSettingsStore store;
    platform::IniProfile profile;
    platform::Platform services;
    AppState state;
    MainWindow window;
};
