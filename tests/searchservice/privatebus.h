// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/endswithtest.h"
#include "support/waituntil.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QVariantList>
#include <optional>

// A session bus of the test's own that starts the service from its .service file, as the
// desktop's bus does. The service runs from a folder of its own, beside a stand-in for the main
// program that writes down the arguments of each start.
class PrivateBus
{
public:
    static constexpr char Name[] = "org.tralumet.Tralumet95.SearchProvider";

    PrivateBus()
    {
        const QString bin = m_dir.filePath(QStringLiteral("bin"));
        QDir().mkpath(bin);
        QDir().mkpath(home());
        QDir().mkpath(m_dir.filePath(QStringLiteral("services")));
        QFile::copy(QStringLiteral(TRALUMET_SEARCH_PROGRAM),
                    bin + QStringLiteral("/tralumet-search"));
        write(
            bin + QStringLiteral("/tralumet95"),
            QStringLiteral("#!/bin/sh\nprintf '%s|' \"$@\" >> '%1'\necho >> '%1'\n").arg(starts()));
        QFile::setPermissions(bin + QStringLiteral("/tralumet95"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        write(m_dir.filePath(QStringLiteral("services/%1.service").arg(QLatin1String(Name))),
              QStringLiteral("[D-BUS Service]\nName=%1\nExec=%2/tralumet-search\n")
                  .arg(QLatin1String(Name), bin));
        write(m_dir.filePath(QStringLiteral("bus.conf")),
              QStringLiteral(
                  "<busconfig><type>session</type><listen>unix:dir=%1</listen>"
                  "<servicedir>%2</servicedir><policy context=\"default\">"
                  "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                  "<allow own=\"*\"/></policy>"
                  "</busconfig>")
                  .arg(m_dir.path(), m_dir.filePath(QStringLiteral("services"))));
        endsWithTest(m_daemon);
        m_daemon.start(
            QStringLiteral("dbus-daemon"),
            {QStringLiteral("--config-file=") + m_dir.filePath(QStringLiteral("bus.conf")),
             QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        m_daemon.waitForStarted();
        waitUntil([this] { return m_daemon.canReadLine(); }, 10'000, 10);
        const QString address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        m_bus.emplace(
            QDBusConnection::connectToBus(address, QStringLiteral("test-%1").arg(address)));
        // The service starts with this environment alone, in a home where it may write nothing.
        setEnvironment({{QStringLiteral("HOME"), home()},
                        {QStringLiteral("XDG_CONFIG_HOME"), home() + QStringLiteral("/.config")},
                        {QStringLiteral("XDG_CACHE_HOME"), home() + QStringLiteral("/.cache")},
                        {QStringLiteral("XDG_DATA_HOME"), home() + QStringLiteral("/.local")},
                        {QStringLiteral("LANGUAGE"), QString()},
                        {QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8")}});
    }

    ~PrivateBus()
    {
        // The bus goes first: a connection closed from this end while Qt's thread still holds
        // it is a fault libdbus ends the program for.
        m_daemon.terminate();
        m_daemon.waitForFinished();
        waitUntil([this] { return !m_bus->isConnected(); }, 10'000, 10);
    }

    bool connected() const { return m_bus->isConnected(); }
    QDBusConnection& bus() { return *m_bus; }
    QString home() const { return m_dir.filePath(QStringLiteral("home")); }
    QString starts() const { return m_dir.filePath(QStringLiteral("starts")); }

    // Environment for the services the bus starts from now on.
    void setEnvironment(const QMap<QString, QString>& environment)
    {
        qDBusRegisterMetaType<QMap<QString, QString>>();
        QMap<QString, QString> values = environment;
        QDBusMessage update = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("UpdateActivationEnvironment"));
        update << QVariant::fromValue(values);
        m_bus->call(update);
    }

    // The unique name of the service's connection, empty while none runs.
    QString owner() const { return m_bus->interface()->serviceOwner(QLatin1String(Name)).value(); }

    QDBusMessage call(const char* path, const char* interface, const char* method,
                      const QVariantList& arguments)
    {
        QDBusMessage message
            = QDBusMessage::createMethodCall(QLatin1String(Name), QLatin1String(path),
                                             QLatin1String(interface), QLatin1String(method));
        message.setArguments(arguments);
        return m_bus->call(message, QDBus::Block, 20'000);
    }

private:
    static void write(const QString& path, const QString& text)
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text.toUtf8());
    }

    QTemporaryDir m_dir;
    QProcess m_daemon;
    std::optional<QDBusConnection> m_bus;
};
