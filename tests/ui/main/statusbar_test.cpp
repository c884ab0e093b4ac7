// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/statusbar.h"

#include "fakes/fakewallclock.h"
#include "support/printers.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPaintEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QDate Day(2026, 12, 20);

QDateTime at(int hour, int minute, int second, int ms = 0, QDate date = Day)
{
    return QDateTime(date, QTime(hour, minute, second, ms));
}

// Every area of a window that its widgets painted, in the window's coordinates.
class PaintRecorder : public QObject
{
public:
    explicit PaintRecorder(QWidget* window) : m_window(window)
    {
        window->installEventFilter(this);
        for (QWidget* child : window->findChildren<QWidget*>())
            child->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            auto* widget = static_cast<QWidget*>(watched);
            painted += static_cast<QPaintEvent*>(event)->region().translated(
                widget->mapTo(m_window, QPoint(0, 0)));
        }
        return false;
    }

    QRegion painted;

private:
    QWidget* m_window;
};

// A status bar at the main window's size in a window of its own, on a clock the test moves.
class StatusBarTest : public testing::Test
{
protected:
    void open(const char* localeName, const QDateTime& start)
    {
        QLocale::setDefault(QLocale(QString::fromLatin1(localeName)));
        window.reset();
        clock = std::make_unique<fakes::FakeWallClock>(start);
        window = std::make_unique<QWidget>();
        window->resize(471, 21);
        bar = new StatusBar(*clock, window.get());
        bar->setGeometry(0, 0, 471, 21);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QApplication::processEvents();
    }

    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    QLabel* timePanel() const { return bar->panel(3); }
    QLabel* datePanel() const { return bar->panel(4); }
    QString timeAt(const QDateTime& moment) const
    {
        return QLocale().toString(moment.time(), QLocale::ShortFormat);
    }
    QRect placeOf(const QWidget* panel) const
    {
        return QRect(panel->mapTo(window.get(), QPoint(0, 0)), panel->size());
    }

    // Declared before the window, which the clock outlives.
    std::unique_ptr<fakes::FakeWallClock> clock;
    std::unique_ptr<QWidget> window;
    StatusBar* bar = nullptr;
};

// Every panel shows its whole text in each locale the tests use.
TEST_F(StatusBarTest, NoPanelTextIsCut)
{
    for (const char* name : {"C", "en_US", "de_DE"}) {
        SCOPED_TRACE(name);
        open(name, at(22, 58, 58));
        for (int number = 1; number <= 4; ++number) {
            const QLabel* panel = bar->panel(number);
            const int room = panel->contentsRect().width() - 2 * panel->margin();
            EXPECT_LE(panel->fontMetrics().horizontalAdvance(panel->text()), room)
                << "panel " << number << ": " << panel->text().toStdString();
        }
    }
    QLocale::setDefault(QLocale::c());
    open("C", at(22, 58, 58));
    EXPECT_EQ(datePanel()->text(), QStringLiteral("12/20/26"));
    EXPECT_EQ(timePanel()->text(), QStringLiteral("22:58:58"));
}

// The alarm is set for the next moment a panel in sight changes its text: the next minute for a
// time without seconds, the next second for one with them, midnight for the date alone.
TEST_F(StatusBarTest, RingsOnlyWhenAShownTextCanChange)
{
    struct Case
    {
        const char* locale;
        bool time, date;
        QDateTime now, alarm;
    } const cases[] = {
        {"en_US", true, true, at(14, 13, 59, 500), at(14, 14, 0)},
        {"en_US", true, true, at(14, 13, 0), at(14, 14, 0)},
        {"en_US", true, false, at(23, 59, 30), at(0, 0, 0, 0, Day.addDays(1))},
        {"en_US", false, true, at(14, 13, 5), at(0, 0, 0, 0, Day.addDays(1))},
        {"de_DE", true, true, at(9, 0, 1), at(9, 1, 0)},
        {"C", true, true, at(14, 13, 58, 200), at(14, 13, 59)},
        {"C", false, true, at(14, 13, 58, 200), at(0, 0, 0, 0, Day.addDays(1))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.locale << " time " << c.time << " date " << c.date
                                        << " at " << c.now.toString().toStdString());
        open(c.locale, c.now);
        timePanel()->setVisible(c.time);
        datePanel()->setVisible(c.date);
        EXPECT_EQ(clock->alarm, c.alarm);
    }
}

