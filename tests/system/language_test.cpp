// SPDX-License-Identifier: GPL-3.0-or-later
// The program in a German session, driven by the keyboard alone with its German access keys, as a
// German user meets it: the captions and names a screen reader reads, the number in the locale's
// form, the clipboard and the saved settings.
#include "desktoptest.h"
#include "screenreader.h"

#include <gtest/gtest.h>
#include <optional>

using namespace systemtest;

namespace {

class GermanSession : public DesktopTest<>
{
protected:
    void SetUp() override
    {
        DesktopTest::SetUp();
        desktop->useLocale(QStringLiteral("de_DE.UTF-8"));
    }

    QString focusName()
    {
        const std::optional<Accessible> focus = reader->focused();
        if (!focus)
            return QStringLiteral("(none)");
        return focus->name.isEmpty() ? QLatin1Char('[') + focus->role + QLatin1Char(']')
                                     : focus->name;
    }
    // Presses keys and waits until the focus is on the control named `name`.
    bool pressUntilFocused(const QString& keys, const QString& name)
    {
        desktop->pressKeys(keys);
        return waitUntil([&] { return focusName() == name; });
    }

    // Presses Down in the focused list until `row` is its chosen row, one row at a time.
    bool downTo(const QString& list, const QString& row)
    {
        for (int i = 0; i < 13; ++i) {
            const QStringList before = reader->selectedRows(list);
            if (before == QStringList {row})
                return true;
            desktop->pressKeys(QStringLiteral("Down"));
            if (!waitUntil([&] { return reader->selectedRows(list) != before; }))
                break;
        }
        ADD_FAILURE() << list << ": " << reader->selectedRows(list).join(',') << " instead of "
                      << row;
        return false;
    }

