// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/settings.h"

#include <QPoint>

namespace platform {
class Profile;
class SettingsStore;
} // namespace platform

// The application name the settings store is addressed by.
inline const QString SettingsApplication = QStringLiteral("Tralumet 95");

// Fills the record from the store, then remembers the calculator layout. Never fails as seen from
// outside: an absent entry takes its default, any other failure resets the whole record.
void LoadSettings(AppState& state, platform::SettingsStore& store, platform::Profile& profile);

// Writes the record to the store, with the window's current position (twips) taken first.
void SaveSettings(AppState& state, platform::SettingsStore& store, QPoint windowTopLeftTwips);
