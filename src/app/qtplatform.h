// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/desktop/iniprofile.h"
#include "platform/desktop/inisettingsstore.h"
#include "platform/desktop/processstarter.h"
#include "platform/desktop/qtclipboard.h"
#include "platform/desktop/qtfiledialog.h"
#include "platform/desktop/qtmessagebox.h"
#include "platform/desktop/systemwallclock.h"
#include "platform/platform.h"
#include "ui/help/helpviewerengine.h"
#include "ui/titlebar/titlebar.h"

// The real services of the desktop, owned in one place for the program's run.
class QtPlatform
{
public:
    // language: the language the program speaks ("de"), empty for English.
    explicit QtPlatform(const QString& language)
        : m_help(m_messages, HelpViewerEngine::defaultFolders(), language)
    { }

    platform::Platform services()
    {
        return {m_messages, m_clipboard, m_store,      m_profile,
                m_starter,  m_help,      m_fileDialog, *m_clock};
    }
    platform::QtMessageBox& messages() { return m_messages; }

private:
    platform::QtMessageBox m_messages {[](QWidget* box) {
        TitleBar::install(box, TitleBar::Button::Close);
    }};
    platform::QtClipboard m_clipboard;
    platform::IniSettingsStore m_store;
    platform::IniProfile m_profile;
    platform::ProcessStarter m_starter;
    HelpViewerEngine m_help;
    platform::QtFileDialog m_fileDialog;
    std::unique_ptr<platform::WallClock> m_clock = platform::systemWallClock();
};
