// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;

// frmAbout: the program's name, description, version, author and contact.
class AboutWindow : public QDialog
{
    Q_OBJECT
public:
    // Placed from the main window's position each time it opens.
    explicit AboutWindow(QWidget* mainWindow);

    void setVisible(bool visible) override;

private:
    // 500 twips right of and below the main window's top-left corner, wherever that lies.
    void placeBesideMainWindow();

    QPointer<QWidget> m_mainWindow;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QPushButton* cmdOk = nullptr;
};
