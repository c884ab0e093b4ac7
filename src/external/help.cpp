// SPDX-License-Identifier: GPL-3.0-or-later
#include "external/help.h"

#include "platform/helpengine.h"

#include <QString>

void ShowHelpContents(platform::HelpEngine& help, QWidget* owner)
{
    help.winHelp(owner, QString::fromLatin1(HelpFile), platform::help::Contents);
}

void QuitHelp(platform::HelpEngine& help, QWidget* owner)
{
    help.winHelp(owner, QString(), platform::help::Quit);
}
