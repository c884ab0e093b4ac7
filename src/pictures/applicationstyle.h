// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QProxyStyle>

// The application's style: the one the desktop would have chosen, with Qt's own pictures read
// when and as they are drawn. Reading one of Qt's PNG files through its file name makes Qt's
// image reader load every image-format plugin (and the SVG and JPEG libraries behind them) to
// ask each whether it reads PNG, before it uses its own PNG reader. So:
// - the standard icons that every menu bar and toolbar asks for (their extension buttons) are
//   loaded only when one is drawn, which in this program's fixed windows never happens;
// - the frame of a group box, which the Fusion style draws from a picture of its own, is drawn
//   from that same picture read by the PNG reader directly.
// What is drawn is the style's own in both cases; only the moment and the way of reading differ.
class ApplicationStyle : public QProxyStyle
{
    Q_OBJECT
public:
    // Without a base, the style is the one the application would have chosen (the desktop's, or
    // QT_STYLE_OVERRIDE and -style).
    explicit ApplicationStyle(QStyle* base = nullptr);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    void drawFusionGroupBoxFrame(const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const;

    mutable QPixmap m_groupBoxFrame;
};
