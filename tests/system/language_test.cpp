// SPDX-License-Identifier: GPL-3.0-or-later
// The program in a German session, driven by the keyboard alone with its German access keys, as a
// German user meets it: the captions and names a screen reader reads, the number in the locale's
// form, the clipboard and the saved settings.
#include "desktoptest.h"
#include "screenreader.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <tuple>

using namespace systemtest;

namespace {

// A session in a language: the focus and the lists as a screen reader finds them.
template<class Param> class SpokenSession : public DesktopTest<Param>
{
protected:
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
        this->desktop->pressKeys(keys);
        return waitUntil([&] { return focusName() == name; });
    }

    // Presses Down in the focused list until `row` is its chosen row, one row at a time.
    bool downTo(const QString& list, const QString& row)
    {
        for (int i = 0; i < 13; ++i) {
            const QStringList before = reader->selectedRows(list);
            if (before == QStringList {row})
                return true;
            this->desktop->pressKeys(QStringLiteral("Down"));
            if (!waitUntil([&] { return reader->selectedRows(list) != before; }))
                break;
        }
        ADD_FAILURE() << list << ": " << reader->selectedRows(list).join(',') << " instead of "
                      << row;
        return false;
    }

    std::unique_ptr<ScreenReader> reader;
};

class GermanSession : public SpokenSession<Session>
{
protected:
    void SetUp() override
    {
        SpokenSession::SetUp();
        desktop->useLocale(QStringLiteral("de_DE.UTF-8"));
    }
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
        waitUntil([&] { return (after = focus()) != before && after != QLatin1String("(none)"); });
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

// A language and the locale its session is in.
struct Spoken
{
    const char* code;
    const char* locale;
};

std::ostream& operator<<(std::ostream& out, const Spoken& spoken)
{
    return out << spoken.code;
}

const Spoken spokenLanguages[] = {
    {"fr", "fr_FR"}, {"es", "es_ES"},    {"ru", "ru_RU"}, {"sv", "sv_SE"},
    {"ca", "ca_ES"}, {"pt_BR", "pt_BR"}, {"it", "it_IT"}, {"nl", "nl_NL"},
    {"pl", "pl_PL"}, {"zh_CN", "zh_CN"}, {"ja", "ja_JP"},
};

// The same way through the program in each other language, with the words and access keys of
// its own catalogue: what the keys reach, how a reader names it and how the locale writes the
// number.
class EachLanguage : public SpokenSession<std::tuple<Session, Spoken>>
{
protected:
    void SetUp() override
    {
        SpokenSession::SetUp();
        const Spoken& spoken = std::get<1>(GetParam());
        desktop->useLocale(QString::fromLatin1(spoken.locale) + QStringLiteral(".UTF-8"));
        ASSERT_TRUE(words.load(QStringLiteral(TRALUMET_TRANSLATIONS "/tralumet95_")
                               + QString::fromLatin1(spoken.code)));
    }

    // The catalogue's caption, as a reader names it: without its access key's ampersand.
    QString word(const char* context, const char* english)
    {
        const QString caption = words.translate(context, english);
        EXPECT_FALSE(caption.isEmpty()) << english;
        return QString(caption).remove(QLatin1Char('&'));
    }
    // The key that, with Alt or in an open menu, reaches the caption.
    QString key(const char* context, const char* english)
    {
        const QString caption = words.translate(context, english);
        const qsizetype at = caption.indexOf(QLatin1Char('&'));
        EXPECT_GE(at, 0) << english;
        return caption.mid(at + 1, 1).toLower();
    }
    bool openMenuAt(const char* title, const char* item)
    {
        desktop->pressKeys(QStringLiteral("alt+") + key("MainWindow", title));
        return waitUntil([&] {
            return reader->first(word("MainWindow", item), QStringLiteral("menu item")).has_value();
        });
    }

