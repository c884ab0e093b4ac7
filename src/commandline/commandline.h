// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace commandline {

// What a program says of itself on its command line.
struct About
{
    QString command; // as installed: "tralumet95"
    QString name; // as --version names it: "Tralumet 95"
    // One line for --help, in English, marked with QT_TRANSLATE_NOOP("commandline", ...) for the
    // program's catalogue.
    const char* description;
    QString translations; // the base name of the program's .qm files
};

// The status of a command line that could not be read.
inline constexpr int UsageError = 2;

// Answers --help and --version and refuses an unknown option, before the program connects to a
// display: both answers must come on a machine without one. Qt's own options (-platform,
// -display, -style, ...) are left for the application object, and any other argument is ignored.
// The answers, Qt's own words in them too, are in the session's language. Gives the exit status
// when the program is to end now, nothing when it is to start. Where `conversion` is given, the
// program also takes "--convert <conversion>" and puts its value there.
std::optional<int> answer(int argc, char* argv[], const About& about,
                          QString* conversion = nullptr);

} // namespace commandline
