// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/platform.h"
#include "settings/settings.h"
#include "ui/main/commands.h"
#include "ui/options/optionstarget.h"

#include <QHash>
#include <QMainWindow>
#include <QMap>
#include <array>
#include <optional>

namespace convert {
struct Conversion;
}
namespace platform {
class FramePlacement;
}

class Announcer;
class InputBox;
class ListBox;
class QAction;
class QLabel;
class QMenu;
class QToolBar;
class ResultLabel;
class StatusBar;

// frmMain: the conversion panel, its commands and menus, toolbar and status bar.
class MainWindow : public QMainWindow, public OptionsTarget
{
    Q_OBJECT
public:
    MainWindow(platform::Platform& services, AppState& state, QWidget* parent = nullptr);
    ~MainWindow() override;

    qint16 convType() const { return ConvType; }
    double userInput() const { return UserInput; }

    // True once the window has closed and saved its settings; it is not shown again after that.
    bool isUnloaded() const { return m_unloaded; }

    // Chooses the group and the type and calculates the number in the input box, as the user
    // would: how a conversion from the desktop's search reaches the window.
    void showConversion(qint16 groupCode, int typeIndex, const QString& number);

    // Lays out the toolbar and the two lists for a toolbar place: 1 top, 2 bottom.
    void MoveTB(const qint16& Pos);
    void applyDisplaySettings() override;
    // Takes the references to the time and date panels of the status bar.
    void takePanelReferences() override;
    void showToolBar(bool visible);
    void showStatusBar(bool visible);
    QPoint topLeftTwips() const override;

    QToolBar* toolBar() const { return tbrMain; }
    StatusBar* statusBarWidget() const { return sbrMain; }
    const QWidget* timePanel() const { return TimePanel; }
    const QWidget* datePanel() const { return DatePanel; }
    const QString& resultFormat() const { return ResultFormat; }

    // The three command dispatchers, each a lookup from an item index to its command, and the
    // precision choice.
    void mnuActItemClick(int index);
    void mnuEditItemClick(int index);
    void mnuHelpItemClick(int index);
    void mnuDecimalItemClick(int index);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createPanel();
    void createCommands();
    void createMenus();
    void createToolBar();
    void load();
    void unload();

    // The conversion panel.
    void groupChosen();
    void typeChosen();
    void calculate();
    void clear();
    // Shows what the conversion of the input came to.
    void DoConversion(const convert::Conversion& conversion);
    void WarnNoType();
    void showInputError();
    void setCaption(QLabel* label, const QString& text);
    // A new result as a screen reader says it: the number, then its unit.
    void announceResult();

    // The commands: run() carries out each one, isAllowed() is its own test.
    void run(Command command);
    void runIfAny(std::optional<Command> command);
    bool isAllowed(Command command) const;
    void mnuActClick();
    void mnuEditClick();
    void mnuPopClick();
    void mnuPopItemClick(int index);
    // A shortcut key: the item that shows it, the command it runs, and the opening handler of the
    // item's menu (none for Help).
    struct ProgramKey
    {
        QAction* item;
        Command command;
        void (MainWindow::*opening)();
    };
    void keyChosen(const ProgramKey& key);
    void tbrMainButtonClick(const QString& key);
    void showPopup(const QPoint& globalPos);
    bool isOnSurface(const QPoint& pos) const;
    void paste();
    void copy();

    platform::Platform& m_services;
    AppState& m_state;
    // The current group code: 0 before any group is chosen, else 100 to 500.
    qint16 ConvType = 0;
    // The value of the last input Calculate accepted.
    double UserInput = 0;
    QString ResultFormat;
    bool m_unloaded = false;
    // Where the window's frame was placed at load, in twips, and what keeps it there.
    QPoint m_placedTwips;
    platform::FramePlacement* m_placement = nullptr;

    QWidget* m_client = nullptr;
    QLabel* lblGroup = nullptr;
    ListBox* lstGroup = nullptr;
    QLabel* lblType = nullptr;
    ListBox* lstType = nullptr;
    QLabel* lblInput = nullptr;
    InputBox* txtInput = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* lblResult = nullptr;
    ResultLabel* lblOutput = nullptr;
    QToolBar* tbrMain = nullptr;
    StatusBar* sbrMain = nullptr;
    // Says new results and what Copy and Paste did to a screen reader.
    Announcer* m_announcer = nullptr;
    // Panels 3 and 4 of sbrMain, which owns them; they serve only to show and hide the two.
    QWidget* TimePanel = nullptr;
    QWidget* DatePanel = nullptr;

    // Menu items are named after their control array and index, separators included:
    // "mnuActItem0" to "mnuActItem7" (there is no 5), "mnuEditItem0" to "mnuEditItem2" (2 is the
    // item of the Precision submenu "mnuDecimal"), "mnuDecimalItem0" to "mnuDecimalItem5",
    // "mnuHelpItem0" to "mnuHelpItem2" and "mnuPopItem0" to "mnuPopItem5". The toolbar's buttons
    // are named by their keys ("btnCalc" ...); its placeholder has no name.
    QMenu* mnuAct = nullptr;
    QMenu* mnuEdit = nullptr;
    QMenu* mnuHelp = nullptr;
    QMenu* mnuPop = nullptr;
    QMenu* mnuDecimal = nullptr;
    QMap<int, QAction*> mnuActItem;
    QMap<int, QAction*> mnuEditItem;
    QMap<int, QAction*> mnuHelpItem;
    QMap<int, QAction*> mnuPopItem;
    std::array<QAction*, 6> mnuDecimalItem = {};
    // The items that show a key, for the key's delivery to the item itself.
    QHash<const QObject*, ProgramKey> m_itemKeys;
};
