// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenreader.h"

#include "desktop.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QFile>

namespace systemtest {

// One child of the accessibility tree: the bus name and the object path.
struct ChildRef
{
    // Unpacked only because it comes first in the structure; the calls below go to m_service, and
    // of a child just the path is used.
    QString service;
    QDBusObjectPath path;
};

// The fields must be read in the order they have on the bus, name before path, because each
// extraction moves the argument on to the next value.
const QDBusArgument& operator>>(const QDBusArgument& argument, ChildRef& ref)
{
    argument.beginStructure();
    argument >> ref.service >> ref.path;
    argument.endStructure();
    return argument;
}

// Nothing here sends a ChildRef, but qDBusRegisterMetaType needs the writing operator as well as
// the reading one.
QDBusArgument& operator<<(QDBusArgument& argument, const ChildRef& ref)
{
    argument.beginStructure();
    argument << ref.service << ref.path;
    argument.endStructure();
    return argument;
}

} // namespace systemtest

// The macro specialises a Qt template, so it has to stand outside the namespace and ahead of the
// registration in the constructor.
Q_DECLARE_METATYPE(systemtest::ChildRef)

namespace systemtest {

ScreenReader::ScreenReader(const Program& program) : ScreenReader(program.pid()) { }

ScreenReader::ScreenReader(qint64 pid) : m_pid(pid)
{
    // The element type goes first, since the D-Bus signature of the list is built from that of its
    // element.
    qDBusRegisterMetaType<ChildRef>();
    qDBusRegisterMetaType<QList<ChildRef>>();
    // Connection names are shared by the whole process; the object's address keeps two living
    // readers from using each other's connections.
    m_name = QStringLiteral("tralumet-reader-%1").arg(reinterpret_cast<quintptr>(this));
}

// Named connections outlive the QDBusConnection handles, so they are closed by name. Otherwise a
// later reader at the same address would pick up this one's bus.
ScreenReader::~ScreenReader()
{
    QDBusConnection::disconnectFromBus(m_name + QStringLiteral("-a11y"));
    QDBusConnection::disconnectFromBus(m_name);
}

std::vector<Accessible> ScreenReader::find(const QString& name, const QString& role)
{
    std::vector<Accessible> found;
    // Answering false keeps the walk going, so duplicates are all collected. walk() offers an
    // object before testing whether it is shown, so a hidden child of a shown parent can match
    // too.
    walk([&](const Accessible& a) {
        if (a.name == name && (role.isEmpty() || a.role == role))
            found.push_back(a);
        return false;
    });
    return found;
}

std::optional<Accessible> ScreenReader::first(const QString& name, const QString& role)
{
    std::vector<Accessible> found = find(name, role);
    return found.empty() ? std::nullopt : std::optional<Accessible>(found.front());
}

std::optional<Accessible> ScreenReader::focused()
{
    std::optional<Accessible> result;
    walk(
        [&](const Accessible& a) {
            // walk() notes the parent's role before it calls back, so the entry for this object is
            // already there.
            const QString parentRole = m_parentRoles.value(a.path);
            if (a.has(Accessible::Focused) && parentRole != QLatin1String("list")
                && parentRole != QLatin1String("page tab list"))
                result = a;
            // Going on lets a later match replace an earlier one. Parents are visited before
            // children, so when a control and a field inside it both say they are focused, the
            // field is what remains.
            return false;
        },
        true);
    return result;
}

std::vector<Accessible> ScreenReader::shownIn(const QString& window)
{
    // read() takes m_service before it makes a call of its own, so the service is looked up first.
    bus();
    std::vector<Accessible> found;
    const std::function<void(const QString&, int)> collect = [&](const QString& path, int depth) {
        for (const ChildRef& child : childrenOf(path)) {
            const Accessible a = read(child.path.path());
            // A hidden child is left out together with everything below it.
            if (!a.has(Accessible::Showing))
                continue;
            found.push_back(a);
            if (depth < 14)
                collect(a.path, depth + 1);
        }
    };
    // Windows sharing the title are all collected, one after the other. Their children start at
    // depth 2, counting the root as 0 and the window as 1, and the last level listed is 14.
    for (const ChildRef& top : childrenOf(QStringLiteral("/org/a11y/atspi/accessible/root"))) {
        const Accessible a = read(top.path.path());
        if (a.name == window && a.has(Accessible::Showing))
            collect(a.path, 2);
    }
    return found;
}

QStringList ScreenReader::selectedRows(const QString& list)
{
    QStringList rows;
    // The parent is compared by name, not path, so selected rows from two lists of the same name
    // would come back together.
    walk([&](const Accessible& a) {
        if (a.role == QLatin1String("list item") && a.has(Accessible::Selected)
            && m_parents.value(a.path) == list)
            rows << a.name;
        return false;
    });
    return rows;
}

int ScreenReader::rowsOf(const Accessible& list)
{
    // Counts children whether shown or not; a failed call gives 0, like an empty list.
    return int(childrenOf(list.path).size());
}

QRect ScreenReader::extents(const Accessible& a)
{
    // The 0 asks for screen coordinates. It must be a uint, because D-Bus arguments are typed and
    // a plain int would give the call another signature.
    const QDBusMessage reply = call(a.path, "Component", "GetExtents", {uint(0)});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    int x = 0, y = 0, w = 0, h = 0;
    // Const matters here: it selects the reading overloads of beginStructure and endStructure, not
    // the writing ones.
    const QDBusArgument box = reply.arguments().at(0).value<QDBusArgument>();
    box.beginStructure();
    box >> x >> y >> w >> h;
    box.endStructure();
    return {x, y, w, h};
}

QRect ScreenReader::textExtents(const Accessible& a, int start, int end)
{
    // Qt answers with four numbers where the interface names one box of them.
    const QDBusMessage reply = call(a.path, "Text", "GetRangeExtents", {start, end, uint(0)});
    if (reply.type() != QDBusMessage::ReplyMessage)
        return {};
    const QVariantList box = reply.arguments();
    // Four separate values are the box itself; a single value is a structure that has to be
    // unpacked first.
    if (box.size() == 4)
        return {box.at(0).toInt(), box.at(1).toInt(), box.at(2).toInt(), box.at(3).toInt()};
    if (box.size() != 1)
        return {};
    int x = 0, y = 0, w = 0, h = 0;
    const QDBusArgument structure = box.at(0).value<QDBusArgument>();
    structure.beginStructure();
    structure >> x >> y >> w >> h;
    structure.endStructure();
    return {x, y, w, h};
}

QString ScreenReader::text(const Accessible& a)
{
    // An end of -1 means up to the end of the text. A failed call also gives an empty string, so
    // the two look alike to the caller.
    return QDBusReply<QString>(call(a.path, "Text", "GetText", {0, -1})).value();
}

QString ScreenReader::textOf(const QString& name)
{
    const std::optional<Accessible> control = first(name);
    return control ? text(*control) : QStringLiteral("(no %1)").arg(name);
}

bool ScreenReader::setText(const Accessible& a, const QString& text)
{
    // False stands for a refusal as well as for a call that failed.
    return QDBusReply<bool>(call(a.path, "EditableText", "SetTextContents", {text})).value();
}

TextAnswer ScreenReader::askText(const Accessible& a, const char* method,
                                 const QVariantList& arguments, int timeoutMs)
{
    QElapsedTimer timer;
    // Connecting before the timer starts keeps the setup of the bus out of the measured time.
    bus();
    timer.start();
    const QDBusMessage reply = call(a.path, "Text", method, arguments, timeoutMs);
    TextAnswer answer;
    answer.elapsedMs = timer.elapsed();
    // Only a missing reply counts as unanswered. An error such as an unknown method still shows
    // that the program responded, so it gives answered true with the error filled in; a timeout
    // gives answered false, also with its error.
    answer.answered = reply.type() == QDBusMessage::ReplyMessage
        || (reply.type() == QDBusMessage::ErrorMessage
            && reply.errorName() != QLatin1String("org.freedesktop.DBus.Error.NoReply"));
    if (reply.type() == QDBusMessage::ErrorMessage)
        answer.error = reply.errorName() + QLatin1Char(' ') + reply.errorMessage();
    answer.values = reply.arguments();
    return answer;
}

QString ScreenReader::selection(const Accessible& a)
{
    // A failed call reads as 0 and so ends up as "none"; "?" is kept for a selection that was
    // counted but could not be fetched.
    if (QDBusReply<int>(call(a.path, "Text", "GetNSelections")).value() < 1)
        return QStringLiteral("none");
    const QDBusMessage reply = call(a.path, "Text", "GetSelection", {0});
    if (reply.arguments().size() < 2)
        return QStringLiteral("?");
    return QStringLiteral("%1-%2")
        .arg(reply.arguments().at(0).toInt())
        .arg(reply.arguments().at(1).toInt());
}

QString ScreenReader::dump()
{
    QString out;
    walk([&](const Accessible& a) {
        // The four values go in with one arg() call, so a percent sign in a name is not taken for
        // a placeholder. States are in hexadecimal: Enabled (8) and Showing (25) alone print as
        // 2000100.
        out += QStringLiteral("%1 [%2] %3 states %4\n")
                   .arg(m_parents.value(a.path), a.role, a.name,
                        a.states.isEmpty() ? QString() : QString::number(a.states.at(0), 16));
        return false;
    });
    return out;
}

// The accessibility bus, and on it the program's connection, which a program that is still
// starting may not have made yet: it is looked for again until it is there.
QDBusConnection ScreenReader::bus()
{
    const QString a11yName = m_name + QStringLiteral("-a11y");
    if (!QDBusConnection(a11yName).isConnected()) {
        // The entries of this file are separated by NUL bytes and hold the environment the process
        // was started with.
        QFile environ(QStringLiteral("/proc/%1/environ").arg(m_pid));
        QString sessionBus;
        if (environ.open(QIODevice::ReadOnly))
            for (const QByteArray& entry : environ.readAll().split('\0'))
                if (entry.startsWith("DBUS_SESSION_BUS_ADDRESS="))
                    sessionBus = QString::fromLocal8Bit(entry.mid(entry.indexOf('=') + 1));
        const QString address = accessibilityBus(sessionBus, m_name);
        // The handle returned is not connected, so calls on it fail with an error, and the next
        // bus() tries again.
        if (address.isEmpty())
            return QDBusConnection(a11yName);
        QDBusConnection::connectToBus(address, a11yName);
    }
    QDBusConnection a11y(a11yName);
    // Once found, the service is kept and not searched for again. Only unique names, which begin
    // with a colon, are compared by process; if the process has several, the last one listed is
    // used.
    if (m_service.isEmpty() && a11y.isConnected())
        for (const QString& n : a11y.interface()->registeredServiceNames().value())
            if (n.startsWith(QLatin1Char(':'))
                && a11y.interface()->servicePid(n).value() == uint(m_pid))
                m_service = n;
    return a11y;
}

QString ScreenReader::accessibilityBus(const QString& sessionBus, const QString& connectionName)
{
    // The session connection stays open under the given name after the return; closing it is up to
    // the caller.
    QDBusConnection session = QDBusConnection::connectToBus(sessionBus, connectionName);
    QDBusInterface launcher(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                            QStringLiteral("org.a11y.Bus"), session);
    return QDBusReply<QString>(launcher.call(QStringLiteral("GetAddress"))).value();
}

std::vector<qint64> ScreenReader::programsOnBus(const QString& sessionBus)
{
    const QString name = QStringLiteral("tralumet-programs");
    std::vector<qint64> pids;
    const QString address = accessibilityBus(sessionBus, name);
    if (!address.isEmpty()) {
        // This connection is itself on the bus by the time names are listed, so the calling
        // process is among the results. A process with several connections appears once for each.
        QDBusConnection a11y
            = QDBusConnection::connectToBus(address, name + QStringLiteral("-a11y"));
        if (a11y.isConnected())
            for (const QString& n : a11y.interface()->registeredServiceNames().value())
                if (n.startsWith(QLatin1Char(':')))
                    pids.push_back(a11y.interface()->servicePid(n).value());
    }
    // The names are fixed, so both connections are closed here; left open, a later call for
    // another session would be handed the old ones.
    QDBusConnection::disconnectFromBus(name + QStringLiteral("-a11y"));
    QDBusConnection::disconnectFromBus(name);
    return pids;
}

std::vector<Accessible> ScreenReader::windows()
{
    std::vector<Accessible> found;
    bus();
    // Empty while the program has not yet joined the accessibility bus, so a caller can ask again.
    if (m_service.isEmpty())
        return found;
    for (const ChildRef& child : childrenOf(QStringLiteral("/org/a11y/atspi/accessible/root")))
        found.push_back(read(child.path.path()));
    return found;
}

// One method of an AT-SPI interface ("Accessible", "Text", ...) of an object, called directly:
// a proxy object would ask the program to describe itself first.
QDBusMessage ScreenReader::call(const QString& path, const char* interface, const char* method,
                                const QVariantList& arguments, int timeoutMs)
{
    // Has to run before the message is built, since it fills in the m_service the message is
    // addressed to.
    bus();
    QDBusMessage message = QDBusMessage::createMethodCall(
        m_service, path, QStringLiteral("org.a11y.atspi.") + QLatin1String(interface),
        QLatin1String(method));
    message.setArguments(arguments);
    return bus().call(message, QDBus::Block, timeoutMs);
}

Accessible ScreenReader::read(const QString& path)
{
    Accessible a;
    a.path = path;
    // The name is a property, not a method, so it is fetched through the standard Properties
    // interface, which wraps the value in a variant.
    QDBusMessage name = QDBusMessage::createMethodCall(
        m_service, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    name.setArguments({QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Name")});
    a.name = QDBusReply<QDBusVariant>(bus().call(name, QDBus::Block, 5000))
                 .value()
                 .variant()
                 .toString();
    a.role = QDBusReply<QString>(call(path, "Accessible", "GetRoleName")).value();
    // The states arrive as 32-bit words, which has() indexes: Showing (25) is bit 25 of word 0. If
    // the calls fail the list is empty and has() is false for every state, so the object passes
    // for hidden.
    a.states = QDBusReply<QList<uint>>(call(path, "Accessible", "GetState")).value();
    return a;
}

QList<ChildRef> ScreenReader::childrenOf(const QString& path)
{
    const QDBusMessage reply = call(path, "Accessible", "GetChildren");
    QList<ChildRef> children;
    // An error leaves the list empty, so the object is treated as having no children.
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        reply.arguments().at(0).value<QDBusArgument>() >> children;
    return children;
}

// Visits the shown part of the tree depth first until `stop` says so; only the active window's
// part when asked.
void ScreenReader::walk(const std::function<bool(const Accessible&)>& stop, bool activeWindowOnly)
{
    bus();
    // Both maps describe the latest walk only, and are keyed by path; callbacks look up parents in
    // them.
    m_parents.clear();
    m_parentRoles.clear();
    std::function<bool(const QString&, const Accessible&, int)> visit
        = [&](const QString& path, const Accessible& parent, int depth) {
              const Accessible a = read(path);
              m_parents.insert(path, parent.name);
              m_parentRoles.insert(path, parent.role);
              // Depth 1 holds the top-level windows; an inactive one is dropped before the
              // callback sees it.
              if (depth == 1 && activeWindowOnly && !a.has(Accessible::Active))
                  return false;
              if (stop(a))
                  return true;
              // The root is exempt from the test for being shown. An object at depth 15 is still
              // offered to the callback, but its children are not asked for, which also ends a
              // tree that loops.
              if (depth > 14 || (depth > 0 && !a.has(Accessible::Showing)))
                  return false;
              // A true from any level is passed straight up, so the remaining siblings and windows
              // are skipped.
              for (const ChildRef& child : childrenOf(path))
                  if (visit(child.path.path(), a, depth + 1))
                      return true;
              return false;
          };
    visit(QStringLiteral("/org/a11y/atspi/accessible/root"), Accessible(), 0);
}

} // namespace systemtest
