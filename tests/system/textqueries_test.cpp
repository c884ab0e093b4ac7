// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the program shows a screen reader, asked over AT-SPI for what lies at, before and
// after each offset, past both ends and on empty text, as Orca asks when the caret moves. Qt 6.4
// never answers some of these (the word at the end of "123") and the program stops responding;
// each must be answered at once.
#include "desktoptest.h"
#include "screenreader.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <optional>

using namespace systemtest;

namespace {

// A program that has not answered after this long hangs. An answer takes a few milliseconds on
// a quiet machine; with the sanitizers and the whole suite running at once, trivial answers took
// up to 800 ms, so the bound is set well above that, not at what a quick answer takes.
constexpr int hangBoundMs = 3000;

// The boundaries of GetTextAtOffset and its siblings: character, word start and end, sentence
// start and end, line start and end. (Qt 6.4 does not offer GetStringAtOffset.)
constexpr uint boundaryTypes = 7;

class TextQueries : public testing::Test
{
protected:
    void SetUp() override
    {
        desktop = std::make_unique<Desktop>(Session::Openbox);
        ASSERT_TRUE(desktop->ok()) << desktop->error();
        program = &desktop->start(Program::Main);
        const xcb_window_t window = desktop->waitForWindow(*program, QStringLiteral("Tralumet 95"));
        ASSERT_NE(window, 0u) << program->errorOutput().constData();
        ASSERT_TRUE(desktop->waitUntilSettled(window));
        ASSERT_TRUE(desktop->waitUntilFocused(window));
        reader = std::make_unique<ScreenReader>(*program);
        ASSERT_EQ(desktop->waitForFocus(*program, QStringLiteral("Conversion Group")).name,
                  QStringLiteral("Conversion Group"));
    }

    // Inches to Centimeters, chosen by keys, with the focus in the input box.
    void chooseInchesToCentimeters()
    {
        for (const char* key : {"Down", "Tab", "Down", "Down", "Down", "Down", "Down", "Tab"})
            desktop->pressKeys(QString::fromLatin1(key));
        ASSERT_EQ(desktop->waitForFocus(*program, QStringLiteral("Input")).name,
                  QStringLiteral("Input"));
    }

    std::optional<Accessible> find(const QString& name)
    {
        std::optional<Accessible> found;
        waitUntil([&] { return (found = reader->first(name)).has_value(); });
        return found;
    }

    // Asks every query at each offset; the first that the program leaves unanswered, after which
    // it answers nothing more. Also notes the time of the slowest answer.
    QString firstUnanswered(const Accessible& text, const QList<int>& offsets)
    {
        struct Query
        {
            const char* method;
            uint kinds;
        };
        const Query queries[] = {
            {"GetTextAtOffset", boundaryTypes},
            {"GetTextBeforeOffset", boundaryTypes},
            {"GetTextAfterOffset", boundaryTypes},
            {"GetCharacterAtOffset", 1},
        };
        for (int offset : offsets) {
            for (const Query& query : queries) {
                for (uint kind = 0; kind < query.kinds; ++kind) {
                    const bool withKind = query.kinds > 1;
                    const TextAnswer answer = reader->askText(text, query.method,
                                                              withKind ? QVariantList {offset, kind}
                                                                       : QVariantList {offset},
                                                              hangBoundMs);
                    slowest = std::max(slowest, answer.elapsedMs);
                    if (!answer.answered)
                        return QStringLiteral("%1(%2%3) on \"%4\": no answer within %5 ms")
                            .arg(QLatin1String(query.method))
                            .arg(offset)
                            .arg(withKind ? QStringLiteral(", %1").arg(kind) : QString())
                            .arg(reader->text(text))
                            .arg(hangBoundMs);
                }
            }
        }
        return {};
    }

    static QList<int> everyOffset(int length)
    {
        QList<int> offsets;
        for (int offset = -1; offset <= length + 1; ++offset)
            offsets << offset;
        return offsets;
    }

    std::unique_ptr<Desktop> desktop;
    Program* program = nullptr;
    std::unique_ptr<ScreenReader> reader;
    qint64 slowest = 0;
};

TEST_F(TextQueries, TheInputBoxAnswersEveryQueryAtEveryOffset)
{
    chooseInchesToCentimeters();
    const std::optional<Accessible> box = find(QStringLiteral("Input"));
    ASSERT_TRUE(box.has_value());
    for (const char* text : {"", "1", "123", "-1.5", "12 ", "   "}) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(reader->setText(*box, QString::fromLatin1(text)));
        ASSERT_EQ(reader->text(*box), QString::fromLatin1(text));
        ASSERT_EQ(firstUnanswered(*box, everyOffset(int(qstrlen(text)))), QString());
    }
    std::printf("slowest answer: %lld ms\n", slowest);
}

TEST_F(TextQueries, TheResultAnswersEveryQueryAtEveryOffset)
{
    chooseInchesToCentimeters();
    desktop->typeText(QStringLiteral("12"));
    desktop->pressKeys(QStringLiteral("Return"));
    const std::optional<Accessible> result = find(QStringLiteral("Result"));
    ASSERT_TRUE(result.has_value());
    ASSERT_TRUE(waitUntil([&] { return reader->text(*result) == QLatin1String("30.48"); }));
    EXPECT_EQ(firstUnanswered(*result, everyOffset(5)), QString());
    std::printf("slowest answer: %lld ms\n", slowest);
}

TEST_F(TextQueries, TheHelpPageAnswersEveryQueryAtBothEndsAndThroughout)
{
    desktop->pressKeys(QStringLiteral("F1"));
    ASSERT_NE(desktop->waitForTitle(QStringLiteral("Tralumet 95 Help")), 0u);
    const std::optional<Accessible> page = find(QStringLiteral("Help page"));
    ASSERT_TRUE(page.has_value());
    // The contents page.
    const int length = int(reader->text(*page).size());
    ASSERT_GT(length, 500);
    // Every offset near the ends, a stride through the rest.
    QList<int> offsets = everyOffset(20);
    for (int offset = 20; offset < length - 20; offset += 499)
        offsets << offset;
    for (int offset = length - 20; offset <= length + 1; ++offset)
        offsets << offset;
    EXPECT_EQ(firstUnanswered(*page, offsets), QString());
    std::printf("slowest answer: %lld ms\n", slowest);
}

} // namespace
