// SPDX-License-Identifier: GPL-3.0-or-later
#include "external/calculator.h"

#include "settings/layoutentry.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <exception>

void RunCalculator(AppState& state, platform::Platform& services, QWidget* owner)
{
    Settings& s = state.settings;
    bool running = false;
    if (s.UseWinCalc) {
        // Written on every use: the calculator reads its layout when it starts.
        writeCalcLayout(services.profile, s.CalcStyle);
        const std::optional<qint64> task = services.starter.start(QStringLiteral("calc.exe"));
        running = task && services.starter.activate(*task);
    } else {
        running = services.starter.start(s.UserAppPath).has_value();
    }
    if (running)
        return;

    const int answer = services.messages.messageBox(
        QCoreApplication::translate("CalculatorLauncher",
                                    "Tralumet cannot find the Calculator application.\r\n"
                                    "Press OK to find the application."),
        platform::style::Critical | platform::style::OkCancel,
        QCoreApplication::translate("CalculatorLauncher", "Cannot find Calculator"));
    if (answer != platform::IdOk)
        return;
    // Only the path changes: the next command decides again by UseWinCalc.
    const QString chosen = FindApplication(services.fileDialog, owner);
    if (!chosen.isEmpty())
        s.UserAppPath = chosen;
}

QString FindApplication(platform::FileDialog& cdlMain, QWidget* parent)
{
    using namespace platform::ofn;
    try {
        const QString chosen = cdlMain.getOpenFileName(
            parent, QCoreApplication::translate("CalculatorLauncher", "Find Application"),
            //: The description before the first "|"; keep the rest as it is.
            QCoreApplication::translate("CalculatorLauncher", "Executables (*.exe)|*.exe|"),
            FileMustExist | PathMustExist | NoChangeDir | HideReadOnly);
        // Whatever the dialog gave, a path that names no file is no application.
        if (chosen.isEmpty() || !QFileInfo(chosen).isFile())
            return {};
        return QFileInfo(chosen).absoluteFilePath();
    } catch (const std::exception&) {
        return {};
    }
}
