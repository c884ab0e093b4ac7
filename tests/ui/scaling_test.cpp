// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on a screen scaled to twice the pixels: the same layout in twips, nothing on top of
// anything else, and the pictures drawn from their SVG sources at the finer density.
#include "fakes/fakeplatform.h"
#include "support/calculatorlayouts.h"
#include "support/mainwindowfixture.h"
#include "ui/about/aboutwindow.h"
#include "ui/twips.h"

#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <gtest/gtest.h>

using ui::twipsPoint;
using ui::twipsRect;

namespace {

// Before main(), so before the QApplication of the shared test main reads it.
const bool scaled = qputenv("QT_SCALE_FACTOR", "2");

// What a widget covers in its window. A one-line label covers the ink of its text only: the
// line spacing of a large font may reach into the next line's frame without touching its text.
QRect coverOf(const QWidget* widget)
{
    QRect cover = widget->rect();
    if (const auto* label = qobject_cast<const QLabel*>(widget);
        label && !label->wordWrap() && !label->text().isEmpty()) {
        const QFontMetrics metrics(label->font());
        const QRect contents = label->contentsRect();
        const int baseline
            = contents.top() + (contents.height() - metrics.height()) / 2 + metrics.ascent();
        cover = metrics.tightBoundingRect(QString(label->text()).remove(u'&'))
                    .translated(contents.left(), baseline);
    }
    return cover.translated(widget->mapTo(widget->window(), QPoint()));
}

// Pairs of widgets drawn over each other, as "a/b".
QStringList overlaps(const QList<QWidget*>& widgets)
{
    QStringList found;
    for (int i = 0; i < widgets.size(); ++i)
        for (int j = i + 1; j < widgets.size(); ++j)
            if (coverOf(widgets[i]).intersects(coverOf(widgets[j])))
                found += widgets[i]->objectName() + u'/' + widgets[j]->objectName();
    return found;
}

// Widgets that stick out of their parent.
QStringList outside(const QList<QWidget*>& widgets)
{
    QStringList found;
    for (QWidget* w : widgets)
        if (!w->parentWidget()->rect().contains(w->geometry()))
            found += w->objectName();
    return found;
}

// How far apart two images of the same size are: the mean difference per colour channel of
// the pixels where `reference` is opaque.
double difference(const QImage& image, const QImage& reference)
{
    const QImage a = image.convertToFormat(QImage::Format_ARGB32);
    const QImage b = reference.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    int count = 0;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (qAlpha(q) < 255)
                continue;
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q))
                + std::abs(qBlue(p) - qBlue(q));
            count += 3;
        }
    }
    return count ? sum / count : 255;
}

TEST(Scaling, TheScaleIsInEffect)
{
    ASSERT_TRUE(scaled);
    QWidget window;
    window.show();
    EXPECT_EQ(window.devicePixelRatioF(), 2.0);
}

class ScaledMainWindow : public MainWindowTest
{
};

TEST_F(ScaledMainWindow, KeepsItsLayoutInTwipsAtTwiceThePixels)
{
    ASSERT_EQ(window->devicePixelRatioF(), 2.0);
    chooseType(1, 5);
    input()->setFocus();
    QTest::keyClicks(input(), QStringLiteral("12"));
    QTest::keyClick(input(), Qt::Key_Return);
    ASSERT_EQ(caption("lblOutput"), QStringLiteral("30.48"));

    EXPECT_EQ(window->centralWidget()->size(), ui::twipsSize(7065, 4785));
    const struct
    {
        const char* control;
        QRect place; // an empty size: placed only, sized to its text
    } cases[] = {
        {"tbrMain", twipsRect(0, 0, 7050, 630)},
        {"lblGroup", QRect(twipsPoint(3500, 795), QSize())},
        {"lstGroup", twipsRect(3500, 1000, 3495, 1035)},
        {"lblType", QRect(twipsPoint(3500, 2100), QSize())},
        {"lstType", twipsRect(3500, 2300, 3500, 2010)},
        {"lblInput", QRect(twipsPoint(150, 1350), QSize())},
        {"txtInput", twipsRect(150, 1545, 1665, 300)},
        {"Image1", twipsRect(810, 2100, 480, 480)},
        {"lblResult", QRect(twipsPoint(150, 2820), QSize())},
        {"lblOutput", QRect(twipsPoint(150, 3075), QSize())},
        {"sbrMain", twipsRect(0, 4785 - 315, 7065, 315)},
    };
    QList<QWidget*> controls;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        QWidget* w = control(c.control);
        controls += w;
        if (c.place.size().isEmpty())
            EXPECT_EQ(w->pos(), c.place.topLeft());
        else
            EXPECT_EQ(w->geometry(), c.place);
    }
    EXPECT_EQ(overlaps(controls).join(u' ').toStdString(), "");
    EXPECT_EQ(outside(controls).join(u' ').toStdString(), "");

    // Every device-independent pixel is drawn with two by two device pixels.
    const QPixmap shot = window->centralWidget()->grab();
    EXPECT_EQ(shot.devicePixelRatio(), 2.0);
    EXPECT_EQ(shot.size(), ui::twipsSize(7065, 4785) * 2);
}

