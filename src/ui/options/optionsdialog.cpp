// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/options/optionsdialog.h"

#include "external/calculator.h"
#include "platform/x11/framecontrols.h"
#include "ui/options/tabstrip.h"
#include "ui/titlebar/titlebar.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabBar>

OptionsDialog::OptionsDialog(AppState& state, OptionsTarget& mainWindow,
                             platform::Platform& services, QWidget* parent)
    : QDialog(parent), m_state(state), m_main(mainWindow), m_services(services)
{
    setObjectName(QStringLiteral("frmOpt"));
    setWindowTitle(tr("Tralumet 95 Options"));
    // A fixed border and a title bar with no system menu, no close box and no other buttons; a
    // dialog with an owner stays out of the task bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    platform::askForFrameControls(this, {});
    setSizeGripEnabled(false);

    createControls();
    fitCaptions();
    createTabs();
    setTabOrderOfControls();
    connectHandlers();

    placeControls();
    LoadOptions();
    // Filling ran the change handlers, which enabled Apply; nothing is pending yet.
    cmdApply->setEnabled(false);
    cmdOK->setFocus();
    TitleBar::install(this, {});
}

void OptionsDialog::connectHandlers()
{
    // Setting a value in code runs the same handler as the user's click: filling the dialog
    // relies on it.
    connect(chkSBdate, &QCheckBox::toggled, this, &OptionsDialog::chkSBdateClick);
    connect(chkSBtime, &QCheckBox::toggled, this, &OptionsDialog::chkSBtimeClick);
    connect(chkSBvis, &QCheckBox::toggled, this, &OptionsDialog::chkSBvisClick);
    connect(chkTBvis, &QCheckBox::toggled, this, &OptionsDialog::chkTBvisClick);
    connect(m_placeGroup, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        if (checked)
            optTBplaceClick(index);
    });
    connect(m_styleGroup, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        if (checked)
            optStyleClick(index);
    });
    connect(optUseWinCalc, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            optUseWinCalcClick();
    });
    connect(optUseApp, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            optUseAppClick();
    });
    connect(txtPathName, &QLineEdit::textChanged, this, &OptionsDialog::txtPathNameChange);
    connect(cmdBrowse, &QPushButton::clicked, this, &OptionsDialog::cmdBrowseClick);
    connect(tabOpt->tabs(), &QTabBar::currentChanged, this, &OptionsDialog::tabOptClick);
    // Ctrl+Tab and Ctrl+Shift+Tab turn to the next and the previous page, round at the ends, as
    // a click on that page's tab does.
    const auto turnPage = [this](int step) {
        QTabBar* tabs = tabOpt->tabs();
        tabs->setCurrentIndex((tabs->currentIndex() + step + tabs->count()) % tabs->count());
    };
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this), &QShortcut::activated, this,
            [turnPage] { turnPage(1); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), this),
            &QShortcut::activated, this, [turnPage] { turnPage(-1); });
    connect(cmdApply, &QPushButton::clicked, this, &OptionsDialog::cmdApplyClick);
    connect(cmdOK, &QPushButton::clicked, this, &OptionsDialog::cmdOKClick);
    connect(cmdCancel, &QPushButton::clicked, this, &OptionsDialog::cmdCancelClick);
}

void OptionsDialog::LoadOptions()
{
    const Settings& s = m_state.settings;
    if (!s.ToolBarVisible) {
        chkTBvis->setChecked(false);
        DisableTBPlace();
    } else {
        chkTBvis->setChecked(true);
        EnableTBPlace();
    }
    // A position this dialog never writes is shown as the top place.
    optTBplace[s.ToolBarPosition == 2 ? 2 : 1]->setChecked(true);

    if (!s.StatusBarVisible) {
        chkSBvis->setChecked(false);
        DisableDateTime();
    } else {
        chkSBvis->setChecked(true);
        EnableDateTime();
    }
    chkSBdate->setChecked(s.ShowDate);
    chkSBtime->setChecked(s.ShowTime);

    // A style that is no number, or a number with no button, is shown as the standard layout.
    bool isNumber = false;
    const int style = s.CalcStyle.trimmed().toInt(&isNumber);
    StyleChoice = isNumber && style == 0 ? 0 : 1;
    optStyle[StyleChoice]->setChecked(true);

    txtPathName->setText(s.UserAppPath);
    if (s.UseWinCalc)
        optUseWinCalc->setChecked(true);
    else
        optUseApp->setChecked(true);
}

