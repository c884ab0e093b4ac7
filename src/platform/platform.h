// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/clipboard.h"
#include "platform/filedialog.h"
#include "platform/helpengine.h"
#include "platform/messagebox.h"
#include "platform/profile.h"
#include "platform/programstarter.h"
#include "platform/settingsstore.h"
#include "platform/wallclock.h"

namespace platform {

// Every service that leaves the program, handed to the windows that use them.
struct Platform
{
    MessageBox& messages;
    Clipboard& clipboard;
    SettingsStore& store;
    Profile& profile;
    ProgramStarter& starter;
    HelpEngine& help;
    FileDialog& fileDialog;
    WallClock& clock;
};

} // namespace platform
