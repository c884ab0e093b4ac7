#include "ui/about/aboutwindow.h"

AboutWindow::AboutWindow(QWidget* mainWindow) : QDialog(mainWindow)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Tralumet 95"));
}
