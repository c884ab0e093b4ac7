// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a help page, read and checked as the viewer reads and checks a page: the check
// ends, and a page it lets through is laid out by Qt in the time of one input (libFuzzer's
// -timeout), where tables nested beyond the bound would take minutes.
#include "fuzzsupport.h"
#include "ui/help/helpbrowser.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QStringDecoder>
#include <QTextDocument>
#include <cstdint>

namespace {

// Reads nothing a page names, as no input may reach the files of the machine.
class Page final : public QTextDocument
{
protected:
    QVariant loadResource(int, const QUrl&) override { return QByteArray(); }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static int argc = 1;
    static char name[] = "helpshape_fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray html(reinterpret_cast<const char*>(data), qsizetype(size));
    if (html.size() > HelpBrowser::MaxDocumentBytes)
        return 0;
    QStringDecoder decoder = QStringDecoder::decoderForHtml(html);
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8);
    // Read as the viewer reads a page: without a width it is not laid out.
    Page page;
    page.setHtml(decoder(html));
    if (!HelpBrowser::shapeProblem(page).isEmpty())
        return 0;
    // The width of the viewer's page.
    page.setTextWidth(600);
    fuzz::check(page.documentLayout()->documentSize().isValid(), "a page that lays out");
    return 0;
}
