// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeyCombination>
#include <QLineEdit>
#include <QList>

// txtInput: the input box of the conversion panel. It takes the characters of a number and
// refuses the rest, leaves the program's shortcut keys to the window, selects its text whenever
// it receives the focus, and keeps its selection in sight when the focus leaves it.
class InputBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit InputBox(QWidget* parent = nullptr);

    // The characters a number typed or assigned may have, unless set otherwise for a while.
    static constexpr int InputLength = 10;

    // Keys the window's shortcuts own; they come before the box's own editing keys.
    void setProgramKeys(const QList<QKeyCombination>& keys);
    // The maximum length as the program sees it: it limits assigned text and typing, and lowering
    // it keeps the text already in the box (Qt would cut it).
    void setInputMaxLength(int length);
    void SelectInputText();

signals:
    // Enter was pressed: the box does not type it, the window calculates.
    void calculateRequested();
    // A character the box does not take, Enter included, was typed and discarded.
    void refused();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool isProgramKey(const QKeyEvent* event) const;
    // Whether the key filter discards a key, and whether it sounds the beep for it.
    enum class KeyVerdict { Typed, Dropped, Refused };
    KeyVerdict filterInputKey(const QKeyEvent* event) const;
    void fitInputMaxLength();

    QList<QKeyCombination> m_programKeys;
    int m_inputMaxLength = InputLength;
};
