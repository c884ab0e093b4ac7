// SPDX-License-Identifier: GPL-3.0-or-later
// The program as a user installs it from a build into a prefix of their own, not the one the build
// was configured for: it shows the help document and starts the calculator of that install.
#include "desktoptest.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace systemtest;

namespace {

// Whether a process runs the program file `path`.
bool anyProcessRuns(const QString& path)
{
    const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& pid : processes) {
        if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget() == path)
            return true;
    }
    return false;
}

class InstalledElsewhere : public DesktopTest<>
{
};

TEST_P(InstalledElsewhere, ShowsTheHelpAndStartsTheCalculatorOfItsOwnPrefix)
{
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    ASSERT_NE(QDir(prefix.path()).absolutePath(), QStringLiteral(TRALUMET_CONFIGURED_PREFIX));
    QProcess install;
    install.start(QStringLiteral(TRALUMET_CMAKE),
                  {QStringLiteral("--install"), QStringLiteral(TRALUMET_BUILD_DIR),
                   QStringLiteral("--prefix"), prefix.path()});
    ASSERT_TRUE(install.waitForFinished(60000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().constData();
    const QString bin = prefix.path() + QStringLiteral("/bin/");

    Program& program = desktop->startTool(bin + QStringLiteral("tralumet95"), {});
    const xcb_window_t main = desktop->waitForWindow(program, QStringLiteral("Tralumet 95"));
    ASSERT_NE(main, 0u) << program.errorOutput().constData();
    ASSERT_TRUE(desktop->waitUntilSettled(main));
    ASSERT_TRUE(desktop->waitUntilFocused(main));

    // A document it did not find would be named in a modal message box of the same title.
    desktop->pressKeys(QStringLiteral("F1"));
    const xcb_window_t help = desktop->waitForWindow(program, QStringLiteral("Tralumet 95 Help"));
    ASSERT_NE(help, 0u) << program.errorOutput().constData();
    ASSERT_TRUE(desktop->waitUntilSettled(help));
    EXPECT_FALSE(desktop->netWmState(help).contains(QStringLiteral("_NET_WM_STATE_MODAL")))
        << "the help document was not found";
    desktop->closeWindow(help);
    ASSERT_TRUE(waitUntil([&] { return !desktop->isViewable(help); }));
    ASSERT_TRUE(desktop->waitUntilFocused(main));

    desktop->pressKeys(QStringLiteral("ctrl+u"));
    const xcb_window_t calculator = desktop->waitForTitle(QStringLiteral("Calculator"));
    ASSERT_NE(calculator, 0u);
    EXPECT_TRUE(anyProcessRuns(bin + QStringLiteral("tralumet-calc")));

    desktop->closeWindow(calculator);
    desktop->closeWindow(main);
    EXPECT_TRUE(program.waitForExit());
}

INSTANTIATE_TEST_SUITE_P(Openbox, InstalledElsewhere, testing::Values(Session::Openbox),
                         sessionRowName);

} // namespace
