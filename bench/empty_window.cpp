// SPDX-License-Identifier: GPL-3.0-or-later
// The reference for start-up time: an empty Qt Widgets window with a menu bar.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Empty Reference"));
    window.menuBar()->addMenu(QStringLiteral("&File"));
    window.resize(471, 340);
    window.show();
    return app.exec();
}
