#include "ui/main/listbox.h"

#include <QMouseEvent>

namespace {

// Presses, moves and releases of the other buttons are no business of the list.
bool leftOut(const QMouseEvent* event)
{
    if (event->type() == QEvent::MouseMove)
        return event->buttons() != Qt::NoButton && !(event->buttons() & Qt::LeftButton);
    return event->button() != Qt::LeftButton;
}

} // namespace

ListBox::ListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        m_selectionChanged = true;
        emit chosen();
    });
}

void ListBox::mousePressEvent(QMouseEvent* event)
{
    if (leftOut(event)) {
        event->accept();
        return;
    }
    m_selectionChanged = false;
    QListWidget::mousePressEvent(event);
    // Qt stays silent when the pressed row was selected already; a list box reports it again.
    const QListWidgetItem* row = itemAt(event->position().toPoint());
    if (row && row->isSelected() && !m_selectionChanged)
        emit chosen();
}

void ListBox::mouseMoveEvent(QMouseEvent* event)
{
    if (leftOut(event)) {
        event->accept();
        return;
    }
    QListWidget::mouseMoveEvent(event);
}

void ListBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (leftOut(event)) {
        event->accept();
        return;
    }
    QListWidget::mouseReleaseEvent(event);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (leftOut(event)) {
        event->accept();
        return;
    }
    QListWidget::mouseDoubleClickEvent(event);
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
