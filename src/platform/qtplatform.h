#pragma once

#include "platform/helpviewerengine.h"
#include "platform/iniprofile.h"
#include "platform/platform.h"
#include "platform/processstarter.h"
#include "platform/qtclipboard.h"
#include "platform/qtfiledialog.h"
#include "platform/qtmessagebox.h"
#include "platform/qtsettingsstore.h"

namespace platform {

// The real services of the desktop, owned in one place for the program's run.
class QtPlatform
{
public:
    Platform services()
    {
        return {m_messages, m_clipboard, m_store, m_profile, m_starter, m_help, m_fileDialog};
    }
    MessageBox& messages() { return m_messages; }

private:
    QtMessageBox m_messages;
    QtClipboard m_clipboard;
    QtSettingsStore m_store;
    IniProfile m_profile;
    ProcessStarter m_starter;
    HelpViewerEngine m_help;
    QtFileDialog m_fileDialog;
};

} // namespace platform
