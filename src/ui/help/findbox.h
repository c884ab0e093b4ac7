// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

// The box of the help viewer's find bar. A screen reader hears of the focus coming to it first,
// and of its text and selection with the focus: the selection the box makes as the focus arrives
// is not told before the focus is.
class FindBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit FindBox(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
};
