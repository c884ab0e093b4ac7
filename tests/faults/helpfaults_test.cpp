// The help document in the states the help viewer tests leave out: each is reported once, names
// the file, opens no window, and none of them blocks.
#include "platform/helpviewerengine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString HelpFile = QStringLiteral("tralum95.hlp");

struct Report
{
    QWidget* owner;
    QString title;
    QString text;
};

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
        QVector<Report> reports;
        platform::HelpViewerEngine engine({folder.path()},
                                          [&](QWidget* o, const QString& t, const QString& x) {
                                              reports.push_back({o, t, x});
                                          });
        QWidget owner;

        engine.winHelp(&owner, HelpFile, 3, 0);

        ASSERT_EQ(reports.size(), 1);
        EXPECT_EQ(reports[0].owner, &owner);
        EXPECT_EQ(reports[0].title, QStringLiteral("Tralumet 95 Help"));
        EXPECT_TRUE(reports[0].text.contains(HelpFile)) << reports[0].text.toStdString();
        EXPECT_TRUE(reports[0].text.contains(QLatin1String(c.reason)))
            << reports[0].text.toStdString();
        EXPECT_EQ(engine.viewer(), nullptr);
    }
}

} // namespace
