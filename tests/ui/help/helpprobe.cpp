// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer in a process of its own, driven by the help fault tests, so that a viewer that
// blocks on what the document names is seen as a process that does not end. It opens the
// document given as its argument, draws the page twice and prints one line:
//   shown <page text found 0|1> <heading colour from a style sheet, or "none">
//         <pixels of pure red> <pixels of pure green>
// or "not shown <report>" when the viewer refused the document; then "memory <kilobytes>", the
// most the process held at once.
#include "fakes/fakeplatform.h"
#include "ui/help/helpviewer.h"
#include "ui/help/helpviewerengine.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdio>
#include <sys/resource.h>

namespace {

int pixelsOf(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
    return count;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QFileInfo document(QString::fromLocal8Bit(argv[1]));
    fakes::FakeMessageBox messages;
    HelpViewerEngine engine(messages, {document.path()});
    QWidget owner;
    const auto printMemory = [] {
        rusage usage = {};
        ::getrusage(RUSAGE_SELF, &usage);
        std::printf("memory %ld\n", usage.ru_maxrss);
    };
    engine.winHelp(&owner, document.fileName(), 3);
    if (!engine.viewer()) {
        const QString report = messages.calls.isEmpty() ? QString() : messages.calls.last().text;
        std::printf("not shown %s\n", qPrintable(report.simplified()));
        printMemory();
        return 0;
    }
    QTextBrowser* browser = engine.viewer()->browser();
    browser->viewport()->grab();
    const QImage page = browser->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QTextCursor heading = browser->document()->find(QStringLiteral("Contents"));
    const QString styled = heading.charFormat().hasProperty(QTextFormat::ForegroundBrush)
        ? heading.charFormat().foreground().color().name()
        : QStringLiteral("none");
    std::printf("shown %d %s %d %d\n", int(browser->toPlainText().contains("Help text")),
                qPrintable(styled), pixelsOf(page, qRgb(255, 0, 0)),
                pixelsOf(page, qRgb(0, 255, 0)));
    printMemory();
    return 0;
}
