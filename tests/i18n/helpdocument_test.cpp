// SPDX-License-Identifier: GPL-3.0-or-later
// The help document the program shows in each language: its own where there is one, the English
// one otherwise, always with the same pages and links, and with every key hint it gives the key
// the window has in that language.
#include "accesskey.h"
#include "fakes/fakeplatform.h"
#include "i18n/translations.h"
#include "platform/helpengine.h"
#include "support/printers.h"
#include "ui/help/helppages.h"
#include "ui/help/helpviewer.h"
#include "ui/help/helpviewerengine.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeySequence>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace {

const QString HelpFile = QStringLiteral("tralum95.hlp");
const QString ProgramFolder = QStringLiteral(TRALUMET_PROGRAM_FOLDER);

struct DocumentLanguage
{
    const char* uiLanguage;
    const char* folder; // of its document beside the program; "" for the English one
    const char* heading; // of the page on converting, which tells the language it is written in
};

std::ostream& operator<<(std::ostream& out, const DocumentLanguage& language)
{
    return out << language.uiLanguage;
}

const DocumentLanguage DocumentLanguages[] = {
    {"en-US", "", "Converting a number"},
    {"de-DE", "de", "Eine Zahl umrechnen"},
    {"de-AT", "de", "Eine Zahl umrechnen"},
    {"fr-FR", "fr", "Convertir un nombre"},
    {"es-ES", "es", "Convertir un número"},
    // The English text, with the captions and keys of the language's windows.
    {"ru-RU", "ru", "Converting a number"},
    {"sv-SE", "sv", "Converting a number"},
    {"ca-ES", "ca", "Converting a number"},
    {"pt-BR", "pt_BR", "Converting a number"},
    {"it-IT", "it", "Converting a number"},
    {"nl-NL", "nl", "Converting a number"},
    {"pl-PL", "pl", "Converting a number"},
    {"zh-CN", "zh_CN", "Converting a number"},
    {"ja-JP", "ja", "Converting a number"},
};

// The texts with an access key that the document may hint at, and the ones it must.
struct Caption
{
    const char* context;
    const char* source;
    bool hinted; // the document must name its key
};

const Caption Captions[] = {
    {"MainWindow", "Conversion &Group", true},
    {"MainWindow", "Conversion &Type", true},
    {"MainWindow", "&File", true},
    {"MainWindow", "&Edit", true},
    {"MainWindow", "&Help", true},
    {"MainWindow", "&Calculate", false},
    {"MainWindow", "C&lear", false},
    {"MainWindow", "Calc&ulator", false},
    {"MainWindow", "&Options...", false},
    {"MainWindow", "E&xit", false},
    {"MainWindow", "&Paste", false},
    {"MainWindow", "Co&py", false},
    {"MainWindow", "P&recision", false},
    {"MainWindow", "&Contents...", false},
    {"MainWindow", "&About...", false},
    {"HelpViewer", "&Back", true},
    {"HelpViewer", "&Forward", true},
    {"HelpViewer", "&Contents", true},
    {"HelpViewer", "Fi&nd:", false},
    {"HelpViewer", "&Previous", false},
    {"HelpViewer", "N&ext", false},
};

// The caption as the window shows it, and the key that reaches it ("Alt+A").
struct Shown
{
    QString text;
    QString key;
};

Shown shown(const Caption& caption)
{
    QString text = QCoreApplication::translate(caption.context, caption.source);
    const QChar letter = accessKey(text);
    const QString key = letter.isNull() ? QString() : QStringLiteral("Alt+") + letter.toUpper();
    text.remove(QLatin1Char('&'));
    if (text.endsWith(QLatin1Char(':')))
        text = text.chopped(1).trimmed();
    return {text, key};
}

std::optional<QByteArray> readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// The pages' names, the anchors on each and the links from each: what the help's commands and
// links land on.
QStringList structureOf(const QByteArray& html)
{
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    QStringList structure;
    for (const HelpPage& page : helpPages(html)) {
        structure += page.anchors.join(QLatin1Char(','));
        QStringList links;
        for (const auto& match : href.globalMatch(QString::fromUtf8(page.html)))
            links += match.captured(1);
        structure += QStringLiteral("  -> ") + links.join(QLatin1Char(' '));
    }
    return structure;
}

