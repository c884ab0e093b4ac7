// The keyboard path of the options dialog, the lists under the mouse and the input box's selection,
// with real keys and buttons in each desktop session, read back as a screen reader and the screen
// show them.
#include "desktoptest.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QDBusVariant>
#include <QFile>
#include <gtest/gtest.h>
#include <optional>

using namespace systemtest;

namespace {

// One object of the accessibility tree, as a screen reader lists it.
struct Accessible
{
    QString path;
    QString name;
    QString role;
    QList<uint> states;

    bool has(int state) const
    {
        const int word = state / 32;
        return word < states.size() && (states.at(word) & (1u << (state % 32)));
    }
};

// AT-SPI state numbers.
constexpr int Active = 1;
constexpr int Enabled = 8;
constexpr int Focused = 12;
constexpr int Selected = 23;
constexpr int Showing = 25;

struct ChildRef
{
    QString service;
    QDBusObjectPath path;
};

const QDBusArgument& operator>>(const QDBusArgument& argument, ChildRef& ref)
{
    argument.beginStructure();
    argument >> ref.service >> ref.path;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const ChildRef& ref)
{
    argument.beginStructure();
    argument << ref.service << ref.path;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(ChildRef)

namespace {

// The program's accessibility tree on the accessibility bus of its session, found through the
// session bus address the program was started with.
class ScreenReader
{
public:
    explicit ScreenReader(const Program& program) : m_pid(program.pid())
    {
        qDBusRegisterMetaType<ChildRef>();
        qDBusRegisterMetaType<QList<ChildRef>>();
        m_name = QStringLiteral("tralumet-reader-%1").arg(reinterpret_cast<quintptr>(this));
    }
    ~ScreenReader()
    {
        QDBusConnection::disconnectFromBus(m_name + QStringLiteral("-a11y"));
        QDBusConnection::disconnectFromBus(m_name);
    }
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    // Every object whose name (and role, when given) matches, in tree order.
    std::vector<Accessible> find(const QString& name, const QString& role = {})
    {
        std::vector<Accessible> found;
        walk([&](const Accessible& a) {
            if (a.name == name && (role.isEmpty() || a.role == role))
                found.push_back(a);
            return false;
        });
        return found;
    }
    std::optional<Accessible> first(const QString& name, const QString& role = {})
    {
        std::vector<Accessible> found = find(name, role);
        return found.empty() ? std::nullopt : std::optional<Accessible>(found.front());
    }
    // The focused object of the active window, the innermost where a control and the part it
    // hands the focus to both say so. A window behind keeps its own focused object, and the
    // current row of a list or tab of a tab row is called focused whether or not the list or the
    // row has the focus: they count only through the list or the row.
    std::optional<Accessible> focused()
    {
        std::optional<Accessible> result;
        walk(
            [&](const Accessible& a) {
                const QString parentRole = m_parentRoles.value(a.path);
                if (a.has(Focused) && parentRole != QLatin1String("list")
                    && parentRole != QLatin1String("page tab list"))
                    result = a;
                return false;
            },
            true);
        return result;
    }
    // The names of the selected children of a list.
    QStringList selectedRows(const QString& list)
    {
        QStringList rows;
        walk([&](const Accessible& a) {
            if (a.role == QLatin1String("list item") && a.has(Selected) && parentName(a) == list)
                rows << a.name;
            return false;
        });
        return rows;
    }

    int rowsOf(const Accessible& list) { return int(childrenOf(list.path).size()); }

    QRect extents(const Accessible& a) // screen coordinates
    {
        const QDBusMessage reply = call(a.path, "Component", "GetExtents", {uint(0)});
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {};
        int x = 0, y = 0, w = 0, h = 0;
        const QDBusArgument box = reply.arguments().at(0).value<QDBusArgument>();
        box.beginStructure();
        box >> x >> y >> w >> h;
        box.endStructure();
        return {x, y, w, h};
    }
    QString text(const Accessible& a)
    {
        return QDBusReply<QString>(call(a.path, "Text", "GetText", {0, -1})).value();
    }
    // The first selection of a text as "start-end", "none" without one.
    QString selection(const Accessible& a)
    {
        if (QDBusReply<int>(call(a.path, "Text", "GetNSelections")).value() < 1)
            return QStringLiteral("none");
        const QDBusMessage reply = call(a.path, "Text", "GetSelection", {0});
        if (reply.arguments().size() < 2)
            return QStringLiteral("?");
        return QStringLiteral("%1-%2")
            .arg(reply.arguments().at(0).toInt())
            .arg(reply.arguments().at(1).toInt());
    }

private:
    // The accessibility bus, and on it the program's connection, which a program that is still
    // starting may not have made yet: it is looked for again until it is there.
    QDBusConnection bus()
    {
        const QString a11yName = m_name + QStringLiteral("-a11y");
        if (!QDBusConnection(a11yName).isConnected()) {
            QFile environ(QStringLiteral("/proc/%1/environ").arg(m_pid));
            QString sessionBus;
            if (environ.open(QIODevice::ReadOnly))
                for (const QByteArray& entry : environ.readAll().split('\0'))
                    if (entry.startsWith("DBUS_SESSION_BUS_ADDRESS="))
                        sessionBus = QString::fromLocal8Bit(entry.mid(entry.indexOf('=') + 1));
            QDBusConnection session = QDBusConnection::connectToBus(sessionBus, m_name);
            QDBusInterface launcher(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                    QStringLiteral("org.a11y.Bus"), session);
            const QString address
                = QDBusReply<QString>(launcher.call(QStringLiteral("GetAddress"))).value();
            if (address.isEmpty())
                return QDBusConnection(a11yName);
            QDBusConnection::connectToBus(address, a11yName);
        }
        QDBusConnection a11y(a11yName);
        if (m_service.isEmpty() && a11y.isConnected())
            for (const QString& n : a11y.interface()->registeredServiceNames().value())
                if (n.startsWith(QLatin1Char(':'))
                    && a11y.interface()->servicePid(n).value() == uint(m_pid))
                    m_service = n;
        return a11y;
    }

    // One method of an AT-SPI interface ("Accessible", "Text", ...) of an object, called
    // directly: a proxy object would ask the program to describe itself first.
    QDBusMessage call(const QString& path, const char* interface, const char* method,
                      const QVariantList& arguments = {})
    {
        bus();
        QDBusMessage message = QDBusMessage::createMethodCall(
            m_service, path, QStringLiteral("org.a11y.atspi.") + QLatin1String(interface),
            QLatin1String(method));
        message.setArguments(arguments);
        return bus().call(message, QDBus::Block, 5000);
    }

    Accessible read(const QString& path)
    {
        Accessible a;
        a.path = path;
        QDBusMessage name = QDBusMessage::createMethodCall(
            m_service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("Get"));
        name.setArguments({QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Name")});
        a.name = QDBusReply<QDBusVariant>(bus().call(name, QDBus::Block, 5000))
                     .value()
                     .variant()
                     .toString();
        a.role = QDBusReply<QString>(call(path, "Accessible", "GetRoleName")).value();
        a.states = QDBusReply<QList<uint>>(call(path, "Accessible", "GetState")).value();
        return a;
    }
    QList<ChildRef> childrenOf(const QString& path)
    {
        const QDBusMessage reply = call(path, "Accessible", "GetChildren");
        QList<ChildRef> children;
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            reply.arguments().at(0).value<QDBusArgument>() >> children;
        return children;
    }
    QString parentName(const Accessible& a) const { return m_parents.value(a.path); }

    // Visits the shown part of the tree depth first until `stop` says so; only the active
    // window's part when asked.
    void walk(const std::function<bool(const Accessible&)>& stop, bool activeWindowOnly = false)
    {
        bus();
        m_parents.clear();
        m_parentRoles.clear();
        std::function<bool(const QString&, const Accessible&, int)> visit
            = [&](const QString& path, const Accessible& parent, int depth) {
                  const Accessible a = read(path);
                  m_parents.insert(path, parent.name);
                  m_parentRoles.insert(path, parent.role);
                  if (depth == 1 && activeWindowOnly && !a.has(Active))
                      return false;
                  if (stop(a))
                      return true;
                  if (depth > 14 || (depth > 0 && !a.has(Showing)))
                      return false;
                  for (const ChildRef& child : childrenOf(path))
                      if (visit(child.path.path(), a, depth + 1))
                          return true;
                  return false;
              };
        visit(QStringLiteral("/org/a11y/atspi/accessible/root"), Accessible(), 0);
    }

public:
    // Every shown object, indented by its depth, for a failure message.
    QString dump()
    {
        QString out;
        walk([&](const Accessible& a) {
            out += QStringLiteral("%1 [%2] %3 states %4\n")
                       .arg(m_parents.value(a.path), a.role, a.name,
                            a.states.isEmpty() ? QString() : QString::number(a.states.at(0), 16));
            return false;
        });
        return out;
    }

private:
    qint64 m_pid;
    QString m_name;
    QString m_service;
    QHash<QString, QString> m_parents;
    QHash<QString, QString> m_parentRoles;
};

} // namespace

namespace {

// The pixels of a part of a window, as the X server holds them.
QByteArray pixelsOf(const QString& display, xcb_window_t window, QRect area)
{
    xcb_connection_t* connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    QByteArray pixels;
    if (!xcb_connection_has_error(connection)) {
        xcb_get_image_reply_t* image = xcb_get_image_reply(
            connection,
            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, int16_t(area.x()),
                          int16_t(area.y()), uint16_t(area.width()), uint16_t(area.height()), ~0u),
            nullptr);
        if (image)
            pixels = QByteArray(reinterpret_cast<const char*>(xcb_get_image_data(image)),
                                xcb_get_image_data_length(image));
        free(image);
    }
    xcb_disconnect(connection);
    return pixels;
}

// How many 32-bit pixels of two pictures of one area differ.
int differentPixels(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size() || a.isEmpty())
        return -1;
    int different = 0;
    for (qsizetype i = 0; i + 3 < a.size(); i += 4)
        different += a.mid(i, 3) != b.mid(i, 3) ? 1 : 0;
    return different;
}

class KeyboardAndMouse : public DesktopTest<>
{
protected:
    // Starts the program with `settings` and waits for its main window to settle with the
    // focus in the group list.
    void startMain(const QByteArray& settings = {})
    {
        if (!settings.isEmpty())
            desktop->writeSettings(settings);
        program = &desktop->start(Program::Main);
        mainWindow = desktop->waitForWindow(*program, QStringLiteral("Tralumet 95"));
        ASSERT_NE(mainWindow, 0u) << program->errorOutput().constData();
        ASSERT_TRUE(desktop->waitUntilSettled(mainWindow));
        // A manager may leave a new window without the focus (xfwm4 at times does).
        if (!waitUntil([&] { return desktop->inputFocus() == mainWindow; }, 2000))
            desktop->activate(mainWindow);
        reader = std::make_unique<ScreenReader>(*program);
        ASSERT_TRUE(waitUntil([&] { return focusName() == QLatin1String("Conversion Group"); }))
            << focusName();
    }

    QString focusName()
    {
        // A control without a name by its role.
        const std::optional<Accessible> focus = reader->focused();
        if (!focus)
            return QStringLiteral("(none)");
        return focus->name.isEmpty() ? QLatin1Char('[') + focus->role + QLatin1Char(']')
                                     : focus->name;
    }

    // Presses `keys` and names where the focus went from `before`; "(unchanged)" when it stayed.
    QString pressAndFollow(const QString& keys, const QString& before)
    {
        desktop->pressKeys(keys);
        QString after;
        waitUntil([&] { return (after = focusName()) != before; }, 3000);
        return after == before ? QStringLiteral("(unchanged)") : after;
    }

    // The middle of a row of one of the lists, on the screen.
    QPoint rowCenter(const QString& row)
    {
        std::optional<Accessible> item;
        waitUntil(
            [&] { return (item = reader->first(row, QStringLiteral("list item"))).has_value(); });
        return item ? reader->extents(*item).center() : QPoint();
    }

    QString inputText()
    {
        const std::optional<Accessible> box = reader->first(QStringLiteral("Input"));
        return box ? reader->text(*box) : QStringLiteral("(no box)");
    }
    QString resultText()
    {
        const std::optional<Accessible> label = reader->first(QStringLiteral("Result"));
        return label ? reader->text(*label) : QStringLiteral("(no label)");
    }

    // Group, type, a number typed and Enter; the result is shown.
    void calculate(const QString& group, const QString& type, const QString& number,
                   const QString& result)
    {
        desktop->click(rowCenter(group));
        desktop->click(rowCenter(type));
        ASSERT_TRUE(waitUntil([&] {
            return reader->selectedRows(QStringLiteral("Conversion Type")) == QStringList {type};
        }));
        if (focusName() != QLatin1String("Input"))
            desktop->pressKeys(QStringLiteral("Tab"));
        ASSERT_TRUE(waitUntil([&] { return focusName() == QLatin1String("Input"); }));
        desktop->typeText(number);
        desktop->pressKeys(QStringLiteral("Return"));
        ASSERT_TRUE(waitUntil([&] { return resultText() == result; })) << resultText();
    }

    Program* program = nullptr;
    xcb_window_t mainWindow = 0;
    std::unique_ptr<ScreenReader> reader;
};

// Keys alone: these cases run in every session.
class OptionsByKeyboard : public KeyboardAndMouse
{
};

TEST_P(OptionsByKeyboard, TabGoesRoundEachOptionsPageFromOK)
{
    struct Case
    {
        const char* name;
        QByteArray settings;
        // Per page, from the row of tabs, Tab by Tab until the focus is back on it.
        const char* rounds[3];
    };
    const Case cases[] = {
        {"defaults",
         {},
         {"@|Status Bar Visible|Show Time|Show Date|OK|Cancel",
          "@|Tool Bar on Top|Tool Bar Visible|OK|Cancel", "@|Standard|Use Windows|OK|Cancel"}},
        {"status bar hidden, toolbar at the bottom, own application",
         "[AppState]\nStatus%20Bar%20Visible=False\n[ToolBar]\nTool%20Bar%20Position=2\n"
         "[Calculator]\nUse%20Windows%20Calculator=False\n",
         {"@|Status Bar Visible|OK|Cancel", "@|Tool Bar on Bottom|Tool Bar Visible|OK|Cancel",
          "@|Path|Browse...|Use this|OK|Cancel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startMain(c.settings);
        desktop->pressKeys(QStringLiteral("ctrl+o"));
        const xcb_window_t options
            = desktop->waitForWindow(*program, QStringLiteral("Tralumet 95 Options"));
        ASSERT_NE(options, 0u);
        ASSERT_TRUE(desktop->waitUntilSettled(options));
        ASSERT_TRUE(waitUntil([&] { return focusName() == QLatin1String("OK"); }))
            << focusName() << "\n"
            << reader->dump();
        // Apply is disabled: OK, Cancel, then the row of tabs.
        EXPECT_EQ(pressAndFollow(QStringLiteral("Tab"), QStringLiteral("OK")), "Cancel");
        const QString tabRow = pressAndFollow(QStringLiteral("Tab"), QStringLiteral("Cancel"));
        EXPECT_EQ(tabRow, "Status Bar");
        for (int page = 0; page < 3; ++page) {
            SCOPED_TRACE(page + 1);
            if (page > 0) {
                // The next tab, by its arrow key; the focus stays on the row, which names it.
                desktop->pressKeys(QStringLiteral("Right"));
                waitUntil([&] { return focusName() != tabRow; }, 3000);
            }
            const QString row = focusName();
            const QStringList round = QString::fromLatin1(c.rounds[page])
                                          .replace(QLatin1Char('@'), row)
                                          .split(QLatin1Char('|'));
            // Once round each way, back to the row.
            for (const char* keys : {"Tab", "shift+Tab"}) {
                QStringList visited;
                QString at = row;
                for (int i = 0; i < round.size(); ++i)
                    visited << (at = pressAndFollow(QString::fromLatin1(keys), at));
                QStringList expected;
                for (int i = 1; i <= round.size(); ++i) {
                    const int at = int(round.size());
                    expected << round.at(keys[0] == 'T' ? i % at : (at - i % at) % at);
                }
                EXPECT_EQ(visited.join(QLatin1Char('|')), expected.join(QLatin1Char('|'))) << keys;
            }
        }
        desktop->pressKeys(QStringLiteral("Escape"));
        ASSERT_TRUE(waitUntil([&] { return desktop->windowsOf(*program).size() == 1; }));
        desktop->closeWindow(mainWindow);
        ASSERT_TRUE(program->waitForExit());
    }
}

TEST_P(KeyboardAndMouse, ListsAnswerEveryLeftClickAndNoOtherButton)
{
    startMain();
    const QString groups = QStringLiteral("Conversion Group");
    const QString types = QStringLiteral("Conversion Type");
    calculate(QStringLiteral("Length Conversions"), QStringLiteral("Inches to Centimeters"),
              QStringLiteral("12"), QStringLiteral("30.48"));

    // The right button, on the chosen rows and on others, changes nothing.
    for (const char* row : {"Inches to Millimeters", "Inches to Centimeters", "Mass Conversion",
                            "Length Conversions"}) {
        SCOPED_TRACE(row);
        desktop->click(rowCenter(QString::fromLatin1(row)), 3);
        // Nothing is to change: give the program the time a change would take.
        waitUntil([] { return false; }, 500);
        EXPECT_EQ(reader->selectedRows(groups), QStringList {"Length Conversions"});
        EXPECT_EQ(reader->selectedRows(types), QStringList {"Inches to Centimeters"});
        EXPECT_EQ(inputText(), "12");
        EXPECT_EQ(resultText(), "30.48");
        EXPECT_EQ(desktop->windowsOf(*program).size(), 1u);
    }

    // The chosen type, clicked again: input and result cleared, the focus in the box.
    desktop->click(rowCenter(QStringLiteral("Inches to Centimeters")));
    EXPECT_TRUE(waitUntil([&] { return inputText().isEmpty() && resultText().isEmpty(); }))
        << inputText() << " / " << resultText();
    EXPECT_TRUE(waitUntil([&] { return focusName() == QLatin1String("Input"); })) << focusName();
    EXPECT_EQ(reader->selectedRows(types), QStringList {"Inches to Centimeters"});

    // The chosen group, clicked again: its types afresh, none chosen, the box disabled.
    desktop->typeText(QStringLiteral("12"));
    desktop->pressKeys(QStringLiteral("Return"));
    ASSERT_TRUE(waitUntil([&] { return resultText() == QLatin1String("30.48"); }));
    desktop->click(rowCenter(QStringLiteral("Length Conversions")));
    EXPECT_TRUE(waitUntil([&] { return reader->selectedRows(types).isEmpty(); }));
    const std::optional<Accessible> typeList = reader->first(types, QStringLiteral("list"));
    ASSERT_TRUE(typeList);
    EXPECT_EQ(reader->rowsOf(*typeList), 12);
    const std::optional<Accessible> box = reader->first(QStringLiteral("Input"));
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->has(Enabled));
    EXPECT_EQ(inputText(), "");
    EXPECT_EQ(resultText(), "");
    EXPECT_EQ(reader->selectedRows(groups), QStringList {"Length Conversions"});

    desktop->closeWindow(mainWindow);
    ASSERT_TRUE(program->waitForExit());
}

TEST_P(KeyboardAndMouse, TheInputKeepsItsSelectionInSightWhenTheFocusLeaves)
{
    startMain();
    calculate(QStringLiteral("Other Conversions"), QStringLiteral("Centigrade to Fahrenheit"),
              QStringLiteral("123"), QStringLiteral("253.4"));
    const std::optional<Accessible> box = reader->first(QStringLiteral("Input"));
    ASSERT_TRUE(box);
    const QRect client = desktop->clientGeometry(mainWindow);
    // The inside of the box, away from the frame the focus draws.
    const QRect inside = reader->extents(*box).translated(-client.topLeft()).adjusted(4, 4, -4, -4);
    ASSERT_FALSE(inside.isEmpty());

    struct Case
    {
        const char* name;
        std::function<void()> leave;
    };
    const std::optional<Accessible> typeList
        = reader->first(QStringLiteral("Conversion Type"), QStringLiteral("list"));
    ASSERT_TRUE(typeList);
    const QRect typeArea = reader->extents(*typeList);
    const Case cases[] = {
        {"Tab",
         [&] {
             desktop->pressKeys(QStringLiteral("Tab"));
         }},
        {"Shift+Tab",
         [&] {
             desktop->pressKeys(QStringLiteral("shift+Tab"));
         }},
        // Below the two types there is no row to choose.
        {"click below the types",
         [&] {
             desktop->click(QPoint(typeArea.center().x(), typeArea.bottom() - 8));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Into the box by the keyboard, which selects its whole text.
        desktop->pressKeys(QStringLiteral("alt+t"));
        ASSERT_TRUE(waitUntil([&] { return focusName() == QLatin1String("Conversion Type"); }));
        desktop->pressKeys(QStringLiteral("Tab"));
        ASSERT_TRUE(waitUntil([&] { return focusName() == QLatin1String("Input"); }));
        ASSERT_TRUE(waitUntil([&] { return reader->selection(*box) == QLatin1String("0-3"); }))
            << reader->selection(*box);
        waitUntil([] { return false; }, 300);
        const QByteArray focused = pixelsOf(desktop->display(), mainWindow, inside);

        c.leave();
        ASSERT_TRUE(waitUntil([&] { return focusName() != QLatin1String("Input"); }));
        waitUntil([] { return false; }, 300);
        EXPECT_EQ(reader->selection(*box), "0-3");
        // The selection is drawn as it was: only the text cursor may have gone.
        const int changed
            = differentPixels(focused, pixelsOf(desktop->display(), mainWindow, inside));
        std::printf("%s: %d pixels of the box changed\n", c.name, changed);
        EXPECT_GE(changed, 0);
        EXPECT_LE(changed, 2 * inside.height());
        EXPECT_EQ(inputText(), "123");
    }
    desktop->closeWindow(mainWindow);
    ASSERT_TRUE(program->waitForExit());
}

INSTANTIATE_TEST_SUITE_P(Desktops, OptionsByKeyboard, testing::ValuesIn(allSessions),
                         sessionRowName);
// Under weston the mouse goes to weston's own output, whose places are not those the program and
// its screen reader see: the mouse cases run under the window managers.
INSTANTIATE_TEST_SUITE_P(Desktops, KeyboardAndMouse, testing::ValuesIn(windowManagers),
                         sessionRowName);

} // namespace