    QTranslator words;
};

TEST_P(EachLanguage, ConvertsCopiesClearsAndExitsByItsOwnAccessKeys)
{
    Program* program = nullptr;
    ASSERT_NE(startMainWindow(program), 0u);
    reader = std::make_unique<ScreenReader>(*program);
    const QString groups = word("MainWindow", "Conversion &Group");
    const QString types = word("MainWindow", "Conversion &Type");
    ASSERT_TRUE(waitUntil([&] { return focusName() == groups; })) << focusName();

    ASSERT_TRUE(downTo(groups, word("StringTable", "Length Conversions")));
    ASSERT_TRUE(
        pressUntilFocused(QStringLiteral("alt+") + key("MainWindow", "Conversion &Type"), types))
        << focusName();
    ASSERT_TRUE(downTo(types, word("StringTable", "Inches to Centimeters")));

    const QString input = word("MainWindow", "Input");
    const QString result = word("ResultLabel", "Result");
    ASSERT_TRUE(pressUntilFocused(QStringLiteral("Tab"), input)) << focusName();
    desktop->typeText(QStringLiteral("12"));
    desktop->pressKeys(QStringLiteral("Return"));
    const QString shown
        = QLocale(QString::fromLatin1(std::get<1>(GetParam()).locale)).toString(30.48, 'f', 2);
    ASSERT_TRUE(waitUntil([&] { return reader->textOf(result) == shown; }))
        << reader->textOf(result) << " instead of " << shown;
    EXPECT_TRUE(reader->first(word("Units", "Inches"), QStringLiteral("label")).has_value());
    EXPECT_TRUE(reader->first(word("Units", "Centimeters"), QStringLiteral("label")).has_value());

    ASSERT_TRUE(openMenuAt("&Edit", "Co&py")) << reader->dump();
    desktop->pressKeys(key("MainWindow", "Co&py"));
    ASSERT_TRUE(waitUntil([&] { return desktop->clipboardText() == shown; }))
        << desktop->clipboardText();

    ASSERT_TRUE(waitUntil([&] { return focusName() == input; })) << focusName();
    ASSERT_TRUE(openMenuAt("&File", "C&lear")) << reader->dump();
    desktop->pressKeys(key("MainWindow", "C&lear"));
    ASSERT_TRUE(waitUntil([&] {
        return reader->textOf(input).isEmpty() && reader->textOf(result).isEmpty();
    })) << reader->textOf(input).toStdString();
    ASSERT_TRUE(openMenuAt("&File", "E&xit")) << reader->dump();
    desktop->pressKeys(key("MainWindow", "E&xit"));
    ASSERT_TRUE(program->waitForExit());
    EXPECT_EQ(desktop->setting(QStringLiteral("AppState/Tool Bar Visible")), "True");
}

// F1 in each language the help document is written in: the help opens in that language, and the
// key its list of shortcut keys gives for the type list is the one that reaches the list.
class HelpInItsLanguage : public EachLanguage
{
protected:
    // The entry of the help's contents that leads to the shortcut keys.
    QString shortcutsLink() const
    {
        const QString code = QString::fromLatin1(std::get<1>(GetParam()).code);
        if (code == QLatin1String("de"))
            return QStringLiteral("Tastenkombinationen");
        if (code == QLatin1String("fr"))
            return QStringLiteral("Raccourcis clavier");
        return QStringLiteral("Atajos de teclado");
    }
};

TEST_P(HelpInItsLanguage, F1OpensItAndItsHintForTheTypeListReachesTheList)
{
    Program* program = nullptr;
    const xcb_window_t main = startMainWindow(program);
    ASSERT_NE(main, 0u);
    reader = std::make_unique<ScreenReader>(*program);
    const QString groups = word("MainWindow", "Conversion &Group");
    const QString types = word("MainWindow", "Conversion &Type");
    ASSERT_TRUE(waitUntil([&] { return focusName() == groups; })) << focusName();

    desktop->pressKeys(QStringLiteral("F1"));
    const xcb_window_t help
        = desktop->waitForWindow(*program, word("HelpViewer", "Tralumet 95 Help"));
    ASSERT_NE(help, 0u);
    ASSERT_TRUE(desktop->waitUntilSettled(help));
    std::optional<Accessible> page;
    ASSERT_TRUE(waitUntil([&] {
        return (page = reader->first(word("HelpViewer", "Help page"))).has_value();
    })) << reader->dump();
    // The contents page, in the language: the link to the shortcut keys, clicked.
    QString text;
    ASSERT_TRUE(waitUntil([&] { return (text = reader->text(*page)).contains(shortcutsLink()); }))
        << text;
    const int at = int(text.indexOf(shortcutsLink()));
    const QRect link = reader->textExtents(*page, at, at + int(shortcutsLink().size()));
    ASSERT_FALSE(link.isEmpty());
    desktop->click(link.center());

    // The last key named before the type list is the key of its row.
    static const QRegularExpression hint(QStringLiteral("Alt\\+(\\w)(?!\\w)"));
    QString hinted;
    ASSERT_TRUE(waitUntil([&] {
        text = reader->text(*page);
        const qsizetype row = text.indexOf(types);
        if (!text.contains(groups) || row < 0)
            return false;
        QRegularExpressionMatch last;
        for (const auto& match : hint.globalMatch(text.first(row)))
            last = match;
        hinted = last.captured(1);
        return !hinted.isEmpty();
    })) << text;
    EXPECT_EQ(hinted.toLower(), key("MainWindow", "Conversion &Type"));

    // Pressed in the main window, it reaches the type list.
    desktop->activate(main);
    ASSERT_TRUE(waitUntil([&] { return focusName() == groups; })) << focusName();
    ASSERT_TRUE(pressUntilFocused(QStringLiteral("alt+") + hinted.toLower(), types)) << focusName();
    desktop->closeWindow(main);
    EXPECT_TRUE(program->waitForExit());
}

const Spoken helpLanguages[] = {{"de", "de_DE"}, {"fr", "fr_FR"}, {"es", "es_ES"}};

INSTANTIATE_TEST_SUITE_P(Languages, HelpInItsLanguage,
                         testing::Combine(testing::Values(Session::Openbox),
                                          testing::ValuesIn(helpLanguages)),
                         [](const testing::TestParamInfo<std::tuple<Session, Spoken>>& info) {
                             return std::string(std::get<1>(info.param).code);
                         });

INSTANTIATE_TEST_SUITE_P(Languages, EachLanguage,
                         testing::Combine(testing::Values(Session::Openbox),
                                          testing::ValuesIn(spokenLanguages)),
                         [](const testing::TestParamInfo<std::tuple<Session, Spoken>>& info) {
                             return std::string(std::get<1>(info.param).code);
                         });

} // namespace
