// SPDX-License-Identifier: GPL-3.0-or-later
// In every language, no two items of a menu and no two captions of a window share an access key,
// and every caption that has an access key in English has one in the translation.
#include "accesskey.h"
#include "calc/calculatorwindow.h"
#include "fakes/fakeplatform.h"
#include "languages.h"
#include "ui/about/aboutwindow.h"
#include "ui/help/helpviewer.h"
#include "ui/main/mainwindow.h"
#include "ui/options/optionsdialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <functional>
#include <gtest/gtest.h>
#include <span>

namespace {

// The captions that share access keys with each other: a menu's items, or a window's menu titles
// and the captions of its controls. Keyed by the object each caption belongs to.
struct KeyGroup
{
    QString name;
    QList<std::pair<QString, QString>> captions;
};

void addMenu(QList<KeyGroup>& groups, const QMenu* menu)
{
    KeyGroup group {menu->objectName().isEmpty() ? menu->title() : menu->objectName(), {}};
    const QList<QAction*> actions = menu->actions();
    for (qsizetype i = 0; i < actions.size(); ++i)
        if (!actions.at(i)->isSeparator())
            group.captions.append({QString::number(i), actions.at(i)->text()});
    groups.append(group);
}

// A window: its menu bar's titles and each menu, and the captions of its buttons and labels.
QList<KeyGroup> keyGroups(const QString& name, const QWidget* window)
{
    QList<KeyGroup> groups;
    KeyGroup own {name, {}};
    if (const auto* bar = window->findChild<QMenuBar*>()) {
        const QList<QAction*> titles = bar->actions();
        for (qsizetype i = 0; i < titles.size(); ++i)
            own.captions.append({QStringLiteral("menu %1").arg(i), titles.at(i)->text()});
    }
    // A menu bar's own extension menu, for titles that do not fit, holds none of the program's.
    for (const QMenu* menu : window->findChildren<QMenu*>())
        if (!menu->objectName().isEmpty() || !menu->title().isEmpty())
            addMenu(groups, menu);
    int unnamed = 0;
    const auto add = [&](const QObject* control, const QString& caption) {
        const QString key = control->objectName().isEmpty() ? QStringLiteral("#%1").arg(unnamed++)
                                                            : control->objectName();
        own.captions.append({key, caption});
    };
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        add(button, button->text());
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy())
            add(label, label->text());
    for (const QGroupBox* box : window->findChildren<QGroupBox*>())
        add(box, box->title());
    groups.prepend(own);
    return groups;
}

// Builds one window in the language spoken at the moment and gives its groups of captions.
using Window = std::function<QList<KeyGroup>()>;

QList<KeyGroup> mainWindow()
{
    fakes::FakePlatform fake;
    AppState state;
    MainWindow window(fake.services, state);
    QList<KeyGroup> groups = keyGroups(QStringLiteral("frmMain"), &window);
    OptionsDialog options(state, window, fake.services, &window);
    groups += keyGroups(QStringLiteral("frmOpt"), &options);
    AboutWindow about(&window);
    groups += keyGroups(QStringLiteral("frmAbout"), &about);
    return groups;
}

QList<KeyGroup> helpViewer()
{
    QWidget owner;
    HelpViewer viewer(&owner);
    return keyGroups(QStringLiteral("helpViewer"), &viewer);
}

QList<KeyGroup> calculator()
{
    fakes::FakeProfile profile;
    fakes::FakeClipboard clipboard;
    fakes::FakeMessageBox messages;
    CalculatorWindow window(profile, clipboard, messages);
    return keyGroups(QStringLiteral("CalculatorWindow"), &window);
}

class AccessKeys : public testing::TestWithParam<Language>
{
};

TEST_P(AccessKeys, ApartInEachMenuAndWindowAndKeptWhereEnglishHasThem)
{
    for (const Window& build : {Window(mainWindow), Window(helpViewer), Window(calculator)}) {
        const QList<KeyGroup> english = build();
        const SpokenLanguage spoken(GetParam());
        const QList<KeyGroup> translated = build();
        ASSERT_EQ(translated.size(), english.size()) << [&] {
            std::string names;
            for (const KeyGroup& group : translated)
                names += group.name.toStdString() + "; ";
            return names;
        }();
        for (qsizetype g = 0; g < translated.size(); ++g) {
            const KeyGroup& group = translated.at(g);
            ASSERT_EQ(group.captions.size(), english.at(g).captions.size())
                << group.name.toStdString();
            QMap<QChar, QString> taken;
            for (qsizetype c = 0; c < group.captions.size(); ++c) {
                const auto& [control, caption] = group.captions.at(c);
                const QString where = group.name + QLatin1Char('/') + control;
                const QChar key = accessKey(caption);
                EXPECT_EQ(key.isNull(), accessKey(english.at(g).captions.at(c).second).isNull())
                    << GetParam() << ": " << where.toStdString() << " \"" << caption.toStdString()
                    << "\" against English \"" << english.at(g).captions.at(c).second.toStdString()
                    << "\"";
                if (key.isNull())
                    continue;
                EXPECT_FALSE(taken.contains(key))
                    << GetParam() << ": " << where.toStdString() << " \"" << caption.toStdString()
                    << "\" has the access key of \"" << taken.value(key).toStdString() << "\"";
                taken.insert(key, caption);
            }
        }
    }
}

// English keeps the program's own captions, where the Edit menu's "&Paste" and "Co&py" share P.
INSTANTIATE_TEST_SUITE_P(Languages, AccessKeys, testing::ValuesIn(std::span(Languages).subspan(1)),
                         [](const testing::TestParamInfo<Language>& info) {
                             return std::string(info.param.code);
                         });

} // namespace
