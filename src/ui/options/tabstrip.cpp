// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/options/tabstrip.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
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

QString withoutAccessKeyMarks(QString caption)
{
    caption.replace(QLatin1String("&&"), QStringLiteral("\u0001"));
    caption.remove(u'&');
    return caption.replace(u'\u0001', u'&');
}

// One tab of the row. The current tab is selected; it is focused only while the row has the
// keyboard focus, where Qt's own tabs call the current one focused wherever the focus is, and a
// reader started late takes the first focused object it meets for the focus.
class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    TabAccessible(QTabBar* tabs, int index) : m_tabs(tabs), m_index(index) { }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    bool isValid() const override { return m_tabs && m_index < m_tabs->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_tabs.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text type) const override
    {
        if (!isValid())
            return {};
        switch (type) {
        case QAccessible::Name:
            return withoutAccessKeyMarks(m_tabs->tabText(m_index));
        case QAccessible::Description:
            return m_tabs->tabToolTip(m_index);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override { }
    QAccessible::Role role() const override { return QAccessible::PageTab; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        const bool current = m_index == m_tabs->currentIndex();
        state.focusable = true;
        state.selectable = true;
        state.selected = current;
        state.focused = current && m_tabs->hasFocus();
        state.disabled = !m_tabs->isTabEnabled(m_index);
        state.invisible = !m_tabs->isVisible() || !m_tabs->isTabVisible(m_index);
        return state;
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect tab = m_tabs->tabRect(m_index);
        return QRect(m_tabs->mapToGlobal(tab.topLeft()), tab.size());
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (isValid() && name == pressAction())
            m_tabs->setCurrentIndex(m_index);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QTabBar> m_tabs;
    int m_index;
};

// The tab row with its tabs as its children, numbered as the row numbers them, so that the
// row's own focus and selection events name the right tab.
class TabBarAccessible : public QAccessibleWidget
{
public:
    explicit TabBarAccessible(QTabBar* tabs) : QAccessibleWidget(tabs, QAccessible::PageTabList) { }
    ~TabBarAccessible() override
    {
        for (const QAccessible::Id id : std::as_const(m_tabIds))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return tabs()->count(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= tabs()->count())
            return nullptr;
        if (const QAccessible::Id id = m_tabIds.value(index))
            return QAccessible::accessibleInterface(id);
        auto* tab = new TabAccessible(tabs(), index);
        m_tabIds.insert(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (auto it = m_tabIds.cbegin(); it != m_tabIds.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        return -1;
    }
    QAccessibleInterface* focusChild() const override
    {
        return tabs()->hasFocus() ? child(tabs()->currentIndex()) : nullptr;
    }
    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Name && tabs()->currentIndex() >= 0)
            return withoutAccessKeyMarks(tabs()->tabText(tabs()->currentIndex()));
        return QAccessibleWidget::text(type);
    }

private:
    QTabBar* tabs() const { return static_cast<QTabBar*>(widget()); }

    mutable QHash<int, QAccessible::Id> m_tabIds;
};

// The strip hands its focus on to its row of tabs: only the row says it has it.
class TabStripAccessible : public QAccessibleWidget
{
public:
    explicit TabStripAccessible(QWidget* strip) : QAccessibleWidget(strip) { }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = false;
        return state;
    }
};

// Asked while the tab bar is still being made, when it is no more than a QTabBar: known by the
// strip it belongs to.
QAccessibleInterface* tabStripAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("TabStrip"))
        return new TabStripAccessible(static_cast<QWidget*>(object));
    if (className == QLatin1String("QTabBar") && object
        && qobject_cast<TabStrip*>(object->parent()))
        return new TabBarAccessible(static_cast<QTabBar*>(object));
    return nullptr;
}

} // namespace

TabStrip::TabStrip(QWidget* parent) : QWidget(parent)
{
    QAccessible::installFactory(tabStripAccessible);
    m_tabs = new CompactTabBar(this);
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
