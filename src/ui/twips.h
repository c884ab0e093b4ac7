// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtMath>

namespace ui {

// 1440 twips an inch and 96 device-independent pixels an inch; Qt scales those to the screen.
constexpr int TwipsPerPixel = 15;

inline int twipsToPixels(int twips)
{
    return qRound(twips / double(TwipsPerPixel));
}
inline int pixelsToTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}
inline QRect twipsRect(int left, int top, int width, int height)
{
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}
inline QSize twipsSize(int width, int height)
{
    return {twipsToPixels(width), twipsToPixels(height)};
}
inline QPoint twipsPoint(int left, int top)
{
    return {twipsToPixels(left), twipsToPixels(top)};
}

} // namespace ui
