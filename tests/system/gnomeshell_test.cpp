// SPDX-License-Identifier: GPL-3.0-or-later
// A conversion typed into GNOME Shell's overview, as a user of GNOME meets it: a real
// gnome-shell (headless, Wayland, no X11) on a session bus of its own, with a private bus as its
// system bus, the provider and service files found through XDG_DATA_DIRS. The keys go through
// mutter's remote-desktop interface, the result row is read through AT-SPI, and the clipboard
// after the row's activation through the remote desktop's clipboard.
#include "support/endswithtest.h"
#include "support/waituntil.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <poll.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int TimeoutMs = 30'000;
const QString RemoteDesktop = QStringLiteral("org.gnome.Mutter.RemoteDesktop");
const QString RemoteSession = QStringLiteral("org.gnome.Mutter.RemoteDesktop.Session");

struct Node
{
    QString service;
    QString path;
};

class Shell
{
public:
    Shell()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("gnome-shell")).isEmpty()) {
            m_error = QStringLiteral("gnome-shell is not installed (package gnome-shell)");
            return;
        }
        const QString share = m_dir.filePath(QStringLiteral("share"));
        const QString source = QStringLiteral(TRALUMET_SOURCE_DIR "/packaging/");
        for (const char* folder :
             {"gnome-shell/search-providers", "dbus-1/services", "applications"})
            QDir().mkpath(share + u'/' + QLatin1String(folder));
        QFile::copy(source + QStringLiteral("search/org.tralumet.Tralumet95.search-provider.ini"),
                    share
                        + QStringLiteral("/gnome-shell/search-providers/"
                                         "org.tralumet.Tralumet95.search-provider.ini"));
        // The icon the results show, as installed.
        QDir().mkpath(share + QStringLiteral("/icons/hicolor/48x48/apps"));
        QFile::copy(QStringLiteral(TRALUMET_ICON),
                    share
                        + QStringLiteral("/icons/hicolor/48x48/apps/org.tralumet.Tralumet95.png"));
        QFile::copy(source + QStringLiteral("org.tralumet.Tralumet95.desktop"),
                    share + QStringLiteral("/applications/org.tralumet.Tralumet95.desktop"));
        write(
            share
                + QStringLiteral("/dbus-1/services/org.tralumet.Tralumet95.SearchProvider.service"),
            QStringLiteral("[D-BUS Service]\nName=org.tralumet.Tralumet95.SearchProvider\n"
                           "Exec=" TRALUMET_SEARCH_PROGRAM "\n"));
        for (const char* folder : {"home", "runtime"})
            QDir().mkpath(m_dir.filePath(QLatin1String(folder)));
        QFile::setPermissions(m_dir.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "LANGUAGE", "LC_ALL", "LC_MESSAGES",
                                 "LC_NUMERIC", "QT_QPA_PLATFORM"})
            environment.remove(QLatin1String(name));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        environment.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           m_dir.filePath(QStringLiteral("home/.config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"),
                           m_dir.filePath(QStringLiteral("home/.local/share")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                           m_dir.filePath(QStringLiteral("runtime")));
        environment.insert(QStringLiteral("XDG_DATA_DIRS"), share + QStringLiteral(":/usr/share"));
        // The shell lists an application only where its command is on the path.
        environment.insert(QStringLiteral("PATH"),
                           QStringLiteral(TRALUMET_PROGRAM_DIR ":")
                               + environment.value(QStringLiteral("PATH")));
        environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));

        // The shell only needs a system bus to be there.
        write(m_dir.filePath(QStringLiteral("system.conf")),
              QStringLiteral("<busconfig><type>system</type><listen>unix:dir=%1</listen>"
                             "<policy context=\"default\"><allow send_destination=\"*\" "
                             "eavesdrop=\"true\"/><allow eavesdrop=\"true\"/><allow own=\"*\"/>"
                             "</policy></busconfig>")
                  .arg(m_dir.path()));
        const QString system = busAddress(
            {QStringLiteral("--config-file=") + m_dir.filePath(QStringLiteral("system.conf"))},
            environment);
        const QString session = busAddress({QStringLiteral("--session")}, environment);
        if (system.isEmpty() || session.isEmpty()) {
            m_error = QStringLiteral("dbus-daemon gave no address (package dbus-daemon)");
            return;
        }
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), system);
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), session);
        start(QStringLiteral("/usr/libexec/at-spi-bus-launcher"), {}, environment);
        start(QStringLiteral("gnome-shell"),
              {QStringLiteral("--headless"), QStringLiteral("--wayland"),
               QStringLiteral("--virtual-monitor"), QStringLiteral("1280x1024"),
               QStringLiteral("--no-x11")},
              environment, m_dir.filePath(QStringLiteral("gnome-shell.log")));
        m_bus.emplace(QDBusConnection::connectToBus(session, QStringLiteral("gnome-shell-test")));
        if (!waitUntil([this] { return overviewActive(); }, TimeoutMs, 50)) {
            m_error = QStringLiteral("gnome-shell did not show its overview");
            return;
        }
        const QDBusMessage created
            = call(RemoteDesktop, QStringLiteral("/org/gnome/Mutter/RemoteDesktop"), RemoteDesktop,
                   QStringLiteral("CreateSession"), {});
        if (created.type() != QDBusMessage::ReplyMessage) {
            m_error = QStringLiteral("no remote desktop: ") + created.errorMessage();
            return;
        }
        m_remote = created.arguments().value(0).value<QDBusObjectPath>().path();
        remote(QStringLiteral("Start"), {});
        remote(QStringLiteral("EnableClipboard"), {QVariant::fromValue(QVariantMap())});
        // A new virtual keyboard's first key only brings its keymap.
        key(0xffe1);
    }

    ~Shell()
    {
        for (auto it = m_processes.rbegin(); it != m_processes.rend(); ++it) {
            ::kill(-pid_t((*it)->processId()), SIGTERM);
            (*it)->waitForFinished(5000);
        }
    }

    bool ok() const { return m_error.isEmpty(); }
    const QString& error() const { return m_error; }
    QString folder() const { return m_dir.path(); }

    void key(uint keysym)
    {
        remote(QStringLiteral("NotifyKeyboardKeysym"), {keysym, true});
        remote(QStringLiteral("NotifyKeyboardKeysym"), {keysym, false});
    }

    // Latin-1 characters are their own keysyms.
    void type(const QString& text)
    {
        for (QChar c : text)
            key(c.unicode());
    }

    bool overviewActive()
    {
        const QDBusMessage reply
            = call(QStringLiteral("org.gnome.Shell"), QStringLiteral("/org/gnome/Shell"),
                   QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                   {QStringLiteral("org.gnome.Shell"), QStringLiteral("OverviewActive")});
        return reply.arguments().value(0).value<QDBusVariant>().variant().toBool();
    }

    // Every name in the shell's accessible tree.
    QStringList accessibleNames()
    {
        if (!m_a11y) {
            const QDBusMessage reply
                = call(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                       QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"), {});
            if (reply.type() != QDBusMessage::ReplyMessage)
                return {};
            m_a11y.emplace(QDBusConnection::connectToBus(reply.arguments().value(0).toString(),
                                                         QStringLiteral("gnome-shell-test-a11y")));
        }
        QStringList names;
        std::vector<Node> pending {{QStringLiteral("org.a11y.atspi.Registry"),
                                    QStringLiteral("/org/a11y/atspi/accessible/root")}};
        while (!pending.empty() && names.size() < 5000) {
            const Node node = pending.back();
            pending.pop_back();
            QDBusMessage name = QDBusMessage::createMethodCall(
                node.service, node.path, QStringLiteral("org.freedesktop.DBus.Properties"),
                QStringLiteral("Get"));
            name << QStringLiteral("org.a11y.atspi.Accessible") << QStringLiteral("Name");
            names.append(m_a11y->call(name, QDBus::Block, 2000)
                             .arguments()
                             .value(0)
                             .value<QDBusVariant>()
                             .variant()
                             .toString());
            QDBusMessage children = QDBusMessage::createMethodCall(
                node.service, node.path, QStringLiteral("org.a11y.atspi.Accessible"),
                QStringLiteral("GetChildren"));
            const QDBusMessage reply = m_a11y->call(children, QDBus::Block, 2000);
            const QDBusArgument list = reply.arguments().value(0).value<QDBusArgument>();
            if (reply.type() != QDBusMessage::ReplyMessage)
                continue;
            list.beginArray();
            while (!list.atEnd()) {
                QString service;
                QDBusObjectPath path;
                list.beginStructure();
                list >> service >> path;
                list.endStructure();
                pending.push_back({service, path.path()});
            }
            list.endArray();
        }
        return names;
    }

    // The clipboard's text as a Wayland client of the session would paste it.
    QString clipboardText()
    {
        const QDBusMessage reply
            = remote(QStringLiteral("SelectionRead"), {QStringLiteral("text/plain;charset=utf-8")});
        if (reply.type() != QDBusMessage::ReplyMessage)
            return {};
        const int fd
            = ::dup(reply.arguments().value(0).value<QDBusUnixFileDescriptor>().fileDescriptor());
        QByteArray text;
        char buffer[4096];
        pollfd ready {fd, POLLIN, 0};
        while (::poll(&ready, 1, 5000) > 0) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got <= 0)
                break;
            text.append(buffer, got);
        }
        ::close(fd);
        return QString::fromUtf8(text);
    }

    // The shell takes pictures for the names of its own screenshot tools alone; on its own bus
    // the test may take one of them.
    bool screenshot(const QString& file)
    {
        m_bus->registerService(QStringLiteral("org.gnome.Screenshot"));
        const QDBusMessage reply = call(QStringLiteral("org.gnome.Shell.Screenshot"),
                                        QStringLiteral("/org/gnome/Shell/Screenshot"),
                                        QStringLiteral("org.gnome.Shell.Screenshot"),
                                        QStringLiteral("Screenshot"), {false, false, file});
        return reply.arguments().value(0).toBool();
    }

