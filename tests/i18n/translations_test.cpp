// SPDX-License-Identifier: GPL-3.0-or-later
// The language both programs speak, chosen from the user's list of languages, and what stays the
// same whatever the language.
#include "calc/calculatorwindow.h"
#include "convert/stringtable.h"
#include "fakes/fakeplatform.h"
#include "languages.h"
#include "support/printers.h"
#include "ui/main/mainwindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(Translations, TheFirstTranslatedLanguageOfTheUsersListIsSpokenUnlessEnglishComesFirst)
{
    const struct
    {
        QStringList uiLanguages;
        const char* language; // "": the programs' own English
        const char* lengthGroup;
    } cases[] = {
        {{"de-DE", "de"}, "de", "Längenumrechnungen"},
        {{"de-AT"}, "de", "Längenumrechnungen"},
        {{"fr-CA", "fr"}, "fr", "Conversions de longueur"},
        {{"es-MX"}, "es", "Conversiones de longitud"},
        // A language without a translation gives way to the next one the user reads.
        {{"pt-PT", "es"}, "es", "Conversiones de longitud"},
        // A translation for the language of one country is that country's alone.
        {{"pt-BR"}, "pt_BR", "Conversões de comprimento"},
        {{"zh-TW", "zh-CN"}, "zh_CN", "长度换算"},
        {{"sv-FI"}, "sv", "Längdomvandlingar"},
        {{"en-US", "en"}, "", "Length Conversions"},
        {{"en-GB", "de"}, "", "Length Conversions"},
        {{"C"}, "", "Length Conversions"},
        {{"tr-TR", "en"}, "", "Length Conversions"},
        {{}, "", "Length Conversions"},
    };
    for (const auto& c : cases) {
        const i18n::Translations translations(QStringLiteral("tralumet95"), c.uiLanguages);
        const QString list = c.uiLanguages.join(QLatin1Char(':'));
        EXPECT_EQ(translations.language(), QString::fromLatin1(c.language)) << list.toStdString();
        EXPECT_EQ(convert::loadResString(91), QString::fromUtf8(c.lengthGroup))
            << list.toStdString();
    }
    EXPECT_EQ(convert::loadResString(91), QStringLiteral("Length Conversions"))
        << "a translation outlived its object";
}

TEST(Translations, QtsOwnTextsSpeakTheSameLanguage)
{
    // The standard buttons of a message box and the input box's context menu come from Qt.
    const struct
    {
        const char* language;
        const char* cancel;
        const char* copy;
    } cases[] = {
        {"en", "Cancel", "&Copy"},
        {"de", "Abbrechen", "&Kopieren"},
        {"fr", "Annuler", "Cop&ier"},
        {"es", "Cancelar", "&Copiar"},
        {"pt_BR", "Cancelar", "&Copiar"},
        {"zh_CN", "取消", "复制(&C)"},
        // Debian has no qtbase_sv: Qt's older file of all its modules has the input box's words,
        // and the program's own catalogue the standard buttons'.
        {"sv", "Avbryt", "&Kopiera"},
    };
    for (const auto& c : cases) {
        const i18n::Translations translations(QStringLiteral("tralumet95"),
                                              {QString::fromLatin1(c.language)});
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                  QString::fromUtf8(c.cancel))
            << c.language;
        EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), QString::fromUtf8(c.copy))
            << c.language;
    }
}

// What one run in a language leaves behind: the settings it writes and the keys of its items.
struct RunTrace
{
    QMap<QString, QString> entries;
    QStringList writes;
    QMap<QString, QKeySequence> shortcuts;
    QStringList calculatorShortcuts;
};

RunTrace runIn(const Language& language)
{
    const SpokenLanguage spoken(language);
    RunTrace trace;
    fakes::FakePlatform fake;
    AppState state;
    {
        MainWindow window(fake.services, state);
        window.show();
        for (const QAction* action : window.findChildren<QAction*>())
            if (!action->objectName().isEmpty())
                trace.shortcuts.insert(action->objectName(), action->shortcut());
        window.close();
    }
    trace.entries = fake.store.entries;
    trace.writes = fake.store.writes;
    fakes::FakeProfile profile;
    fakes::FakeClipboard clipboard;
    fakes::FakeMessageBox messages;
    CalculatorWindow calculator(profile, clipboard, messages);
    for (const QAction* action : calculator.findChildren<QAction*>())
        if (!action->shortcut().isEmpty())
            trace.calculatorShortcuts.append(
                action->shortcut().toString(QKeySequence::PortableText));
    return trace;
}

TEST(Translations, SettingsAndShortcutsAreTheSameInEveryLanguage)
{
    const RunTrace english = runIn(Languages[0]);
    ASSERT_FALSE(english.writes.isEmpty());
    ASSERT_EQ(english.shortcuts.value(QStringLiteral("mnuActItem0")),
              QKeySequence(Qt::CTRL | Qt::Key_C));
    for (const Language& language : Languages) {
        const RunTrace run = runIn(language);
        EXPECT_EQ(run.entries, english.entries) << language;
        EXPECT_EQ(run.writes, english.writes) << language;
        EXPECT_EQ(run.shortcuts, english.shortcuts) << language;
        EXPECT_EQ(run.calculatorShortcuts, english.calculatorShortcuts) << language;
    }
}

} // namespace
