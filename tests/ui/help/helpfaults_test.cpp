// SPDX-License-Identifier: GPL-3.0-or-later
// The help document in the states the help viewer tests leave out: each is reported once, names
// the file, opens no window, and none of them blocks. And a document that names images and style
// sheets outside its folder, or ones that are no regular file: the page shows without them.
#include "fakes/fakeplatform.h"
#include "ui/help/helpbrowser.h"
#include "ui/help/helpviewer.h"
#include "ui/help/helpviewerengine.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>
#include <QtEndian>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool addressSanitized = true;
#else
constexpr bool addressSanitized = false;
#endif

const QString HelpFile = QStringLiteral("tralum95.hlp");

TEST(HelpDocumentFault, IsReportedAndOpensNoWindow)
{
    struct Case
    {
        const char* what;
        // Makes the document at `path`; false when the case cannot be made here.
        std::function<bool(const QString& path)> make;
        const char* reason; // a part of the message
    };
    const Case cases[] = {
        {"a file nobody may read",
         [](const QString& path) {
             QFile file(path);
             file.open(QIODevice::WriteOnly);
             file.write("<h1><a name=\"contents\">Help</a></h1>");
             file.close();
             file.setPermissions({});
             return geteuid() != 0; // the superuser reads it all the same
         },
         "Cannot read the help file"},
        // Opening a pipe for reading waits for a writer that never comes.
        {"a named pipe",
         [](const QString& path) {
             return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
         },
         "It is not a file."},
        {"a link to an endless device",
         [](const QString& path) { return QFile::link(QStringLiteral("/dev/zero"), path); },
         "It is not a file."},
        {"a link to nowhere",
         [](const QString& path) { return QFile::link(path + QStringLiteral(".gone"), path); },
         "Cannot find the help file"},
        // A regular file whose first read fails (EIO).
        {"a file that fails to read",
         [](const QString& path) {
             return QFile::exists(QStringLiteral("/proc/self/mem"))
                 && QFile::link(QStringLiteral("/proc/self/mem"), path);
         },
         "Input/output error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        const QString path = folder.filePath(HelpFile);
        if (!c.make(path))
            continue;
        fakes::FakeMessageBox messages;
        HelpViewerEngine engine(messages, {folder.path()});
        QWidget owner;

        engine.winHelp(&owner, HelpFile, 3);

        ASSERT_EQ(messages.calls.size(), 1);
        const fakes::MessageCall& report = messages.calls[0];
        EXPECT_EQ(report.style, platform::style::Critical);
        EXPECT_EQ(report.title, QStringLiteral("Tralumet 95 Help"));
        EXPECT_TRUE(report.text.contains(HelpFile)) << report.text.toStdString();
        EXPECT_TRUE(report.text.contains(QLatin1String(c.reason))) << report.text.toStdString();
        EXPECT_EQ(engine.viewer(), nullptr);
    }
}

// Long enough for the viewer to start and draw its page on a slow machine; a bound on a viewer
// that blocks.
constexpr int probeLimitMs = 30000;

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray pictureOf(QRgb colour)
{
    QImage picture(24, 24, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

const QByteArray InsideStyle = "h1 { color: #0000ff; }";
const QByteArray OutsideStyle = "h1 { color: #800080; }";

// A help folder with a green picture and a blue style sheet, and beside it a folder the document
// must not reach, with a red picture and a purple style sheet.
struct HelpFolders
{
    HelpFolders()
    {
        QDir(root.path()).mkpath(QStringLiteral("help"));
        QDir(root.path()).mkpath(QStringLiteral("outside"));
        writeFile(inside(QStringLiteral("green.png")), pictureOf(qRgb(0, 255, 0)));
        writeFile(inside(QStringLiteral("blue.css")), InsideStyle);
        writeFile(outside(QStringLiteral("red.png")), pictureOf(qRgb(255, 0, 0)));
        writeFile(outside(QStringLiteral("purple.css")), OutsideStyle);
    }
    QString inside(const QString& name) const
    {
        return root.filePath(QStringLiteral("help/") + name);
    }
    QString outside(const QString& name) const
    {
        return root.filePath(QStringLiteral("outside/") + name);
    }
    // The document, naming `style` as its style sheet and `picture` as its image.
    bool writeDocument(const QString& style, const QString& picture) const
    {
        return writeFile(inside(HelpFile),
                         "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\""
                             + style.toUtf8()
                             + "\"></head><body><h1><a name=\"contents\">"
                               "Contents</a></h1><p>Help text</p><p><img src=\""
                             + picture.toUtf8() + "\"></p></body></html>");
    }

    QTemporaryDir root;
};

struct Shown
{
    bool finished = false;
    QString line;
    // The most the viewer's process held at once.
    qint64 memoryKb = 0;
    qint64 ms = 0;
};

// The viewer in a process of its own, ended if it does not finish within the bound.
Shown showInProbe(const QString& document)
{
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    probe.setProcessEnvironment(environment);
    probe.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    probe.start(QStringLiteral(HELP_PROBE), {document});
    Shown shown;
    shown.finished = probe.waitForFinished(probeLimitMs) && probe.exitCode() == 0;
    shown.ms = timer.elapsed();
    if (!shown.finished) {
        probe.kill();
        probe.waitForFinished(probeLimitMs);
    }
    const QStringList lines
        = QString::fromUtf8(probe.readAllStandardOutput()).trimmed().split('\n');
    shown.line = lines.value(0).trimmed();
    shown.memoryKb = lines.value(1).section(' ', 1).toLongLong();
    return shown;
}

TEST(HelpDocumentReach, OnlyRegularFilesOfItsOwnFolderAreLoadedAndThePageStillShows)
{
    struct Case
    {
        const char* what;
        // Makes what the document names in `folders`; its style sheet and its image.
        std::function<QStringList(const HelpFolders& folders)> make;
        const char* shown; // the probe's line
    };
    const auto linkInside = [](const HelpFolders& f, const QString& name, const QString& target) {
        QFile::link(target, f.inside(name));
        return name;
    };
    const auto pipeInside = [](const HelpFolders& f, const QString& name) {
        ::mkfifo(QFile::encodeName(f.inside(name)).constData(), 0600);
        return name;
    };
    const Case cases[] = {
        {"its own picture and style sheet, named relative",
         [](const HelpFolders&) {
             return QStringList {QStringLiteral("blue.css"), QStringLiteral("green.png")};
         },
         "shown 1 #0000ff 0 576"},
        {"its own, named by absolute paths",
         [](const HelpFolders& f) {
             return QStringList {f.inside(QStringLiteral("blue.css")),
                                 f.inside(QStringLiteral("green.png"))};
         },
         "shown 1 #0000ff 0 576"},
        {"absolute paths outside",
         [](const HelpFolders& f) {
             return QStringList {f.outside(QStringLiteral("purple.css")),
                                 f.outside(QStringLiteral("red.png"))};
         },
         "shown 1 none 0 0"},
        {"relative paths leading out",
         [](const HelpFolders&) {
             return QStringList {QStringLiteral("../outside/purple.css"),
                                 QStringLiteral("../outside/red.png")};
         },
         "shown 1 none 0 0"},
        {"file addresses outside",
         [](const HelpFolders& f) {
             return QStringList {
                 QUrl::fromLocalFile(f.outside(QStringLiteral("purple.css"))).toString(),
                 QUrl::fromLocalFile(f.outside(QStringLiteral("red.png"))).toString()};
         },
         "shown 1 none 0 0"},
        {"links in its folder to files outside",
         [&](const HelpFolders& f) {
             return QStringList {
                 linkInside(f, QStringLiteral("link.css"), f.outside(QStringLiteral("purple.css"))),
                 linkInside(f, QStringLiteral("link.png"), f.outside(QStringLiteral("red.png")))};
         },
         "shown 1 none 0 0"},
        {"links in its folder to an endless device",
         [&](const HelpFolders& f) {
             return QStringList {
                 linkInside(f, QStringLiteral("zero.css"), QStringLiteral("/dev/zero")),
                 linkInside(f, QStringLiteral("zero.png"), QStringLiteral("/dev/zero"))};
         },
         "shown 1 none 0 0"},
        // Opening a pipe for reading waits for a writer that never comes.
        {"named pipes in its folder",
         [&](const HelpFolders& f) {
             return QStringList {pipeInside(f, QStringLiteral("pipe.css")),
                                 pipeInside(f, QStringLiteral("pipe.png"))};
         },
         "shown 1 none 0 0"},
        {"folders in its folder",
         [](const HelpFolders& f) {
             QDir().mkpath(f.inside(QStringLiteral("folder.css")));
             QDir().mkpath(f.inside(QStringLiteral("folder.png")));
             return QStringList {QStringLiteral("folder.css"), QStringLiteral("folder.png")};
         },
         "shown 1 none 0 0"},
        // It would still read whole, with bytes after the picture. (A style sheet over its
        // bound refuses the page: HelpDocumentBounds.)
        {"a picture over the size bound",
         [](const HelpFolders& f) {
             const qint64 over = HelpBrowser::MaxFileBytes + 1;
             const QByteArray png = pictureOf(qRgb(0, 255, 0));
             writeFile(f.inside(QStringLiteral("big.png")), png + QByteArray(over - png.size(), 0));
             return QStringList {QStringLiteral("blue.css"), QStringLiteral("big.png")};
         },
         "shown 1 #0000ff 0 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HelpFolders folders;
        ASSERT_TRUE(folders.root.isValid());
        const QStringList named = c.make(folders);
        ASSERT_TRUE(folders.writeDocument(named.at(0), named.at(1)));
        const Shown shown = showInProbe(folders.inside(HelpFile));
        EXPECT_TRUE(shown.finished) << "the viewer did not finish showing the page";
        EXPECT_EQ(shown.line.toStdString(), c.shown);
    }
}

TEST(HelpDocumentReach, ADocumentOverTheSizeBoundIsReportedAndNotRead)
{
    HelpFolders folders;
    ASSERT_TRUE(folders.writeDocument(QStringLiteral("blue.css"), QStringLiteral("green.png")));
    ASSERT_TRUE(QFile::resize(folders.inside(HelpFile), HelpBrowser::MaxFileBytes + 1));
    const Shown shown = showInProbe(folders.inside(HelpFile));
    EXPECT_TRUE(shown.finished) << "the viewer did not finish reading the document";
    EXPECT_TRUE(shown.line.startsWith(QStringLiteral("not shown Cannot read the help file")))
        << shown.line.toStdString();
    EXPECT_TRUE(shown.line.endsWith(QStringLiteral("The file is too large.")))
        << shown.line.toStdString();
}

// A PNG of `width` × `height` pixels of one colour, one bit a pixel: a small file that declares
// as many pixels as it likes.
QByteArray onePlainColourPng(int width, int height, QRgb colour)
{
    const auto crc = [](const QByteArray& bytes) {
        quint32 c = 0xffffffffu;
        for (const char byte : bytes) {
            c ^= quint8(byte);
            for (int bit = 0; bit < 8; ++bit)
                c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
        }
        return ~c;
    };
    const auto bigEndian = [](quint32 value) {
        QByteArray bytes(4, 0);
        qToBigEndian(value, bytes.data());
        return bytes;
    };
    const auto chunk = [&](const char* type, const QByteArray& data) {
        const QByteArray typed = type + data;
        return bigEndian(quint32(data.size())) + typed + bigEndian(crc(typed));
    };
    const QByteArray header = bigEndian(quint32(width)) + bigEndian(quint32(height))
        + QByteArray("\x01\x03\x00\x00\x00", 5); // one bit, a palette
    QByteArray palette;
    palette += char(qRed(colour));
    palette += char(qGreen(colour));
    palette += char(qBlue(colour));
    // Each row: no filter, then every pixel the palette's first colour.
    const QByteArray rows = QByteArray(1 + (width + 7) / 8, 0).repeated(height);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("PLTE", palette)
        + chunk("IDAT", qCompress(rows, 9).mid(4)) + chunk("IEND", {});
}

// The shapes of document that once held the viewer for seconds or minutes, or took gigabytes:
// each shows within the bound of a process and a modest memory, or is refused with its reason.
TEST(HelpDocumentBounds, EachShapeShowsInTimeOrIsRefusedWithItsReason)
{
    const QByteArray head
        = "<html><body><h1><a name=\"contents\">Contents</a></h1><p>Help text</p>";
    const QByteArray tail = "</body></html>";
    // What the document holds besides, up to the bound.
    const qint64 room = HelpBrowser::MaxDocumentBytes - head.size() - tail.size();
    // Nearly the bound's size in all.
    const auto filling = [&](const QByteArray& open, const QByteArray& close) {
        const qint64 count = (room - 1) / (open.size() + close.size());
        return open.repeated(count) + "x" + close.repeated(count);
    };
    const auto pictures = [](int count, const QByteArray& name, bool queries) {
        QByteArray images;
        for (int i = 0; i < count; ++i)
            images += "<img src=\"" + name + (queries ? "?" + QByteArray::number(i) : "") + "\">";
        return images;
    };
    const QByteArray tooLarge = "The file is too large.";
    const QByteArray tooDeep = "Its tables are nested too deeply to be shown.";
    const struct
    {
        const char* what;
        QByteArray body;
        // The picture the document names, and its pixels.
        QSize picture;
        const char* refused; // the reason, or null when it shows
        // Green pixels are to be seen: the pictures were decoded and drawn.
        bool green = false;
    } cases[] = {
        {"4 MiB of one long word", "<p>" + QByteArray(4 << 20, 'x') + "</p>", {}, tooLarge},
        {"one long word as large as the bound allows",
         "<p>" + QByteArray(room - 7, 'x') + "</p>",
         {},
         nullptr},
        {"4 MiB of blocks nested in blocks", QByteArray("<div>").repeated(400000), {}, tooLarge},
        {"blocks nested in blocks as large as the bound allows",
         filling("<div>", "</div>"),
         {},
         nullptr},
        {"lists nested in lists as large as the bound allows",
         filling("<ul><li>", "</li></ul>"),
         {},
         nullptr},
        {"thirty tables nested in each other",
         QByteArray("<table><tr><td>").repeated(30) + "x"
             + QByteArray("</td></tr></table>").repeated(30),
         {},
         tooDeep},
        {"tables nested as deep as allowed",
         QByteArray("<TABLE><tr><td>").repeated(HelpBrowser::MaxTableDepth) + "x"
             + QByteArray("</td></tr></table>").repeated(HelpBrowser::MaxTableDepth),
         {},
         nullptr},
        {"40 addresses of a picture of 5000 × 5000 pixels, each with a query of its own",
         pictures(40, "big.png", true),
         {5000, 5000},
         nullptr},
        {"40 addresses of a picture of 2000 × 2000 pixels, each with a query of its own",
         pictures(40, "big.png", true),
         {2000, 2000},
         nullptr},
        {"20,000 small pictures", pictures(20000, "small.png", false), {4, 4}, tooLarge},
        {"as many small pictures as the bound allows, each address with a query of its own",
         pictures(int(room / 26), "small.png", true),
         {4, 4},
         nullptr,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        ASSERT_TRUE(writeFile(folder.filePath(HelpFile), head + c.body + tail));
        if (c.picture.isValid()) {
            const QString name = c.picture.width() > 100 ? "big.png" : "small.png";
            ASSERT_TRUE(writeFile(
                folder.filePath(name),
                onePlainColourPng(c.picture.width(), c.picture.height(), qRgb(0, 255, 0))));
        }
        const Shown shown = showInProbe(folder.filePath(HelpFile));
        EXPECT_TRUE(shown.finished) << "the viewer did not finish within the bound";
        if (c.refused) {
            EXPECT_TRUE(shown.line.startsWith("not shown Cannot read the help file"))
                << shown.line.toStdString();
            EXPECT_TRUE(shown.line.endsWith(QLatin1String(c.refused))) << shown.line.toStdString();
        } else {
            EXPECT_TRUE(shown.line.startsWith("shown 1 ")) << shown.line.toStdString();
            EXPECT_EQ(shown.line.section(' ', 4).toInt() > 0, c.green) << shown.line.toStdString();
        }
        // Qt's own share is some 30 MB; a picture of 2000 × 2000 pixels takes 16 MB once. The
        // address sanitizer keeps what is freed aside for a while (256 MB of it) and pads every
        // allocation, so its builds get that room as well; unbounded decoding took gigabytes.
        EXPECT_LT(shown.memoryKb, (addressSanitized ? 800 : 200) * 1024);
        std::printf("[ measured ] %s: %lld ms, %lld MB at most\n", c.what, shown.ms,
                    shown.memoryKb / 1024);
    }
}

// Shows the page `file` of the folder of test pages, copied into `folder` as the help document
// beside what else is there, and checks that the viewer finishes, refused with `reason` or shown
// with a line that starts with `shownStart`.
void expectPageShownOrRefused(const QTemporaryDir& folder, const char* file, const char* reason,
                              const QString& shownStart)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(HELP_PAGES) + '/' + file, folder.filePath(HelpFile)));
    const Shown shown = showInProbe(folder.filePath(HelpFile));
    EXPECT_TRUE(shown.finished) << "the viewer did not finish within the bound";
    if (reason) {
        EXPECT_EQ(shown.line,
                  "not shown Cannot read the help file \"" + folder.filePath(HelpFile) + "\". "
                      + reason);
    } else {
        EXPECT_TRUE(shown.line.startsWith(shownStart)) << shown.line.toStdString();
    }
    EXPECT_LT(shown.memoryKb, (addressSanitized ? 800 : 200) * 1024);
    std::printf("[ measured ] %s: %lld ms, %lld MB at most\n", file, shown.ms,
                shown.memoryKb / 1024);
}

// Pages whose tables a count of their text would get wrong, as files in the viewer's folder: the
// depth is what Qt's reader makes of them, whatever a comment, an entity, a white space or an
// attribute holds. The first four freeze a viewer that counts the text for a minute or more.
TEST(HelpDocumentBounds, TablesAreCountedAsQtReadsThem)
{
    const struct
    {
        const char* file;
        bool refused;
    } cases[] = {
        {"tables-closed-in-comments.hlp", true},
        {"tables-named-by-an-entity.hlp", true},
        {"tables-ended-by-a-vertical-tab.hlp", true},
        {"tables-closed-in-attributes.hlp", true},
        {"tables-only-in-a-comment-and-an-attribute.hlp", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        QTemporaryDir folder;
        expectPageShownOrRefused(
            folder, c.file, c.refused ? "Its tables are nested too deeply to be shown." : nullptr,
            "shown 1 ");
    }
}

// Each page's shape is checked as the page is read, not the whole document's at the opening:
// a section whose tables stand too deep leaves the contents page to open as it is, and shows
// its reason in the place of its text once a link leads to it; the pages before and after it
// show as ever.
TEST(HelpDocumentBounds, ASectionBeyondTheBoundsShowsItsReasonWhenVisited)
{
    const int depth = 30;
    QTemporaryDir folder;
    ASSERT_TRUE(
        writeFile(folder.filePath(HelpFile),
                  "<html><body><h1><a name=\"contents\">Contents</a></h1><p>Help text</p>"
                  "<p><a href=\"#deep\">Deep</a> <a href=\"#after\">After</a></p>"
                  "<h2><a name=\"deep\">Deep</a></h2>"
                      + QByteArray("<table><tr><td>").repeated(depth) + "x"
                      + QByteArray("</td></tr></table>").repeated(depth)
                      + "<h2><a name=\"after\">After</a></h2><p>After text</p></body></html>"));
    fakes::FakeMessageBox messages;
    HelpViewerEngine engine(messages, {folder.path()});
    QWidget owner;

    engine.winHelp(&owner, HelpFile, 3);

    EXPECT_TRUE(messages.calls.isEmpty());
    ASSERT_NE(engine.viewer(), nullptr);
    QTextBrowser* browser = engine.viewer()->browser();
    EXPECT_EQ(engine.viewer()->page(), QStringLiteral("contents"));
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Help text")));
    const struct
    {
        const char* link;
        QString text;
    } visits[] = {
        {"#deep", QStringLiteral("Its tables are nested too deeply to be shown.")},
        {"#after", QStringLiteral("After\nAfter text")},
    };
    for (const auto& visit : visits) {
        SCOPED_TRACE(visit.link);
        emit browser->anchorClicked(QUrl(QString::fromLatin1(visit.link)));
        EXPECT_EQ(engine.viewer()->page(), QString::fromLatin1(visit.link + 1));
        EXPECT_EQ(browser->toPlainText(), visit.text);
    }
    EXPECT_TRUE(messages.calls.isEmpty());
}

// A style sheet of `bytes` bytes at most, of rules that match nothing, whose last rule colours
// the heading blue.
QByteArray styleSheetOf(qint64 bytes)
{
    const QByteArray last = InsideStyle + '\n';
    QByteArray sheet;
    for (int i = 0; sheet.size() + 40 + last.size() < bytes; ++i)
        sheet += "p.c" + QByteArray::number(i) + " { color: #123456; }\n";
    return sheet + last;
}

// Pages that name style sheets, as files in the viewer's folder beside the sheets they name:
// each sheet is read once whatever the query of its address, and a page that names more sheets,
// or larger ones, than the bounds allow is refused with its reason. Unbounded, a sheet of 4 MiB
// took 250 MB, and as much again for each address of it.
TEST(HelpDocumentBounds, StyleSheetsAreHeldToAFewOfModestSizeAPage)
{
    const QByteArray medium = styleSheetOf(200 << 10);
    ASSERT_GT(medium.size() * 2, HelpBrowser::MaxStyleSheetBytes);
    const struct
    {
        const char* file;
        bool refused;
    } cases[] = {
        {"a-sheet-too-large.hlp", true},
        {"a-sheet-too-large-linked-eight-times.hlp", true},
        {"a-sheet-linked-with-queries-of-its-own.hlp", false},
        {"sheets-too-large-together.hlp", true},
        {"a-sheet-importing-itself.hlp", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        QTemporaryDir folder;
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(HELP_PAGES "/imports.css"), folder.filePath("imports.css")));
        ASSERT_TRUE(writeFile(folder.filePath("large.css"), styleSheetOf(4 << 20)));
        ASSERT_TRUE(writeFile(folder.filePath("medium.css"), medium));
        for (int i = 1; i <= 8; ++i)
            ASSERT_TRUE(writeFile(folder.filePath(QStringLiteral("medium%1.css").arg(i)), medium));
        expectPageShownOrRefused(
            folder, c.file,
            c.refused ? "Its style sheets are too many or too large to be shown." : nullptr,
            "shown 1 #0000ff ");
    }
}

} // namespace