void OptionsDialog::ApplyOptions()
{
    Settings& s = m_state.settings;
    m_main.takePanelReferences();
    s.ToolBarVisible = CheckIsOn(chkTBvis);
    s.ToolBarPosition = optTBplace[1]->isChecked() ? 1 : 2;
    s.StatusBarVisible = CheckIsOn(chkSBvis);
    s.ShowDate = CheckIsOn(chkSBdate);
    s.ShowTime = CheckIsOn(chkSBtime);
    // The toolbar's place reads ToolBarVisible from Settings, written above.
    m_main.applyDisplaySettings();
    s.UseWinCalc = UseWinCalcChoice;
    s.CalcStyle = QString::number(StyleChoice);
    // A disabled path box holds no choice of the user's; an empty enabled one does.
    if (txtPathName->isEnabled())
        s.UserAppPath = txtPathName->text();
    cmdApply->setEnabled(false);
}

void OptionsDialog::EnableDateTime()
{
    chkSBdate->setEnabled(true);
    chkSBtime->setEnabled(true);
}

void OptionsDialog::DisableDateTime()
{
    chkSBdate->setEnabled(false);
    chkSBtime->setEnabled(false);
}

void OptionsDialog::EnableTBPlace()
{
    optTBplace[1]->setEnabled(true);
    optTBplace[2]->setEnabled(true);
}

void OptionsDialog::DisableTBPlace()
{
    optTBplace[1]->setEnabled(false);
    optTBplace[2]->setEnabled(false);
}

Boolean OptionsDialog::CheckIsOn(const QCheckBox* box)
{
    return toBoolean(box->checkState() == Qt::Checked);
}

void OptionsDialog::chkSBdateClick()
{
    cmdApply->setEnabled(true);
}

void OptionsDialog::chkSBtimeClick()
{
    cmdApply->setEnabled(true);
}

void OptionsDialog::chkSBvisClick()
{
    cmdApply->setEnabled(true);
    if (CheckIsOn(chkSBvis))
        EnableDateTime();
    else
        DisableDateTime();
}

void OptionsDialog::chkTBvisClick()
{
    cmdApply->setEnabled(true);
    if (CheckIsOn(chkTBvis))
        EnableTBPlace();
    else
        DisableTBPlace();
}

void OptionsDialog::optTBplaceClick(int)
{
    cmdApply->setEnabled(true);
}

void OptionsDialog::optStyleClick(int index)
{
    cmdApply->setEnabled(true);
    StyleChoice = qint16(index);
}

void OptionsDialog::optUseWinCalcClick()
{
    cmdApply->setEnabled(true);
    UseWinCalcChoice = True;
    txtPathName->setEnabled(false);
    cmdBrowse->setEnabled(false);
    optStyle[0]->setEnabled(true);
    optStyle[1]->setEnabled(true);
}

void OptionsDialog::optUseAppClick()
{
    cmdApply->setEnabled(true);
    UseWinCalcChoice = False;
    txtPathName->setEnabled(true);
    cmdBrowse->setEnabled(true);
    optStyle[0]->setEnabled(false);
    optStyle[1]->setEnabled(false);
}

void OptionsDialog::txtPathNameChange()
{
    cmdApply->setEnabled(true);
}

void OptionsDialog::cmdBrowseClick()
{
    const QString path = FindApplication(m_services.fileDialog, this);
    if (!path.isEmpty())
        txtPathName->setText(path);
}

void OptionsDialog::tabOptClick()
{
    const int index = tabOpt->tabs()->currentIndex() + 1;
    if (index >= 1 && index <= 3)
        picTab[index]->raise();
    keepFocusInSight();
    cmdApplyClick();
}

void OptionsDialog::cmdApplyClick()
{
    ApplyOptions();
}

void OptionsDialog::cmdOKClick()
{
    ApplyOptions();
    accept();
}

void OptionsDialog::cmdCancelClick()
{
    QDialog::reject();
}

void OptionsDialog::reject()
{
    cmdCancel->click();
}
