// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QStyleOptionTabWidgetFrame;
class QTabBar;

// A tab strip drawn as one control: a row of tabs over a framed client area. The pages are not
// its children; the window that owns it lays them over the client area and raises the one whose
// tab is selected.
class TabStrip : public QWidget
{
    Q_OBJECT
public:
    explicit TabStrip(QWidget* parent = nullptr);

    QTabBar* tabs() const { return m_tabs; }
    // The area below the tabs, inside the frame, in the strip's own coordinates.
    QRect clientRect() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void initFrameOption(QStyleOptionTabWidgetFrame* option) const;

    QTabBar* m_tabs = nullptr;
};
