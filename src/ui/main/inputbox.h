#pragma once

#include <QLineEdit>

// txtInput: a line edit whose selection stays, and stays in sight, when the focus leaves it.
class InputBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit InputBox(QWidget* parent = nullptr);

protected:
    void focusOutEvent(QFocusEvent* event) override;
};
