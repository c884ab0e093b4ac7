#include "platform/instanceguard.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace platform {

namespace {
const QByteArray activateRequest = QByteArrayLiteral("activate\n");
}

QString userRuntimeFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

InstanceGuard::InstanceGuard(const QString& name, const QString& folder)
    : m_socketName(folder + QLatin1Char('/') + name + QStringLiteral(".socket")),
      m_lock(folder + QLatin1Char('/') + name + QStringLiteral(".lock"))
{
    QDir().mkpath(folder);
    // Only a lock whose owner has died is stale, however old it is.
    m_lock.setStaleLockTime(0);
    connect(&m_server, &QLocalServer::newConnection, this, &InstanceGuard::onNewConnection);
}

bool InstanceGuard::acquire()
{
    if (!m_lock.tryLock(0))
        return false;
    // We hold the lock, so any socket file left here belongs to a crashed instance.
    QLocalServer::removeServer(m_socketName);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    m_server.listen(m_socketName);
    return true;
}

bool InstanceGuard::activateFirstInstance(int timeoutMs)
{
    // The first instance may have taken the lock a moment ago and not be listening yet.
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(m_socketName);
        if (socket.waitForConnected(int(qMax<qint64>(1, deadline.remainingTime())))) {
            socket.write(activateRequest);
            const bool sent
                = socket.waitForBytesWritten(int(qMax<qint64>(1, deadline.remainingTime())));
            socket.disconnectFromServer();
            return sent;
        }
        QThread::msleep(20);
    }
    return false;
}

void InstanceGuard::onNewConnection()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->readAll().startsWith(activateRequest.trimmed()))
                emit activationRequested();
        });
    }
}

} // namespace platform
