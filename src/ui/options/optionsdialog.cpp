#include "ui/options/optionsdialog.h"

OptionsDialog::OptionsDialog(AppState& state, OptionsTarget& mainWindow,
                             platform::Platform& services, QWidget* parent)
    : QDialog(parent), m_state(state), m_main(mainWindow), m_services(services)
{
    setObjectName(QStringLiteral("frmOpt"));
    setWindowTitle(QStringLiteral("Tralumet 95 Options"));
}
