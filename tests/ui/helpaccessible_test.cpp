// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer as assistive tools meet it: the page a document whose links are objects of
// their own, the focus on the link the keyboard reaches, the page after a link read from its
// section, and the find box heard before and without the page. Run by with-a11y-bus.sh, like the
// panel's events.
#include "ui/help/helpviewer.h"

#include <QAccessible>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct Recorded
{
    QAccessible::Event type = QAccessible::InvalidEvent;
    QString object; // its object name
    QAccessible::Role role = QAccessible::NoRole; // of the object the event is for
    QString name;
    int cursor = -1; // a caret event's
};

std::vector<Recorded> recorded;

void record(QAccessibleEvent* event)
{
    Recorded r;
    r.type = event->type();
    r.object = event->object() ? event->object()->objectName() : QString();
    if (QAccessibleInterface* iface = event->accessibleInterface()) {
        r.role = iface->role();
        r.name = iface->text(QAccessible::Name);
    }
    if (event->type() == QAccessible::TextCaretMoved)
        r.cursor = static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition();
    recorded.push_back(r);
}

class HelpAccessible : public testing::Test
{
protected:
    void SetUp() override
    {
        QAccessible::installUpdateHandler(record);
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000))
            << "accessibility never turned on: run under with-a11y-bus.sh";
        viewer = new HelpViewer(&owner);
        viewer->openDocument(
            QDir(QStringLiteral(TRALUMET_PROGRAM_FOLDER)).filePath(QStringLiteral("tralum95.hlp")));
        viewer->show();
        viewer->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(viewer));
        page = viewer->browser();
        page->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return page->hasFocus(); }));
        recorded.clear();
    }
    void TearDown() override { QAccessible::installUpdateHandler(nullptr); }

    // The last focus event, once Qt has delivered what the last key left to do.
    Recorded lastFocus()
    {
        QCoreApplication::processEvents();
        for (auto it = recorded.rbegin(); it != recorded.rend(); ++it)
            if (it->type == QAccessible::Focus)
                return *it;
        return {};
    }

    QWidget owner;
    HelpViewer* viewer = nullptr;
    QTextBrowser* page = nullptr;
};

TEST_F(HelpAccessible, ThePageIsADocumentWithItsLinksAsChildrenInAWindowOfItsTitle)
{
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(viewer);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Tralumet 95 Help"));
    QAccessibleInterface* document = QAccessible::queryAccessibleInterface(page);
    EXPECT_EQ(document->role(), QAccessible::Document);
    ASSERT_NE(document->textInterface(), nullptr);
    QStringList links;
    for (int i = 0; i < document->childCount(); ++i) {
        QAccessibleInterface* child = document->child(i);
        if (child->role() != QAccessible::Link)
            continue;
        EXPECT_EQ(child->parent(), document);
        EXPECT_EQ(document->indexOfChild(child), i);
        EXPECT_FALSE(child->rect().isEmpty()) << child->text(QAccessible::Name).toStdString();
        links << child->text(QAccessible::Name);
    }
    EXPECT_EQ(links.size(), 11);
    EXPECT_EQ(links.value(0), QStringLiteral("Converting a number"));
    EXPECT_EQ(links.value(7), QStringLiteral("Shortcut keys"));
}

TEST_F(HelpAccessible, TabFocusesEachLinkAndEnterGivesThePageTheFocusAtItsSection)
{
    QAccessibleInterface* document = QAccessible::queryAccessibleInterface(page);
    // Tab and Shift+Tab move the focus from link to link; the link alone is focused.
    const struct
    {
        Qt::Key key;
        const char* link;
    } steps[] = {
        {Qt::Key_Tab, "Converting a number"},
        {Qt::Key_Tab, "Precision and how results are shown"},
        {Qt::Key_Backtab, "Converting a number"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.link);
        QTest::keyClick(page, step.key);
        const Recorded focus = lastFocus();
        EXPECT_EQ(focus.role, QAccessible::Link);
        EXPECT_EQ(focus.name, QLatin1String(step.link));
        EXPECT_FALSE(document->state().focused);
        ASSERT_NE(document->focusChild(), nullptr);
        EXPECT_TRUE(document->focusChild()->state().focused);
    }
    recorded.clear();
    QTest::keyClick(page, Qt::Key_Return);
    ASSERT_EQ(viewer->page(), QStringLiteral("converting"));
    const Recorded focus = lastFocus();
    EXPECT_EQ(focus.role, QAccessible::Document);
    EXPECT_TRUE(document->state().focused);
    EXPECT_EQ(document->focusChild(), nullptr);
    const auto caret = std::find_if(recorded.rbegin(), recorded.rend(), [](const Recorded& r) {
        return r.type == QAccessible::TextCaretMoved && r.object == QLatin1String("helpText");
    });
    ASSERT_NE(caret, recorded.rend());
    EXPECT_EQ(caret->cursor, 0);
    EXPECT_EQ(document->textInterface()->cursorPosition(), 0);
    EXPECT_EQ(document->textInterface()->text(0, 19), QStringLiteral("Converting a number"));
}

TEST_F(HelpAccessible, TheFindBoxIsFocusedBeforeItsCaretMovesAndThePageIsUnheardAsOneTypes)
{
    viewer->showFindBar();
    auto* box = viewer->findChild<QLineEdit*>(QStringLiteral("findText"));
    ASSERT_TRUE(box->hasFocus());
    const auto first = [](QAccessible::Event type) {
        return std::find_if(recorded.begin(), recorded.end(), [&](const Recorded& r) {
            return r.object == QLatin1String("findText") && r.type == type;
        });
    };
    const auto focus = first(QAccessible::Focus);
    ASSERT_NE(focus, recorded.end());
    EXPECT_LT(focus, first(QAccessible::TextCaretMoved));
    EXPECT_LT(focus, first(QAccessible::TextSelectionChanged));

    recorded.clear();
    QTest::keyClicks(box, QStringLiteral("conversion"));
    ASSERT_TRUE(page->textCursor().hasSelection());
    for (const Recorded& r : recorded)
        EXPECT_NE(r.object, QLatin1String("helpText")) << "event " << r.type;
    // Once the box is closed, the page and what it tells are heard again, at the match.
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(lastFocus().role, QAccessible::Document);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(page)->isValid());
}

} // namespace