TEST_F(StatusBarTest, NoAlarmWhileNoClockPanelIsInSight)
{
    open("en_US", at(14, 13, 10));
    ASSERT_TRUE(clock->alarm.isValid());

    timePanel()->hide();
    datePanel()->hide();
    EXPECT_FALSE(clock->alarm.isValid());
    // Shown again, the panel is current at once.
    clock->runTo(at(15, 40, 0));
    timePanel()->show();
    EXPECT_EQ(timePanel()->text(), timeAt(at(15, 40, 0)));
    EXPECT_EQ(clock->alarm, at(15, 41, 0));

    datePanel()->show();
    bar->hide();
    EXPECT_FALSE(clock->alarm.isValid());
    // Panels shown or hidden while the bar is hidden are not in sight either.
    timePanel()->hide();
    timePanel()->show();
    EXPECT_FALSE(clock->alarm.isValid());
    clock->runTo(at(16, 2, 0));
    bar->show();
    EXPECT_EQ(timePanel()->text(), timeAt(at(16, 2, 0)));
    EXPECT_EQ(clock->alarm, at(16, 3, 0));

    window->showMinimized();
    EXPECT_FALSE(clock->alarm.isValid());
    clock->runTo(at(17, 30, 0));
    window->showNormal();
    EXPECT_EQ(timePanel()->text(), timeAt(at(17, 30, 0)));
    EXPECT_EQ(clock->alarm, at(17, 31, 0));

    window->hide();
    EXPECT_FALSE(clock->alarm.isValid());
}

// A tick repaints the panels whose text changed and nothing else of the window.
TEST_F(StatusBarTest, ATickRedrawsOnlyThePanelThatChanged)
{
    open("en_US", at(14, 13, 59, 500));
    const QString date = datePanel()->text();
    PaintRecorder recorder(window.get());

    clock->runTo(at(14, 14, 0));
    QApplication::processEvents();
    EXPECT_EQ(timePanel()->text(), timeAt(at(14, 14, 0)));
    EXPECT_EQ(datePanel()->text(), date);
    EXPECT_FALSE(recorder.painted.isEmpty());
    EXPECT_EQ(recorder.painted.subtracted(placeOf(timePanel())), QRegion())
        << "painted " << recorder.painted.boundingRect().width() << " x "
        << recorder.painted.boundingRect().height();
    EXPECT_EQ(clock->alarm, at(14, 15, 0));

    clock->runTo(at(23, 59, 0));
    QApplication::processEvents();
    recorder.painted = QRegion();
    clock->runTo(at(0, 0, 0, 0, Day.addDays(1)));
    QApplication::processEvents();
    EXPECT_NE(datePanel()->text(), date);
    EXPECT_EQ(recorder.painted.subtracted(placeOf(timePanel()) | placeOf(datePanel())), QRegion());
}

// A clock set back, or a new time zone, shows at once and moves the alarm with it.
TEST_F(StatusBarTest, AJumpOfTheClockShowsAtOnce)
{
    open("en_US", at(14, 13, 20));
    clock->jumpTo(at(9, 5, 30, 0, Day.addDays(-3)));
    EXPECT_EQ(timePanel()->text(), timeAt(at(9, 5, 30)));
    EXPECT_EQ(datePanel()->text(), QLocale().toString(Day.addDays(-3), QLocale::ShortFormat));
    EXPECT_EQ(clock->alarm, at(9, 6, 0, 0, Day.addDays(-3)));
}

} // namespace
