// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace platform {

namespace help {
constexpr int Quit = 2; // the owner no longer needs the help viewer
constexpr int Contents = 3; // show the contents page
} // namespace help

// Shows help documents for a window.
class HelpEngine
{
public:
    virtual ~HelpEngine() = default;
    virtual void winHelp(QWidget* owner, const QString& helpFile, int command) = 0;
};

} // namespace platform
