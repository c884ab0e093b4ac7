// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of every window, in every language, fits the control that shows it. The places and
// sizes are fixed in twips; a translation that does not fit needs a shorter wording.
#include "calc/calculatorwindow.h"
#include "fakes/fakeplatform.h"
#include "languages.h"
#include "ui/about/aboutwindow.h"
#include "ui/help/helpviewer.h"
#include "ui/main/listbox.h"
#include "ui/main/mainwindow.h"
#include "ui/options/optionsdialog.h"
#include "ui/options/tabstrip.h"
#include "ui/twips.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <optional>

using ui::twipsToPixels;

namespace {

// The text as drawn: without the ampersand that marks an access key.
QString shown(const QString& text)
{
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        result += text.at(i);
    }
    return result;
}

class FitTest : public testing::TestWithParam<Language>
{
protected:
    // Fails when `needed` pixels of a control's text exceed its `room`; while `cut` counts, the
    // text is counted instead.
    void expectRoom(const QWidget* control, const QString& text, int needed, int room)
    {
        if (cut) {
            *cut += needed > room ? 1 : 0;
            return;
        }
        EXPECT_LE(needed, room) << GetParam() << ": " << control->objectName().toStdString() << " ("
                                << control->metaObject()->className() << ") cuts \""
                                << text.toStdString() << "\"";
    }

    void expectFits(const QAbstractButton* button)
    {
        if (qobject_cast<const QToolButton*>(button) || button->text().isEmpty())
            return;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QCheckBox*>(button))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<const QRadioButton*>(button))
            contents = QStyle::SE_RadioButtonContents;
        const int room = button->style()->subElementRect(contents, &option, button).width();
        expectRoom(button, button->text(),
                   button->fontMetrics().horizontalAdvance(shown(button->text())), room);
    }

    void expectFits(const QLabel* label)
    {
        if (label->text().isEmpty())
            return;
        const QRect inside = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                            -label->margin(), -label->margin());
        if (label->wordWrap()) {
            expectRoom(label, label->text(), label->heightForWidth(label->contentsRect().width()),
                       label->contentsRect().height());
            return;
        }
        const QString text = label->buddy() ? shown(label->text()) : label->text();
        expectRoom(label, label->text(), label->fontMetrics().horizontalAdvance(text),
                   inside.width());
    }

    void expectFits(const QGroupBox* box)
    {
        if (box->title().isEmpty())
            return;
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, box);
        expectRoom(box, box->title(), label.right() + 1, box->width());
    }

    // Every button, label and frame title below `root`, each in its own control.
    void expectAllFit(const QWidget* root)
    {
        for (const QAbstractButton* button : root->findChildren<QAbstractButton*>())
            expectFits(button);
        for (const QLabel* label : root->findChildren<QLabel*>())
            expectFits(label);
        for (const QGroupBox* box : root->findChildren<QGroupBox*>())
            expectFits(box);
    }

    // Every title of a menu bar shows in the bar, none moved behind its extension button.
    void expectMenuTitlesFit(const QMenuBar* bar)
    {
        for (QAction* action : bar->actions()) {
            const QRect place = bar->actionGeometry(action);
            EXPECT_FALSE(place.isEmpty()) << GetParam() << ": " << action->text().toStdString();
            expectRoom(bar, action->text(), place.right() + 1, bar->width());
        }
    }

    // A label that takes the width of its text, within the room it has to its right.
    void expectWithin(const QLabel* label, int rightTwips)
    {
        expectRoom(label, label->text(), label->geometry().right() + 1, twipsToPixels(rightTwips));
    }

    // Every row within the part of the list that shows, as laid out for the user: a list with
    // more rows than it shows gives its vertical scroll bar's width to the bar.
    void expectItemsFit(ListBox* list)
    {
        layOut(list);
        for (int row = 0; row < list->count(); ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            expectRoom(list, list->text(row), list->sizeHintForIndex(index).width(),
                       list->viewport()->width());
        }
        expectNoSideways(list);
    }

    // Qt lays out a view's contents and scroll bars on its next turn, not when they change.
    static void layOut(QAbstractScrollArea* area)
    {
        if (auto* view = qobject_cast<QAbstractItemView*>(area))
            view->doItemsLayout();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    // Nothing of a list or page is out of sight sideways: a horizontal scroll bar would show.
    void expectNoSideways(QAbstractScrollArea* area)
    {
        layOut(area);
        const QScrollBar* bar = area->horizontalScrollBar();
        expectRoom(area, QStringLiteral("its contents"), bar->maximum() + area->viewport()->width(),
                   area->viewport()->width());
    }

    // Every list and page of a window.
    void expectScrollAreasFit(const QWidget* root)
    {
        for (QAbstractScrollArea* area : root->findChildren<QAbstractScrollArea*>())
            expectNoSideways(area);
    }

    // The face the options dialog narrows its captions to, in percent of the normal width.
    int optionsStretch()
    {
        MainWindow window(fake.services, state);
        OptionsDialog dialog(state, window, fake.services, &window);
        return dialog.font().stretch() == 0 ? 100 : dialog.font().stretch();
    }

    void SetUp() override
    {
        // Measured before any translation is installed.
        static const int english = optionsStretch();
        englishStretch = english;
        spoken.emplace(GetParam());
        const QString code = QString::fromLatin1(GetParam().code);
        ASSERT_EQ(spoken->language(), code == QLatin1String("en") ? QString() : code);
    }

    std::optional<SpokenLanguage> spoken;
    int englishStretch = 0;
    int* cut = nullptr;
    fakes::FakePlatform fake;
    AppState state;
};

