// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListView>

// lstGroup and lstType: a single-choice list that answers the mouse as a list box does. Only the
// left button chooses, every left press on a row is a choice (the selected row included), and once
// a row is selected no click or key leaves the list with nothing selected. Only the left button
// takes the focus into the list, and not the second press of a double click; the keyboard reaches
// it as any control, and Left and Right move in it as Up and Down do. Entered by any means, it
// tells a screen reader its current row, the one the first arrow key moves from. Only while it has
// the focus has it a current row that a screen reader sees: a reader calls the current row
// focused, and a reader started late takes the first focused object it finds for the focus. Its
// rows are lines of text in a model of its own, which is less code to run at a start than a list
// widget's items and model.
class ListBox : public QListView
{
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

    void addItem(const QString& text);
    // Empties the list; when something was selected that is a change of selection.
    void clear();
    int count() const;
    QString text(int row) const;
    int currentRow() const;
    // Makes the row current and selected, as a key that moves to it would.
    void setCurrentRow(int row);
    // The selected row, or -1 when none is.
    int selectedRow() const;

signals:
    // The list's click event: a row newly selected, by the mouse, a key or the program, and every
    // left press on a row that was selected already.
    void chosen();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QItemSelectionModel::SelectionFlags
    selectionCommand(const QModelIndex& index, const QEvent* event = nullptr) const override;

private:
    void reportCurrentRow();
    void keepCurrentRow();
    void restoreCurrentRow();
    void takeFocusOnLeftPress(const QEvent* event);

    bool isSelected(const QModelIndex& index) const;

    class Rows;
    Rows* m_rows = nullptr;
    bool m_selectionChanged = false;
    // The current row while the list has not the focus; -1 for none.
    int m_keptRow = -1;
};
