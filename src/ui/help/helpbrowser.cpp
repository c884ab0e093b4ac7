// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help/helpbrowser.h"

#include "ui/help/helppages.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrlQuery>
#include <algorithm>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The content of `path` when it is a regular file of at most `limit` bytes; `tooLarge` tells a
// regular file beyond the limit. It is opened without waiting, so a named pipe put in the place
// of a file cannot block the viewer.
std::optional<QByteArray> readRegularFile(const QString& path, qint64 limit,
                                          bool* tooLarge = nullptr)
{
    const int fd
        = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat status = {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > limit) {
        if (tooLarge)
            *tooLarge = S_ISREG(status.st_mode) && status.st_size > limit;
        ::close(fd);
        return std::nullopt;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    // The file may have grown since it was measured.
    const QByteArray data = file.read(limit + 1);
    if (tooLarge)
        *tooLarge = data.size() > limit;
    if (file.error() != QFileDevice::NoError || data.size() > limit)
        return std::nullopt;
    return data;
}

// How deep the tables of `frame` stand in each other, `frame` included.
int tableDepth(QTextFrame* frame)
{
    int deepest = 0;
    for (QTextFrame* child : frame->childFrames())
        deepest = std::max(deepest, tableDepth(child));
    return deepest + (qobject_cast<QTextTable*>(frame) ? 1 : 0);
}

} // namespace

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) { }

QString HelpBrowser::shapeProblem(const QTextDocument& page)
{
    if (tableDepth(page.rootFrame()) > MaxTableDepth)
        return QCoreApplication::translate("HelpViewerEngine",
                                           "Its tables are nested too deeply to be shown.");
    return QString();
}

void HelpBrowser::setDocumentFile(const QString& fileName)
{
    const QString canonical = QFileInfo(fileName).canonicalFilePath();
    m_document = QUrl::fromLocalFile(canonical);
    m_folder = canonical.isEmpty() ? QString() : QFileInfo(canonical).path();
    if (!m_folder.isEmpty() && !m_folder.endsWith(QLatin1Char('/')))
        m_folder += QLatin1Char('/');
}

namespace {

// Not a QString: one at namespace scope would be made at every start of the program.
constexpr QLatin1StringView PageKey("page");

} // namespace

QUrl HelpBrowser::pageAddress(const QString& page) const
{
    QUrl address = m_document;
    QUrlQuery query;
    query.addQueryItem(PageKey.toString(), page);
    address.setQuery(query);
    return address;
}

QString HelpBrowser::pageOf(const QUrl& address)
{
    return QUrlQuery(address).queryItemValue(PageKey.toString(), QUrl::FullyDecoded);
}

QString HelpBrowser::pageHolding(const QString& anchor) const
{
    for (const QStringList& anchors : m_anchors) {
        if (anchors.contains(anchor))
            return anchors.value(0);
    }
    return QString();
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    const QUrl url = name.isRelative() ? m_document.resolved(name) : name;
    // The file of its own folder, without the address's query; empty for anything else.
    QString path;
    if (!m_folder.isEmpty() && url.isLocalFile()) {
        const QString canonical = QFileInfo(url.toLocalFile()).canonicalFilePath();
        if (canonical.startsWith(m_folder))
            path = canonical;
    }
    if (type == QTextDocument::ImageResource)
        return picture(path);
    if (type == QTextDocument::StyleSheetResource)
        return styleSheet(path);
    std::optional<QByteArray> data;
    if (type == QTextDocument::HtmlResource) {
        // A new page, with pictures and style sheets of its own.
        m_pictures.clear();
        m_pictureAddresses = 0;
        m_pictureBytes = 0;
        m_styleSheets.clear();
        m_styleSheetAddresses = 0;
        m_styleSheetBytes = 0;
        // As the viewer checked it when asked to show it; it is read again here, and the page
        // checked, in case it changed since.
        if (!path.isEmpty())
            data = readRegularFile(path, MaxDocumentBytes);
        m_anchors.clear();
        if (data) {
            const QList<HelpPage> pages = helpPages(*data);
            const QString wanted = pageOf(url);
            const auto page = std::find_if(pages.cbegin(), pages.cend(),
                                           [&](const HelpPage& p) { return p.name == wanted; });
            *data = page == pages.cend() ? pages.first().html : page->html;
            for (const HelpPage& p : pages)
                m_anchors += p.anchors;
        }
    } else if (!path.isEmpty()) {
        data = readRegularFile(path, MaxFileBytes);
    }
    // Given no value, Qt reads the file at that path itself: it gets an empty one instead.
    return data.value_or(QByteArray());
}