TEST_F(ScaledMainWindow, DrawsItsIconSharpFromTheSvg)
{
    QWidget* image = control("Image1");
    const QSize size = image->size();
    // The window's own background under the picture, as the grab has it.
    const auto onBackground = [&](const QPixmap& picture) {
        QImage canvas(size * 2, QImage::Format_ARGB32);
        canvas.fill(image->palette().color(QPalette::Window));
        QPainter painter(&canvas);
        painter.drawPixmap(QRect(QPoint(), size * 2), picture);
        painter.end();
        return canvas;
    };
    const QIcon icon(QStringLiteral(":/icons/tralumet95.svg"));
    const QImage sharp = onBackground(icon.pixmap(size, 2.0));
    const QImage blurred = onBackground(icon.pixmap(size, 1.0));
    ASSERT_GT(difference(sharp, blurred), 2.0) << "the two renderings must be told apart";

    const QImage shown
        = window->grab(image->geometry().translated(image->parentWidget()->pos())).toImage();
    ASSERT_EQ(shown.size(), size * 2);
    EXPECT_LT(difference(shown, sharp), 1.0);
    EXPECT_LT(difference(shown, sharp), difference(shown, blurred) / 4);
}

TEST(ScaledWindows, AboutAndCalculatorKeepTheirPlacesAndNothingOverlaps)
{
    QWidget owner;
    AboutWindow about(&owner);
    about.show();
    ASSERT_EQ(about.devicePixelRatioF(), 2.0);
    EXPECT_EQ(about.size(), ui::twipsSize(6810, 2400));
    const struct
    {
        const char* control;
        QPoint place;
    } places[] = {
        {"Label1", twipsPoint(150, 0)},     {"Label2", twipsPoint(150, 510)},
        {"Label3", twipsPoint(150, 810)},   {"Label5", twipsPoint(150, 1515)},
        {"Label8", twipsPoint(2220, 1515)}, {"Label4", twipsPoint(150, 1800)},
        {"Label7", twipsPoint(2220, 1800)}, {"Label6", twipsPoint(150, 2100)},
        {"Label9", twipsPoint(2220, 2100)}, {"cmdOk", twipsPoint(5505, 1830)},
    };
    QList<QWidget*> contents;
    for (const auto& p : places) {
        SCOPED_TRACE(p.control);
        QWidget* w = about.findChild<QWidget*>(QString::fromLatin1(p.control));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->pos(), p.place);
        contents += w;
    }
    EXPECT_EQ(about.findChild<QWidget*>(QStringLiteral("Label3"))->size(),
              ui::twipsSize(4965, 570));
    EXPECT_EQ(about.findChild<QWidget*>(QStringLiteral("cmdOk"))->size(), ui::twipsSize(1170, 420));
    EXPECT_EQ(overlaps(contents).join(u' ').toStdString(), "");
    EXPECT_EQ(outside(contents).join(u' ').toStdString(), "");

    forEachCalculatorLayout([&](CalculatorWindow& calculator) {
        QList<QWidget*> keys;
        for (QPushButton* key : calculator.findChildren<QPushButton*>())
            if (key->isVisibleTo(&calculator))
                keys += key;
        ASSERT_FALSE(keys.isEmpty());
        EXPECT_EQ(overlaps(keys).join(u' ').toStdString(), "");
        EXPECT_EQ(outside(keys).join(u' ').toStdString(), "");
        // Every key within the window, below the display.
        const QRect display = calculator.findChild<QWidget*>(QStringLiteral("display"))->geometry();
        for (QWidget* key : keys) {
            const QRect inWindow(key->mapTo(&calculator, QPoint()), key->size());
            EXPECT_TRUE(calculator.rect().contains(inWindow)) << key->objectName().toStdString();
            EXPECT_GT(key->mapTo(calculator.centralWidget(), QPoint()).y(), display.bottom())
                << key->objectName().toStdString();
        }
    });
}

} // namespace
