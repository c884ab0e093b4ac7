// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator layout entry across one run: read and set at start (through LoadSettings, as the
// main window loads), put back at exit.
#include "fakes/fakeplatform.h"
#include "settings/calclayout.h"
#include "settings/settingsio.h"
#include "support/printers.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

struct LayoutRun
{
    const char* name;
    std::optional<QString> entry; // [SciCalc] layout before the run; none when absent
    QString useWinCalc; // "Use Windows Calculator" as stored
    QString calcStyle; // "Calculator Style" as stored
    bool fallback; // LoadSettings falls back to every default
    bool remembered;
    qint16 oldLayout;
    QStringList atStart; // what the profile saw while loading
    QStringList atExit; // what RestoreCalcLayout did
};

const QString read = QStringLiteral("read SciCalc/layout");
QString write(const char* value)
{
    return QStringLiteral("write SciCalc/layout=") + QLatin1String(value);
}

const LayoutRun runs[] = {
    {"FirstStartScientific",
     std::nullopt,
     "True",
     "0",
     false,
     true,
     1,
     {read, write("0")},
     {write("1")}},
    {"SameLayoutWritesNothingAtStart", "0", "True", "0", false, true, 0, {read}, {write("0")}},
    {"OnlyFirstCharacterRemembered",
     "01",
     "True",
     "1",
     false,
     true,
     0,
     {read, write("1")},
     {write("0")}},
    {"StyleIsComparedAsNumber", "1", "True", "1.0", false, true, 1, {read}, {write("1")}},
    {"StyleWrittenUnchanged",
     "1",
     "True",
     " 0 ",
     false,
     true,
     1,
     {read, write(" 0 ")},
     {write("1")}},
    {"EmptyEntryIsStandard", "", "True", "0", false, true, 1, {read, write("0")}, {write("1")}},
    {"NonDigitEntryIsStandard", "x", "True", "1", false, true, 1, {read}, {write("1")}},
    {"OwnApplicationLeavesEntryAlone", "0", "False", "1", false, false, 0, {}, {}},
    {"StyleNotExaminedForOwnApplication", "0", "False", "abc", false, false, 0, {}, {}},
    // The layout is read before the style fails to convert: it stays remembered.
    {"StyleNotANumberFallsBack", "0", "True", "abc", true, true, 0, {read}, {write("0")}},
    {"EmptyStyleFallsBack", "0", "True", "", true, true, 0, {read}, {write("0")}},
};

void PrintTo(const LayoutRun& run, std::ostream* os)
{
    *os << run.name;
}

class LayoutRunTest : public testing::TestWithParam<LayoutRun>
{
};

TEST_P(LayoutRunTest, EntryReadAndWrittenAtStartAndExit)
{
    const LayoutRun& run = GetParam();
    fakes::FakeStore store;
    store.set("AppState", "Top", "500");
    store.set("Calculator", "Use Windows Calculator", run.useWinCalc);
    store.set("Calculator", "Calculator Style", run.calcStyle);
    store.set("Calculator", "User Application Path", "/opt/mycalc");
    fakes::FakeProfile profile;
    if (run.entry)
        profile.entries.insert("SciCalc/layout", *run.entry);

    AppState state;
    LoadSettings(state, store, profile);
    EXPECT_EQ(profile.log, run.atStart);
    EXPECT_EQ(state.layoutRemembered, run.remembered);
    if (run.remembered) {
        EXPECT_EQ(state.OldLayout, run.oldLayout);
    }
    const Settings& s = state.settings;
    if (run.fallback) {
        EXPECT_EQ(s.FormTop, 1000);
        EXPECT_EQ(s.UseWinCalc, True);
        EXPECT_EQ(s.CalcStyle, "1");
        EXPECT_EQ(s.UserAppPath, "calc.exe");
    } else {
        EXPECT_EQ(s.FormTop, 500);
        EXPECT_EQ(s.CalcStyle, run.calcStyle);
        EXPECT_EQ(s.UserAppPath, "/opt/mycalc");
    }

    profile.log.clear();
    RestoreCalcLayout(state, profile);
    EXPECT_EQ(profile.log, run.atExit);
}

INSTANTIATE_TEST_SUITE_P(Runs, LayoutRunTest, testing::ValuesIn(runs),
                         [](const auto& info) { return std::string(info.param.name); });

// A load that fails before its last step never reaches the entry, so the exit leaves it alone too.
TEST(CalcLayout, LoadFailingEarlyRemembersNothing)
{
    fakes::FakeStore store;
    store.set("AppState", "Left", "40000");
    store.set("Calculator", "Calculator Style", "0");
    fakes::FakeProfile profile;
    profile.entries.insert("SciCalc/layout", "1");

    AppState state;
    LoadSettings(state, store, profile);
    RestoreCalcLayout(state, profile);
    EXPECT_FALSE(state.layoutRemembered);
    EXPECT_TRUE(profile.log.isEmpty()) << profile.log.join(", ").toStdString();
    EXPECT_EQ(state.settings.FormLeft, 1000);
}

// Whatever the run left in the entry, the exit puts back what the start found.
TEST(CalcLayout, ExitOverwritesChangesMadeDuringTheRun)
{
    fakes::FakeStore store;
    store.set("Calculator", "Calculator Style", "0");
    fakes::FakeProfile profile;
    profile.entries.insert("SciCalc/layout", "1");

    AppState state;
    LoadSettings(state, store, profile);
    EXPECT_EQ(profile.entries.value("SciCalc/layout"), "0");
    state.settings.UseWinCalc = False; // turned off in the options dialog
    profile.entries.insert("SciCalc/layout", "0");
    RestoreCalcLayout(state, profile);
    EXPECT_EQ(profile.entries.value("SciCalc/layout"), "1");
}

TEST(CalcLayout, LayoutValueOfAnEntry)
{
    const struct
    {
        const char* entry;
        qint16 value;
    } cases[] = {{"0", 0}, {"1", 1}, {"01", 0}, {"", 1}, {"x", 1}, {" 0", 1}, {"-", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(layoutValue(QString::fromUtf8(c.entry)), c.value) << c.entry;
    EXPECT_EQ(layoutValue(QString(QChar(0x0660))), 1) << "a digit of another script";
}

} // namespace
