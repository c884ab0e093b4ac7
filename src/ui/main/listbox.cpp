// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/listbox.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <iterator>

ListBox::ListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Qt gives a control the focus on a press of any button; a list box takes it on the left
    // button alone, so that a right press leaves the typing where it was.
    setFocusPolicy(Qt::TabFocus);
    verticalScrollBar()->installEventFilter(this);
    horizontalScrollBar()->installEventFilter(this);
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        m_selectionChanged = true;
        emit chosen();
    });
}

void ListBox::takeFocusOnLeftPress(const QEvent* event)
{
    if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        && static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton)
        setFocus(Qt::MouseFocusReason);
}

bool ListBox::event(QEvent* event)
{
    // A press on the list's frame, outside its rows and scroll bars.
    takeFocusOnLeftPress(event);
    return QListWidget::event(event);
}

bool ListBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == verticalScrollBar() || watched == horizontalScrollBar())
        takeFocusOnLeftPress(event);
    return QListWidget::eventFilter(watched, event);
}

bool ListBox::viewportEvent(QEvent* event)
{
    takeFocusOnLeftPress(event);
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

void ListBox::keyPressEvent(QKeyEvent* event)
{
    const QModelIndex current = currentIndex();
    const bool noneSelected = selectedItems().isEmpty();
    QListWidget::keyPressEvent(event);
    // Qt selects a row only when a key moves the current row. The focus arriving in a list with
    // nothing selected makes its first row current, so Home there (or Up, or Page Up) would go
    // nowhere and select nothing; a list box selects the row the key lands on.
    static constexpr Qt::Key navigation[]
        = {Qt::Key_Home, Qt::Key_End, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown};
    const bool navigating = std::find(std::begin(navigation), std::end(navigation), event->key())
        != std::end(navigation);
    if (navigating && noneSelected && current.isValid() && currentIndex() == current
        && selectedItems().isEmpty())
        setCurrentIndex(current);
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
