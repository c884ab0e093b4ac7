// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands: the tables of the menus, the popup, the toolbar and the shortcut
// keys; the dispatchers that find a command in them; run() and each command's own test; the
// opening handlers that set the items' states; Paste and Copy. The conversion panel, its layout
// and the window's load and unload are in mainwindow.cpp.
#include "ui/main/mainwindow.h"

#include "convert/format.h"
#include "convert/numeric.h"
#include "external/calculator.h"
#include "external/help.h"
#include "pictures/pictureengine.h"
#include "ui/about/aboutwindow.h"
#include "ui/accessibility/announcer.h"
#include "ui/main/inputbox.h"
#include "ui/main/resultlabel.h"
#include "ui/main/statusbar.h"
#include "ui/options/optionsdialog.h"
#include "ui/twips.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QShortcut>
#include <QToolBar>
#include <algorithm>
#include <span>

namespace {

constexpr QKeyCombination NoKey {Qt::Key(0)};

// One item of a menu's control array; the caption "-" is a separator and runs no command.
struct MenuItem
{
    int index;
    const char* caption;
    std::optional<Command> command = {};
    QKeyCombination key = NoKey;
};

constexpr MenuItem FileItems[] = {
    {0, QT_TRANSLATE_NOOP("MainWindow", "&Calculate"), Command::Calculate, Qt::CTRL | Qt::Key_C},
    {1, QT_TRANSLATE_NOOP("MainWindow", "C&lear"), Command::Clear, Qt::CTRL | Qt::Key_L},
    {2, QT_TRANSLATE_NOOP("MainWindow", "Calc&ulator"), Command::Calculator, Qt::CTRL | Qt::Key_U},
    {3, "-"},
    {4, QT_TRANSLATE_NOOP("MainWindow", "&Options..."), Command::Options, Qt::CTRL | Qt::Key_O},
    {6, "-"},
    {7, QT_TRANSLATE_NOOP("MainWindow", "E&xit"), Command::Exit, Qt::CTRL | Qt::Key_X},
};
constexpr MenuItem EditItems[] = {
    {0, QT_TRANSLATE_NOOP("MainWindow", "&Paste"), Command::Paste, Qt::CTRL | Qt::Key_V},
    {1, QT_TRANSLATE_NOOP("MainWindow", "Co&py"), Command::Copy, Qt::CTRL | Qt::Key_P},
};
// The Edit item that opens the precision submenu; it runs no command.
constexpr int PrecisionItem = 2;
constexpr const char* DecimalCaptions[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Two Decimal Places"),
    QT_TRANSLATE_NOOP("MainWindow", "Three Decimal Places"),
    QT_TRANSLATE_NOOP("MainWindow", "Four Decimal Places"),
    QT_TRANSLATE_NOOP("MainWindow", "Five Decimal Places"),
    QT_TRANSLATE_NOOP("MainWindow", "Six Decimal Places"),
    QT_TRANSLATE_NOOP("MainWindow", "Seven Decimal Places"),
};
constexpr MenuItem HelpItems[] = {
    {0, QT_TRANSLATE_NOOP("MainWindow", "&Contents..."), Command::Contents,
     QKeyCombination(Qt::Key_F1)},
    {1, "-"},
    {2, QT_TRANSLATE_NOOP("MainWindow", "&About..."), Command::About, Qt::CTRL | Qt::Key_A},
};
constexpr MenuItem PopItems[] = {
    {0, QT_TRANSLATE_NOOP("MainWindow", "&Calculate"), Command::Calculate},
    {1, QT_TRANSLATE_NOOP("MainWindow", "C&lear"), Command::Clear},
    {2, QT_TRANSLATE_NOOP("MainWindow", "Co&py"), Command::Copy},
    {3, QT_TRANSLATE_NOOP("MainWindow", "P&aste"), Command::Paste},
    {4, "-"},
    {5, QT_TRANSLATE_NOOP("MainWindow", "&Options..."), Command::Options},
};
constexpr int PopDefaultItem = 0;

// The items each opening handler sets from the commands' tests, in the order it sets them; the
// other items are left as they are.
constexpr Command FileOpening[] = {Command::Calculate, Command::Clear};
constexpr Command EditOpening[] = {Command::Paste, Command::Copy};
constexpr Command PopOpening[]
    = {Command::Calculate, Command::Paste, Command::Copy, Command::Clear};

// The longest clipboard text Paste takes. The box takes the text whole, since any cut of a
// number's text reads as another number; this bound leaves room for the longest result Copy puts
// on the clipboard (309 digits, the point, seven places and a sign) with spaces around it, and
// keeps a clipboard of megabytes out of the box. A longer text is not a number Paste takes.
constexpr int PasteLimit = 1024;

bool isPasteable(const QString& text)
{
    return text.size() <= PasteLimit && convert::isNumeric(text);
}

// The toolbar from left to right; a button without a key is the placeholder. A click compares
// the keys in this order.
struct ToolButton
{
    const char* key;
    const char* tooltip;
    const char* picture;
    std::optional<Command> command;
};
constexpr ToolButton ToolButtons[] = {
    {"btnCalc", QT_TRANSLATE_NOOP("MainWindow", "Calculate"), "calculate", Command::Calculate},
    {"btnClear", QT_TRANSLATE_NOOP("MainWindow", "Clear"), "clear", Command::Clear},
    {"btnAbout", QT_TRANSLATE_NOOP("MainWindow", "About"), "about", Command::About},
    {"btnWcalc", QT_TRANSLATE_NOOP("MainWindow", "Calculator"), "calculator", Command::Calculator},
    {"btnHelp", QT_TRANSLATE_NOOP("MainWindow", "Help"), "help", Command::Contents},
    {"btnExit", QT_TRANSLATE_NOOP("MainWindow", "Exit"), "exit", Command::Exit},
    {nullptr, nullptr, nullptr, std::nullopt},
    {"btnPaste", QT_TRANSLATE_NOOP("MainWindow", "Paste"), "paste", Command::Paste},
    {"btnCopy", QT_TRANSLATE_NOOP("MainWindow", "Copy"), "copy", Command::Copy},
};
constexpr int PlaceholderWidth = 2300; // twips
constexpr int ToolButtonPicture = 32; // pixels
// A standard toolbar button around its picture; with the styles' own padding the last button
// would not fit the toolbar's width.
constexpr QSize ToolButtonSize {ToolButtonPicture + 7, ToolButtonPicture + 6};

std::optional<Command> commandAt(std::span<const MenuItem> items, int index)
{
    for (const MenuItem& item : items)
        if (item.index == index)
            return item.command;
    return std::nullopt;
}

std::optional<Command> commandOfKey(const QString& key)
{
    for (const ToolButton& button : ToolButtons)
        if (button.key && key == QLatin1String(button.key))
            return button.command;
    return std::nullopt;
}

// Sets the enabled states of a menu's items for the given commands, each by its command's test.
template<typename Allowed>
void enableItems(const QMap<int, QAction*>& actions, std::span<const MenuItem> items,
                 std::span<const Command> commands, Allowed allowed)
{
    for (const Command command : commands)
        for (const MenuItem& item : items)
            if (item.command == command)
                actions.value(item.index)->setEnabled(allowed(command));
}

QString itemName(const char* array, int index)
{
    return QString::fromLatin1(array) + QString::number(index);
}

// Fills a menu with the items of a control array, each named after the array and its index.
void addItems(QMenu* menu, const char* array, std::span<const MenuItem> items,
              QMap<int, QAction*>& actions)
{
    for (const MenuItem& item : items) {
        const QString caption = QCoreApplication::translate("MainWindow", item.caption);
        QAction* action
            = caption == QLatin1String("-") ? menu->addSeparator() : menu->addAction(caption);
        action->setObjectName(itemName(array, item.index));
        if (item.key != NoKey) {
            // The item shows its key; the window's own shortcut for that key does the work.
            action->setShortcut(QKeySequence(item.key));
            action->setShortcutContext(Qt::WidgetShortcut);
        }
        actions.insert(item.index, action);
    }
}

QList<QKeyCombination> programKeys()
{
    QList<QKeyCombination> keys;
    using Items = std::span<const MenuItem>;
    for (const Items items : {Items(FileItems), Items(EditItems), Items(HelpItems)})
        for (const MenuItem& item : items)
            if (item.key != NoKey)
                keys.append(item.key);
    return keys;
}

} // namespace

