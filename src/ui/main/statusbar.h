// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/wallclock.h"

#include <QPointer>
#include <QRect>
#include <QStatusBar>
#include <array>
#include <optional>

class QLabel;

// The main window's status bar: the program's name in a spring panel, an empty panel, and the
// time and date, which it keeps current itself in the user's short formats. It reads the clock
// only when a shown text can change and only while a clock panel is in sight.
class StatusBar : public QStatusBar
{
    Q_OBJECT
public:
    StatusBar(platform::WallClock& clock, QWidget* parent);

    // Panels numbered 1 to 4 from the left.
    QLabel* panel(int number) const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* timePanel() const { return m_panels[2]; }
    QLabel* datePanel() const { return m_panels[3]; }
    bool inSight(const QLabel* panel) const;
    // Shows the time and date now and sets the alarm for their next change, or no alarm when
    // neither is in sight.
    void followClock();
    std::array<QRect, 4> panelPlaces() const;

    QLabel* m_panels[4] = {};
    platform::WallClock& m_clock;
    QPointer<QWidget> m_window;
    // Where the panels were at the last layout, unknown until the first.
    std::optional<std::array<QRect, 4>> m_laidOut;
};
