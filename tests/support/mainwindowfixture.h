// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fakes/fakeplatform.h"
#include "ui/main/listbox.h"
#include "ui/main/mainwindow.h"
#include "ui/twips.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>
#include <memory>

// A main window on the fake platform, shown and active, with its controls at hand.
class MainWindowTest : public testing::Test
{
protected:
    void SetUp() override { open(); }

    void open()
    {
        window = std::make_unique<MainWindow>(fake.services, state);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    template<typename T = QWidget> T* control(const QString& name) const
    {
        T* found = window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    ListBox* list(const char* name) const { return control<ListBox>(name); }
    QLineEdit* input() const { return control<QLineEdit>("txtInput"); }
    QString caption(const char* label) const { return control<QLabel>(label)->text(); }
    QString output() const { return caption("lblOutput"); }
    QAction* item(const QString& name) const { return control<QAction>(name); }
    QMenu* menu(const QString& name) const { return control<QMenu>(name); }

    // The middle of a row of a list, in its viewport, scrolled into sight first.
    static QPoint rowCenter(ListBox* l, int row)
    {
        const QModelIndex index = l->model()->index(row, 0);
        l->scrollTo(index);
        return l->visualRect(index).center();
    }

    // Chooses a row of a list as a click does.
    void choose(const char* listName, int row)
    {
        ListBox* l = list(listName);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, rowCenter(l, row));
        ASSERT_EQ(l->currentRow(), row);
    }

    void chooseType(int groupIndex, int typeIndex)
    {
        choose("lstGroup", groupIndex);
        choose("lstType", typeIndex);
    }

    // Makes the item with this caption a list's current one, as the program itself would.
    void selectItem(const char* listName, const char* caption)
    {
        ListBox* l = list(listName);
        const QModelIndexList found
            = l->model()->match(l->model()->index(0, 0), Qt::DisplayRole,
                                QString::fromLatin1(caption), -1, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << caption;
        l->setCurrentRow(found.first().row());
    }

    void selectType(const char* group, const char* type)
    {
        selectItem("lstGroup", group);
        selectItem("lstType", type);
    }

    // Expects a control's top edge at `twips` within the window's client area.
    static void expectTop(const QWidget* widget, int twips)
    {
        EXPECT_EQ(widget->y(), ui::twipsToPixels(twips)) << widget->objectName().toStdString();
    }

    fakes::FakePlatform fake;
    AppState state;
    std::unique_ptr<MainWindow> window;
};