const QString& HelpBrowser::refusal() const
{
    return m_refusal;
}

void HelpBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type)
{
    m_refusal.clear();
    constexpr auto withoutAnchor = QUrl::RemoveFragment;
    if (type != QTextDocument::HtmlResource
        || name.adjusted(withoutAnchor) == source().adjusted(withoutAnchor)) {
        QTextBrowser::doSetSource(name, type);
        return;
    }
    // The page's shape is read on what Qt's reader made of it for showing, so that a comment,
    // an entity, white space or an attribute neither hides a table nor makes one, and the page
    // is read once. A document without a page size is not laid out: it is laid out once its
    // shape is known to be within the bounds, or its reason shown instead.
    QTextDocument* page = document();
    const QSizeF pageSize = page->pageSize();
    page->setPageSize(QSizeF(0, 0));
    QTextBrowser::doSetSource(name, type);
    if (m_refusal.isEmpty())
        m_refusal = shapeProblem(*page);
    // Shown without what it was refused for, the page would not be the one written; its reader
    // is told why instead.
    if (!m_refusal.isEmpty())
        setPlainText(m_refusal);
    page->setPageSize(pageSize);
    // The anchor was looked for before there was a layout to find it in.
    if (m_refusal.isEmpty() && !name.fragment().isEmpty())
        scrollToAnchor(name.fragment(QUrl::FullyDecoded));
}

QByteArray HelpBrowser::styleSheet(const QString& path)
{
    // Qt reads each address of a sheet anew, an @import in it included, and takes hundreds of
    // bytes for each byte of a sheet it reads: a page is held to a few sheets of modest size.
    const auto refuse = [this] {
        m_refusal = QCoreApplication::translate(
            "HelpViewerEngine", "Its style sheets are too many or too large to be shown.");
        return QByteArray();
    };
    if (!m_refusal.isEmpty())
        return QByteArray();
    if (++m_styleSheetAddresses > MaxStyleSheets)
        return refuse();
    // Its rules are in force from its first address on.
    if (path.isEmpty() || m_styleSheets.contains(path))
        return QByteArray();
    m_styleSheets.insert(path);
    bool tooLarge = false;
    const std::optional<QByteArray> data
        = readRegularFile(path, MaxStyleSheetBytes - m_styleSheetBytes, &tooLarge);
    if (tooLarge)
        return refuse();
    if (!data)
        return QByteArray();
    m_styleSheetBytes += data->size();
    return *data;
}

QVariant HelpBrowser::picture(const QString& path)
{
    // Given no picture, or an empty one, Qt reads the file at that path itself: it gets an
    // invisible one instead.
    const auto nothing = [] {
        QPixmap invisible(1, 1);
        invisible.fill(Qt::transparent);
        return invisible;
    };
    if (path.isEmpty() || ++m_pictureAddresses > MaxPictures)
        return nothing();
    const auto known = m_pictures.constFind(path);
    if (known != m_pictures.constEnd())
        return *known;
    QPixmap decoded;
    std::optional<QByteArray> data = readRegularFile(path, MaxFileBytes);
    if (data) {
        QBuffer buffer(&*data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        // What the picture says it holds, before any of it is decoded; a pixmap of it takes four
        // bytes a pixel.
        const QSize size = reader.size();
        const qint64 bytes = qint64(size.width()) * size.height() * 4;
        if (size.isValid() && bytes <= MaxPictureBytes - m_pictureBytes) {
            const QImage image = reader.read();
            if (!image.isNull() && image.size() == size) {
                decoded = QPixmap::fromImage(image);
                m_pictureBytes += bytes;
            }
        }
    }
    if (decoded.isNull())
        decoded = nothing();
    m_pictures.insert(path, decoded);
    return decoded;
}
