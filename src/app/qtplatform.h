// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/iniprofile.h"
#include "platform/inisettingsstore.h"
#include "platform/platform.h"
#include "platform/processstarter.h"
#include "platform/qtclipboard.h"
#include "platform/qtfiledialog.h"
#include "platform/qtmessagebox.h"
#include "ui/help/helpviewerengine.h"

// The real services of the desktop, owned in one place for the program's run.
class QtPlatform
{
public:
    platform::Platform services()
    {
        return {m_messages, m_clipboard, m_store, m_profile, m_starter, m_help, m_fileDialog};
    }
    platform::QtMessageBox& messages() { return m_messages; }

private:
    platform::QtMessageBox m_messages;
    platform::QtClipboard m_clipboard;
    platform::IniSettingsStore m_store;
    platform::IniProfile m_profile;
    platform::ProcessStarter m_starter;
    HelpViewerEngine m_help {m_messages};
    platform::QtFileDialog m_fileDialog;
};
