#pragma once

#include "app/settings.h"
#include "platform/platform.h"
#include "ui/options/optionstarget.h"

#include <QDialog>

// frmOpt: the tabbed options dialog for the toolbar, the status bar and the calculator.
class OptionsDialog : public QDialog
{
    Q_OBJECT
public:
    OptionsDialog(AppState& state, OptionsTarget& mainWindow, platform::Platform& services,
                  QWidget* parent);

private:
    AppState& m_state;
    OptionsTarget& m_main;
    platform::Platform& m_services;
};
