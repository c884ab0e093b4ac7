// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <optional>

namespace commandline {

// The largest QT_SCALE_FACTOR a program takes. Beyond it a window of ours would need gigabytes
// of pixels and minutes to draw: the program is not usable there, only stuck.
inline constexpr double MaxScaleFactor = 8;

// The X display Qt's own option names ("-display :1", also "--display :1"), read as Qt reads
// its options from the command line; the last one given counts.
std::optional<QByteArray> displayOption(int argc, char* argv[]);

// Prepares the environment before the application object reads it: the display the command
// line names becomes DISPLAY, so that the program's own X connection and every program it starts
// are on the display its windows are on, and a QT_SCALE_FACTOR that is no number from above 0 up
// to MaxScaleFactor is set aside. Gives what it set aside, to be said once the program speaks the
// user's language (sayScaleSetAside).
std::optional<QByteArray> prepareEnvironment(int argc, char* argv[]);

// Says on standard error that the scale `factor` was set aside, and why.
void sayScaleSetAside(const QByteArray& factor);

} // namespace commandline
