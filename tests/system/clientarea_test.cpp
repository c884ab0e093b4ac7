// SPDX-License-Identifier: GPL-3.0-or-later
// Every window's controls lie whole inside its client area under each window manager, however
// thick the frame it draws: the client area as the X server has it, each control where a screen
// reader finds it.
#include "desktoptest.h"
#include "screenreader.h"

#include <QFile>
#include <gtest/gtest.h>
#include <optional>

using namespace systemtest;

namespace {

QString describe(const QRect& r)
{
    return QStringLiteral("(%1, %2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

class ClientArea : public DesktopTest<>
{
protected:
    // Waits for the shown window titled `title` of `program` to settle.
    xcb_window_t settledWindow(const Program& program, const QString& title)
    {
        const xcb_window_t window = desktop->waitForWindow(program, title);
        EXPECT_NE(window, 0u) << title;
        if (window) {
            EXPECT_TRUE(desktop->waitUntilSettled(window)) << title;
        }
        return window;
    }

    // Every control shown in the window lies whole inside its client area; `what` names the
    // window and page in a failure.
    void expectControlsInside(ScreenReader& reader, xcb_window_t window, const QString& title,
                              const QString& what)
    {
        SCOPED_TRACE(what.toStdString());
        const QRect client = desktop->clientGeometry(window);
        ASSERT_FALSE(client.isEmpty());
        std::vector<Accessible> controls;
        // The tree fills in a moment after the window maps.
        ASSERT_TRUE(waitUntil([&] {
            controls = reader.shownIn(title);
            return controls.size() > 1;
        })) << reader.dump();
        int inside = 0;
        for (const Accessible& control : controls) {
            const QRect box = reader.extents(control);
            // An empty label has no area; its place must still lie inside.
            const bool isInside
                = box.isEmpty() ? client.contains(box.topLeft()) : client.contains(box);
            EXPECT_TRUE(isInside) << control.role << " \"" << control.name << "\" at "
                                  << describe(box) << ", the client area at " << describe(client);
            inside += isInside ? 1 : 0;
        }
        std::printf("%s: %d of %zu controls inside the client area %s\n", qPrintable(what), inside,
                    controls.size(), qPrintable(describe(client)));
    }
};

TEST_P(ClientArea, EveryControlOfEveryWindowLiesInsideItsClientArea)
{
    Program& program = desktop->start(Program::Main);
    const QString mainTitle = QStringLiteral("Tralumet 95");
    const xcb_window_t mainWindow = settledWindow(program, mainTitle);
    ASSERT_NE(mainWindow, 0u) << program.errorOutput().constData();
    ASSERT_TRUE(desktop->waitUntilFocused(mainWindow));
    ScreenReader reader(program);
    ASSERT_TRUE(waitUntil([&] {
        const std::optional<Accessible> focus = reader.focused();
        return focus && focus->name == QLatin1String("Conversion Group");
    })) << reader.dump();

    // The main window with a group's types listed, more of them than the list shows at once.
    std::optional<Accessible> area;
    ASSERT_TRUE(waitUntil([&] {
        return (area
                = reader.first(QStringLiteral("Area Conversions"), QStringLiteral("list item")))
            .has_value();
    }));
    desktop->click(reader.extents(*area).center());
    ASSERT_TRUE(waitUntil([&] {
        return reader
            .first(QStringLiteral("Sq. Millimeter to Sq. Inches"), QStringLiteral("list item"))
            .has_value();
    }));
    // 7065 twips wide; the menu bar stands above the 4785 twips of the panel.
    EXPECT_EQ(desktop->clientGeometry(mainWindow).width(), 471);
    EXPECT_GT(desktop->clientGeometry(mainWindow).height(), 319);
    expectControlsInside(reader, mainWindow, mainTitle, QStringLiteral("main window"));

    // The options dialog: its client area is its outer size of 4060 by 3375 twips less a frame
    // of 45 on each side and a caption of 285, whatever frame is drawn around it here.
    const QString optionsTitle = QStringLiteral("Tralumet 95 Options");
    desktop->pressKeys(QStringLiteral("ctrl+o"));
    const xcb_window_t options = settledWindow(program, optionsTitle);
    ASSERT_NE(options, 0u);
    const QMargins frame = desktop->frameExtents(options);
    std::printf("options frame: left %d, top %d, right %d, bottom %d\n", frame.left(), frame.top(),
                frame.right(), frame.bottom());
    EXPECT_EQ(desktop->clientGeometry(options).size(), QSize(265, 200));
    for (const char* page : {"Status Bar", "ToolBar", "Calculator"}) {
        const QString tab = QString::fromLatin1(page);
        std::optional<Accessible> found;
        ASSERT_TRUE(waitUntil([&] {
            return (found = reader.first(tab, QStringLiteral("page tab"))).has_value();
        })) << reader.dump();
        desktop->click(reader.extents(*found).center());
        ASSERT_TRUE(waitUntil([&] {
            found = reader.first(tab, QStringLiteral("page tab"));
            return found && found->has(Accessible::Selected);
        })) << page;
        expectControlsInside(reader, options, optionsTitle, QStringLiteral("options, page ") + tab);
    }
    desktop->pressKeys(QStringLiteral("Escape"));
    ASSERT_TRUE(waitUntil([&] { return desktop->windowsOf(program).size() == 1; }));

    // About: a client area of 6810 by 2400 twips.
    const QString aboutTitle = QStringLiteral("About Tralumet 95");
    ASSERT_TRUE(desktop->waitUntilFocused(mainWindow));
    desktop->pressKeys(QStringLiteral("ctrl+a"));
    const xcb_window_t about = settledWindow(program, aboutTitle);
    ASSERT_NE(about, 0u);
    EXPECT_EQ(desktop->clientGeometry(about).size(), QSize(454, 160));
    expectControlsInside(reader, about, aboutTitle, QStringLiteral("About"));
    desktop->pressKeys(QStringLiteral("Escape"));
    ASSERT_TRUE(waitUntil([&] { return desktop->windowsOf(program).size() == 1; }));
    desktop->closeWindow(mainWindow);
    ASSERT_TRUE(program.waitForExit());

    // The calculator in each of its layouts, as the profile names them.
    for (const char* layout : {"0", "1"}) {
        QFile profile(desktop->configFolder() + QStringLiteral("/profile.ini"));
        ASSERT_TRUE(profile.open(QIODevice::WriteOnly | QIODevice::Truncate));
        profile.write(QByteArray("[SciCalc]\nlayout=") + layout + "\n");
        profile.close();
        Program& calculator = desktop->start(Program::Calculator);
        const QString calculatorTitle = QStringLiteral("Calculator");
        const xcb_window_t window = settledWindow(calculator, calculatorTitle);
        ASSERT_NE(window, 0u) << calculator.errorOutput().constData();
        ScreenReader calculatorReader(calculator);
        expectControlsInside(calculatorReader, window, calculatorTitle,
                             QStringLiteral("calculator, layout ") + QLatin1String(layout));
        desktop->closeWindow(window);
        ASSERT_TRUE(calculator.waitForExit());
    }
}

// Under mutter through XWayland too, whose frames are its own; natively a program knows no
// screen place, so the places a screen reader gives are not the compositor's, and the clicks on
// the tabs would miss.
INSTANTIATE_TEST_SUITE_P(Desktops, ClientArea,
                         testing::Values(Session::Openbox, Session::Xfwm4, Session::Metacity,
                                         Session::MutterXWayland),
                         sessionRowName);

} // namespace
