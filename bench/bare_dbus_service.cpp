// SPDX-License-Identifier: GPL-3.0-or-later
// The reference for tralumet-search: a bare QCoreApplication that takes a name on the session
// bus and answers one method, with nothing of the program's.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QObject>
#include <QStringList>

class Bare : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.tralumet.Bare")
public slots:
    QStringList Match(const QString&) { return {}; }
};

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    Bare bare;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.registerObject(QStringLiteral("/org/tralumet/Bare"), &bare,
                       QDBusConnection::ExportAllSlots);
    bus.registerService(QStringLiteral("org.tralumet.Bare"));
    return QCoreApplication::exec();
}

#include "bare_dbus_service.moc"
