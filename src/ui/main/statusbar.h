// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStatusBar>
#include <QTimer>

class QLabel;

// The main window's status bar: the program's name in a spring panel, an empty panel, and the
// time and date, which it keeps current itself in the user's short formats.
class StatusBar : public QStatusBar
{
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent = nullptr);

    // Panels numbered 1 to 4 from the left.
    QLabel* panel(int number) const;

private:
    void refreshClock();

    QLabel* m_panels[4] = {};
    QTimer m_clock;
};
