// SPDX-License-Identifier: GPL-3.0-or-later
// The real open-file dialog, driven while it runs modally: what it lists for the program filter
// and what it lets the user choose.
#include "platform/desktop/qtfiledialog.h"
#include "support/printers.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace platform::ofn;
constexpr int findFlags = FileMustExist | PathMustExist | NoChangeDir | HideReadOnly;

class RealFileDialog : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        makeFile("calculator", true);
        makeFile("notes.txt", false);
        makeFile("setup.exe", false);
        makeFile("TOOL.EXE", true);
        QDir(folder.path()).mkdir("sub");
    }

    void makeFile(const QString& name, bool executable)
    {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner
                            | (executable ? QFile::ExeOwner : QFile::Permissions()));
    }

    // Opens the dialog for a program, runs `drive` on it once it is shown in `folder`, and
    // returns what the dialog returned.
    QString runDialog(const std::function<void(QFileDialog&)>& drive)
    {
        QTimer::singleShot(0, [&] {
            QFileDialog* dialog = nullptr;
            const bool shown = QTest::qWaitFor([&] {
                dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                return dialog != nullptr;
            });
            if (!shown) {
                ADD_FAILURE() << "no dialog shown";
                return;
            }
            dialog->setDirectory(folder.path());
            drive(*dialog);
            // Whatever the case left open is closed, so the test never hangs.
            if (dialog->isVisible())
                dialog->reject();
        });
        platform::QtFileDialog fileDialog;
        return fileDialog.getOpenFileName(nullptr, "Find Application", "Executables (*.exe)|*.exe|",
                                          findFlags);
    }

    // The names the dialog lists in `folder`, once the folder has been read.
    QStringList listed(QFileDialog& dialog, QStringList* enabled = nullptr)
    {
        auto* proxy = qobject_cast<QAbstractProxyModel*>(dialog.proxyModel());
        if (!proxy)
            return {"<no proxy>"};
        auto* files = qobject_cast<QFileSystemModel*>(proxy->sourceModel());
        // All five entries of the folder reach the file system model; the proxy decides.
        const QModelIndex sourceRoot = files->index(folder.path());
        EXPECT_TRUE(QTest::qWaitFor([&] { return files->rowCount(sourceRoot) == 5; }));
        const QModelIndex root = proxy->mapFromSource(sourceRoot);
        QStringList names;
        for (int row = 0; row < proxy->rowCount(root); ++row) {
            const QModelIndex index = proxy->index(row, 0, root);
            names.push_back(index.data().toString());
            if (enabled && (proxy->flags(index) & Qt::ItemIsEnabled))
                enabled->push_back(index.data().toString());
        }
        names.sort();
        if (enabled)
            enabled->sort();
        return names;
    }

    QTemporaryDir folder;
};

TEST_F(RealFileDialog, ProgramFilterShowsExecutablesBesideItsPattern)
{
    QStringList names;
    QStringList enabled;
    QString title;
    QStringList filters;
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    runDialog([&](QFileDialog& dialog) {
        title = dialog.windowTitle();
        filters = dialog.nameFilters();
        mode = dialog.fileMode();
        names = listed(dialog, &enabled);
    });
    EXPECT_EQ(title, "Find Application");
    EXPECT_EQ(filters, QStringList {"Executables (*.exe)"});
    EXPECT_EQ(mode, QFileDialog::ExistingFile);
    EXPECT_EQ(names, QStringList({"TOOL.EXE", "calculator", "setup.exe", "sub"}));
    // A Windows program without the execute bit cannot be run here, so it cannot be picked.
    EXPECT_EQ(enabled, QStringList({"TOOL.EXE", "calculator", "sub"}));
}

TEST_F(RealFileDialog, OnlyAnExecutableFileIsReturned)
{
    const struct
    {
        const char* typed;
        bool returned;
    } cases[] = {
        {"calculator", true},
        {"TOOL.EXE", true},
        {"setup.exe", false},
        {"notes.txt", false},
    };
    const QString before = QDir::currentPath();
    for (const auto& c : cases) {
        const QString result = runDialog([&](QFileDialog& dialog) {
            listed(dialog);
            // As the user does: type the name into the file name box and press Enter.
            auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
            ASSERT_TRUE(name);
            QTest::keyClicks(name, c.typed);
            QTest::keyClick(name, Qt::Key_Return);
            EXPECT_EQ(dialog.isVisible(), !c.returned) << "a file it refuses keeps the dialog open";
        });
        EXPECT_EQ(result, c.returned ? folder.filePath(c.typed) : QString()) << c.typed;
    }
    EXPECT_EQ(QDir::currentPath(), before);
}

TEST_F(RealFileDialog, CancelReturnsNothing)
{
    EXPECT_EQ(runDialog([](QFileDialog& dialog) {
                  dialog.selectFile("calculator");
                  dialog.reject();
              }),
              QString());
}

TEST(FileDialogFilter, EntriesOfTheFilterText)
{
    const auto entries = platform::QtFileDialog::parseFilter("Executables (*.exe)|*.exe|");
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].description, "Executables (*.exe)");
    EXPECT_EQ(entries[0].patterns, QStringList {"*.exe"});
    EXPECT_TRUE(platform::QtFileDialog::namesPrograms(entries[0]));

    const auto two = platform::QtFileDialog::parseFilter("Text|*.txt;*.log|All|*");
    ASSERT_EQ(two.size(), 2);
    EXPECT_EQ(two[1].patterns, QStringList {"*"});
    EXPECT_FALSE(platform::QtFileDialog::namesPrograms(two[0]));
}

} // namespace
