// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/options/tabstrip.h"

#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

namespace {

// Tabs no taller than their text needs: the pages stand a fixed distance below them, and the
// strip's height leaves room for the pages only below tabs of about that size.
class CompactTabBar : public QTabBar
{
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override
    {
        QSize size = QTabBar::tabSizeHint(index);
        size.setHeight(fontMetrics().height() + 2);
        return size;
    }
};

// `natural` with the pages' colour for the window's. Made once for each palette the tabs would
// have, not at each opening: Qt keys its caches of drawn controls on a palette.
const QPalette& tabsPalette(const QPalette& natural)
{
    static qint64 madeFrom = 0;
    static QPalette made;
    if (madeFrom != natural.cacheKey()) {
        madeFrom = natural.cacheKey();
        made = natural;
        made.setColor(QPalette::Window, natural.color(QPalette::Button));
    }
    return made;
}

} // namespace

TabStrip::TabStrip(QWidget* parent) : QWidget(parent), m_tabs(new CompactTabBar(this))
{
    // The frame of the client area takes the place of the tab bar's own base line.
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    m_tabs->setUsesScrollButtons(false);
    m_tabs->setElideMode(Qt::ElideNone);
    setFocusProxy(m_tabs);
    // The selected tab and the client area it opens onto share the pages' colour.
    m_tabs->setPalette(tabsPalette(m_tabs->palette()));
}

void TabStrip::initFrameOption(QStyleOptionTabWidgetFrame* option) const
{
    // Laid out as the toolkit lays out its own tab widgets, so the client area is where the
    // style expects a page to be.
    option->initFrom(this);
    option->lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    option->shape = m_tabs->shape();
    option->tabBarSize = m_tabs->sizeHint();
    option->tabBarRect = m_tabs->geometry();
    if (m_tabs->currentIndex() >= 0)
        option->selectedTabRect
            = m_tabs->tabRect(m_tabs->currentIndex()).translated(m_tabs->geometry().topLeft());
}

void TabStrip::resizeEvent(QResizeEvent* event)
{
    QStyleOptionTabWidgetFrame option;
    initFrameOption(&option);
    m_tabs->setGeometry(style()->subElementRect(QStyle::SE_TabWidgetTabBar, &option, this));
    QWidget::resizeEvent(event);
}

QRect TabStrip::clientRect() const
{
    QStyleOptionTabWidgetFrame option;
    initFrameOption(&option);
    return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this);
}

void TabStrip::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame option;
    initFrameOption(&option);
    option.rect = style()->subElementRect(QStyle::SE_TabWidgetTabPane, &option, this);
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, option);
    // The client area in the pages' colour, so the band above them reads as part of each page.
    painter.fillRect(clientRect(), palette().button());
}
