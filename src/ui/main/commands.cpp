// The command layer of the main window: menus, toolbar, popup menu, shortcut keys, clipboard.
#include "ui/main/mainwindow.h"

#include <QKeyEvent>
#include <QMenuBar>

void MainWindow::createCommands()
{
    menuBar()->setObjectName(QStringLiteral("menuBar"));
}

bool MainWindow::isProgramShortcut(const QKeyEvent*) const
{
    return false;
}

void MainWindow::mnuActItemClick(int index)
{
    switch (index) {
    case 0:
        calculate();
        break;
    case 1:
        clear();
        break;
    case 7:
        close();
        break;
    default:
        break;
    }
}

void MainWindow::mnuEditItemClick(int) { }

void MainWindow::mnuHelpItemClick(int) { }

void MainWindow::mnuDecimalItemClick(int) { }

void MainWindow::mnuActClick() { }

void MainWindow::mnuEditClick() { }

void MainWindow::mnuPopClick() { }

void MainWindow::mnuPopItemClick(int) { }

void MainWindow::tbrMainButtonClick(const QString&) { }

void MainWindow::showPopup(const QPoint&) { }

void MainWindow::mousePressEvent(QMouseEvent* event)
{
    QMainWindow::mousePressEvent(event);
}

void MainWindow::paste() { }

void MainWindow::copy() { }

bool MainWindow::calculateAllowed() const
{
    return false;
}

bool MainWindow::clearAllowed() const
{
    return false;
}

bool MainWindow::pasteAllowed() const
{
    return false;
}

bool MainWindow::copyAllowed() const
{
    return false;
}