// The text of the paragraph, list item or table row around `at`, as a reader sees it.
QString blockAround(const QString& html, qsizetype at)
{
    static const QRegularExpression opening(QStringLiteral("<(li|tr|p)[\\s>]"));
    static const QRegularExpression closing(QStringLiteral("</(li|tr|p)>|<(li|tr|p|ul|ol)[\\s>]"));
    qsizetype start = 0;
    for (const auto& match : opening.globalMatch(html)) {
        if (match.capturedStart() > at)
            break;
        start = match.capturedStart();
    }
    const auto end = closing.match(html, at);
    const QString block
        = html.sliced(start, (end.hasMatch() ? end.capturedEnd() : html.size()) - start);
    return QTextDocumentFragment::fromHtml(block).toPlainText().simplified();
}

class HelpInEachLanguage : public testing::TestWithParam<DocumentLanguage>
{
protected:
    QWidget owner;
    fakes::FakeMessageBox messages;
};

TEST_P(HelpInEachLanguage, IsTheLanguagesOwnWithTheEnglishPagesAndTheKeysOfItsWindows)
{
    const DocumentLanguage& language = GetParam();
    const i18n::Translations translations(QStringLiteral("tralumet95"),
                                          {QString::fromLatin1(language.uiLanguage)});
    HelpViewerEngine engine(messages, {ProgramFolder}, translations.language());
    engine.winHelp(&owner, HelpFile, platform::help::Contents);
    // The document passed every bound the viewer puts on what it reads.
    ASSERT_NE(engine.viewer(), nullptr);
    EXPECT_TRUE(messages.calls.isEmpty()) << messages.calls.value(0).text.toStdString();
    const QString folder = QString::fromLatin1(language.folder);
    const QString expected = ProgramFolder + QLatin1Char('/')
        + (folder.isEmpty() ? HelpFile : folder + QLatin1Char('/') + HelpFile);
    EXPECT_EQ(engine.viewer()->documentFile(), expected);

    const std::optional<QByteArray> bytes = readAll(expected);
    const std::optional<QByteArray> english = readAll(ProgramFolder + QLatin1Char('/') + HelpFile);
    ASSERT_TRUE(bytes && english);
    EXPECT_EQ(structureOf(*bytes), structureOf(*english));
    const QString html = QString::fromUtf8(*bytes);
    EXPECT_TRUE(html.contains(QLatin1String("<a name=\"converting\">")
                              + QString::fromUtf8(language.heading) + QLatin1String("</a>")));
    EXPECT_TRUE(html.contains(QLatin1String("<title>")
                              + QCoreApplication::translate("HelpViewer", "Tralumet 95 Help")
                              + QLatin1String("</title>")));

    // Each hint stands beside the caption of its own key.
    static const QRegularExpression hint(QStringLiteral("Alt\\+(\\w)(?!\\w)"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    int hints = 0;
    for (const auto& match : hint.globalMatch(html)) {
        ++hints;
        const QString key = match.captured(0);
        const QString block = blockAround(html, match.capturedStart());
        const bool named
            = std::any_of(std::begin(Captions), std::end(Captions), [&](const Caption& c) {
                  const Shown caption = shown(c);
                  return caption.key == key && block.contains(caption.text);
              });
        EXPECT_TRUE(named) << key.toStdString()
                           << " stands beside no caption it is the key of: " << block.toStdString();
    }
    for (const Caption& caption : Captions) {
        if (!caption.hinted)
            continue;
        const Shown hinted = shown(caption);
        EXPECT_TRUE(html.contains(hinted.key))
            << caption.source << " (" << hinted.text.toStdString() << ") has no hint";
    }
    EXPECT_GT(hints, 0);

    // The shortcut keys as the menus write them, in Qt's words of the language ("Strg+C").
    for (const char* keys : {"Ctrl+C", "Ctrl+L", "Ctrl+U", "Ctrl+O", "Ctrl+X", "Ctrl+V", "Ctrl+P",
                             "Ctrl+A", "Ctrl+F", "Ctrl+Shift+Tab"}) {
        const QString portable = QString::fromLatin1(keys);
        const QString native = QKeySequence(portable).toString(QKeySequence::NativeText);
        EXPECT_TRUE(html.contains(native)) << native.toStdString();
        // Not even as the start of a longer word ("Ctrl+Shift+Tabulator").
        const QRegularExpression english(QLatin1String("(?<![\\w+])")
                                             + QRegularExpression::escape(portable)
                                             + QLatin1String("(?!\\w)"),
                                         QRegularExpression::UseUnicodePropertiesOption);
        if (native != portable) {
            EXPECT_FALSE(html.contains(english)) << portable.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpInEachLanguage, testing::ValuesIn(DocumentLanguages),
                         [](const testing::TestParamInfo<DocumentLanguage>& info) {
                             return QString::fromLatin1(info.param.uiLanguage)
                                 .replace(QLatin1Char('-'), QLatin1Char('_'))
                                 .toStdString();
                         });

} // namespace
