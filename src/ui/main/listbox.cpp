// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/listbox.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QTimer>

ListBox::ListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        m_selectionChanged = true;
        emit chosen();
    });
}

bool ListBox::viewportEvent(QEvent* event)
{
    // Presses, moves and releases of the other buttons are no business of the list.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const Qt::MouseButtons buttons
            = event->type() == QEvent::MouseMove ? mouse->buttons() : mouse->button();
        if (buttons != Qt::NoButton && !(buttons & Qt::LeftButton)) {
            event->accept();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QListWidget::viewportEvent(event);
}

void ListBox::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    // Qt reports the focus for the current row and then, once this returns, for the list; Orca
    // keeps the last and so never says the row. The row is reported once more after the list.
    QTimer::singleShot(0, this, &ListBox::reportChosenRow);
}

void ListBox::reportChosenRow()
{
    const QListWidgetItem* row = currentItem();
    if (!hasFocus() || !row || !row->isSelected())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(currentRow());
    QAccessible::updateAccessibility(&focus);
}

void ListBox::mousePressEvent(QMouseEvent* event)
{
    m_selectionChanged = false;
    QListWidget::mousePressEvent(event);
    // Qt stays silent when the pressed row was selected already; a list box reports it again.
    const QListWidgetItem* row = itemAt(event->position().toPoint());
    if (row && row->isSelected() && !m_selectionChanged)
        emit chosen();
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index,
                                                              const QEvent* event) const
{
    // Qt lets a click below the rows, a Ctrl+click or Ctrl+Space on the selected row take the
    // selection away; here only another row replaces it.
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::NoUpdate;
    return command;
}
