#pragma once

#include "settings/settings.h"

#include <QStringList>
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

// Every field of a record in order on one line, so a comparison names all that differ at once.
inline std::string describe(const Settings& s)
{
    return QStringList {QString::number(s.FormTop),          QString::number(s.FormLeft),
                        QString::number(s.ToolBarVisible),   QString::number(s.ToolBarPosition),
                        QString::number(s.StatusBarVisible), QString::number(s.ShowDate),
                        QString::number(s.ShowTime),         s.CalcStyle,
                        QString::number(s.UseWinCalc),       s.UserAppPath}
        .join(QLatin1Char('|'))
        .toStdString();
}