void MainWindow::createCommands()
{
    createMenus();
    createToolBar();
    // Right presses belong to the popup alone, not to a context menu of the main window's own.
    setContextMenuPolicy(Qt::PreventContextMenu);
    txtInput->setProgramKeys(programKeys());
}

void MainWindow::createMenus()
{
    menuBar()->setObjectName(QStringLiteral("menuBar"));

    mnuAct = menuBar()->addMenu(tr("&File"));
    mnuAct->setObjectName(QStringLiteral("mnuAct"));
    addItems(mnuAct, "mnuActItem", FileItems, mnuActItem);

    mnuEdit = menuBar()->addMenu(tr("&Edit"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    addItems(mnuEdit, "mnuEditItem", EditItems, mnuEditItem);
    mnuDecimal = mnuEdit->addMenu(tr("P&recision"));
    mnuDecimal->setObjectName(QStringLiteral("mnuDecimal"));
    mnuDecimal->menuAction()->setObjectName(itemName("mnuEditItem", PrecisionItem));
    mnuEditItem.insert(PrecisionItem, mnuDecimal->menuAction());
    for (int i = 0; i < int(mnuDecimalItem.size()); ++i) {
        QAction* action = mnuDecimal->addAction(tr(DecimalCaptions[i]));
        action->setObjectName(itemName("mnuDecimalItem", i));
        action->setCheckable(true);
        mnuDecimalItem[i] = action;
        connect(action, &QAction::triggered, this, [this, action, i](bool checked) {
            // Qt moves the mark on a click; here it moves only when the Edit menu opens.
            action->setChecked(!checked);
            mnuDecimalItemClick(i);
        });
    }
    // Opening the submenu is a choice of its Edit item, which does nothing.
    connect(mnuDecimal, &QMenu::aboutToShow, this, [this] { mnuEditItemClick(PrecisionItem); });

    mnuHelp = menuBar()->addMenu(tr("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    addItems(mnuHelp, "mnuHelpItem", HelpItems, mnuHelpItem);

    // Never in the menu bar: only the right-button popup shows it.
    mnuPop = new QMenu(tr("Popup Menu"), this);
    mnuPop->setObjectName(QStringLiteral("mnuPop"));
    addItems(mnuPop, "mnuPopItem", PopItems, mnuPopItem);
    QAction* defaultItem = mnuPopItem.value(PopDefaultItem);
    mnuPop->setDefaultAction(defaultItem);
    // Some styles leave the default item plain.
    QFont bold = defaultItem->font();
    bold.setBold(true);
    defaultItem->setFont(bold);

    // An open menu is announced by its caption.
    for (QMenu* menu : {mnuAct, mnuEdit, mnuDecimal, mnuHelp, mnuPop})
        menu->setAccessibleName(QString(menu->title()).remove(QLatin1Char('&')));

    connect(mnuAct, &QMenu::aboutToShow, this, &MainWindow::mnuActClick);
    connect(mnuEdit, &QMenu::aboutToShow, this, &MainWindow::mnuEditClick);
    connect(mnuPop, &QMenu::aboutToShow, this, &MainWindow::mnuPopClick);

    const auto connectItems
        = [this](const QMap<int, QAction*>& items, void (MainWindow::*choose)(int)) {
              for (auto it = items.begin(); it != items.end(); ++it) {
                  if (it.value()->isSeparator() || it.value()->menu())
                      continue;
                  const int index = it.key();
                  connect(it.value(), &QAction::triggered, this,
                          [this, choose, index] { (this->*choose)(index); });
              }
          };
    connectItems(mnuActItem, &MainWindow::mnuActItemClick);
    connectItems(mnuEditItem, &MainWindow::mnuEditItemClick);
    connectItems(mnuHelpItem, &MainWindow::mnuHelpItemClick);
    connectItems(mnuPopItem, &MainWindow::mnuPopItemClick);

    // The window's own shortcuts stay enabled whatever the items' states, so a program key is
    // never left to the focused control. An item shows its key and Qt also registers it, which
    // makes the key ambiguous while the menu bar holds the focus: every delivery of the key, to
    // the window's shortcut or to the item, then runs the item once.
    const auto bindKeys = [this](const QMap<int, QAction*>& actions,
                                 std::span<const MenuItem> items, void (MainWindow::*opening)()) {
        for (const MenuItem& item : items) {
            if (item.key == NoKey)
                continue;
            const ProgramKey key {actions.value(item.index), *item.command, opening};
            key.item->installEventFilter(this);
            m_itemKeys.insert(key.item, key);
            auto* shortcut = new QShortcut(QKeySequence(item.key), this);
            shortcut->setContext(Qt::WindowShortcut);
            connect(shortcut, &QShortcut::activated, this, [this, key] { keyChosen(key); });
            connect(shortcut, &QShortcut::activatedAmbiguously, this,
                    [this, key] { keyChosen(key); });
        }
    };
    bindKeys(mnuActItem, FileItems, &MainWindow::mnuActClick);
    bindKeys(mnuEditItem, EditItems, &MainWindow::mnuEditClick);
    // The Help menu has no opening handler.
    bindKeys(mnuHelpItem, HelpItems, nullptr);
}

void MainWindow::keyChosen(const ProgramKey& key)
{
    // A shortcut key counts as opening its menu: the opening handler sets the states of this
    // moment, and the command runs only if its item is then enabled.
    if (key.opening)
        (this->*key.opening)();
    if (key.item->isEnabled())
        run(key.command);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A menu item's key reaches it only when the key is ambiguous; it runs like the window's own.
    if (event->type() == QEvent::Shortcut) {
        if (const auto key = m_itemKeys.constFind(watched); key != m_itemKeys.cend()) {
            keyChosen(*key);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::createToolBar()
{
    tbrMain->setIconSize(QSize(ToolButtonPicture, ToolButtonPicture));
    tbrMain->setToolButtonStyle(Qt::ToolButtonIconOnly);
    tbrMain->layout()->setContentsMargins(0, 0, 0, 0);
    tbrMain->layout()->setSpacing(0);
    for (const ToolButton& button : ToolButtons) {
        if (!button.key) {
            auto* placeholder = new QWidget(tbrMain);
            placeholder->setFixedWidth(ui::twipsToPixels(PlaceholderWidth));
            tbrMain->addWidget(placeholder);
            continue;
        }
        const QString key = QString::fromLatin1(button.key);
        const QString tooltip = tr(button.tooltip);
        QAction* action
            = tbrMain->addAction(picture(QString::fromLatin1(button.picture)), QString());
        action->setToolTip(tooltip);
        QWidget* widget = tbrMain->widgetForAction(action);
        widget->setObjectName(key);
        widget->setFixedSize(ToolButtonSize);
        widget->setAccessibleName(tooltip);
        connect(action, &QAction::triggered, this, [this, key] { tbrMainButtonClick(key); });
    }
}

// The dispatchers: the menus, the popup and the toolbar find their command in the tables above.
void MainWindow::mnuActItemClick(int index)
{
    runIfAny(commandAt(FileItems, index));
}

void MainWindow::mnuEditItemClick(int index)
{
    runIfAny(commandAt(EditItems, index));
}

void MainWindow::mnuHelpItemClick(int index)
{
    runIfAny(commandAt(HelpItems, index));
}

void MainWindow::mnuPopItemClick(int index)
{
    runIfAny(commandAt(PopItems, index));
}

void MainWindow::tbrMainButtonClick(const QString& key)
{
    runIfAny(commandOfKey(key));
}

void MainWindow::runIfAny(std::optional<Command> command)
{
    if (command)
        run(*command);
}

void MainWindow::run(Command command)
{
    switch (command) {
    case Command::Calculate:
        calculate();
        break;
    case Command::Clear:
        clear();
        break;
    case Command::Calculator:
        RunCalculator(m_state, m_services, this);
        break;
    case Command::Options: {
        OptionsDialog dialog(m_state, *this, m_services, this);
        dialog.exec();
        break;
    }
    case Command::Exit:
        close();
        break;
    case Command::Paste:
        paste();
        break;
    case Command::Copy:
        copy();
        break;
    case Command::Contents:
        ShowHelpContents(m_services.help, this);
        break;
    case Command::About: {
        AboutWindow about(this);
        about.exec();
        break;
    }
    }
}

bool MainWindow::isAllowed(Command command) const
{
    switch (command) {
    case Command::Calculate:
        return convert::isNumeric(txtInput->text());
    case Command::Clear:
        return !txtInput->text().isEmpty() || !lblOutput->text().isEmpty();
    case Command::Paste:
        return isPasteable(m_services.clipboard.text()) && txtInput->isEnabled();
    case Command::Copy:
        return !lblOutput->text().isEmpty();
    default:
        // The others have no condition of their own.
        return true;
    }
}

void MainWindow::mnuDecimalItemClick(int index)
{
    const QStringList& patterns = convert::resultPatterns();
    if (index >= 0 && index < patterns.size())
        ResultFormat = patterns.at(index);
}

void MainWindow::mnuActClick()
{
    enableItems(mnuActItem, FileItems, FileOpening, [this](Command c) { return isAllowed(c); });
}

void MainWindow::mnuEditClick()
{
    enableItems(mnuEditItem, EditItems, EditOpening, [this](Command c) { return isAllowed(c); });
    for (QAction* item : mnuDecimalItem)
        item->setChecked(false);
    const QStringList& patterns = convert::resultPatterns();
    for (int i = 0; i < int(mnuDecimalItem.size()) && i < patterns.size(); ++i) {
        if (patterns.at(i) == ResultFormat) {
            mnuDecimalItem[i]->setChecked(true);
            break;
        }
    }
}

void MainWindow::mnuPopClick()
{
    enableItems(mnuPopItem, PopItems, PopOpening, [this](Command c) { return isAllowed(c); });
}

void MainWindow::showPopup(const QPoint& globalPos)
{
    // Shown without waiting: the choice arrives through the items' own signals.
    mnuPop->popup(globalPos);
}

bool MainWindow::isOnSurface(const QPoint& pos) const
{
    // Labels and Image1 are drawn on the surface and count as it; the toolbar and the status bar
    // are controls of their own.
    const QWidget* hit = childAt(pos);
    for (const QWidget* control :
         {static_cast<const QWidget*>(tbrMain), static_cast<const QWidget*>(sbrMain)})
        if (hit && (hit == control || control->isAncestorOf(hit)))
            return false;
    return true;
}

void MainWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton && isOnSurface(event->position().toPoint())) {
        showPopup(event->globalPosition().toPoint());
        event->accept();
        return;
    }
    QMainWindow::mousePressEvent(event);
}

void MainWindow::paste()
{
    if (!isAllowed(Command::Paste))
        return;
    if (!m_services.clipboard.hasText())
        return;
    // Read before Clear and tested again: the clipboard may have changed since the first test,
    // and what goes into the box must be the text that passed.
    const QString text = m_services.clipboard.text();
    if (!isPasteable(text))
        return;
    run(Command::Clear);
    txtInput->setInputMaxLength(PasteLimit);
    txtInput->setText(text);
    txtInput->setInputMaxLength(InputBox::InputLength);
    m_announcer->announce(tr("Pasted %1", "the number pasted into the input box").arg(text));
}

void MainWindow::copy()
{
    if (!isAllowed(Command::Copy))
        return;
    m_services.clipboard.clear();
    m_services.clipboard.setText(lblOutput->text());
    m_announcer->announce(
        tr("Copied %1", "the result copied to the clipboard").arg(lblOutput->text()));
}
