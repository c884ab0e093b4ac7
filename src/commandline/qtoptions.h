// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstring>

namespace commandline {

// The options Qt 6 itself takes from the command line when the application object is made
// (QCoreApplication, QGuiApplication, QApplication, and the X11 platform), and whether a value
// follows each. The parser must know them because it runs before Qt has taken them out.
struct QtOption
{
    const char* name;
    bool takesValue;
};

inline constexpr QtOption qtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"geometry", true},
    {"qwindowtitle", true},
    {"title", true},
    {"qwindowicon", true},
    {"icon", true},
    {"reverse", false},
    {"session", true},
    {"testability", false},
    {"style", true},
    {"stylesheet", true},
    {"widgetcount", false},
    {"qmljsdebugger", true},
    {"display", true},
    {"name", true},
    {"visual", true},
    {"nograb", false},
    {"dograb", false},
};

// The option of Qt's named `name` (without its dash), or null.
inline const QtOption* qtOption(const char* name)
{
    for (const QtOption& option : qtOptions) {
        if (std::strcmp(option.name, name) == 0)
            return &option;
    }
    return nullptr;
}

} // namespace commandline
