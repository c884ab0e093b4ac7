// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QLabel>

// A picture stretched to its frame (Image1). It is painted from its SVG source at the pixel
// density of the screen it is on at that moment, so it stays sharp on a scaled screen and on a
// move between screens; a pixmap made before the window is shown has the density of whatever
// screen Qt guessed then.
class PictureBox : public QLabel
{
    Q_OBJECT
public:
    PictureBox(const QIcon& picture, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon m_picture;
};
