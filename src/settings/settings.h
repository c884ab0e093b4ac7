// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// Booleans of the record are 16-bit: -1 true, 0 false; any other non-zero value counts as true.
using Boolean = qint16;
constexpr Boolean True = -1;
constexpr Boolean False = 0;
constexpr Boolean toBoolean(bool value)
{
    return value ? True : False;
}

// Every option that outlives a run. Zero and empty until LoadSettings fills it.
struct Settings
{
    qint16 FormTop = 0; // twips
    qint16 FormLeft = 0; // twips
    Boolean ToolBarVisible = False;
    qint16 ToolBarPosition = 0; // 1 top, 2 bottom
    Boolean StatusBarVisible = False;
    Boolean ShowDate = False;
    Boolean ShowTime = False;
    QString CalcStyle; // "0" scientific, "1" standard
    Boolean UseWinCalc = False;
    QString UserAppPath;
};

// The state shared by the main window, the options dialog and the calculator launcher.
struct AppState
{
    Settings settings;
    // The calculator layout found at start, and whether it was read in this run.
    qint16 OldLayout = 0;
    bool layoutRemembered = false;
};
