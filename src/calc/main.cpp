#include "calc/calculatorwindow.h"
#include "i18n/translations.h"
#include "pictures/deferredstandardicons.h"
#include "platform/iniprofile.h"
#include "platform/qtclipboard.h"
#include "platform/qtmessagebox.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(new DeferredStandardIcons);
    QApplication::setApplicationName(QStringLiteral("tralumet-calc"));
    const i18n::Translations translations(QStringLiteral("tralumet-calc"));

    platform::IniProfile profile;
    platform::QtClipboard clipboard;
    platform::QtMessageBox messages;
    CalculatorWindow window(profile, clipboard, messages);
    window.show();
    return app.exec();
}
