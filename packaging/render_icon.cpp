// SPDX-License-Identifier: GPL-3.0-or-later
// Renders an SVG icon to a square picture at build time.
//   render_icon SOURCE.svg SIZE OUTPUT.png        a PNG for the icon theme's fixed sizes
//   render_icon --pixels SOURCE.svg SIZE OUTPUT   the raw premultiplied ARGB32 pixels the
//                                                 program would draw, through Qt's SVG icon
//                                                 engine as the program's own icons render
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <cstdio>
#include <cstring>

namespace {

int renderPixels(const QString& source, int size, const QString& output)
{
    const QImage image = QIcon(source)
                             .pixmap(QSize(size, size), 1.0)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.size() != QSize(size, size))
        return 1;
    QFile file(output);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    for (int y = 0; y < size; ++y) {
        const auto* line = reinterpret_cast<const char*>(image.constScanLine(y));
        if (file.write(line, qint64(size) * 4) != qint64(size) * 4)
            return 1;
    }
    file.close();
    return file.error() == QFileDevice::NoError ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const bool pixels = argc == 5 && std::strcmp(argv[1], "--pixels") == 0;
    if (argc != 4 && !pixels) {
        std::fprintf(stderr, "usage: render_icon [--pixels] SOURCE.svg SIZE OUTPUT\n");
        return 2;
    }
    char** args = argv + (pixels ? 2 : 1);
    const QString source = QString::fromLocal8Bit(args[0]);
    const int size = QByteArray(args[1]).toInt();
    const QString output = QString::fromLocal8Bit(args[2]);
    if (size <= 0)
        return 1;
    if (pixels)
        return renderPixels(source, size, output);

    QSvgRenderer renderer(source);
    if (!renderer.isValid())
        return 1;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    return image.save(output) ? 0 : 1;
}
