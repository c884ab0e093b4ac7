// SPDX-License-Identifier: GPL-3.0-or-later
// The real help viewer with the real help document.
#include "convert/catalogue.h"
#include "convert/stringtable.h"
#include "fakes/fakeplatform.h"
#include "i18n/translations.h"
#include "platform/desktop/qtmessagebox.h"
#include "support/printers.h"
#include "ui/help/helpviewer.h"
#include "ui/help/helpviewerengine.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

const QString HelpFile = QStringLiteral("tralum95.hlp");

// Runs the test with the program's folder as the current directory, as the program does.
struct InProgramFolder
{
    InProgramFolder() { QDir::setCurrent(QStringLiteral(TRALUMET_PROGRAM_FOLDER)); }
    ~InProgramFolder() { QDir::setCurrent(m_before); }
    QString m_before = QDir::currentPath();
};

struct Link
{
    QString page; // the page it stands on
    QString href;
    int position; // of its first character in the document
};

struct DocumentAnchors
{
    QStringList pages; // anchor names, in document order
    QVector<Link> links;
};

DocumentAnchors anchorsOf(const QTextDocument& document)
{
    DocumentAnchors found;
    QString page;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            for (const QString& name : format.anchorNames()) {
                if (!found.pages.contains(name))
                    found.pages += name;
                page = name;
            }
            const QString href = format.anchorHref();
            if (!href.isEmpty()
                && (found.links.isEmpty() || found.links.last().href != href
                    || found.links.last().page != page))
                found.links.push_back({page, href, it.fragment().position()});
        }
    }
    return found;
}

QString cellText(QTextTable* table, int row, int column)
{
    const QTextTableCell cell = table->cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText().trimmed();
}

// Every table row of the document, keyed by the text of its first cell.
QMap<QString, QStringList> tableRows(const QTextDocument& document)
{
    QMap<QString, QStringList> rows;
    const std::function<void(QTextFrame*)> visit = [&](QTextFrame* frame) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            for (int r = 0; r < table->rows(); ++r) {
                QStringList cells;
                for (int c = 0; c < table->columns(); ++c)
                    cells += cellText(table, r, c);
                rows.insert(cells.first(), cells);
            }
        }
        for (QTextFrame* child : frame->childFrames())
            visit(child);
    };
    visit(document.rootFrame());
    return rows;
}

bool headingInView(const QTextBrowser& browser, const QString& anchor)
{
    const QTextDocument& document = *browser.document();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorNames().contains(anchor)) {
                QTextCursor cursor(block);
                cursor.setPosition(it.fragment().position());
                return browser.viewport()->rect().contains(browser.cursorRect(cursor));
            }
        }
    }
    return false;
}

bool contentsHeadingInView(const QTextBrowser& browser)
{
    return headingInView(browser, QStringLiteral("contents"));
}

// Scrolls the link at `position` into sight and clicks its second character with the mouse.
void clickLink(QTextBrowser* browser, int position)
{
    QTextCursor cursor(browser->document());
    cursor.setPosition(position + 1);
    browser->setTextCursor(cursor);
    browser->ensureCursorVisible();
    const QRect caret = browser->cursorRect(cursor);
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {},
                      QPoint(caret.right() + 2, caret.center().y()));
}

// Clicks the first link of the page shown that leads to `href`.
void follow(QTextBrowser* browser, const QString& href)
{
    const QVector<Link> links = anchorsOf(*browser->document()).links;
    const auto link
        = std::find_if(links.cbegin(), links.cend(), [&](const Link& l) { return l.href == href; });
    ASSERT_NE(link, links.cend()) << "no link to " << href.toStdString();
    clickLink(browser, link->position);
}

// Whether the page shown is scrolled to its start.
bool atStart(const QTextBrowser& browser)
{
    return browser.verticalScrollBar()->value() == 0 && browser.horizontalScrollBar()->value() == 0;
}

