// SPDX-License-Identifier: GPL-3.0-or-later
// The events assistive tools receive from the conversion panel. Run by with-a11y-bus.sh: Qt
// delivers accessibility events only while a platform bridge has turned accessibility on.
#include "support/mainwindowfixture.h"
#include "ui/accessibility/announcer.h"

#include <QAccessible>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct Recorded
{
    QAccessible::Event type = QAccessible::InvalidEvent;
    QString object; // its object name
    QString removed;
    QString inserted;
    QString description; // the object's description as the event leaves
    int child = -1; // the row or item the event is for; -1 for the object itself
    QString said; // what the announcer says, for its notification
};

std::vector<Recorded> recorded;

void record(QAccessibleEvent* event)
{
    Recorded r;
    r.type = event->type();
    r.object = event->object() ? event->object()->objectName() : QString();
    if (event->type() == QAccessible::TextUpdated) {
        const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
        r.removed = update->textRemoved();
        r.inserted = update->textInserted();
    }
    if (QAccessibleInterface* iface = event->accessibleInterface())
        r.description = iface->text(QAccessible::Description);
    r.child = event->child();
    if (const auto* announcer = qobject_cast<Announcer*>(event->object()))
        r.said = announcer->message();
    recorded.push_back(r);
}

class PanelEvents : public MainWindowTest
{
protected:
    void SetUp() override
    {
        QAccessible::installUpdateHandler(record);
        // The bridge turns on once the accessibility bus has answered.
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000))
            << "accessibility never turned on: run under with-a11y-bus.sh";
        MainWindowTest::SetUp();
        recorded.clear();
    }
    void TearDown() override { QAccessible::installUpdateHandler(nullptr); }

    // The events of one object since the last call.
    std::vector<Recorded> eventsOf(const char* name, QAccessible::Event type)
    {
        std::vector<Recorded> found;
        for (const Recorded& r : recorded)
            if (r.object == QLatin1String(name) && r.type == type)
                found.push_back(r);
        return found;
    }

    void enter(const char* text)
    {
        input()->setFocus();
        input()->selectAll();
        QTest::keyClicks(input(), QString::fromLatin1(text));
        QTest::keyClick(input(), Qt::Key_Return);
    }
};

TEST_F(PanelEvents, EveryNewResultIsSentAsTheResultsTextChanging)
{
    chooseType(1, 5); // Inches to Centimeters
    recorded.clear();

    const struct
    {
        const char* typed; // nullptr: Clear
        const char* removed;
        const char* inserted;
    } steps[] = {
        {"12", "", "30.48"},
        {"10", "30.48", "25.4"},
        {"10", nullptr, nullptr}, // the same result again changes nothing
        {nullptr, "25.4", ""},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.typed ? step.typed : "Clear");
        recorded.clear();
        if (step.typed)
            enter(step.typed);
        else
            window->mnuActItemClick(1);
        const std::vector<Recorded> changes = eventsOf("lblOutput", QAccessible::TextUpdated);
        if (!step.removed) {
            EXPECT_TRUE(changes.empty());
            continue;
        }
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0].removed, QString::fromLatin1(step.removed));
        EXPECT_EQ(changes[0].inserted, QString::fromLatin1(step.inserted));
        EXPECT_EQ(caption("lblOutput"), QString::fromLatin1(step.inserted));
    }
}

// A screen reader hears each result as its notification shows: once per Calculate, the number
// and then its unit; Copy and Paste say what they did; Clear and a new type say nothing.
TEST_F(PanelEvents, ResultsCopyAndPasteAreAnnouncedAndNothingElse)
{
    chooseType(1, 5); // Inches to Centimeters
    const struct
    {
        const char* step;
        const char* said; // nullptr: nothing
    } steps[] = {
        {"12", "30.48 Centimeters"}, {"12", "30.48 Centimeters"}, // Enter again: said again
        {"copy", "Copied 30.48"},    {"clear", nullptr},          {"paste", "Pasted 30.48"},
        {"type", nullptr},           {"5", "127. Millimeters"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        recorded.clear();
        const QString what = QString::fromLatin1(step.step);
        if (what == QLatin1String("copy"))
            window->mnuEditItemClick(1);
        else if (what == QLatin1String("clear"))
            window->mnuActItemClick(1);
        else if (what == QLatin1String("paste"))
            window->mnuEditItemClick(0);
        else if (what == QLatin1String("type"))
            choose("lstType", 4); // Inches to Millimeters
        else
            enter(step.step);
        QStringList said;
        for (const Recorded& r : eventsOf("announcer", QAccessible::ObjectShow))
            said << r.said;
        EXPECT_EQ(said, step.said ? QStringList {QString::fromLatin1(step.said)} : QStringList());
        // The focus stays where it was.
        if (what != QLatin1String("type")) {
            EXPECT_EQ(QApplication::focusWidget(), input());
        }
    }
}

// Qt reports the focus for a list's current row before the list's own; the current row is
// reported once more after it, by whatever means the list was entered.
TEST_F(PanelEvents, EnteringAListReportsItsCurrentRowLast)
{
    chooseType(1, 5);
    const auto lastFocus = [&] {
        QCoreApplication::processEvents();
        std::vector<Recorded> focus;
        for (const Recorded& r : recorded)
            if (r.type == QAccessible::Focus)
                focus.push_back(r);
        return focus.empty()
            ? QStringLiteral("none")
            : QStringLiteral("%1 row %2").arg(focus.back().object).arg(focus.back().child);
    };
    input()->setFocus();
    recorded.clear();
    QTest::keyClick(window.get(), Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(lastFocus(), QStringLiteral("lstGroup row 1"));

    input()->setFocus();
    recorded.clear();
    ListBox* types = list("lstType");
    QTest::mouseClick(types->viewport(), Qt::LeftButton, {}, rowCenter(types, 5));
    EXPECT_EQ(lastFocus(), QStringLiteral("lstType row 5"));

    // Nothing chosen yet: the first row, the one the first arrow key moves from.
    choose("lstGroup", 2);
    input()->setFocus();
    recorded.clear();
    QTest::keyClick(window.get(), Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(lastFocus(), QStringLiteral("lstType row 0"));
}

TEST_F(PanelEvents, ChoosingATypeRedescribesTheInputAndTheResult)
{
    chooseType(1, 5);
    const auto input = eventsOf("txtInput", QAccessible::DescriptionChanged);
    const auto result = eventsOf("lblOutput", QAccessible::DescriptionChanged);
    ASSERT_FALSE(input.empty());
    ASSERT_FALSE(result.empty());
    EXPECT_EQ(input.back().description, QStringLiteral("Inches"));
    EXPECT_EQ(result.back().description, QStringLiteral("Centimeters"));

    // A new group empties both captions and both descriptions.
    recorded.clear();
    choose("lstGroup", 2);
    ASSERT_FALSE(eventsOf("txtInput", QAccessible::DescriptionChanged).empty());
    EXPECT_EQ(eventsOf("txtInput", QAccessible::DescriptionChanged).back().description, QString());
    ASSERT_FALSE(eventsOf("lblOutput", QAccessible::DescriptionChanged).empty());
    EXPECT_EQ(eventsOf("lblOutput", QAccessible::DescriptionChanged).back().description, QString());
}

} // namespace