private:
    static void write(const QString& path, const QString& text)
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text.toUtf8());
    }

    QProcess* start(const QString& program, const QStringList& arguments,
                    const QProcessEnvironment& environment, const QString& log = QString())
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment);
        // Each in a group of its own, ended with whatever it started, the test's end included.
        endsWithTestAsAGroup(*process);
        if (!log.isEmpty())
            process->setStandardOutputFile(log);
        if (!log.isEmpty())
            process->setStandardErrorFile(log, QIODevice::Append);
        else
            process->setStandardErrorFile(QProcess::nullDevice());
        process->start(program, arguments);
        process->waitForStarted();
        m_processes.push_back(std::move(process));
        return m_processes.back().get();
    }

    QString busAddress(const QStringList& arguments, const QProcessEnvironment& environment)
    {
        QProcess* bus = start(
            QStringLiteral("dbus-daemon"),
            arguments
                + QStringList {QStringLiteral("--nofork"), QStringLiteral("--print-address=1")},
            environment);
        waitUntil([bus] { return bus->canReadLine(); }, TimeoutMs, 10);
        return QString::fromUtf8(bus->readLine()).trimmed();
    }

    QDBusMessage call(const QString& service, const QString& path, const QString& interface,
                      const QString& method, const QVariantList& arguments)
    {
        QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
        message.setArguments(arguments);
        return m_bus->call(message, QDBus::Block, 10'000);
    }

    QDBusMessage remote(const QString& method, const QVariantList& arguments)
    {
        return call(RemoteDesktop, m_remote, RemoteSession, method, arguments);
    }

    QTemporaryDir m_dir;
    std::vector<std::unique_ptr<QProcess>> m_processes;
    std::optional<QDBusConnection> m_bus;
    std::optional<QDBusConnection> m_a11y;
    QString m_remote;
    QString m_error;
};

TEST(GnomeShell, TheOverviewAnswersAConversionAndItsActivationCopiesTheResult)
{
    Shell shell;
    if (!shell.ok())
        GTEST_SKIP() << qPrintable(shell.error());

    shell.type(QStringLiteral("12 in to cm"));
    QStringList names;
    ASSERT_TRUE(waitUntil(
        [&] {
            names = shell.accessibleNames();
            return names.contains(QStringLiteral("30.48 Centimeters"));
        },
        TimeoutMs, 100))
        << qPrintable(names.join(u'|'));
    EXPECT_TRUE(names.contains(QStringLiteral("12 Inches")));
    shell.screenshot(QStringLiteral(TRALUMET_SCREENSHOT));

    // The first result is the one Enter activates: the shell copies it and leaves the overview.
    shell.key(0xff0d);
    ASSERT_TRUE(waitUntil([&] { return !shell.overviewActive(); }, TimeoutMs, 50));
    QString copied;
    EXPECT_TRUE(waitUntil(
        [&] {
            copied = shell.clipboardText();
            return copied == QStringLiteral("30.48");
        },
        TimeoutMs, 100))
        << qPrintable(copied);
}

} // namespace
