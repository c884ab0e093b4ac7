// SPDX-License-Identifier: GPL-3.0-or-later
// The events assistive tools receive from the conversion panel. Run by with-a11y-bus.sh: Qt
// delivers accessibility events only while a platform bridge has turned accessibility on.
#include "support/mainwindowfixture.h"

#include <QAccessible>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct Recorded
{
    QAccessible::Event type;
    QString object; // its object name
    QString removed;
    QString inserted;
    QString description; // the object's description as the event leaves
};

std::vector<Recorded> recorded;

void record(QAccessibleEvent* event)
{
    Recorded r {
        event->type(), event->object() ? event->object()->objectName() : QString(), {}, {}, {}};
    if (event->type() == QAccessible::TextUpdated) {
        const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
        r.removed = update->textRemoved();
        r.inserted = update->textInserted();
    }
    if (QAccessibleInterface* iface = event->accessibleInterface())
        r.description = iface->text(QAccessible::Description);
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
