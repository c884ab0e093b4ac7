// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFlags>
#include <QWidget>
#include <optional>

class QAbstractButton;

// Natively on Wayland no compositor of the common desktops draws a frame the program can shape:
// GNOME's draws none for a Wayland client, weston's neither, and Qt then draws one of its own
// with minimise, maximise and close buttons whatever the window asks for (a maximise of a
// fixed-size window ends the program under weston) and a title cut short by them. There a
// fixed-size window draws its own title bar instead: the icon, the whole title and the buttons it
// asks for, the active window's in the highlight colours. Dragged, it moves the window through the
// compositor; it has no maximise, and a click or a double-click on it does nothing. Elsewhere the
// window manager draws the frame and this does nothing.
class TitleBar : public QWidget
{
    Q_OBJECT
public:
    enum class Button { Minimize = 1, Close = 2 };
    Q_DECLARE_FLAGS(Buttons, Button)

    // Gives `window` a title bar of its own when it runs natively on Wayland; to be called once
    // its controls exist. A window with a layout keeps its size below the bar by its contents
    // margins; one without has its controls moved into a client area below the bar and grows by
    // the bar's height.
    static void install(QWidget* window, Buttons buttons);
    // Whether the title bar of this program's windows is its own.
    static bool drawnByProgram();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TitleBar(QWidget* window, Buttons buttons);
    void placeWithin(QSize windowSize);

    QWidget* m_window;
    QWidget* m_client = nullptr;
    QList<QAbstractButton*> m_buttons;
    std::optional<QPoint> m_pressedAt;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TitleBar::Buttons)