// Presses OK on the next message box that appears, after noting what it showed.
struct MessageBoxCatcher
{
    MessageBoxCatcher()
    {
        QObject::connect(&poll, &QTimer::timeout, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                if (!box || !box->isVisible())
                    continue;
                seen = true;
                icon = box->icon();
                title = box->windowTitle();
                text = box->text();
                parent = box->parentWidget();
                box->button(QMessageBox::Ok)->click();
                poll.stop();
                return;
            }
        });
        poll.start(10);
    }

    QTimer poll;
    bool seen = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QWidget* parent = nullptr;
};

struct HelpViewerTest : ::testing::Test
{
    QWidget owner;
    fakes::FakeMessageBox messages;
};

TEST_F(HelpViewerTest, ContentsOpensTheDocumentBesideTheProgramAtItsContentsPage)
{
    InProgramFolder inProgramFolder;
    HelpViewerEngine engine(messages);
    owner.show();
    EXPECT_EQ(owner.findChild<HelpViewer*>(), nullptr) << "made before it was asked for";

    engine.winHelp(&owner, HelpFile, 3);

    HelpViewer* viewer = engine.viewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_TRUE(viewer->isWindow());
    EXPECT_EQ(viewer->parentWidget(), &owner);
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Tralumet 95 Help"));
    QTextBrowser* browser = viewer->browser();
    EXPECT_EQ(QFileInfo(browser->source().toLocalFile()),
              QFileInfo(QStringLiteral(TRALUMET_PROGRAM_FOLDER "/tralum95.hlp")));
    EXPECT_EQ(viewer->page(), QStringLiteral("contents"));
    EXPECT_TRUE(browser->toPlainText().startsWith(QStringLiteral("Tralumet 95 Help")));
    EXPECT_TRUE(contentsHeadingInView(*browser));
    // The contents alone, none of the sections it lists.
    EXPECT_EQ(anchorsOf(*browser->document()).pages, QStringList {QStringLiteral("contents")});
    EXPECT_FALSE(browser->toPlainText().contains(QLatin1String("troy ounce")));

    // Again while open: the same window, back at the contents page, at its start.
    follow(browser, QStringLiteral("#factors"));
    ASSERT_EQ(viewer->page(), QStringLiteral("factors"));
    browser->verticalScrollBar()->setValue(browser->verticalScrollBar()->maximum());
    engine.winHelp(&owner, HelpFile, 3);
    EXPECT_EQ(engine.viewer(), viewer);
    EXPECT_EQ(owner.findChildren<HelpViewer*>().size(), 1);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->page(), QStringLiteral("contents"));
    EXPECT_TRUE(atStart(*browser));

    // The user closes it; the next request shows it again.
    viewer->close();
    engine.winHelp(&owner, HelpFile, 3);
    EXPECT_TRUE(viewer->isVisible());
}

TEST_F(HelpViewerTest, EachPageIsOneSectionInTheContentsWhoseLinksLeadToPagesAndBack)
{
    InProgramFolder inProgramFolder;
    HelpViewerEngine engine(messages);
    engine.winHelp(&owner, HelpFile, 3);
    HelpViewer* viewer = engine.viewer();
    ASSERT_NE(viewer, nullptr);
    QTextBrowser* browser = viewer->browser();

    QStringList inContents;
    for (const Link& link : anchorsOf(*browser->document()).links) {
        ASSERT_TRUE(link.href.startsWith(QLatin1Char('#'))) << link.href.toStdString();
        inContents += link.href.mid(1);
    }
    ASSERT_EQ(inContents.size(), 11);

    for (const QString& page : std::as_const(inContents)) {
        SCOPED_TRACE(page.toStdString());
        engine.winHelp(&owner, HelpFile, 3);
        follow(browser, QLatin1Char('#') + page);
        ASSERT_EQ(viewer->page(), page);
        // Its own section alone, from its heading on.
        const DocumentAnchors anchors = anchorsOf(*browser->document());
        EXPECT_EQ(anchors.pages, QStringList {page});
        EXPECT_TRUE(headingInView(*browser, page));
        EXPECT_TRUE(atStart(*browser));
        bool linksBack = false;
        for (const Link& link : anchors.links) {
            SCOPED_TRACE(link.href.toStdString());
            ASSERT_TRUE(link.href.startsWith(QLatin1Char('#'))) << "a link out of the document";
            const QString target = link.href.mid(1);
            linksBack = linksBack || target == QLatin1String("contents");
            EXPECT_TRUE(target == QLatin1String("contents") || inContents.contains(target))
                << "no such page";
            clickLink(browser, link.position);
            EXPECT_EQ(viewer->page(), target);
            EXPECT_TRUE(atStart(*browser));
            viewer->back();
            ASSERT_EQ(viewer->page(), page);
        }
        EXPECT_TRUE(linksBack) << "no way back to the contents";
    }
}

