#include "calc/calculatorwindow.h"
#include "pictures/deferredstandardicons.h"
#include "platform/iniprofile.h"
#include "platform/qtclipboard.h"
#include "platform/qtmessagebox.h"

#include <QApplication>
#include <csignal>

int main(int argc, char* argv[])
{
    // A write past a file size limit fails (EFBIG) instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    QApplication::setStyle(new DeferredStandardIcons);
    QApplication::setApplicationName(QStringLiteral("tralumet-calc"));

    platform::IniProfile profile;
    platform::QtClipboard clipboard;
    platform::QtMessageBox messages;
    CalculatorWindow window(profile, clipboard, messages);
    window.show();
    return app.exec();
}
