// SPDX-License-Identifier: GPL-3.0-or-later
// What Orca says as a blind user works the program by keyboard: each case a table of keys and the
// words spoken after them, on a desktop of its own with Orca reading it.
#include "desktoptest.h"
#include "orca.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace systemtest;

namespace {

// One row of a case: what the user does, and what Orca must say after it.
struct Step
{
    // Keys as Desktop::pressKeys takes them ("Down", "ctrl+p"); "type:12" types a text; ""
    // does nothing (the start).
    QString keys;
    // Spoken in this order, each within one utterance.
    QStringList said;
    // Never spoken from this row to the end of the case.
    QStringList never = {};
};

struct Case
{
    std::string name;
    // Orca runs before the program starts; otherwise the program runs first and Orca starts later.
    bool orcaFirst;
    std::vector<Step> steps;
    // Spoken exactly once in the whole case.
    QStringList once = {};
    // Pressed before Orca starts, when it starts later, each as Desktop::pressKeys takes it.
    QStringList keysBeforeOrca = {};
    // The session's locale, when not the English one.
    QString locale = {};
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

std::vector<Step> operator+(std::vector<Step> first, const std::vector<Step>& then)
{
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// The start with Orca running, and Length and Inches to Centimeters chosen by the arrow keys.
const std::vector<Step> start {
    {"", {"Tralumet 95 frame", "Conversion Group", "List with 5 items", "Area Conversions"}},
};
const std::vector<Step> inchesToCentimeters = start
    + std::vector<Step> {
        {"Down", {"Length Conversions"}},
        {"Tab", {"Conversion Type", "List with 12 items", "Feet to Meters"}},
        {"Down", {"Feet to Centimeters"}},
        {"Down", {"Meters to Feet"}},
        {"Down", {"Meters to Inches"}},
        {"Down", {"Inches to Millimeters"}},
        {"Down", {"Inches to Centimeters"}},
        {"Tab", {"Input text", "Inches"}},
    };
const std::vector<Step> twelveInches = inchesToCentimeters
    + std::vector<Step> {
        {"type:12", {"1", "2"}},
        {"Return", {"30.48 Centimeters"}},
    };

// The calculator's display holds the focus; a result is said once, after the keys' echo.
const std::vector<Step> calculator = start
    + std::vector<Step> {
        {"ctrl+u", {"Calculator frame", "Display", "0"}},
        {"type:7*3", {"7", "3"}},
        {"Return", {"21"}},
    };

// The help viewer opened with F1, and the page's first link reached by Tab.
const std::vector<Step> help = start
    + std::vector<Step> {
        {"F1", {"Tralumet 95 Help frame", "Contents push button"}},
        {"Tab", {"Help page read only document frame Tralumet 95 Help"}},
        {"Tab", {"Converting a number link"}},
    };

// The find bar opened in the Copy and Paste section.
const std::vector<Step> findBar = help
    + std::vector<Step> {
        {"Tab", {"Precision and how results are shown link"}},
        {"Tab", {"Copy and Paste link"}},
        {"Return", {"Help page read only document frame Copy and Paste"}},
        {"ctrl+f", {"Find: text"}, {"unselected"}},
    };

const Case cases[] = {
    {"StartSaysTheWindowAndTheFocusedList", true, start},
    {"ChoosingAGroupAndATypeByKeyboard", true, inchesToCentimeters},
    {"TypingANumberAndEnterSaysTheResultAndItsUnit",
     true,
     twelveInches,
     {"30.48 Centimeters"}},
    // A new type clears input and result without a word about them.
    {"ASecondResultAfterANewType",
     true,
     twelveInches
         + std::vector<Step> {
             {"shift+Tab", {"Conversion Type", "Inches to Centimeters"}},
             {"Up", {"Inches to Millimeters"}, {"30.48"}},
             {"type:5", {"5"}},
             {"Return", {"127. Millimeters"}},
         },
     {"30.48 Centimeters", "127. Millimeters"}},
    {"CopySaysWhatItCopied",
     true,
     twelveInches + std::vector<Step> {{"ctrl+p", {"Copied 30.48"}}},
     {"Copied 30.48"}},
    // Clear says nothing of the result it clears.
    {"PasteSaysWhatItPasted",
     true,
     twelveInches
         + std::vector<Step> {
             {"ctrl+p", {"Copied 30.48"}},
             {"ctrl+l", {}, {"30.48 Centimeters"}},
             {"ctrl+v", {"Pasted 30.48"}},
         },
     {"Pasted 30.48"}},
    {"TheOptionsDialogByTabRoundTrip",
     true,
     start
         + std::vector<Step> {
             {"ctrl+o", {"Tralumet 95 Options dialog", "OK push button"}},
             {"Tab", {"Cancel push button"}},
             {"Tab", {"Status Bar page tab list"}},
             {"Right", {"ToolBar page tab"}},
             {"Right", {"Calculator page tab"}},
             {"Tab", {"Calculator panel", "Standard", "radio button"}},
             // The caption runs on in the label below the button.
             {"Tab", {"Use Windows Calculator", "radio button"}},
             {"Tab", {"OK push button"}},
             {"Escape", {"Tralumet 95 frame", "Conversion Group"}},
         }},
    // Every text of the window, the version and the address included, in one utterance with it.
    {"AboutSaysTheWindowAndItsButton",
     true,
     start
         + std::vector<Step> {
             {"ctrl+a",
              {"About Tralumet 95 dialog Tralumet 95. A Metric / Standard conversion utility for "
               "Windows 95. Version: 3.5.0. Written By: The Tralumet 95 developers. E-Mail: "
               "tralumet95@example.org",
               "OK push button"}},
             {"Return", {"Tralumet 95 frame", "Conversion Group"}},
         }},
    // Ctrl+Right to the end of the text has Orca ask for the word there. What Orca says of a
    // caret that moves depends on whether it has seen the key before the move, which a busy
    // machine may change; the keys are paced by Orca's echo of Ctrl, and the result that follows
    // shows the program still answering.
    {"CtrlRightThroughTheInputLeavesTheProgramAnswering",
     true,
     inchesToCentimeters
         + std::vector<Step> {
             {"type:123", {"1", "2", "3"}},
             {"Home", {}},
             {"ctrl+Right", {"left control"}},
             {"ctrl+Right", {"left control"}},
             {"Return", {"312.42 Centimeters"}},
         }},
    // Back from a window, the whole input is read (Qt's empty runs of attributes lost the last
    // character of it).
    {"AfterAWindowClosesTheInputIsReadWhole",
     true,
     inchesToCentimeters
         + std::vector<Step> {
             {"type:123", {"1", "2", "3"}},
             {"ctrl+a", {"About Tralumet 95 dialog", "OK push button"}},
             {"Return", {"Tralumet 95 frame", "Input text", "123"}},
         }},
    {"AProgramStartedBeforeOrcaIsReadOnceOrcaStarts",
     false,
     {
         {"", {"Tralumet 95 frame", "Conversion Group", "List with 5 items", "Area Conversions"}},
         {"Down", {"Length Conversions"}},
         {"Tab", {"Conversion Type", "List with 12 items", "Feet to Meters"}},
     }},
    // The rows chosen in both lists say nothing of a focus they do not have.
    {"OrcaStartedWithTheFocusInTheInputNamesTheInput",
     false,
     {
         {"", {"Tralumet 95 frame", "Input text", "Inches"}, {"Conversion Group"}},
         {"shift+Tab", {"Conversion Type", "Inches to Centimeters"}},
     },
     {},
     {"Down", "Tab", "Down", "Down", "Down", "Down", "Down", "Tab"}},
    // By access key and by Tab. (A click sets Orca's focus without a word, by Orca's design.)
    {"EnteringAListSaysItsChosenRow",
     true,
     inchesToCentimeters
         + std::vector<Step> {
             {"alt+g", {"Conversion Group", "Length Conversions"}},
             {"alt+t", {"Conversion Type", "Inches to Centimeters"}},
             {"Tab", {"Input text"}},
             {"shift+Tab", {"Conversion Type", "Inches to Centimeters"}},
         }},
    // The text selected as the focus comes is read once, with the focus, and leaving says nothing
    // of the selection the box keeps.
    {"EnteringAndLeavingTheInputReadsItOnce",
     true,
     inchesToCentimeters
         + std::vector<Step> {
             {"type:123", {"1", "2", "3"}},
             {"Tab", {"Conversion Group"}, {"unselected"}},
             {"shift+Tab", {"Input text", "123 selected"}},
         },
     {"selected"}},
    // Qt tells of the cursor that Shift+End moves only as a selection; without the cursor's move
    // too, Orca lost it and said nothing of the Home after End.
    {"SelectingToTheEndAndMovingOnAreSaid",
     true,
     inchesToCentimeters
         + std::vector<Step> {
             {"type:123", {"1", "2", "3"}},
             {"Home", {}},
             {"shift+End", {"123", "selected"}},
             {"End", {"unselected"}},
             {"Home", {"1"}},
         }},
    {"TheCalculatorSaysTheResultOnce", true, calculator, {"21"}},
    // The program's own words in the session's language, with Orca's around them in its own.
    {"InGermanTheAnnouncementsAreGerman",
     true,
     {
         {"", {"Tralumet 95", "Umrechnungsgruppe", "Flächenumrechnungen"}},
         {"Down", {"Längenumrechnungen"}},
         {"Tab", {"Umrechnungsart", "Fuß in Meter"}},
         {"Down", {"Fuß in Zentimeter"}},
         {"Down", {"Meter in Fuß"}},
         {"Down", {"Meter in Zoll"}},
         {"Down", {"Zoll in Millimeter"}},
         {"Down", {"Zoll in Zentimeter"}},
         {"Tab", {"Eingabe", "Zoll"}},
         {"type:12", {"1", "2"}},
         {"Return", {"30,48 Zentimeter"}},
         {"ctrl+p", {"30,48 kopiert"}},
         {"ctrl+u", {"Anzeige", "0"}},
         {"type:7*3", {"7", "3"}},
         {"Return", {"21"}},
         {"ctrl+c", {"21 kopiert"}},
     },
     {"30,48 Zentimeter", "21 kopiert"},
     {},
     "de_DE.UTF-8"},
    // KP_Enter is Orca's where-am-I.
    {"TheCalculatorSaysWhatCopyAndPasteDidAndItsErrors",
     true,
     calculator
         + std::vector<Step> {
             {"ctrl+c", {"Copied 21"}},
             {"KP_Enter", {"Display", "21"}},
             {"Escape", {}},
             {"ctrl+v", {"Pasted 21"}},
             {"type:/0", {"0"}},
             {"Return", {"Cannot divide by zero"}},
         }},
    // The help page is a document and its links are links; Enter on one reads on from the start
    // of its section. KP_Add is Orca's say-all.
    {"TheHelpPageReadsItsLinksAndTheirSections",
     true,
     help
         + std::vector<Step> {
             {"Tab", {"Precision and how results are shown link"}},
             {"shift+Tab", {"Converting a number link"}},
             {"Return", {"Help page read only document frame Converting a number"}},
             {"KP_Add", {"Converting a number", "Choose a group"}},
         }},
    // Tab passes over a history button that has no page to go to, dimmed; the page the keys of
    // the buttons show is read by the heading it opens at.
    {"TheHelpHistoryButtonsAreReadWithThePageTheyShow",
     true,
     help
         + std::vector<Step> {
             {"Return", {"Help page read only document frame Converting a number"}},
             {"Tab", {"Back to Contents link"}},
             {"Tab", {"Contents push button"}},
             {"Tab", {"Back push button"}},
             {"Tab", {"Help page read only document frame"}, {"Forward push button"}},
             {"alt+b", {"Tralumet 95 Help"}},
             {"alt+f", {"Converting a number"}},
         }},
    // The find box is read as it takes the focus, and what the search finds on the page as one
    // types is not read out; back on the page, it is read where the match is.
    {"TheHelpFindBoxReadsOnlyWhatIsTyped",
     true,
     findBar
         + std::vector<Step> {
             {"type:clip", {"c", "l", "i", "p"}, {"selected", "clipboard"}},
             {"Tab", {"Previous push button"}},
         }},
    {"TheHelpPageIsReadAtTheMatchOnceTheFindBarCloses",
     true,
     findBar
         + std::vector<Step> {
             {"type:clip", {"c", "l", "i", "p"}},
             {"Escape", {"Help page read only document frame"}},
         }},
};

// Presses the keys of a step, each key once Orca has answered the one before.
void press(Desktop& desktop, Orca& orca, const QString& keys)
{
    const Orca::Keys mark = orca.keysHandled();
    if (keys.startsWith(QLatin1String("type:"))) {
        for (const QChar c : keys.mid(5)) {
            const Orca::Keys before = orca.keysHandled();
            desktop.typeText(QString(c));
            orca.waitForKeys(before, true);
        }
    } else if (keys.startsWith(QLatin1String("alt+"))) {
        // Qt holds each key back until the screen reader has seen it; a letter that overtakes
        // Alt there leaves Alt alone, which opens the menu bar. Alt is held until Orca has said
        // it.
        const int from = orca.mark();
        desktop.holdKey(QStringLiteral("alt"), true);
        orca.waitForSpeech(from, {QStringLiteral("left alt")});
        desktop.pressKeys(keys.mid(4));
        desktop.holdKey(QStringLiteral("alt"), false);
        orca.waitForKeys(mark, false);
    } else if (!keys.isEmpty()) {
        desktop.pressKeys(keys);
        orca.waitForKeys(mark, !keys.contains(QLatin1Char('+')));
    }
}

// A desktop of its own for each case, Orca on it, and the program.
template<class Param> class OrcaTest : public testing::TestWithParam<Param>
{
protected:
    void SetUp() override
    {
        desktop = std::make_unique<Desktop>(Session::Openbox);
        ASSERT_TRUE(desktop->ok()) << desktop->error();
        std::printf("window manager: %s\n", qPrintable(desktop->windowManagerName()));
    }

    void TearDown() override
    {
        // Orca first, by its process id; then the desktop with the program.
        orca.reset();
        desktop.reset();
    }

    void startOrca()
    {
        orca = std::make_unique<Orca>(*desktop);
        ASSERT_TRUE(orca->ok()) << orca->error();
    }

    void startProgram(const QProcessEnvironment& environment)
    {
        program = &desktop->start(Program::Main, {}, environment);
        const xcb_window_t window = desktop->waitForWindow(*program, QStringLiteral("Tralumet 95"));
        ASSERT_NE(window, 0u) << program->errorOutput().constData();
        ASSERT_TRUE(desktop->waitUntilSettled(window));
        ASSERT_TRUE(desktop->waitUntilFocused(window));
    }

    // The program's environment as a user's session has it, without a screen reader: a program
    // started before any follows the session's switch alone.
    QProcessEnvironment sessionEnvironment() const
    {
        QProcessEnvironment environment = desktop->programEnvironment();
        environment.remove(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"));
        return environment;
    }

    void act(const QString& keys) { press(*desktop, *orca, keys); }

    std::unique_ptr<Desktop> desktop;
    std::unique_ptr<Orca> orca;
    Program* program = nullptr;
};

using OrcaReads = OrcaTest<Case>;

TEST_P(OrcaReads, SpeaksEachStep)
{
    const Case& c = GetParam();
    if (!c.locale.isEmpty())
        desktop->useLocale(c.locale);
    if (c.orcaFirst) {
        ASSERT_NO_FATAL_FAILURE(startOrca());
        ASSERT_NO_FATAL_FAILURE(startProgram(orca->environment()));
    } else {
        ASSERT_NO_FATAL_FAILURE(startProgram(sessionEnvironment()));
        for (const QString& keys : c.keysBeforeOrca)
            desktop->pressKeys(keys);
        ASSERT_NO_FATAL_FAILURE(startOrca());
    }
    // Everything Orca said from its start: the program may be read before the first key.
    const int begin = 0;
    struct Never
    {
        QString words;
        int from;
        QString keys;
    };
    std::vector<Never> nevers;
    for (const Step& step : c.steps) {
        const int from = step.keys.isEmpty() ? begin : orca->mark();
        act(step.keys);
        for (const QString& words : step.never)
            nevers.push_back({words, from, step.keys});
        ASSERT_TRUE(orca->waitForSpeech(from, step.said))
            << "after \"" << step.keys << "\" Orca said: " << orca->spokenSince(from).join(" | ")
            << "\nexpected, in this order: " << step.said.join(" | ")
            << (program->running() ? "" : "\nthe program has ended")
            << "\nthe program's own output: " << program->errorOutput().constData();
    }
    const QStringList said = orca->spoken();
    for (const Never& never : nevers) {
        for (const QString& utterance : said.mid(never.from))
            EXPECT_FALSE(utterance.contains(never.words, Qt::CaseInsensitive))
                << "after \"" << never.keys << "\" Orca said \"" << utterance << "\"";
    }
    for (const QString& words : c.once) {
        EXPECT_EQ(said.filter(words, Qt::CaseInsensitive).size(), 1)
            << "\"" << words << "\" in: " << said.join(" | ");
    }
    std::printf("Orca said: %s\n", qPrintable(said.mid(begin).join(" | ")));
}

INSTANTIATE_TEST_SUITE_P(Openbox, OrcaReads, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// The session's switches for assistive tools: org.a11y.Status of the accessibility bus launcher,
// and GNOME's switch, which the launcher follows.
class Switches
{
public:
    explicit Switches(const Desktop& desktop)
        : m_environment(desktop.programEnvironment()),
          m_bus(QDBusConnection::connectToBus(
              m_environment.value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")),
              QStringLiteral("switches")))
    { }
    ~Switches() { QDBusConnection::disconnectFromBus(QStringLiteral("switches")); }
    Switches(const Switches&) = delete;
    Switches& operator=(const Switches&) = delete;

    // "IsEnabled" or "ScreenReaderEnabled", set as a tool of the session sets it.
    bool setStatus(const char* property, bool on)
    {
        QDBusMessage set = QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"));
        set.setArguments({QStringLiteral("org.a11y.Status"), QString::fromLatin1(property),
                          QVariant::fromValue(QDBusVariant(on))});
        return m_bus.call(set).type() == QDBusMessage::ReplyMessage && waitFor(property, on);
    }

    // GNOME's screen reader switch, which the launcher passes on as ScreenReaderEnabled.
    bool setGnomeSwitch(bool on)
    {
        QProcess gsettings;
        gsettings.setProcessEnvironment(m_environment);
        gsettings.start(QStringLiteral("gsettings"),
                        {"set", "org.gnome.desktop.a11y.applications", "screen-reader-enabled",
                         on ? "true" : "false"});
        return gsettings.waitForFinished() && gsettings.exitCode() == 0
            && waitFor("ScreenReaderEnabled", on);
    }

    std::optional<bool> status(const char* property)
    {
        QDBusMessage get = QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        get.setArguments({QStringLiteral("org.a11y.Status"), QString::fromLatin1(property)});
        const QDBusMessage reply = m_bus.call(get);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return std::nullopt;
        return reply.arguments().first().value<QDBusVariant>().variant().toBool();
    }

private:
    bool waitFor(const char* property, bool on)
    {
        return waitUntil([&] { return status(property) == on; });
    }

    QProcessEnvironment m_environment;
    QDBusConnection m_bus;
};

// The ways a screen reader comes back while the program runs: each turns the reader off, then on
// again with a new Orca, as the desktop starts one when its switch turns on.
enum class Way { GnomeSwitch, BothSwitches, StatusOverDBus, OrcaRestarted };

struct LateStart
{
    std::string name;
    Way way;
    // With Orca still reading: where the focus is when Orca goes.
    std::vector<Step> before;
    // What the new Orca says of it, and then of the next step.
    std::vector<Step> after;
};

void PrintTo(const LateStart& c, std::ostream* out)
{
    *out << c.name;
}

const std::vector<Step> inInput = inchesToCentimeters;
const std::vector<Step> inGroups = start + std::vector<Step> {{"Down", {"Length Conversions"}}};
const std::vector<Step> inputNamed {
    {"", {"Input text", "Inches"}, {"Conversion Group"}},
    {"shift+Tab", {"Conversion Type", "Inches to Centimeters"}},
};
const std::vector<Step> groupRowNamed {
    {"", {"Conversion Group", "Length Conversions"}},
    {"Tab", {"Conversion Type", "List with 12 items", "Feet to Meters"}},
};

const LateStart lateStarts[] = {
    {"GnomeSwitchInTheInput", Way::GnomeSwitch, inInput, inputNamed},
    {"GnomeSwitchInTheGroupList", Way::GnomeSwitch, inGroups, groupRowNamed},
    {"BothSwitchesInTheInput", Way::BothSwitches, inInput, inputNamed},
    {"BothSwitchesInTheGroupList", Way::BothSwitches, inGroups, groupRowNamed},
    {"StatusOverDBusInTheInput", Way::StatusOverDBus, inInput, inputNamed},
    {"StatusOverDBusInTheGroupList", Way::StatusOverDBus, inGroups, groupRowNamed},
    {"OrcaRestartedInTheInput", Way::OrcaRestarted, inInput, inputNamed},
    {"OrcaRestartedInTheGroupList", Way::OrcaRestarted, inGroups, groupRowNamed},
};

class OrcaStartedLate : public OrcaTest<LateStart>
{
protected:
    // Each step's keys, then its words; the words of a step without keys are looked for in
    // everything this Orca said.
    void walk(const std::vector<Step>& steps)
    {
        for (const Step& step : steps) {
            const int from = step.keys.isEmpty() ? 0 : orca->mark();
            act(step.keys);
            ASSERT_TRUE(orca->waitForSpeech(from, step.said))
                << "after \"" << step.keys
                << "\" Orca said: " << orca->spokenSince(from).join(" | ")
                << "\nexpected, in this order: " << step.said.join(" | ");
            for (const QString& words : step.never)
                for (const QString& utterance : orca->spokenSince(from))
                    EXPECT_FALSE(utterance.contains(words, Qt::CaseInsensitive))
                        << "after \"" << step.keys << "\" Orca said \"" << utterance << "\"";
        }
    }
};

TEST_P(OrcaStartedLate, NamesTheControlWithTheFocus)
{
    const LateStart& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(startOrca());
    ASSERT_NO_FATAL_FAILURE(startProgram(sessionEnvironment()));
    ASSERT_NO_FATAL_FAILURE(walk(c.before));

    Switches switches(*desktop);
    switch (c.way) {
    case Way::GnomeSwitch:
        ASSERT_TRUE(switches.setGnomeSwitch(false));
        orca.reset();
        ASSERT_TRUE(switches.setGnomeSwitch(true));
        break;
    case Way::BothSwitches:
        ASSERT_TRUE(switches.setGnomeSwitch(false));
        ASSERT_TRUE(switches.setStatus("IsEnabled", false));
        orca.reset();
        ASSERT_TRUE(switches.setGnomeSwitch(true));
        ASSERT_TRUE(switches.setStatus("IsEnabled", true));
        break;
    case Way::StatusOverDBus:
        orca.reset();
        ASSERT_TRUE(switches.setStatus("ScreenReaderEnabled", false));
        ASSERT_TRUE(switches.setStatus("IsEnabled", false));
        ASSERT_TRUE(switches.setStatus("ScreenReaderEnabled", true));
        ASSERT_TRUE(switches.setStatus("IsEnabled", true));
        break;
    case Way::OrcaRestarted:
        orca.reset();
        break;
    }
    ASSERT_NO_FATAL_FAILURE(startOrca());
    walk(c.after);
    std::printf("the new Orca said: %s\n", qPrintable(orca->spoken().join(" | ")));
    EXPECT_TRUE(program->running()) << program->errorOutput().constData();
}

INSTANTIATE_TEST_SUITE_P(Openbox, OrcaStartedLate, testing::ValuesIn(lateStarts),
                         [](const testing::TestParamInfo<LateStart>& info) {
                             return info.param.name;
                         });

} // namespace
