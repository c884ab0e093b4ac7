// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QPixmap>
#include <QSet>
#include <QStringList>
#include <QTextBrowser>

// The page area of the help viewer. It shows the document a page at a time (helppages.h): the
// page an address names by its query, "?page=<anchor of its heading>", or the first page. It reads
// only what lies in the folder of the document it shows: the document itself, of at most
// MaxDocumentBytes, and its images and style sheets, each a regular file (an image of at most
// MaxFileBytes). Anything else is not read, and the page shows without it. A page is drawn in a
// bounded time and memory: Qt's reading and layout of a page take time that grows with the square
// of its size for some shapes (one long word, blocks nested in blocks), and twice as long for each
// table more that stands in the others, so a document within the size bound and MaxTableDepth
// shows in about a second at most; a page's pictures are decoded once each, whatever the query of
// the address naming them, and at most MaxPictures addresses and MaxPictureBytes of decoded pixels
// are taken for one page. Pictures beyond those are not shown. A page's style sheets are read once
// each in the same way, and a page that names more than MaxStyleSheets addresses of sheets (its
// sheets' @imports counted) or sheets of more than MaxStyleSheetBytes in all is refused, as is a
// page beyond the bounds of its shape: it shows the reason instead (refusal()).
class HelpBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    // Our own document is 29 KB.
    static constexpr qint64 MaxDocumentBytes = 64 << 10;
    static constexpr int MaxTableDepth = 8;
    static constexpr qint64 MaxFileBytes = 4 << 20;
    static constexpr int MaxPictures = 256;
    static constexpr qint64 MaxPictureBytes = 64 << 20;
    static constexpr int MaxStyleSheets = 16;
    static constexpr qint64 MaxStyleSheetBytes = 256 << 10;

    explicit HelpBrowser(QWidget* parent = nullptr);

    // Why `page`, as Qt's reader made it and before it is laid out, cannot be laid out within the
    // bounds, in words for its reader; empty when it can.
    static QString shapeProblem(const QTextDocument& page);

    // The document whose folder bounds what is read; relative names are taken from it.
    void setDocumentFile(const QString& fileName);

    // The address of the page `page` of the document.
    QUrl pageAddress(const QString& page) const;
    // The page of `address`; for an address of another file or without a page, empty.
    static QString pageOf(const QUrl& address);
    // The page of the document shown last on which `anchor` stands; empty when it stands on none.
    QString pageHolding(const QString& anchor) const;

    QVariant loadResource(int type, const QUrl& name) override;

    // Why the page shown last was refused, in words for its reader; empty when it shows.
    const QString& refusal() const;

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

private:
    QVariant picture(const QString& path);
    QByteArray styleSheet(const QString& path);

    QUrl m_document;
    // The anchors of each page of the document as it was read last, page by page.
    QList<QStringList> m_anchors;
    QString m_folder; // without symbolic links, ending in "/"
    // The pictures of the page shown, by their paths, and what they took.
    QHash<QString, QPixmap> m_pictures;
    int m_pictureAddresses = 0;
    qint64 m_pictureBytes = 0;
    // The style sheets the page shown has read, by their paths, and what they took.
    QSet<QString> m_styleSheets;
    int m_styleSheetAddresses = 0;
    qint64 m_styleSheetBytes = 0;
    QString m_refusal;
};
