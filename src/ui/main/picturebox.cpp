// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/picturebox.h"

#include <QPainter>

PictureBox::PictureBox(const QIcon& picture, QWidget* parent) : QLabel(parent), m_picture(picture)
{
    // The label's own pixmap is never drawn; it makes the box a graphic to assistive tools.
    setPixmap(m_picture.pixmap(QSize(16, 16)));
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_picture.paint(&painter, contentsRect());
}