// Each step through the history shows the page it stands for at its start, with Back and
// Forward enabled as far as there are pages that way.
TEST_F(HelpViewerTest, BackAndForwardShowEachPageVisitedAtItsStart)
{
    enum Action { FollowLink, ContentsButton, BackButton, ForwardButton };
    struct Step
    {
        Action action;
        const char* link; // for a link: where it leads
        const char* page; // the page then shown
        bool back;
        bool forward;
    };
    const struct
    {
        const char* what;
        QVector<Step> steps;
    } routes[] = {
        {"a page from the contents, back and forward again",
         {{FollowLink, "#shortcuts", "shortcuts", true, false},
          {BackButton, nullptr, "contents", false, true},
          {ForwardButton, nullptr, "shortcuts", true, false}}},
        {"the Contents button, then back to the page it left",
         {{FollowLink, "#options", "options", true, false},
          {ContentsButton, nullptr, "contents", true, false},
          {BackButton, nullptr, "options", true, true},
          {BackButton, nullptr, "contents", false, true},
          {ForwardButton, nullptr, "options", true, true},
          {ForwardButton, nullptr, "contents", true, false}}},
        {"a page's own link back to the contents",
         {{FollowLink, "#helpwindow", "helpwindow", true, false},
          {FollowLink, "#contents", "contents", true, false},
          {BackButton, nullptr, "helpwindow", true, true},
          {ForwardButton, nullptr, "contents", true, false}}},
        {"a link after Back takes the place of what lay ahead",
         {{FollowLink, "#options", "options", true, false},
          {FollowLink, "#calculator", "calculator", true, false},
          {BackButton, nullptr, "options", true, true},
          {FollowLink, "#settings", "settings", true, false},
          {BackButton, nullptr, "options", true, true},
          {BackButton, nullptr, "contents", false, true}}},
    };
    InProgramFolder inProgramFolder;
    for (const auto& route : routes) {
        SCOPED_TRACE(route.what);
        HelpViewerEngine engine(messages);
        engine.winHelp(&owner, HelpFile, 3);
        HelpViewer* viewer = engine.viewer();
        ASSERT_NE(viewer, nullptr);
        QTextBrowser* browser = viewer->browser();
        auto* contents = viewer->findChild<QPushButton*>(QStringLiteral("cmdContents"));
        auto* back = viewer->findChild<QPushButton*>(QStringLiteral("cmdBack"));
        auto* forward = viewer->findChild<QPushButton*>(QStringLiteral("cmdForward"));
        ASSERT_TRUE(contents && back && forward);
        for (const Step& step : route.steps) {
            SCOPED_TRACE(step.link ? step.link : step.page);
            // Each page is left scrolled away from its start.
            browser->verticalScrollBar()->setValue(browser->verticalScrollBar()->maximum());
            switch (step.action) {
            case FollowLink:
                follow(browser, QString::fromLatin1(step.link));
                break;
            case ContentsButton:
                QTest::mouseClick(contents, Qt::LeftButton);
                break;
            case BackButton:
                ASSERT_TRUE(back->isEnabled());
                QTest::mouseClick(back, Qt::LeftButton);
                break;
            case ForwardButton:
                ASSERT_TRUE(forward->isEnabled());
                QTest::mouseClick(forward, Qt::LeftButton);
                break;
            }
            EXPECT_EQ(viewer->page(), QLatin1String(step.page));
            EXPECT_TRUE(headingInView(*browser, QLatin1String(step.page)));
            EXPECT_TRUE(atStart(*browser));
            EXPECT_EQ(back->isEnabled(), step.back);
            EXPECT_EQ(forward->isEnabled(), step.forward);
        }
        engine.winHelp(&owner, QString(), 2);
    }
}

