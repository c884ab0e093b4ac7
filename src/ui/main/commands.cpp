// The command layer of the main window: menus, toolbar, popup menu, shortcut keys, clipboard.
#include "ui/main/mainwindow.h"

#include "convert/format.h"
#include "convert/numeric.h"
#include "external/calculator.h"
#include "external/help.h"
#include "pictures/pictureengine.h"
#include "platform/twips.h"
#include "ui/about/aboutwindow.h"
#include "ui/main/inputbox.h"
#include "ui/main/resultlabel.h"
#include "ui/main/statusbar.h"
#include "ui/options/optionsdialog.h"

#include <QAction>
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

// One item of a menu's control array; the caption "-" is a separator.
struct MenuItem
{
    int index;
    const char* caption;
    QKeyCombination key = NoKey;
};

constexpr MenuItem FileItems[] = {
    {0, "&Calculate", Qt::CTRL | Qt::Key_C},  {1, "C&lear", Qt::CTRL | Qt::Key_L},
    {2, "Calc&ulator", Qt::CTRL | Qt::Key_U}, {3, "-"},
    {4, "&Options...", Qt::CTRL | Qt::Key_O}, {6, "-"},
    {7, "E&xit", Qt::CTRL | Qt::Key_X},
};
constexpr MenuItem EditItems[] = {
    {0, "&Paste", Qt::CTRL | Qt::Key_V},
    {1, "Co&py", Qt::CTRL | Qt::Key_P},
};
constexpr int PrecisionItem = 2;
constexpr const char* DecimalCaptions[] = {
    "Two Decimal Places",  "Three Decimal Places", "Four Decimal Places",
    "Five Decimal Places", "Six Decimal Places",   "Seven Decimal Places",
};
constexpr MenuItem HelpItems[] = {
    {0, "&Contents...", QKeyCombination(Qt::Key_F1)},
    {1, "-"},
    {2, "&About...", Qt::CTRL | Qt::Key_A},
};
constexpr MenuItem PopItems[] = {
    {0, "&Calculate"}, {1, "C&lear"}, {2, "Co&py"}, {3, "P&aste"}, {4, "-"}, {5, "&Options..."},
};
constexpr int PopDefaultItem = 0;

// The longest clipboard text Paste takes. The box takes the text whole, since any cut of a
// number's text reads as another number; this bound leaves room for the longest result Copy puts
// on the clipboard (309 digits, the point, seven places and a sign) with spaces around it, and
// keeps a clipboard of megabytes out of the box. A longer text is not a number Paste takes.
constexpr int PasteLimit = 1024;

bool isPasteable(const QString& text)
{
    return text.size() <= PasteLimit && convert::isNumeric(text);
}

// The toolbar from left to right; a button without a key is the placeholder.
struct ToolButton
{
    const char* key;
    const char* tooltip;
    const char* picture;
};
constexpr ToolButton ToolButtons[] = {
    {"btnCalc", "Calculate", "calculate"}, {"btnClear", "Clear", "clear"},
    {"btnAbout", "About", "about"},        {"btnWcalc", "Calculator", "calculator"},
    {"btnHelp", "Help", "help"},           {"btnExit", "Exit", "exit"},
    {nullptr, nullptr, nullptr},           {"btnPaste", "Paste", "paste"},
    {"btnCopy", "Copy", "copy"},
};
constexpr int PlaceholderWidth = 2300; // twips
constexpr int ToolButtonPicture = 32; // pixels
// A standard toolbar button around its picture; with the styles' own padding the last button
// would not fit the toolbar's width.
constexpr QSize ToolButtonSize {ToolButtonPicture + 7, ToolButtonPicture + 6};

// The route of a toolbar key, in the order the keys are compared.
struct ToolRoute
{
    const char* key;
    void (MainWindow::*dispatcher)(int);
    int index;
};
constexpr ToolRoute ToolRoutes[] = {
    {"btnCalc", &MainWindow::mnuActItemClick, 0},   {"btnClear", &MainWindow::mnuActItemClick, 1},
    {"btnAbout", &MainWindow::mnuHelpItemClick, 2}, {"btnWcalc", &MainWindow::mnuActItemClick, 2},
    {"btnHelp", &MainWindow::mnuHelpItemClick, 0},  {"btnExit", &MainWindow::mnuActItemClick, 7},
    {"btnPaste", &MainWindow::mnuEditItemClick, 0}, {"btnCopy", &MainWindow::mnuEditItemClick, 1},
};