TEST_P(FitTest, MainWindowWithEveryGroupAndType)
{
    MainWindow window(fake.services, state);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    expectMenuTitlesFit(window.menuBar());
    auto* lstGroup = window.findChild<ListBox*>(QStringLiteral("lstGroup"));
    auto* lstType = window.findChild<ListBox*>(QStringLiteral("lstType"));
    const auto label = [&](const char* name) {
        return window.findChild<QLabel*>(QString::fromLatin1(name));
    };
    constexpr int ClientWidth = 7065;
    constexpr int ListsLeft = 3500;
    expectWithin(label("lblGroup"), ClientWidth);
    expectWithin(label("lblType"), ClientWidth);
    expectItemsFit(lstGroup);
    for (int group = 0; group < lstGroup->count(); ++group) {
        lstGroup->setCurrentRow(group);
        ASSERT_GT(lstType->count(), 0);
        expectItemsFit(lstType);
        for (int type = 0; type < lstType->count(); ++type) {
            lstType->setCurrentRow(type);
            ASSERT_FALSE(label("lblInput")->text().isEmpty());
            // The unit captions stand left of the lists.
            expectWithin(label("lblInput"), ListsLeft);
            expectWithin(label("lblResult"), ListsLeft);
        }
    }
    // The status bar's panels: the name, and the time and date in the locale's short forms.
    expectAllFit(window.findChild<QStatusBar*>(QStringLiteral("sbrMain")));
    expectScrollAreasFit(&window);
}

TEST_P(FitTest, OptionsDialogEveryPage)
{
    MainWindow window(fake.services, state);
    window.show();
    OptionsDialog dialog(state, window, fake.services, &window);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    expectAllFit(&dialog);
    const auto* strip = dialog.findChild<TabStrip*>(QStringLiteral("tabOpt"));
    ASSERT_NE(strip, nullptr);
    expectRoom(strip, QStringLiteral("the tabs"), strip->tabs()->sizeHint().width(),
               strip->width());
    expectScrollAreasFit(&dialog);
    // Narrowed only as far as its captions need: at every wider stretch one is cut.
    const int chosen = dialog.font().stretch() == 0 ? 100 : dialog.font().stretch();
    for (int wider = chosen + 1; wider <= 100; ++wider) {
        QFont font = dialog.font();
        font.setStretch(wider);
        dialog.setFont(font);
        int cuts = 0;
        cut = &cuts;
        expectAllFit(&dialog);
        cut = nullptr;
        EXPECT_GT(cuts, 0) << GetParam() << ": every caption fits at " << wider << ", not only at "
                           << chosen;
    }
    // The dialog narrows its captions' face only as far as its own English needs; a translation
    // must not narrow it further.
    const int stretch = optionsStretch();
    EXPECT_GE(stretch, englishStretch) << GetParam();
    if (stretch < englishStretch) {
        // Name the captions that made it narrower: those that do not fit the English face.
        QFont english = dialog.font();
        english.setStretch(englishStretch);
        dialog.setFont(english);
        expectAllFit(&dialog);
    }
}

TEST_P(FitTest, AboutWindow)
{
    QWidget mainWindow;
    AboutWindow about(&mainWindow);
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    const auto label = [&](const char* name) {
        return about.findChild<QLabel*>(QString::fromLatin1(name));
    };
    constexpr int ClientWidth = 6810;
    constexpr int ValueColumn = 2220;
    constexpr int OkLeft = 5505;
    for (const char* name : {"Label1", "Label2", "Label8"})
        expectWithin(label(name), ClientWidth);
    for (const char* name : {"Label5", "Label4", "Label6"})
        expectWithin(label(name), ValueColumn);
    // These two stand beside the OK button.
    for (const char* name : {"Label7", "Label9"})
        expectWithin(label(name), OkLeft);
    expectAllFit(&about);
    expectScrollAreasFit(&about);
}

TEST_P(FitTest, HelpViewerWithItsFindBar)
{
    QWidget owner;
    HelpViewer viewer(&owner);
    viewer.findChild<QWidget*>(QStringLiteral("findBar"))->show();
    viewer.findChild<QLabel*>(QStringLiteral("findStatus"))
        ->setText(QCoreApplication::translate("HelpViewer", "Not found"));
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    expectRoom(&viewer, QStringLiteral("the window"), viewer.minimumSizeHint().width(),
               viewer.width());
    expectAllFit(&viewer);
    expectScrollAreasFit(&viewer);
}

TEST_P(FitTest, CalculatorInBothLayoutsAndItsMessages)
{
    fakes::FakeProfile profile;
    fakes::FakeClipboard clipboard;
    fakes::FakeMessageBox messages;
    profile.entries.insert(QStringLiteral("SciCalc/layout"), QStringLiteral("0"));
    CalculatorWindow calculator(profile, clipboard, messages);
    calculator.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&calculator));
    expectMenuTitlesFit(calculator.menuBar());
    expectAllFit(&calculator);
    expectScrollAreasFit(&calculator);
    // The display shows the engine's messages, in the standard layout too, the narrower one.
    calculator.findChild<QAction*>(QStringLiteral("actStandard"))->trigger();
    auto* display = calculator.findChild<QLabel*>(QStringLiteral("display"));
    QTest::keyClicks(&calculator, QStringLiteral("5/0="));
    ASSERT_EQ(display->text(),
              QCoreApplication::translate("calc::Engine", "Cannot divide by zero"));
    for (const char* message : {"Cannot divide by zero", "Invalid input", "Overflow"}) {
        display->setText(QCoreApplication::translate("calc::Engine", message));
        expectFits(display);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, FitTest, testing::ValuesIn(Languages),
                         [](const testing::TestParamInfo<Language>& info) {
                             return std::string(info.param.code);
                         });

} // namespace
