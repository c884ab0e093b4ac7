// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader finds in a window: every visible control, with the name and role it
// reads out, and the controls it would have to announce without a name. Header-only so any
// window's test can use it.
#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QWidget>
#include <cstdlib>

namespace accessibility {

// One object of the accessible tree, as an assistive tool sees it.
struct Control
{
    QString path; // object names from the window down, for messages
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString description;
};

namespace detail {

inline QString pathOf(const QObject* object, const QObject* window)
{
    QStringList parts;
    for (const QObject* o = object; o && o != window; o = o->parent())
        parts.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                                : o->objectName());
    return parts.join(QLatin1Char('/'));
}

// Roles that only hold or space other objects, or that a reader names by the role itself (the
// menu bar, a toolbar, the status bar, a list's scroll bar with its orientation); the contents
// of the containers are checked one by one.
inline bool isContainer(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::NoRole:
    case QAccessible::Client:
    case QAccessible::Pane:
    case QAccessible::Grouping:
    case QAccessible::Whitespace:
    case QAccessible::Border:
    case QAccessible::Separator:
    case QAccessible::MenuBar:
    case QAccessible::ToolBar:
    case QAccessible::StatusBar:
    case QAccessible::ScrollBar:
        return true;
    default:
        return false;
    }
}

// A label without text or picture shows nothing, and a reader has nothing to say about it.
inline bool showsNothing(const QWidget* widget)
{
    const auto* label = qobject_cast<const QLabel*>(widget);
    return label && label->text().isEmpty() && label->pixmap().isNull();
}

// A widget counts where a user can get to it: every widget above it is shown or is a menu, and
// it is not the menu of a hidden button (Qt's overflow buttons of menu bars and toolbars).
inline bool isReachable(const QWidget* widget, const QWidget* window)
{
    for (const QToolButton* button : window->findChildren<const QToolButton*>())
        if (button->menu() == widget && !button->isVisibleTo(window))
            return false;
    for (const QWidget* w = widget->parentWidget(); w && w != window; w = w->parentWidget())
        if (!qobject_cast<const QMenu*>(w) && !w->isVisibleTo(window))
            return false;
    return true;
}

inline Control controlOf(QAccessibleInterface* iface, const QString& path)
{
    return {path, iface->role(), iface->text(QAccessible::Name),
            iface->text(QAccessible::Description)};
}

// The items a widget draws itself (menu items, list rows): accessible children that are not
// widgets of their own.
inline void addItems(QAccessibleInterface* iface, const QString& path, QList<Control>& out)
{
    const int count = iface->childCount();
    for (int i = 0; i < count; ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (!child || (child->object() && child->object()->isWidgetType()))
            continue;
        if (const auto* action = qobject_cast<const QAction*>(child->object());
            action && !action->isVisible())
            continue;
        out.append(controlOf(child, path + QStringLiteral("[%1]").arg(i)));
    }
}

} // namespace detail

// Every visible widget below `window` that shows something, the window itself included, its
// menus (shown or not: a reader reaches them once they open), and the items of its menu bar,
// toolbars and menus.
inline QList<Control> controlsOf(QWidget* window)
{
    QList<Control> found;
    QList<QWidget*> widgets {window};
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const bool menu = qobject_cast<QMenu*>(w) && !w->actions().isEmpty();
        if ((menu || w->isVisibleTo(window)) && detail::isReachable(w, window)
            && !detail::showsNothing(w))
            widgets.append(w);
    }
    for (QWidget* w : widgets) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        if (!iface)
            continue;
        const QString path = detail::pathOf(w, window);
        found.append(detail::controlOf(iface, path.isEmpty() ? window->objectName() : path));
        switch (iface->role()) {
        case QAccessible::MenuBar:
        case QAccessible::PopupMenu:
        case QAccessible::ToolBar:
            detail::addItems(iface, path, found);
            break;
        default:
            break;
        }
    }
    return found;
}

// The controls of `window` a reader would announce without a name, as "path (role)". Empty
// labels and containers are not announced at all and are left out.
inline QStringList unnamedControls(QWidget* window)
{
    QStringList unnamed;
    for (const Control& c : controlsOf(window)) {
        if (!c.name.trimmed().isEmpty() || detail::isContainer(c.role))
            continue;
        unnamed.append(QStringLiteral("%1 (role 0x%2)").arg(c.path).arg(int(c.role), 0, 16));
    }
    return unnamed;
}

namespace detail {

// Where a control's own text is drawn, in the window's coordinates.
inline QRect captionRect(const QAbstractButton* button, const QWidget* window)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QRect rect = button->rect();
    if (qobject_cast<const QRadioButton*>(button))
        rect = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
    else if (qobject_cast<const QCheckBox*>(button))
        rect = button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
    return QRect(button->mapTo(window, rect.topLeft()), rect.size());
}

// A label that carries a caption on from the text above it: a plain label of the same parent
// whose text starts where that text starts and whose line follows right below it.
inline const QLabel* continuation(const QWidget* control, const QRect& caption,
                                  const QWidget* window)
{
    const int line = control->fontMetrics().height();
    const int slack = control->fontMetrics().averageCharWidth();
    for (const QLabel* label : control->parentWidget()->findChildren<const QLabel*>(
             QString(), Qt::FindDirectChildrenOnly)) {
        if (label == control || label->buddy() || label->text().isEmpty()
            || !label->isVisibleTo(window))
            continue;
        const QRect place(label->mapTo(window, label->contentsRect().topLeft()),
                          label->contentsRect().size());
        if (std::abs(place.left() - caption.left()) <= slack && place.top() >= caption.top()
            && place.top() <= caption.bottom() + line / 2)
            return label;
    }
    return nullptr;
}

} // namespace detail

// The controls of `window` whose accessible name is a strict part of the caption a user reads
// for them: a button's text, or the text of the label that names a control (its buddy), with the
// label below that carries it on, as "path: "name" of "caption"".
inline QStringList partialNames(QWidget* window)
{
    struct Captioned
    {
        QWidget* control;
        QString text;
        QRect rect;
        const QWidget* textOwner;
    };
    QList<Captioned> captioned;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(window) && !button->text().isEmpty())
            captioned.append({button, button->text(), detail::captionRect(button, window), button});
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy() && label->isVisibleTo(window))
            captioned.append({label->buddy(), label->text(),
                              QRect(label->mapTo(window, QPoint()), label->size()), label});
    QStringList partial;
    for (const Captioned& c : captioned) {
        QString caption = QString(c.text).remove(QLatin1Char('&'));
        if (const QLabel* more = detail::continuation(c.textOwner, c.rect, window))
            caption += (caption.endsWith(QLatin1Char('-')) ? QString() : QStringLiteral(" "))
                + more->text();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(c.control);
        const QString name = iface ? iface->text(QAccessible::Name) : QString();
        if (!name.isEmpty() && name != caption && caption.contains(name))
            partial.append(QStringLiteral("%1: \"%2\" of \"%3\"")
                               .arg(detail::pathOf(c.control, window), name, caption));
    }
    return partial;
}

// The control of `window` whose object is `object`, as the reader finds it.
inline Control controlFor(QObject* object, QWidget* window)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        return {};
    return detail::controlOf(iface, detail::pathOf(object, window));
}

} // namespace accessibility