TEST_F(HelpViewerTest, AClickOnALinkAndEnterOnAFocusedOneMoveThePageBackComesBack)
{
    InProgramFolder inProgramFolder;
    HelpViewerEngine engine(messages);
    engine.winHelp(&owner, HelpFile, 3);
    HelpViewer* viewer = engine.viewer();
    ASSERT_NE(viewer, nullptr);
    viewer->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(viewer));
    QTextBrowser* browser = viewer->browser();
    auto* back = viewer->findChild<QPushButton*>(QStringLiteral("cmdBack"));
    auto* forward = viewer->findChild<QPushButton*>(QStringLiteral("cmdForward"));
    ASSERT_TRUE(back && forward);
    // Freshly open at the contents: nowhere to go back or forward to.
    EXPECT_FALSE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());

    const QVector<Link> links = anchorsOf(*browser->document()).links;
    const auto shortcuts = std::find_if(links.cbegin(), links.cend(), [](const Link& l) {
        return l.page == QLatin1String("contents") && l.href == QLatin1String("#shortcuts");
    });
    ASSERT_NE(shortcuts, links.cend());

    clickLink(browser, shortcuts->position);
    EXPECT_EQ(viewer->page(), QStringLiteral("shortcuts"));
    EXPECT_TRUE(headingInView(*browser, QStringLiteral("shortcuts")));
    ASSERT_TRUE(back->isEnabled());
    back->click();
    EXPECT_EQ(viewer->page(), QStringLiteral("contents"));
    EXPECT_TRUE(contentsHeadingInView(*browser));

    // Tab goes from link to link of the page; Enter follows the one it is on.
    browser->setFocus(Qt::TabFocusReason);
    browser->moveCursor(QTextCursor::Start);
    for (int i = 0; i < links.size() && browser->textCursor().selectedText() != "Shortcut keys";
         ++i)
        QTest::keyClick(browser, Qt::Key_Tab);
    ASSERT_EQ(browser->textCursor().selectedText(), QStringLiteral("Shortcut keys"));
    QTest::keyClick(browser, Qt::Key_Return);
    EXPECT_EQ(viewer->page(), QStringLiteral("shortcuts"));
    EXPECT_TRUE(headingInView(*browser, QStringLiteral("shortcuts")));

    // The keys of a browser's history step through the pages too.
    QTest::keyClick(browser, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(viewer->page(), QStringLiteral("contents"));
    QTest::keyClick(browser, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(viewer->page(), QStringLiteral("shortcuts"));
}

TEST_F(HelpViewerTest, ALinkOutOfTheDocumentIsNotFollowed)
{
    QTemporaryDir folder;
    const auto write = [](const QString& path, const QByteArray& html) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(html);
    };
    write(folder.filePath(HelpFile),
          "<h1><a name=\"contents\">Help</a></h1><p><a href=\"other.html#x\">other</a> "
          "<a href=\"https://example.org/#x\">web</a> <a href=\"#nowhere\">nowhere</a> "
          "<a href=\"#end\">end</a></p>"
          "<h2><a name=\"end\">End</a></h2>");
    write(folder.filePath(QStringLiteral("other.html")), "<a name=\"x\">Other</a>");
    HelpViewerEngine engine(messages, {folder.path()});
    engine.winHelp(&owner, HelpFile, 3);
    ASSERT_NE(engine.viewer(), nullptr);
    QTextBrowser* browser = engine.viewer()->browser();
    const QUrl contents = browser->source();
    const QVector<Link> links = anchorsOf(*browser->document()).links;
    ASSERT_EQ(links.size(), 4);

    for (const Link& link : links.mid(0, 3)) {
        SCOPED_TRACE(link.href.toStdString());
        clickLink(browser, link.position);
        EXPECT_EQ(browser->source(), contents);
    }
    clickLink(browser, links.at(3).position);
    EXPECT_EQ(engine.viewer()->page(), QStringLiteral("end"));
    EXPECT_EQ(browser->toPlainText(), QStringLiteral("End"));
    EXPECT_EQ(browser->source().adjusted(QUrl::RemoveQuery), contents.adjusted(QUrl::RemoveQuery));
}

