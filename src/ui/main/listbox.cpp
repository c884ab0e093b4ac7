// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/listbox.h"

#include <QAbstractListModel>
#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <iterator>
#include <utility>

// The rows of a list box: lines of text, with the flags a list widget's items have, so that a
// screen reader is told of them as of a list widget's rows.
class ListBox::Rows : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_texts.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)
            || (role != Qt::DisplayRole && role != Qt::EditRole))
            return QVariant();
        return m_texts.at(index.row());
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        if (!index.isValid())
            return Qt::ItemIsDropEnabled;
        return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled
            | Qt::ItemIsDragEnabled;
    }

    void append(const QString& text)
    {
        const int row = int(m_texts.size());
        beginInsertRows(QModelIndex(), row, row);
        m_texts.append(text);
        endInsertRows();
    }

    void clear()
    {
        beginResetModel();
        m_texts.clear();
        endResetModel();
    }

    QString text(int row) const { return m_texts.value(row); }

private:
    QStringList m_texts;
};

ListBox::ListBox(QWidget* parent) : QListView(parent), m_rows(new Rows(this))
{
    setModel(m_rows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Qt gives a control the focus on a press of any button; a list box takes it on the left
    // button alone, so that a right press leaves the typing where it was.
    setFocusPolicy(Qt::TabFocus);
    verticalScrollBar()->installEventFilter(this);
    horizontalScrollBar()->installEventFilter(this);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // The list's own change of selection, silenced with the list's other signals.
        if (signalsBlocked())
            return;
        m_selectionChanged = true;
        emit chosen();
    });
}

void ListBox::addItem(const QString& text)
{
    m_rows->append(text);
}

void ListBox::clear()
{
    m_keptRow = -1;
    selectionModel()->clear();
    m_rows->clear();
}

int ListBox::count() const
{
    return m_rows->rowCount();
}

QString ListBox::text(int row) const
{
    return m_rows->text(row);
}

int ListBox::currentRow() const
{
    return currentIndex().isValid() ? currentIndex().row() : m_keptRow;
}

void ListBox::setCurrentRow(int row)
{
    if (hasFocus()) {
        selectionModel()->setCurrentIndex(m_rows->index(row), QItemSelectionModel::ClearAndSelect);
        return;
    }
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    m_keptRow = row >= 0 && row < count() ? row : -1;
    selectionModel()->select(m_rows->index(row), QItemSelectionModel::ClearAndSelect);
    scrollTo(m_rows->index(row));
}

int ListBox::selectedRow() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

bool ListBox::isSelected(const QModelIndex& index) const
{
    return index.isValid() && selectionModel()->isSelected(index);
}

void ListBox::takeFocusOnLeftPress(const QEvent* event)
{
    // The second press of a double click only reports the double click: the focus stays where
    // the first press's choice put it (the input box, after a type that cleared it).
    if (event->type() == QEvent::MouseButtonPress
        && static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton)
        setFocus(Qt::MouseFocusReason);
}

bool ListBox::event(QEvent* event)
{
    // A press on the list's frame, outside its rows and scroll bars.
    takeFocusOnLeftPress(event);
    return QListView::event(event);
}

bool ListBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == verticalScrollBar() || watched == horizontalScrollBar())
        takeFocusOnLeftPress(event);
    return QListView::eventFilter(watched, event);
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
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        // Qt repaints every row when the window gains or loses the focus, for the colours of an
        // inactive window; where those are the colours of an active one, the rows stay as drawn.
        if (palette().isEqual(QPalette::Active, QPalette::Inactive))
            return QAbstractScrollArea::viewportEvent(event);
        break;
    default:
        break;
    }
    return QListView::viewportEvent(event);
}

void ListBox::focusInEvent(QFocusEvent* event)
{
    restoreCurrentRow();
    QListView::focusInEvent(event);
    // Qt reports the focus for the current row and then, once this returns, for the list; Orca
    // keeps the last and so never says the row. The row is reported once more after the list.
    QTimer::singleShot(0, this, &ListBox::reportCurrentRow);
}

void ListBox::focusOutEvent(QFocusEvent* event)
{
    QListView::focusOutEvent(event);
    // Once the change that moved the focus is done: a new row chosen can move it to the input box
    // before Qt has told anyone of the new current row.
    QTimer::singleShot(0, this, &ListBox::keepCurrentRow);
}

void ListBox::keepCurrentRow()
{
    if (hasFocus() || !currentIndex().isValid())
        return;
    m_keptRow = currentIndex().row();
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void ListBox::restoreCurrentRow()
{
    const int row = std::exchange(m_keptRow, -1);
    if (currentIndex().isValid() || row < 0 || row >= count())
        return;
    // The row was in view when the list lost the focus; a wheel may have scrolled since, and the
    // list stays where the user left it.
    const bool autoScrolling = hasAutoScroll();
    setAutoScroll(false);
    selectionModel()->setCurrentIndex(m_rows->index(row), QItemSelectionModel::NoUpdate);
    setAutoScroll(autoScrolling);
}

void ListBox::reportCurrentRow()
{
    if (!hasFocus() || !currentIndex().isValid())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(currentRow());
    QAccessible::updateAccessibility(&focus);
}

void ListBox::mousePressEvent(QMouseEvent* event)
{
    m_selectionChanged = false;
    QListView::mousePressEvent(event);
    // Qt stays silent when the pressed row was selected already; a list box reports it again.
    if (isSelected(indexAt(event->position().toPoint())) && !m_selectionChanged)
        emit chosen();
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    // A list of one column takes Left as Up and Right as Down; Qt's list view moves only sideways
    // with them, which here goes nowhere.
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        QKeyEvent vertical(event->type(), event->key() == Qt::Key_Left ? Qt::Key_Up : Qt::Key_Down,
                           event->modifiers(), event->text(), event->isAutoRepeat(),
                           ushort(event->count()));
        keyPressEvent(&vertical);
        event->setAccepted(vertical.isAccepted());
        return;
    }
    const QModelIndex current = currentIndex();
    const bool noneSelected = selectedRow() < 0;
    QListView::keyPressEvent(event);
    // Qt selects a row only when a key moves the current row. The focus arriving in a list with
    // nothing selected makes its first row current, so Home there (or Up, or Page Up) would go
    // nowhere and select nothing; a list box selects the row the key lands on.
    static constexpr Qt::Key navigation[]
        = {Qt::Key_Home, Qt::Key_End, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown};
    const bool navigating = std::find(std::begin(navigation), std::end(navigation), event->key())
        != std::end(navigation);
    if (navigating && noneSelected && current.isValid() && currentIndex() == current
        && selectedRow() < 0)
        setCurrentIndex(current);
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index,
                                                              const QEvent* event) const
{
    // Qt lets a click below the rows, a Ctrl+click or Ctrl+Space on the selected row take the
    // selection away; here only another row replaces it.
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    const QItemSelectionModel::SelectionFlags command = QListView::selectionCommand(index, event);
    if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::NoUpdate;
    return command;
}
