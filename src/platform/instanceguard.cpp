#include "platform/instanceguard.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace platform {

namespace {
const QByteArray activateRequest = QByteArrayLiteral("activate\n");
// Milliseconds after which a lock without an owner is taken over.
constexpr qint64 OwnerlessLockAge = 5000;
} // namespace

QString userRuntimeFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

InstanceGuard::InstanceGuard(const QString& name, const QString& folder)
    : m_socketName(folder + QLatin1Char('/') + name + QStringLiteral(".socket")),
      m_lockName(folder + QLatin1Char('/') + name + QStringLiteral(".lock")),
      m_lock(m_lockName)
{
    QDir().mkpath(folder);
    // Only a lock whose owner has died is stale, however old it is.
    m_lock.setStaleLockTime(0);
    connect(&m_server, &QLocalServer::newConnection, this, &InstanceGuard::onNewConnection);
}

bool InstanceGuard::acquire()
{
    if (!m_lock.tryLock(0) && !(takeOwnerlessLock() && m_lock.tryLock(0)))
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

bool InstanceGuard::takeOwnerlessLock()
{
    // A start killed between creating the lock and writing its owner into it leaves a lock that
    // names nobody, which QLockFile never counts as stale. A starting instance writes its owner
    // at once, so such a file that has stood for a while belongs to no one.
    qint64 pid = 0;
    QString host;
    QString application;
    if (m_lock.error() != QLockFile::LockFailedError
        || m_lock.getLockInfo(&pid, &host, &application))
        return false;
    const QFileInfo lockFile(m_lockName);
    if (lockFile.lastModified().msecsTo(QDateTime::currentDateTime()) < OwnerlessLockAge)
        return false;
    return m_lock.removeStaleLockFile();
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
