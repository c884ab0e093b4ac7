// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/platform.h"
#include "settings/settings.h"
#include "ui/options/optionstarget.h"

#include <QDialog>
#include <array>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TabStrip;

// frmOpt: the tabbed options dialog for the toolbar, the status bar and the calculator.
//
// It is created anew for every Options command and fills itself from the shared Settings; Apply,
// OK and every change of tab write it back into Settings and onto the main window at once.
// The members of a control array carry their index in their object name: "picTab1" to "picTab3",
// "optTBplace1" and "optTBplace2", "optStyle0" and "optStyle1".
class OptionsDialog : public QDialog
{
    Q_OBJECT
public:
    OptionsDialog(AppState& state, OptionsTarget& mainWindow, platform::Platform& services,
                  QWidget* parent);

    // Esc, and any other way of dismissing the dialog, is a click on cmdCancel.
    void reject() override;

protected:
    // Tab and Shift+Tab go round the tab order, over the front page's controls only.
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The controls' places and the way round them, in optionslayout.cpp.
    void createControls();
    void fitCaptions();
    void createTabs();
    void setTabOrderOfControls();
    void placeControls();
    void placePages();
    bool isTabStop(const QWidget* control) const;
    bool isOnFrontPage(const QWidget* control) const;
    void keepFocusInSight();

    // Filling, applying and the handlers, in optionsdialog.cpp.
    void connectHandlers();

    void LoadOptions();
    void ApplyOptions();
    void EnableDateTime();
    void DisableDateTime();
    void EnableTBPlace();
    void DisableTBPlace();
    static Boolean CheckIsOn(const QCheckBox* box);

    void chkSBdateClick();
    void chkSBtimeClick();
    void chkSBvisClick();
    void chkTBvisClick();
    void optTBplaceClick(int index);
    void optStyleClick(int index);
    void optUseWinCalcClick();
    void optUseAppClick();
    void txtPathNameChange();
    void cmdBrowseClick();
    void tabOptClick();
    void cmdApplyClick();
    void cmdOKClick();
    void cmdCancelClick();

    AppState& m_state;
    OptionsTarget& m_main;
    platform::Platform& m_services;

    // Pending calculator choices, written into Settings by ApplyOptions.
    Boolean UseWinCalcChoice = False;
    qint16 StyleChoice = 0;

    TabStrip* tabOpt = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdApply = nullptr;
    // Indexes 1 to 3; index 0 is unused.
    std::array<QWidget*, 4> picTab = {};

    QGroupBox* fraSBopt = nullptr;
    QCheckBox* chkSBvis = nullptr;
    QCheckBox* chkSBdate = nullptr;
    QCheckBox* chkSBtime = nullptr;

    QGroupBox* fraTBopt = nullptr;
    QCheckBox* chkTBvis = nullptr;
    // Indexes 1 and 2; index 0 is unused.
    std::array<QRadioButton*, 3> optTBplace = {};
    QButtonGroup* m_placeGroup = nullptr;

    QRadioButton* optUseWinCalc = nullptr;
    QLabel* lblWinCalc = nullptr;
    QRadioButton* optUseApp = nullptr;
    QLabel* lblApp = nullptr;
    QButtonGroup* m_calculatorGroup = nullptr;
    QGroupBox* fraCalc = nullptr;
    std::array<QRadioButton*, 2> optStyle = {};
    QButtonGroup* m_styleGroup = nullptr;
    QLabel* lblTextPath = nullptr;
    QLineEdit* txtPathName = nullptr;
    QPushButton* cmdBrowse = nullptr;

    // Every control in its tab index, 0 to 24.
    std::array<QWidget*, 25> m_tabOrder = {};
};
