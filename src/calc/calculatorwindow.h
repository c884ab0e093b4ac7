// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/engine.h"

#include <QMainWindow>
#include <QMap>
#include <QVector>

class Announcer;
class QAction;
class QLabel;
class QPushButton;
class QRadioButton;

namespace platform {
class Clipboard;
class MessageBox;
class Profile;
} // namespace platform

// The calculator window. It opens in the layout the calculator layout entry names and writes the
// entry when the user switches.
class CalculatorWindow : public QMainWindow
{
    Q_OBJECT

public:
    CalculatorWindow(platform::Profile& profile, platform::Clipboard& clipboard,
                     platform::MessageBox& messages, QWidget* parent = nullptr);

    calc::Mode layoutMode() const { return m_engine.mode(); }
    const calc::Engine& engine() const { return m_engine; }
    QPushButton* button(calc::Key key) const { return m_buttons.value(key); }

    void copyDisplay();
    void pasteNumber();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildMenus();
    void buildKeys();
    void showLayout(calc::Mode mode);
    void chooseLayout(calc::Mode mode);
    void press(calc::Key key);
    void refresh();

    platform::Profile& m_profile;
    platform::Clipboard& m_clipboard;
    platform::MessageBox& m_messages;
    calc::Engine m_engine;

    QLabel* m_display = nullptr;
    // Says a result, an error, what Copy copied and Paste pasted, without moving the focus.
    Announcer* m_announcer = nullptr;
    QLabel* m_memoryIndicator = nullptr;
    QLabel* m_parenIndicator = nullptr;
    QWidget* m_angleBox = nullptr;
    QAction* m_standardAction = nullptr;
    QAction* m_scientificAction = nullptr;
    QMap<calc::Key, QPushButton*> m_buttons;
    QVector<QRadioButton*> m_angleButtons;
    QWidget* m_scientificPanel = nullptr;
    int m_blockGap = 0;
};
