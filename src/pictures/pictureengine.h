// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QString>
#include <optional>

// The program's pictures without parsing SVG at start: every picture was rendered at build time,
// through Qt's SVG icon engine from the same source, to the pixel sizes the program draws it at
// (see resources/CMakeLists.txt). Those sizes come from the stored pixels as they are; any other
// size, mode or scale is rendered from the SVG source, so scaled screens stay sharp.
class PictureEngine : public QIconEngine
{
public:
    // `name` is the file name of the picture in resources/icons without ".svg".
    explicit PictureEngine(const QString& name);

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;

private:
    // The picture stored for this size in the normal mode, or a null pixmap.
    QPixmap stored(const QSize& size, QIcon::Mode mode, QIcon::State state) const;
    QIcon& source();

    QString m_name;
    std::optional<QIcon> m_source;
};

// The picture named as in resources/icons, without ".svg".
QIcon picture(const QString& name);
