// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The application's style, with the standard icons that every menu bar and toolbar asks for
// (their extension buttons) loaded only when one is drawn. Loading a standard icon makes Qt's
// image reader load every image-format plugin to probe Qt's own PNG files, although the
// extension buttons of this program's fixed window never show. The icons are the style's own;
// only the moment they are loaded differs.
class DeferredStandardIcons : public QProxyStyle
{
    Q_OBJECT
public:
    // The style is the one the application would have chosen (the desktop's, or QT_STYLE_OVERRIDE
    // and -style).
    DeferredStandardIcons();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
