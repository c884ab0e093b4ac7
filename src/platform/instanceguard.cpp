#include "platform/instanceguard.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {
const QByteArray activateRequest = QByteArrayLiteral("activate\n");
// Milliseconds after which a lock without an owner is taken over.
constexpr qint64 OwnerlessLockAge = 5000;
// The socket's address, or false when the path does not fit one.
bool socketAddress(const QString& path, sockaddr_un& address)
{
    const QByteArray encoded = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (size_t(encoded.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()));
    return true;
}

// Sends the request to a listening first instance; false when nobody listens there.
bool sendRequest(const QString& path)
{
    sockaddr_un address;
    if (!socketAddress(path, address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    bool sent = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
        && ::send(fd, activateRequest.constData(), size_t(activateRequest.size()), MSG_NOSIGNAL)
            == activateRequest.size();
    ::close(fd);
    return sent;
}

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
}

InstanceGuard::~InstanceGuard()
{
    if (m_listener >= 0) {
        ::close(m_listener);
        QFile::remove(m_socketName);
    }
}

bool InstanceGuard::acquire()
{
    if (!m_lock.tryLock(0) && !(takeOwnerlessLock() && m_lock.tryLock(0)))
        return false;
    listen();
    return true;
}

bool InstanceGuard::activateFirstInstance(int timeoutMs)
{
    // The first instance may have taken the lock a moment ago and not be listening yet.
    const QDeadlineTimer deadline(timeoutMs);
    do {
        if (sendRequest(m_socketName))
            return true;
        QThread::msleep(20);
    } while (!deadline.hasExpired());
    return false;
}

void InstanceGuard::listen()
{
    // We hold the lock, so any socket file left here belongs to a crashed instance.
    QFile::remove(m_socketName);
    sockaddr_un address;
    if (!socketAddress(m_socketName, address))
        return;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return;
    // Only this user may ask; the runtime folder is the user's own as well.
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
        || ::chmod(address.sun_path, 0600) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        return;
    }
    m_listener = fd;
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &InstanceGuard::onNewConnection);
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
    for (;;) {
        const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (client < 0)
            return;
        // The request is a few bytes sent at once; a client that sends something else, or
        // nothing yet, is simply not a request.
        auto* reader = new QSocketNotifier(client, QSocketNotifier::Read, this);
        connect(reader, &QSocketNotifier::activated, this, [this, reader, client] {
            char buffer[16];
            const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got < 0 && (errno == EAGAIN || errno == EINTR))
                return;
            if (got > 0 && QByteArray(buffer, int(got)).startsWith(activateRequest.trimmed()))
                emit activationRequested();
            reader->setEnabled(false);
            ::close(client);
            reader->deleteLater();
        });
    }
}

} // namespace platform
