// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/calculatorwindow.h"
#include "commandline/commandline.h"
#include "commandline/startenvironment.h"
#include "i18n/translations.h"
#include "pictures/applicationstyle.h"
#include "platform/desktop/iniprofile.h"
#include "platform/desktop/qtclipboard.h"
#include "platform/desktop/qtmessagebox.h"
#include "platform/wayland/connection.h"
#include "ui/accessibility/screenreaderkeys.h"
#include "ui/titlebar/titlebar.h"

#include <QApplication>
#include <csignal>

int main(int argc, char* argv[])
{
    // A write past a file size limit fails (EFBIG) instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // Before anything reaches for a display or the profile.
    const commandline::About about {
        QStringLiteral("tralumet-calc"), QStringLiteral("Tralumet 95 Calculator"),
        QT_TRANSLATE_NOOP("commandline",
                          "The calculator of Tralumet 95, in a standard or a scientific layout."),
        QStringLiteral("tralumet-calc")};
    if (const std::optional<int> status = commandline::answer(argc, argv, about))
        return *status;

    const std::optional<QByteArray> scaleSetAside = commandline::prepareEnvironment(argc, argv);
    QApplication app(argc, argv);
    accessibility::ScreenReaderKeys screenReaderKeys;
    QApplication::setStyle(new ApplicationStyle);
    QApplication::setApplicationName(QStringLiteral("tralumet-calc"));
    const i18n::Translations translations(QStringLiteral("tralumet-calc"));
    if (scaleSetAside)
        commandline::sayScaleSetAside(*scaleSetAside);

    platform::IniProfile profile;
    platform::QtClipboard clipboard;
    platform::QtMessageBox messages {[](QWidget* box) {
        TitleBar::install(box, TitleBar::Button::Close);
    }};
    CalculatorWindow window(profile, clipboard, messages);
    window.show();
    const int status = QApplication::exec();
    platform::wayland::settleBeforeExit();
    return status;
}
