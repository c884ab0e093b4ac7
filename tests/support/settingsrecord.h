// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/settings.h"

#include <QString>
#include <string>

// The record as the defaults of the store give it, written out field by field.
inline Settings defaultSettings()
{
    Settings s;
    s.FormTop = 1000;
    s.FormLeft = 1000;
    s.ToolBarVisible = True;
    s.ToolBarPosition = 1;
    s.StatusBarVisible = True;
    s.ShowDate = True;
    s.ShowTime = True;
    s.CalcStyle = QStringLiteral("1");
    s.UseWinCalc = True;
    s.UserAppPath = QStringLiteral("calc.exe");
    return s;
}

// Every field of a record, named, on one line: a comparison of two names all that differ at once.
inline std::string describe(const Settings& s)
{
    return QStringLiteral("top=%1 left=%2 tbVisible=%3 tbPosition=%4 sbVisible=%5 date=%6 time=%7 "
                          "style='%8' winCalc=%9 path='%10'")
        .arg(s.FormTop)
        .arg(s.FormLeft)
        .arg(s.ToolBarVisible)
        .arg(s.ToolBarPosition)
        .arg(s.StatusBarVisible)
        .arg(s.ShowDate)
        .arg(s.ShowTime)
        .arg(s.CalcStyle)
        .arg(s.UseWinCalc)
        .arg(s.UserAppPath)
        .toStdString();
}
