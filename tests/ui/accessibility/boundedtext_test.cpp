// SPDX-License-Identifier: GPL-3.0-or-later
// Boundary queries of every text the program exposes, asked as a screen reader asks them: at,
// before and after every offset, past both ends, on empty text. Qt 6.4's own never return for
// some (the word at the end of "123"); these must, with answers that make sense.
#include "fakes/fakeplatform.h"
#include "support/mainwindowfixture.h"
#include "ui/accessibility/textinterfaces.h"
#include "ui/help/helpviewer.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

constexpr QAccessible::TextBoundaryType AllBoundaries[] = {
    QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary,
};

struct Answer
{
    QString text;
    int start = 0;
    int end = 0;
};

enum class Ask { Before, At, After };

Answer ask(QAccessibleTextInterface* text, Ask which, int offset,
           QAccessible::TextBoundaryType type)
{
    Answer a;
    switch (which) {
    case Ask::Before:
        a.text = text->textBeforeOffset(offset, type, &a.start, &a.end);
        break;
    case Ask::At:
        a.text = text->textAtOffset(offset, type, &a.start, &a.end);
        break;
    case Ask::After:
        a.text = text->textAfterOffset(offset, type, &a.start, &a.end);
        break;
    }
    return a;
}

std::string describe(const Answer& a)
{
    return QStringLiteral("\"%1\" [%2, %3)").arg(a.text).arg(a.start).arg(a.end).toStdString();
}

// Every answer at `offsets`: empty at -1 outside the text; inside it a span of the text with the
// text it names, the span at an offset holding the offset, its neighbours before and after it.
// Walking from the start by "after" tiles the whole text, for the boundaries given.
void expectSoundAnswers(QAccessibleTextInterface* text, const QList<int>& offsets,
                        const QList<QAccessible::TextBoundaryType>& walked
                        = QList<QAccessible::TextBoundaryType>(std::begin(AllBoundaries),
                                                               std::end(AllBoundaries)))
{
    const int length = text->characterCount();
    const QString whole = text->text(0, length);
    for (QAccessible::TextBoundaryType type : AllBoundaries) {
        SCOPED_TRACE(testing::Message() << "boundary " << int(type));
        for (int offset : offsets) {
            SCOPED_TRACE(testing::Message() << "offset " << offset);
            const Answer at = ask(text, Ask::At, offset, type);
            const Answer before = ask(text, Ask::Before, offset, type);
            const Answer after = ask(text, Ask::After, offset, type);
            if (offset < -2 || offset > length) {
                for (const Answer& a : {at, before, after})
                    EXPECT_TRUE(a.text.isEmpty() && a.start == -1 && a.end == -1) << describe(a);
                continue;
            }
            const int place = offset == -1 ? length
                : offset == -2             ? text->cursorPosition()
                                           : offset;
            for (const Answer& a : {at, before, after}) {
                EXPECT_TRUE(0 <= a.start && a.start <= a.end && a.end <= length) << describe(a);
                EXPECT_EQ(a.text, whole.mid(a.start, a.end - a.start)) << describe(a);
            }
            if (place < length) {
                EXPECT_TRUE(at.start <= place && place < at.end) << describe(at);
            } else if (type == QAccessible::CharBoundary || length == 0) {
                EXPECT_TRUE(at.text.isEmpty() && at.start == length) << describe(at);
            } else {
                EXPECT_EQ(at.end, length) << describe(at);
            }
            if (!before.text.isEmpty() && !at.text.isEmpty()) {
                EXPECT_EQ(before.end, at.start) << describe(before) << " " << describe(at);
            }
            if (!after.text.isEmpty()) {
                EXPECT_EQ(after.start, at.text.isEmpty() ? place : at.end)
                    << describe(at) << " " << describe(after);
            }
        }
        if (!walked.contains(type))
            continue;
        // The spans from the start, each the one after the last, cover the text once.
        int covered = 0;
        for (int steps = 0; covered < length && steps <= length; ++steps) {
            const Answer next = steps == 0 ? ask(text, Ask::At, 0, type)
                                           : ask(text, Ask::After, covered - 1, type);
            ASSERT_EQ(next.start, covered) << describe(next);
            ASSERT_GT(next.end, covered) << describe(next);
            covered = next.end;
        }
        EXPECT_EQ(covered, length);
    }
}

QList<int> everyOffset(int length)
{
    QList<int> offsets;
    for (int offset = -3; offset <= length + 1; ++offset)
        offsets << offset;
    return offsets;
}

QAccessibleTextInterface* textOf(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(iface, nullptr);
    return iface ? iface->textInterface() : nullptr;
}

const char* const InputTexts[] = {"", "1", "123", "-1.5", "12 ", "   ", "1234567890"};

TEST(BoundedText, EveryQueryOfALineEditAnswersWithinTheText)
{
    accessibility::useBoundedTextInterfaces();
    QLineEdit edit;
    edit.show();
    for (const char* typed : InputTexts) {
        SCOPED_TRACE(typed);
        edit.setText(QString::fromLatin1(typed));
        QAccessibleTextInterface* text = textOf(&edit);
        ASSERT_NE(text, nullptr);
        // At the start, in the middle and at the end of the text, where the cursor stops.
        for (int cursor : {0, int(edit.text().size()) / 2, int(edit.text().size())}) {
            edit.setCursorPosition(cursor);
            expectSoundAnswers(text, everyOffset(int(edit.text().size())) << -2);
        }
    }
}

