// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/pictureengine.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <cstdint>

PictureEngine::PictureEngine(const QString& name) : m_name(name) { }

QPixmap PictureEngine::stored(const QSize& size, QIcon::Mode mode, QIcon::State state) const
{
    if (mode != QIcon::Normal || state != QIcon::Off || size.width() != size.height())
        return {};
    // Raw premultiplied ARGB32 pixels. Those drawn at start are stored uncompressed and used where
    // they lie, without decoding; the rest are compressed, so that their pages are not resident.
    const QResource resource(QStringLiteral(":/pictures/%1/%2").arg(m_name).arg(size.width()));
    const qint64 bytes = qint64(size.width()) * size.height() * 4;
    if (!resource.isValid() || resource.uncompressedSize() != bytes)
        return {};
    if (resource.compressionAlgorithm() != QResource::NoCompression) {
        const QByteArray pixels = resource.uncompressedData();
        if (pixels.size() != bytes)
            return {};
        return QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(pixels.constData()),
                                         size.width(), size.height(),
                                         QImage::Format_ARGB32_Premultiplied)
                                      .copy());
    }
    const uchar* data = resource.data();
    QImage image(data, size.width(), size.height(), QImage::Format_ARGB32_Premultiplied);
    if (reinterpret_cast<std::uintptr_t>(data) % alignof(std::uint32_t) != 0)
        image = image.copy();
    return QPixmap::fromImage(image);
}

QIcon& PictureEngine::source()
{
    if (!m_source)
        m_source.emplace(QStringLiteral(":/icons/%1.svg").arg(m_name));
    return *m_source;
}

QPixmap PictureEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    QPixmap pixmap = stored(size, mode, state);
    if (pixmap.isNull()) {
        // A ratio of 1 asks the SVG engine for exactly `size` device pixels.
        pixmap = source().pixmap(size, 1.0, mode, state);
    }
    return pixmap;
}

QSize PictureEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    // The SVG engine answers with the size of the pixmap it renders.
    return pixmap(size, mode, state).size();
}

void PictureEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                          QIcon::State state)
{
    // As the SVG engine paints: a pixmap at the device's density, stretched to the rectangle.
    QSize pixmapSize = rect.size();
    if (painter->device())
        pixmapSize *= painter->device()->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(pixmapSize, mode, state));
}

QIconEngine* PictureEngine::clone() const
{
    return new PictureEngine(m_name);
}

QString PictureEngine::key() const
{
    return QStringLiteral("tralumet-picture");
}

QIcon picture(const QString& name)
{
    return QIcon(new PictureEngine(name));
}
