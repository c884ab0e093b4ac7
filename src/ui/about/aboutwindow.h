#pragma once

#include <QDialog>

// frmAbout: the program's name, description, version, author and contact.
class AboutWindow : public QDialog
{
    Q_OBJECT
public:
    // Placed from the main window's position each time it opens.
    explicit AboutWindow(QWidget* mainWindow);
};