    std::unique_ptr<ScreenReader> reader;
};

TEST_P(GermanSession, ConvertsCopiesClearsAndExitsByItsGermanAccessKeys)
{
    Program& program = desktop->start(Program::Main);
    const xcb_window_t window = desktop->waitForWindow(program, QStringLiteral("Tralumet 95"));
    ASSERT_NE(window, 0u) << program.errorOutput().constData();
    ASSERT_TRUE(desktop->waitUntilSettled(window));
    ASSERT_TRUE(desktop->waitUntilFocused(window));
    reader = std::make_unique<ScreenReader>(program);
    const QString groups = QStringLiteral("Umrechnungsgruppe");
    const QString types = QStringLiteral("Umrechnungsart");
    ASSERT_TRUE(waitUntil([&] { return focusName() == groups; })) << focusName();

    // A group and a type by the arrow keys, with Alt+A from the one list to the other.
    ASSERT_TRUE(downTo(groups, QStringLiteral("Längenumrechnungen")));
    ASSERT_TRUE(pressUntilFocused(QStringLiteral("alt+a"), types)) << focusName();
    ASSERT_TRUE(downTo(types, QStringLiteral("Zoll in Zentimeter")));

    ASSERT_TRUE(pressUntilFocused(QStringLiteral("Tab"), QStringLiteral("Eingabe"))) << focusName();
    desktop->typeText(QStringLiteral("12"));
    desktop->pressKeys(QStringLiteral("Return"));
    ASSERT_TRUE(waitUntil([&] { return reader->textOf(QStringLiteral("Ergebnis")) == "30,48"; }))
        << reader->textOf(QStringLiteral("Ergebnis"));
    // The unit captions read out beside the box and the result.
    EXPECT_TRUE(reader->first(QStringLiteral("Zoll"), QStringLiteral("label")).has_value());
    EXPECT_TRUE(reader->first(QStringLiteral("Zentimeter"), QStringLiteral("label")).has_value());

    // Bearbeiten > Kopieren puts the result on the clipboard.
    desktop->pressKeys(QStringLiteral("alt+b"));
    ASSERT_TRUE(waitUntil([&] {
        return reader->first(QStringLiteral("Kopieren"), QStringLiteral("menu item")).has_value();
    })) << reader->dump();
    desktop->pressKeys(QStringLiteral("k"));
    ASSERT_TRUE(waitUntil([&] { return desktop->clipboardText() == QLatin1String("30,48"); }))
        << desktop->clipboardText();

    // Datei > Leeren empties the box and the result; Datei > Beenden closes the program.
    ASSERT_TRUE(waitUntil([&] { return focusName() == QLatin1String("Eingabe"); })) << focusName();
    desktop->pressKeys(QStringLiteral("alt+d"));
    ASSERT_TRUE(waitUntil([&] {
        return reader->first(QStringLiteral("Leeren"), QStringLiteral("menu item")).has_value();
    })) << reader->dump();
    desktop->pressKeys(QStringLiteral("l"));
    ASSERT_TRUE(waitUntil([&] {
        return reader->textOf(QStringLiteral("Eingabe")).isEmpty()
            && reader->textOf(QStringLiteral("Ergebnis")).isEmpty();
    })) << reader->textOf(QStringLiteral("Eingabe")).toStdString();
    desktop->pressKeys(QStringLiteral("alt+d"));
    ASSERT_TRUE(waitUntil([&] {
        return reader->first(QStringLiteral("Beenden"), QStringLiteral("menu item")).has_value();
    }));
    desktop->pressKeys(QStringLiteral("e"));
    ASSERT_TRUE(program.waitForExit());
    // The settings read the same in every language.
    EXPECT_EQ(desktop->setting(QStringLiteral("AppState/Tool Bar Visible")), "True");
    EXPECT_EQ(desktop->setting(QStringLiteral("Calculator/User Application Path")), "calc.exe");
}

TEST_P(GermanSession, TabGoesRoundEachOptionsPageAsInEnglish)
{
    Program& program = desktop->start(Program::Main);
    const xcb_window_t window = desktop->waitForWindow(program, QStringLiteral("Tralumet 95"));
    ASSERT_NE(window, 0u) << program.errorOutput().constData();
    ASSERT_TRUE(desktop->waitUntilSettled(window));
    ASSERT_TRUE(desktop->waitUntilFocused(window));
    reader = std::make_unique<ScreenReader>(program);
    ASSERT_TRUE(waitUntil([&] { return focusName() == QLatin1String("Umrechnungsgruppe"); }));
    desktop->pressKeys(QStringLiteral("ctrl+o"));
    const xcb_window_t options
        = desktop->waitForWindow(program, QStringLiteral("Tralumet 95 – Optionen"));
    ASSERT_NE(options, 0u);
    ASSERT_TRUE(desktop->waitUntilSettled(options));
    // A control by its name and role: the tab and the check box of the status bar share a name.
    const auto focus = [&] {
        const std::optional<Accessible> f = reader->focused();
        return f ? f->name + QStringLiteral(" [") + f->role + QLatin1Char(']')
                 : QStringLiteral("(none)");
    };
    const auto pressAndFollow = [&](const QString& keys, const QString& before) {
        desktop->pressKeys(keys);
        QString after;
        // While the focus moves a reader may find no control focused for a moment: wait for
        // the named one it goes to (a focus that goes nowhere still reads "(none)").
        waitUntil([&] { return (after = focus()) != before && after != QLatin1String("(none)"); },
                  3000);
        return after == before ? QStringLiteral("(unchanged)") : after;
    };
    ASSERT_TRUE(waitUntil([&] { return focus() == QLatin1String("OK [push button]"); })) << focus();
    EXPECT_EQ(pressAndFollow(QStringLiteral("Tab"), QStringLiteral("OK [push button]")),
              "Abbrechen [push button]");
    QString at = pressAndFollow(QStringLiteral("Tab"), QStringLiteral("Abbrechen [push button]"));
    EXPECT_EQ(at, "Statusleiste [page tab list]");
    // Per page, from its tab, Tab by Tab back to it: the English rounds in German words.
    const QStringList rounds[] = {
        {"Statusleiste [check box]", "Uhrzeit [check box]", "Datum [check box]", "OK [push button]",
         "Abbrechen [push button]", "Statusleiste [page tab list]"},
        {"Oben [radio button]", "Symbolleiste [check box]", "OK [push button]",
         "Abbrechen [push button]", "Symbolleiste [page tab list]"},
        {"Standard [radio button]", "Windows-Rechner [radio button]", "OK [push button]",
         "Abbrechen [push button]", "Rechner [page tab list]"},
    };
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page + 1);
        if (page > 0)
            at = pressAndFollow(QStringLiteral("Right"), at);
        QStringList visited;
        for (qsizetype i = 0; i < rounds[page].size(); ++i)
            visited << (at = pressAndFollow(QStringLiteral("Tab"), at));
        EXPECT_EQ(visited, rounds[page]);
    }
    desktop->pressKeys(QStringLiteral("Escape"));
    ASSERT_TRUE(waitUntil([&] { return desktop->windowsOf(program).size() == 1; }));
    desktop->closeWindow(window);
    ASSERT_TRUE(program.waitForExit());
}

TEST_P(GermanSession, ASecondStartSaysSoInGermanOnStandardErrorAndInItsBox)
{
    Program& first = desktop->start(Program::Main);
    const xcb_window_t window = desktop->waitForWindow(first, QStringLiteral("Tralumet 95"));
    ASSERT_NE(window, 0u) << first.errorOutput().constData();
    ASSERT_TRUE(desktop->waitUntilSettled(window));
    Program& second = desktop->start(Program::Main);
    const xcb_window_t message = desktop->waitForWindow(second, {});
    ASSERT_NE(message, 0u) << second.errorOutput().constData();
    ASSERT_TRUE(desktop->waitUntilSettled(message));
    ScreenReader secondReader(second);
    EXPECT_TRUE(waitUntil([&] {
        return secondReader
            .first(QStringLiteral("Tralumet 95 läuft bereits"), QStringLiteral("label"))
            .has_value();
    })) << secondReader.dump();
    ASSERT_TRUE(waitUntil([&] { return desktop->hasKeyboard(message); }));
    desktop->pressKeys(QStringLiteral("Return"));
    ASSERT_TRUE(second.waitForExit());
    EXPECT_TRUE(second.errorOutput().contains("Tralumet 95 läuft bereits\n"))
        << second.errorOutput().constData();
    desktop->closeWindow(window);
    ASSERT_TRUE(first.waitForExit());
}

INSTANTIATE_TEST_SUITE_P(Desktops, GermanSession, testing::ValuesIn(windowManagers),
                         sessionRowName);

} // namespace
