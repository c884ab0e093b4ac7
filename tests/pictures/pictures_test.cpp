// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/applicationstyle.h"
#include "pictures/pictureengine.h"

#include <QApplication>
#include <QDirIterator>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <link.h>
#include <memory>

namespace {

QIcon svgSource(const QString& name)
{
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(name));
}

// Same pixels, same format, same size and density.
void expectSamePixmap(const QPixmap& actual, const QPixmap& expected)
{
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(actual.devicePixelRatio(), expected.devicePixelRatio());
    EXPECT_TRUE(actual.toImage() == expected.toImage());
}

struct Stored
{
    QString name;
    int size;
};

QList<Stored> storedPictures()
{
    QList<Stored> stored;
    QDirIterator files(QStringLiteral(":/pictures"), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo file(files.next());
        stored.append({file.dir().dirName(), file.fileName().toInt()});
    }
    return stored;
}

TEST(Pictures, TheWindowIconAndToolbarSizesAreStored)
{
    const QList<Stored> stored = storedPictures();
    const auto has = [&](const char* name, int size) {
        return std::any_of(stored.begin(), stored.end(), [&](const Stored& s) {
            return s.name == QLatin1String(name) && s.size == size;
        });
    };
    for (int size : {16, 32, 64, 128})
        EXPECT_TRUE(has("tralumet95", size)) << size;
    for (const char* name :
         {"calculate", "clear", "about", "calculator", "help", "exit", "paste", "copy"})
        EXPECT_TRUE(has(name, 32)) << name;
}

TEST(Pictures, StoredSizesAreTheSvgEnginesPixels)
{
    for (const Stored& s : storedPictures()) {
        SCOPED_TRACE(s.name.toStdString() + " " + std::to_string(s.size));
        const QSize size(s.size, s.size);
        const QIcon shown = picture(s.name);
        const QIcon source = svgSource(s.name);
        expectSamePixmap(shown.pixmap(size, 1.0), source.pixmap(size, 1.0));
        EXPECT_EQ(shown.actualSize(size), source.actualSize(size));
    }
}

TEST(Pictures, OtherSizesModesAndScalesComeFromTheSvg)
{
    const struct
    {
        const char* name;
        int size;
        qreal scale;
        QIcon::Mode mode;
    } cases[] = {
        {"calculate", 32, 1.5, QIcon::Normal},    {"calculate", 32, 2.0, QIcon::Normal},
        {"copy", 32, 1.0, QIcon::Disabled},       {"copy", 32, 1.0, QIcon::Active},
        {"tralumet95", 24, 1.0, QIcon::Normal},   {"tralumet95", 16, 1.5, QIcon::Normal},
        {"about-window", 48, 2.0, QIcon::Normal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.size) + " at "
                     + std::to_string(c.scale) + " mode " + std::to_string(int(c.mode)));
        const QSize size(c.size, c.size);
        const QIcon shown = picture(QString::fromLatin1(c.name));
        const QIcon source = svgSource(QString::fromLatin1(c.name));
        expectSamePixmap(shown.pixmap(size, c.scale, c.mode), source.pixmap(size, c.scale, c.mode));
    }
}

TEST(Pictures, PaintingDrawsWhatTheSvgEngineDraws)
{
    for (const qreal scale : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        const auto painted = [scale](const QIcon& icon) {
            QImage canvas(QSize(40, 40) * scale, QImage::Format_ARGB32_Premultiplied);
            canvas.setDevicePixelRatio(scale);
            canvas.fill(Qt::white);
            QPainter painter(&canvas);
            icon.paint(&painter, QRect(4, 4, 32, 32));
            painter.end();
            return canvas;
        };
        EXPECT_TRUE(painted(picture(QStringLiteral("tralumet95")))
                    == painted(svgSource(QStringLiteral("tralumet95"))));
    }
}

TEST(ApplicationStyle, ExtensionIconsAreTheStylesOwn)
{
    auto deferred = std::make_unique<ApplicationStyle>();
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(deferred->baseStyle()->name()));
    ASSERT_NE(plain, nullptr);
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
          QStyle::SP_MessageBoxInformation}) {
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            SCOPED_TRACE(std::to_string(int(which)) + " direction " + std::to_string(direction));
            QStyleOptionToolBar option;
            option.direction = direction;
            const QIcon shown = deferred->standardIcon(which, &option);
            const QIcon expected = plain->standardIcon(which, &option);
            EXPECT_EQ(shown.isNull(), expected.isNull());
            EXPECT_EQ(shown.availableSizes(), expected.availableSizes());
            for (const int size : {8, 16, 24, 32}) {
                for (const qreal scale : {1.0, 2.0}) {
                    SCOPED_TRACE(std::to_string(size) + " at " + std::to_string(scale));
                    expectSamePixmap(shown.pixmap(QSize(size, size), scale),
                                     expected.pixmap(QSize(size, size), scale));
                    expectSamePixmap(shown.pixmap(QSize(size, size), scale, QIcon::Disabled),
                                     expected.pixmap(QSize(size, size), scale, QIcon::Disabled));
                }
            }
        }
    }
}

// The group box frame read without the image plugins is the frame Fusion draws: with a title,
// without one, with a check box, in a large font and at twice the density.
TEST(ApplicationStyle, GroupBoxFramesAreFusionsOwn)
{
    struct Case
    {
        const char* name;
        QString title;
        bool checkable;
        int pointSize;
        qreal scale;
    };
    const Case cases[] = {
        {"titled", QStringLiteral("Calculator"), false, 0, 1.0},
        {"untitled", QString(), false, 0, 1.0},
        {"checkable, untitled", QString(), true, 0, 1.0},
        {"large font", QStringLiteral("Calculator"), false, 20, 1.0},
        {"twice the density", QStringLiteral("Calculator"), true, 0, 2.0},
    };
    ApplicationStyle shown(QStyleFactory::create(QStringLiteral("fusion")));
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    const auto painted = [](QStyle* style, const Case& c) {
        QGroupBox box(c.title);
        box.setStyle(style);
        box.setCheckable(c.checkable);
        if (c.pointSize) {
            QFont font = box.font();
            font.setPointSize(c.pointSize);
            box.setFont(font);
        }
        box.resize(180, 90);
        QImage canvas(box.size() * c.scale, QImage::Format_ARGB32_Premultiplied);
        canvas.setDevicePixelRatio(c.scale);
        canvas.fill(Qt::white);
        box.render(&canvas);
        return canvas;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage expected = painted(fusion.get(), c);
        EXPECT_TRUE(painted(&shown, c) == expected);
    }
}

// Whether any of Qt's image-format plugins is loaded into this process.
bool imagePluginLoaded()
{
    return dl_iterate_phdr(
               [](dl_phdr_info* info, size_t, void*) {
                   return std::strstr(info->dlpi_name, "/imageformats/") ? 1 : 0;
               },
               nullptr)
        != 0;
}

// Drawing a group box frame reads the style's picture with the PNG reader alone: no plugin (nor
// the SVG and JPEG libraries behind them) is loaded for it.
TEST(ApplicationStyle, AGroupBoxFrameLoadsNoImagePlugin)
{
    if (imagePluginLoaded())
        GTEST_SKIP() << "an earlier test of this process loaded one; run this test alone";
    ApplicationStyle style(QStyleFactory::create(QStringLiteral("fusion")));
    QGroupBox box(QStringLiteral("Calculator"));
    box.setStyle(&style);
    box.resize(180, 90);
    QImage canvas(box.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    box.render(&canvas);
    EXPECT_FALSE(imagePluginLoaded());
}

} // namespace
