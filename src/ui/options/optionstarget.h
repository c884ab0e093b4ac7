#pragma once

#include <QPoint>
#include <QtGlobal>

// What the options dialog changes on the main window when it applies.
class OptionsTarget
{
public:
    virtual ~OptionsTarget() = default;
    virtual void takePanelReferences() = 0;
    virtual void showToolBar(bool visible) = 0;
    virtual void MoveTB(const qint16& Pos) = 0;
    virtual void showStatusBar(bool visible) = 0;
    // The main window's top-left corner on the screen, in twips.
    virtual QPoint topLeftTwips() const = 0;
};
