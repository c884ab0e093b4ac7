// SPDX-License-Identifier: GPL-3.0-or-later
#include "searchservice/service.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

namespace searchservice {

Service::Service(QDBusConnection connection, QObject* parent)
    : QObject(parent), m_connection(std::move(connection))
{
    m_idle.setSingleShot(true);
    m_idle.setInterval(IdleMs);
    connect(&m_idle, &QTimer::timeout, this, &Service::endIdle);
    m_idle.start();
}

void Service::called()
{
    m_idle.start();
}

void Service::openProgram(const QString& conversion)
{
    // The main program lies beside the service in a build, and at the same place relative to it
    // in any installed prefix.
    const QString folder = QCoreApplication::applicationDirPath();
    QString program = folder + QStringLiteral("/tralumet95");
    if (!QFileInfo(program).isExecutable())
        program = folder + QStringLiteral("/" TRALUMET_SEARCH_TO_PROGRAM "/tralumet95");
    QStringList arguments;
    if (!conversion.isEmpty())
        arguments = {QStringLiteral("--convert"), conversion};
    QProcess::startDetached(program, arguments);
}

void Service::endIdle()
{
    // The name goes first, so that the bus starts a new service for a call that comes now; the
    // calls that reached this one before it let go are answered before it ends.
    m_connection.unregisterService(QString::fromLatin1(BusName));
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                              Qt::QueuedConnection);
}

} // namespace searchservice
