// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

// What the options dialog changes on the main window when it applies.
class OptionsTarget
{
public:
    virtual ~OptionsTarget() = default;
    virtual void takePanelReferences() = 0;
    // Shows or hides toolbar, status bar and panels as the record says, and lays out the lists.
    virtual void applyDisplaySettings() = 0;
    // The main window's top-left corner on the screen, in twips.
    virtual QPoint topLeftTwips() const = 0;
};
