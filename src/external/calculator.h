// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/platform.h"
#include "settings/settings.h"

class QWidget;

// The Calculator command: starts the companion calculator in the chosen layout, or the user's own
// application; when that fails, offers to find the application.
void RunCalculator(AppState& state, platform::Platform& services, QWidget* owner);

// The open-file dialog for a program: the full path of the chosen file, or the empty text when the
// user cancelled or anything failed.
QString FindApplication(platform::FileDialog& cdlMain, QWidget* parent);
