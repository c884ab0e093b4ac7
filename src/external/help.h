// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace platform {
class HelpEngine;
}

// The help document, named without a folder; it is looked up in the program's folder.
inline constexpr const char* HelpFile = "tralum95.hlp";

// Opens the help document at its contents page, for `owner`.
void ShowHelpContents(platform::HelpEngine& help, QWidget* owner);
// Tells the help engine that `owner` no longer needs it.
void QuitHelp(platform::HelpEngine& help, QWidget* owner);