// A link to an anchor that stands within another page, below its start, shows that page at the
// anchor, and Back shows the contents at its start.
TEST_F(HelpViewerTest, ALinkToAnAnchorWithinAnotherPageShowsThatPageAtTheAnchor)
{
    QTemporaryDir folder;
    QFile file(folder.filePath(HelpFile));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray filler = QByteArray("<p>Filler text.</p>").repeated(80);
    file.write("<h1><a name=\"contents\">Help</a></h1><p><a href=\"#inner\">inner</a></p>"
               "<h2><a name=\"far\">Far</a></h2>"
               + filler + "<p><a name=\"inner\">Inner</a></p>" + filler);
    file.close();
    HelpViewerEngine engine(messages, {folder.path()});
    engine.winHelp(&owner, HelpFile, 3);
    HelpViewer* viewer = engine.viewer();
    ASSERT_NE(viewer, nullptr);
    QTextBrowser* browser = viewer->browser();

    follow(browser, QStringLiteral("#inner"));

    EXPECT_EQ(viewer->page(), QStringLiteral("far"));
    EXPECT_GT(browser->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(headingInView(*browser, QStringLiteral("inner")));
    EXPECT_FALSE(headingInView(*browser, QStringLiteral("far")));
    viewer->back();
    EXPECT_EQ(viewer->page(), QStringLiteral("contents"));
    EXPECT_TRUE(atStart(*browser));
}

TEST_F(HelpViewerTest, TheFactorPageListsEveryTypeAsTheCatalogueHasIt)
{
    InProgramFolder inProgramFolder;
    // In English and in each language the document is written in, with the numbers in the
    // language's own form.
    for (const char* language : {"en", "de", "fr", "es"}) {
        SCOPED_TRACE(language);
        const i18n::Translations translations(QStringLiteral("tralumet95"),
                                              {QString::fromLatin1(language)});
        const QLocale numbers
            = translations.language().isEmpty() ? QLocale::c() : QLocale(translations.language());
        HelpViewerEngine engine(messages, HelpViewerEngine::defaultFolders(),
                                translations.language());
        engine.winHelp(&owner, HelpFile, 3);
        ASSERT_NE(engine.viewer(), nullptr);
        follow(engine.viewer()->browser(), QStringLiteral("#factors"));
        const QMap<QString, QStringList> rows = tableRows(*engine.viewer()->browser()->document());

        for (int group = 0; group < convert::GroupCount; ++group) {
            const qint16 code = *convert::groupCode(group);
            for (int number = code; number <= *convert::lastTypeNumber(code); ++number) {
                const int index = number - code;
                const QString caption = convert::loadResString(number);
                SCOPED_TRACE(caption.toStdString());
                ASSERT_TRUE(rows.contains(caption));
                const QStringList& row = rows.value(caption);
                ASSERT_EQ(row.size(), 4);
                const convert::UnitNames units = *convert::unitNames(code, index);
                EXPECT_EQ(row.at(1), units.input);
                EXPECT_EQ(row.at(2), units.result);
                if (code == 500)
                    continue; // the temperature formulas are written out
                bool ok = false;
                EXPECT_EQ(numbers.toDouble(row.at(3), &ok), *convert::compute(code, index, 1.0));
                EXPECT_TRUE(ok);
            }
        }
        if (translations.language().isEmpty()) {
            for (const char* note : {"troy ounce", "US dry pint", "rounded constants"})
                EXPECT_TRUE(engine.viewer()->browser()->toPlainText().contains(QLatin1String(note)))
                    << note;
        }
        engine.winHelp(&owner, HelpFile, 2);
    }
}

TEST_F(HelpViewerTest, QuitClosesTheViewerAndDoesNothingWithoutOne)
{
    InProgramFolder inProgramFolder;
    HelpViewerEngine engine(messages);

    engine.winHelp(&owner, QString(), 2);
    EXPECT_EQ(owner.findChild<HelpViewer*>(), nullptr);

    engine.winHelp(&owner, HelpFile, 3);
    ASSERT_NE(engine.viewer(), nullptr);
    engine.winHelp(&owner, QString(), 2);
    EXPECT_EQ(engine.viewer(), nullptr);
    EXPECT_EQ(owner.findChild<HelpViewer*>(), nullptr);

    // Help asked for again after the quit opens a fresh viewer.
    engine.winHelp(&owner, HelpFile, 3);
    ASSERT_NE(engine.viewer(), nullptr);
    EXPECT_TRUE(engine.viewer()->isVisible());
}

TEST_F(HelpViewerTest, AMissingDocumentIsReportedInACriticalMessageAndOpensNoWindow)
{
    QTemporaryDir empty;
    // The real message box, over the window that asked.
    platform::QtMessageBox realMessages;
    HelpViewerEngine engine(realMessages, {empty.path()});
    owner.show();
    QApplication::setActiveWindow(&owner);
    MessageBoxCatcher catcher;

    engine.winHelp(&owner, HelpFile, 3);

    EXPECT_TRUE(catcher.seen);
    EXPECT_EQ(catcher.icon, QMessageBox::Critical);
    EXPECT_EQ(catcher.title, QStringLiteral("Tralumet 95 Help"));
    EXPECT_TRUE(catcher.text.contains(QStringLiteral("\"tralum95.hlp\"")))
        << catcher.text.toStdString();
    EXPECT_TRUE(catcher.text.contains(empty.path())) << "the folder looked in";
    EXPECT_EQ(catcher.parent, &owner);
    EXPECT_EQ(engine.viewer(), nullptr);
    EXPECT_EQ(owner.findChild<HelpViewer*>(), nullptr);
}

TEST_F(HelpViewerTest, ADocumentThatCannotBeReadIsReportedAndOpensNoWindow)
{
    struct Case
    {
        const char* what;
        std::function<void(const QString& path)> make;
    };
    const Case cases[] = {
        {"a folder of that name",
         [](const QString& path) {
             QDir().mkpath(path);
         }},
        {"an empty file",
         [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        const QString path = folder.filePath(HelpFile);
        c.make(path);
        messages.calls.clear();
        HelpViewerEngine engine(messages, {folder.path()});

        engine.winHelp(&owner, HelpFile, 3);

        ASSERT_EQ(messages.calls.size(), 1);
        EXPECT_EQ(messages.calls.first().style, platform::style::Critical);
        EXPECT_EQ(messages.calls.first().title, QStringLiteral("Tralumet 95 Help"));
        EXPECT_TRUE(messages.calls.first().text.contains(path))
            << messages.calls.first().text.toStdString();
        EXPECT_EQ(engine.viewer(), nullptr);
    }
}

TEST_F(HelpViewerTest, TheFoldersAreSearchedInOrder)
{
    QTemporaryDir first;
    QTemporaryDir second;
    const auto write = [](const QString& path, const char* title) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("<h1><a name=\"contents\">") + title + "</a></h1>");
    };
    write(second.filePath(HelpFile), "second");
    HelpViewerEngine engine(messages, {first.path(), second.path()});
    engine.winHelp(&owner, HelpFile, 3);
    ASSERT_NE(engine.viewer(), nullptr);
    EXPECT_EQ(engine.viewer()->browser()->toPlainText().trimmed(), QStringLiteral("second"));

    // With the document in both, the first folder wins.
    write(first.filePath(HelpFile), "first");
    engine.winHelp(&owner, QString(), 2);
    engine.winHelp(&owner, HelpFile, 3);
    ASSERT_NE(engine.viewer(), nullptr);
    EXPECT_EQ(engine.viewer()->browser()->toPlainText().trimmed(), QStringLiteral("first"));

    // In a language, a folder's document of that language comes before the folder's English
    // one, which still comes before a later folder's; a language the program does not speak
    // reads the English one.
    ASSERT_TRUE(QDir(second.path()).mkdir(QStringLiteral("de")));
    write(second.filePath(QStringLiteral("de/") + HelpFile), "second de");
    const auto shown = [&](const QString& language) {
        HelpViewerEngine speaking(messages, {first.path(), second.path()}, language);
        speaking.winHelp(&owner, HelpFile, 3);
        const QString text
            = speaking.viewer() ? speaking.viewer()->browser()->toPlainText().trimmed() : QString();
        speaking.winHelp(&owner, HelpFile, 2);
        return text;
    };
    EXPECT_EQ(shown(QStringLiteral("de")), QStringLiteral("first"));
    ASSERT_TRUE(QDir(first.path()).mkdir(QStringLiteral("de")));
    write(first.filePath(QStringLiteral("de/") + HelpFile), "first de");
    EXPECT_EQ(shown(QStringLiteral("de")), QStringLiteral("first de"));
    ASSERT_TRUE(QDir(first.path()).mkdir(QStringLiteral("tr")));
    write(first.filePath(QStringLiteral("tr/") + HelpFile), "first tr");
    EXPECT_EQ(shown(QStringLiteral("tr")), QStringLiteral("first"));
    EXPECT_TRUE(messages.calls.isEmpty());
}

TEST_F(HelpViewerTest, CtrlFFindsWithinThePage)
{
    InProgramFolder inProgramFolder;
    HelpViewerEngine engine(messages);
    engine.winHelp(&owner, HelpFile, 3);
    HelpViewer* viewer = engine.viewer();
    ASSERT_NE(viewer, nullptr);
    viewer->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(viewer));
    follow(viewer->browser(), QStringLiteral("#factors"));
    auto* findBar = viewer->findChild<QWidget*>(QStringLiteral("findBar"));
    auto* findText = viewer->findChild<QLineEdit*>(QStringLiteral("findText"));
    auto* status = viewer->findChild<QLabel*>(QStringLiteral("findStatus"));
    ASSERT_TRUE(findBar && findText && status);
    EXPECT_FALSE(findBar->isVisible());

    QTest::keyClick(viewer->browser(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(findBar->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), findText);

    QTest::keyClicks(findText, QStringLiteral("troy ounce"));
    const QTextCursor first = viewer->browser()->textCursor();
    EXPECT_EQ(first.selectedText(), QStringLiteral("troy ounce"));
    QTest::keyClick(findText, Qt::Key_Return);
    const QTextCursor next = viewer->browser()->textCursor();
    EXPECT_EQ(next.selectedText(), QStringLiteral("troy ounce"));
    EXPECT_GT(next.position(), first.position());
    QTest::keyClick(findText, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(viewer->browser()->textCursor().position(), first.position());
    EXPECT_TRUE(status->text().isEmpty());

    findText->clear();
    QTest::keyClicks(findText, QStringLiteral("xylophone"));
    EXPECT_EQ(status->text(), QStringLiteral("Not found"));

    QTest::keyClick(findText, Qt::Key_Escape);
    EXPECT_FALSE(findBar->isVisible());
}

} // namespace