QString itemName(const char* array, int index)
{
    return QString::fromLatin1(array) + QString::number(index);
}

// Fills a menu with the items of a control array, each named after the array and its index.
void addItems(QMenu* menu, const char* array, std::span<const MenuItem> items,
              QMap<int, QAction*>& actions)
{
    for (const MenuItem& item : items) {
        const QString caption = QString::fromLatin1(item.caption);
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

bool isProgramKey(QKeyCombination pressed)
{
    using Items = std::span<const MenuItem>;
    for (const Items items : {Items(FileItems), Items(EditItems), Items(HelpItems)})
        for (const MenuItem& item : items)
            if (item.key != NoKey && item.key == pressed)
                return true;
    return false;
}

} // namespace

void MainWindow::createCommands()
{
    createMenus();
    createToolBar();
    // Right presses belong to the popup alone, not to a context menu of the main window's own.
    setContextMenuPolicy(Qt::PreventContextMenu);
    connect(txtInput, &QLineEdit::textChanged, this, &MainWindow::fitInputMaxLength);
}

void MainWindow::createMenus()
{
    menuBar()->setObjectName(QStringLiteral("menuBar"));

    mnuAct = menuBar()->addMenu(QStringLiteral("&File"));
    mnuAct->setObjectName(QStringLiteral("mnuAct"));
    addItems(mnuAct, "mnuActItem", FileItems, mnuActItem);

    mnuEdit = menuBar()->addMenu(QStringLiteral("&Edit"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    addItems(mnuEdit, "mnuEditItem", EditItems, mnuEditItem);
    mnuDecimal = mnuEdit->addMenu(QStringLiteral("P&recision"));
    mnuDecimal->setObjectName(QStringLiteral("mnuDecimal"));
    mnuDecimal->menuAction()->setObjectName(itemName("mnuEditItem", PrecisionItem));
    mnuEditItem.insert(PrecisionItem, mnuDecimal->menuAction());
    for (int i = 0; i < int(mnuDecimalItem.size()); ++i) {
        QAction* action = mnuDecimal->addAction(QString::fromLatin1(DecimalCaptions[i]));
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

    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    addItems(mnuHelp, "mnuHelpItem", HelpItems, mnuHelpItem);

    // Never in the menu bar: only the right-button popup shows it.
    mnuPop = new QMenu(QStringLiteral("Popup Menu"), this);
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
    for (const QMap<int, QAction*>* items : {&mnuActItem, &mnuEditItem, &mnuHelpItem}) {
        for (QAction* item : *items) {
            if (item->shortcut().isEmpty())
                continue;
            item->installEventFilter(this);
            auto* shortcut = new QShortcut(item->shortcut(), this);
            shortcut->setContext(Qt::WindowShortcut);
            connect(shortcut, &QShortcut::activated, this, [this, item] { shortcutChosen(item); });
            connect(shortcut, &QShortcut::activatedAmbiguously, this,
                    [this, item] { shortcutChosen(item); });
        }
    }
}

void MainWindow::shortcutChosen(QAction* item)
{
    // A shortcut key counts as opening its menu: the opening handler sets the states of this
    // moment, and the command runs only if its item is then enabled.
    if (const int index = mnuActItem.key(item, -1); index >= 0) {
        mnuActClick();
        if (item->isEnabled())
            mnuActItemClick(index);
    } else if (const int index = mnuEditItem.key(item, -1); index >= 0) {
        mnuEditClick();
        if (item->isEnabled())
            mnuEditItemClick(index);
    } else if (const int index = mnuHelpItem.key(item, -1); index >= 0) {
        if (item->isEnabled())
            mnuHelpItemClick(index);
    }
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
            placeholder->setFixedWidth(platform::twipsToPixels(PlaceholderWidth));
            tbrMain->addWidget(placeholder);
            continue;
        }
        const QString key = QString::fromLatin1(button.key);
        const QString tooltip = QString::fromLatin1(button.tooltip);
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

bool MainWindow::isProgramShortcut(const QKeyEvent* event) const
{
    return isProgramKey(
        QKeyCombination(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(event->key())));
}

void MainWindow::mnuActItemClick(int index)
{
    switch (index) {
    case 0:
        calculate();
        break;
    case 1:
        clear();
        break;
    case 2:
        RunCalculator(m_state, m_services, this);
        break;
    case 4: {
        OptionsDialog dialog(m_state, *this, m_services, this);
        dialog.exec();
        break;
    }
    case 7:
        close();
        break;
    default:
        break;
    }
}

void MainWindow::mnuEditItemClick(int index)
{
    switch (index) {
    case 0:
        paste();
        break;
    case 1:
        copy();
        break;
    default:
        break;
    }
}

void MainWindow::mnuHelpItemClick(int index)
{
    switch (index) {
    case 0:
        ShowHelpContents(m_services.help, this);
        break;
    case 2: {
        AboutWindow about(this);
        about.exec();
        break;
    }
    default:
        break;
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
    mnuActItem.value(0)->setEnabled(calculateAllowed());
    mnuActItem.value(1)->setEnabled(clearAllowed());
}

void MainWindow::mnuEditClick()
{
    mnuEditItem.value(0)->setEnabled(pasteAllowed());
    mnuEditItem.value(1)->setEnabled(copyAllowed());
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
    mnuPopItem.value(0)->setEnabled(calculateAllowed());
    mnuPopItem.value(3)->setEnabled(pasteAllowed());
    mnuPopItem.value(2)->setEnabled(copyAllowed());
    mnuPopItem.value(1)->setEnabled(clearAllowed());
}

void MainWindow::mnuPopItemClick(int index)
{
    switch (index) {
    case 0:
        mnuActItemClick(0);
        break;
    case 1:
        mnuActItemClick(1);
        break;
    case 2:
        mnuEditItemClick(1);
        break;
    case 3:
        mnuEditItemClick(0);
        break;
    case 5:
        mnuActItemClick(4);
        break;
    default:
        break;
    }
}

void MainWindow::tbrMainButtonClick(const QString& key)
{
    for (const ToolRoute& route : ToolRoutes) {
        if (key == QLatin1String(route.key)) {
            (this->*route.dispatcher)(route.index);
            return;
        }
    }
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
    if (!pasteAllowed())
        return;
    if (!m_services.clipboard.hasText())
        return;
    // Read before Clear and tested again: the clipboard may have changed since the first test,
    // and what goes into the box must be the text that passed.
    const QString text = m_services.clipboard.text();
    if (!isPasteable(text))
        return;
    mnuActItemClick(1);
    setInputMaxLength(PasteLimit);
    txtInput->setText(text);
    setInputMaxLength(10);
}

void MainWindow::copy()
{
    if (!copyAllowed())
        return;
    m_services.clipboard.clear();
    m_services.clipboard.setText(lblOutput->text());
}

void MainWindow::setInputMaxLength(int length)
{
    m_inputMaxLength = length;
    txtInput->setMaxLength(std::max(length, int(txtInput->text().size())));
}

void MainWindow::fitInputMaxLength()
{
    // Once a long pasted text has shrunk to fit, the box's own limit applies again.
    if (txtInput->maxLength() <= m_inputMaxLength || txtInput->text().size() > m_inputMaxLength)
        return;
    const int selectionStart = txtInput->selectionStart();
    const int selectionLength = int(txtInput->selectedText().size());
    const int cursor = txtInput->cursorPosition();
    txtInput->setMaxLength(m_inputMaxLength);
    if (selectionStart >= 0 && cursor == selectionStart)
        txtInput->setSelection(selectionStart + selectionLength, -selectionLength);
    else if (selectionStart >= 0)
        txtInput->setSelection(selectionStart, selectionLength);
    else
        txtInput->setCursorPosition(cursor);
}

bool MainWindow::calculateAllowed() const
{
    return convert::isNumeric(txtInput->text());
}

bool MainWindow::clearAllowed() const
{
    return !txtInput->text().isEmpty() || !lblOutput->text().isEmpty();
}

bool MainWindow::pasteAllowed() const
{
    return isPasteable(m_services.clipboard.text()) && txtInput->isEnabled();
}

bool MainWindow::copyAllowed() const
{
    return !lblOutput->text().isEmpty();
}