TEST(BoundedText, AnswersWhatAReaderSaysAtTheEndOfANumber)
{
    accessibility::useBoundedTextInterfaces();
    QLineEdit edit;
    QAccessibleTextInterface* text = textOf(&edit);
    ASSERT_NE(text, nullptr);
    const struct
    {
        const char* text;
        int offset;
        QAccessible::TextBoundaryType type;
        Ask ask;
        const char* said;
        int start;
        int end;
    } cases[] = {
        // Ctrl+Right to the end of the box: the word that ends there.
        {"123", 3, QAccessible::WordBoundary, Ask::At, "123", 0, 3},
        {"123", 3, QAccessible::SentenceBoundary, Ask::At, "123", 0, 3},
        {"123", 3, QAccessible::CharBoundary, Ask::At, "", 3, 3},
        {"123", 3, QAccessible::CharBoundary, Ask::Before, "3", 2, 3},
        {"123", -1, QAccessible::WordBoundary, Ask::At, "123", 0, 3},
        {"123", 0, QAccessible::WordBoundary, Ask::Before, "", 0, 0},
        {"123", 1, QAccessible::WordBoundary, Ask::After, "", 1, 1},
        {"-1.5", 4, QAccessible::WordBoundary, Ask::At, "1.5", 1, 4},
        {"-1.5", 0, QAccessible::WordBoundary, Ask::At, "-", 0, 1},
        {"-1.5", 0, QAccessible::WordBoundary, Ask::After, "1.5", 1, 4},
        {"12 ", 3, QAccessible::WordBoundary, Ask::At, " ", 2, 3},
        {"12 ", 3, QAccessible::WordBoundary, Ask::Before, "12", 0, 2},
        {"   ", 1, QAccessible::WordBoundary, Ask::At, "   ", 0, 3},
        {"", 0, QAccessible::WordBoundary, Ask::At, "", 0, 0},
        {"", 1, QAccessible::WordBoundary, Ask::At, "", -1, -1},
        // The line at the last character is the whole box (Orca reads it on entering the box).
        {".0132", 4, QAccessible::LineBoundary, Ask::At, ".0132", 0, 5},
        {".0132", 2, QAccessible::NoBoundary, Ask::At, ".0132", 0, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" at " << c.offset << " boundary "
                                        << int(c.type) << " ask " << int(c.ask));
        edit.setText(QString::fromLatin1(c.text));
        const Answer a = ask(text, c.ask, c.offset, c.type);
        EXPECT_EQ(a.text, QString::fromLatin1(c.said));
        EXPECT_EQ(a.start, c.start);
        EXPECT_EQ(a.end, c.end);
    }
    // One run of attributes covers the whole box: a reader splits what it says by the runs.
    edit.setText(QStringLiteral(".0132"));
    int start = -1;
    int end = -1;
    text->attributes(4, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 5);
    // A password is never read out.
    edit.setEchoMode(QLineEdit::Password);
    EXPECT_EQ(text->characterCount(), 0);
    EXPECT_EQ(text->textAtOffset(0, QAccessible::WordBoundary, &start, &end), QString());
}

class ResultText : public MainWindowTest
{
};

TEST_F(ResultText, EveryQueryOfTheResultAnswersWithinTheText)
{
    chooseType(1, 5); // Inches to Centimeters
    input()->setFocus();
    QAccessibleTextInterface* text = textOf(control("lblOutput"));
    ASSERT_NE(text, nullptr);
    for (const char* typed : {"12", "1234567890", "0"}) {
        SCOPED_TRACE(typed);
        input()->selectAll();
        QTest::keyClicks(input(), QString::fromLatin1(typed));
        QTest::keyClick(input(), Qt::Key_Return);
        ASSERT_FALSE(output().isEmpty());
        expectSoundAnswers(text, everyOffset(int(output().size())));
    }
    // The input box is a line edit like any other.
    QAccessibleTextInterface* box = textOf(input());
    ASSERT_NE(box, nullptr);
    int start = -1;
    int end = -1;
    EXPECT_EQ(
        box->textAtOffset(int(input()->text().size()), QAccessible::WordBoundary, &start, &end),
        input()->text());
}

TEST(HelpPageText, EveryQueryOfTheHelpPageAnswersWithinTheText)
{
    QWidget owner;
    HelpViewer help(&owner);
    help.openDocument(QStringLiteral(TRALUMET_PROGRAM_FOLDER "/tralum95.hlp"));
    help.resize(600, 400);
    help.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    // The longest page, with its tables.
    emit help.browser()->anchorClicked(QUrl(QStringLiteral("#factors")));
    ASSERT_EQ(help.page(), QStringLiteral("factors"));
    QAccessibleTextInterface* text = textOf(help.browser());
    ASSERT_NE(text, nullptr);
    const int length = text->characterCount();
    ASSERT_GT(length, 1000);
    EXPECT_EQ(text->text(0, length), help.browser()->toPlainText());
    // Both ends whole, the middle at a stride, and the walk through the page by its longer spans:
    // each query reads the whole page once.
    QList<int> offsets = everyOffset(100);
    for (int offset = 100; offset < length - 100; offset += 97)
        offsets << offset;
    for (int offset = length - 100; offset <= length + 1; ++offset)
        offsets << offset;
    expectSoundAnswers(text, offsets,
                       {QAccessible::SentenceBoundary, QAccessible::LineBoundary,
                        QAccessible::ParagraphBoundary, QAccessible::NoBoundary});

    // Lines are the page's: each one ends where the page wraps or a paragraph ends.
    int start = -1;
    int end = -1;
    const QString first = text->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_GT(end, 0);
    EXPECT_LT(end, length);
    EXPECT_EQ(text->textAfterOffset(0, QAccessible::LineBoundary, &start, &end).isEmpty(), false);
    // Runs of attributes hold the offset they are asked for.
    for (int offset : {0, length / 2, length - 1, length}) {
        text->attributes(offset, &start, &end);
        EXPECT_TRUE(start <= offset && (offset < end || end == length)) << offset;
    }
}

} // namespace
