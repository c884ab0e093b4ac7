// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/instanceguard.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {
const QByteArray activateRequest = QByteArrayLiteral("activate");
const QByteArray activatedAnswer = QByteArrayLiteral("activated\n");
// A second line of the request: the conversion a start was given.
const QByteArray convertRequest = QByteArrayLiteral("convert ");
// Room for the request and a token, which compositors keep to a few dozen characters.
constexpr size_t requestLimit = 1024;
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

enum class Sent { Answered, NotTaken, Unanswered };

// Sends the request to a listening first instance and waits until `deadline` for its answer,
// or for it to close the connection, as an older first instance does instead. NotTaken when
// nobody listens there, or when its queue of connections is full; Unanswered when the request
// went into the queue of a first instance that is stopped or too busy to read it. Connecting
// never waits: the caller bounds the attempts.
Sent sendRequest(const QString& path, const QByteArray& request, const QDeadlineTimer& deadline)
{
    sockaddr_un address;
    if (!socketAddress(path, address))
        return Sent::NotTaken;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return Sent::NotTaken;
    const bool sent
        = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
        && ::send(fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL) == request.size();
    Sent result = sent ? Sent::Unanswered : Sent::NotTaken;
    while (result == Sent::Unanswered) {
        pollfd answer {fd, POLLIN, 0};
        const int ready = ::poll(&answer, 1, int(deadline.remainingTime()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        char buffer[64];
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        // The answer is the only thing a first instance sends; anything, or its closing, will do.
        if (got >= 0)
            result = Sent::Answered;
        else
            break;
    }
    ::close(fd);
    return result;
}

// A folder for the lock and the socket must be this user's alone: in a folder others may write
// to, another user could hold the lock or answer on the socket.
QString privateFolderProblem(const QString& folder)
{
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        return QCoreApplication::translate("InstanceGuard",
                                           "no runtime folder of this user (XDG_RUNTIME_DIR)");
    struct stat info = {};
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0)
        return QStringLiteral("%1: %2").arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() || (info.st_mode & 022) != 0)
        return QCoreApplication::translate("InstanceGuard", "%1: not a folder of this user's alone")
            .arg(folder);
    return QString();
}

} // namespace

QString userRuntimeFolder()
{
    // The folder the session names is the one to check, and to refuse when it is not private;
    // Qt would quietly take a folder of its own in /tmp instead. Only without one (or with a
    // relative path, which the XDG rules ignore) does Qt's fallback stand in, which gives an
    // empty path when that folder belongs to someone else.
    const QString named = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
    if (QDir::isAbsolutePath(named))
        return named;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return privateFolderProblem(folder).isEmpty() ? folder : QString();
}

InstanceGuard::InstanceGuard(const QString& name, const QString& folder)
    : m_folder(folder),
      m_socketName(folder + QLatin1Char('/') + name + QStringLiteral(".socket")),
      m_lock(folder + QLatin1Char('/') + name + QStringLiteral(".lock"))
{
    if (QDir::isAbsolutePath(folder) && !QFileInfo::exists(folder) && QDir().mkpath(folder))
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

InstanceGuard::~InstanceGuard()
{
    dropConnections();
    if (m_listener >= 0) {
        ::close(m_listener);
        QFile::remove(m_socketName);
    }
}

InstanceGuard::Start InstanceGuard::acquire()
{
    m_problem = privateFolderProblem(m_folder);
    if (!m_problem.isEmpty())
        return Start::Unguarded;
    // Before the lock: a first instance that could not listen would leave every later start
    // waiting for an answer that cannot come.
    if (sockaddr_un address; !socketAddress(m_socketName, address)) {
        m_problem = QCoreApplication::translate("InstanceGuard", "%1: too long a path for a socket")
                        .arg(m_socketName);
        return Start::Unguarded;
    }
    switch (m_lock.tryLock()) {
    case FileLock::Result::Busy:
        return Start::AlreadyRunning;
    case FileLock::Result::Failed:
        m_problem = m_lock.errorString();
        return Start::Unguarded;
    case FileLock::Result::Locked:
        break;
    }
    // Who holds it, for a person looking; the lock itself is the kernel's, so this is never
    // flushed and never read back.
    const QByteArray owner = QByteArray::number(qint64(::getpid())) + '\n';
    if (::ftruncate(m_lock.handle(), 0) == 0) {
        [[maybe_unused]] const ssize_t written
            = ::write(m_lock.handle(), owner.constData(), size_t(owner.size()));
    }
    listen();
    return Start::First;
}

bool InstanceGuard::activateFirstInstance(const QByteArray& token, int timeoutMs,
                                          const QString& conversion)
{
    QByteArray request = activateRequest;
    if (!token.isEmpty())
        request += ' ' + token;
    request += '\n';
    const QByteArray converted = conversion.toUtf8();
    if (!converted.isEmpty() && converted.size() <= MaxConversionBytes && !converted.contains('\n')
        && !converted.contains('\r'))
        request += convertRequest + converted + '\n';
    // The first instance may have taken the lock a moment ago and not be listening yet.
    const QDeadlineTimer deadline(timeoutMs);
    do {
        switch (sendRequest(m_socketName, request, deadline)) {
        case Sent::Answered:
            return true;
        case Sent::Unanswered:
            return false;
        case Sent::NotTaken:
            break;
        }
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
    m_listenerNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_listenerNotifier, &QSocketNotifier::activated, this, &InstanceGuard::onNewConnection);
}

void InstanceGuard::onNewConnection()
{
    while (m_clients.size() < MaxClients) {
        const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (client < 0) {
            // Out of descriptors: the waiting connection stays waiting, and would wake us again
            // at once; it is taken later instead.
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)
                pauseListening();
            return;
        }
        // The request is a few bytes sent at once; a client that sends something else, or
        // nothing in time, is simply not a request.
        auto* reader = new QSocketNotifier(client, QSocketNotifier::Read, this);
        auto* timeout = new QTimer(reader);
        m_clients.append(reader);
        connect(reader, &QSocketNotifier::activated, this, [this, reader, client] {
            char buffer[requestLimit];
            const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got < 0 && (errno == EAGAIN || errno == EINTR))
                return;
            const QByteArray received = QByteArray(buffer, got > 0 ? int(got) : 0).trimmed();
            const qsizetype lineEnd = received.indexOf('\n');
            const QByteArray request = lineEnd < 0 ? received : received.first(lineEnd).trimmed();
            const QByteArray more = lineEnd < 0 ? QByteArray() : received.sliced(lineEnd + 1);
            if (request == activateRequest || request.startsWith(activateRequest + ' ')) {
                emit activationRequested(request.mid(activateRequest.size()).trimmed());
                // One more line at most, and of a bounded size: anything else is no conversion.
                if (more.startsWith(convertRequest) && !more.contains('\n')
                    && more.size() - convertRequest.size() <= MaxConversionBytes)
                    emit conversionRequested(QString::fromUtf8(more.sliced(convertRequest.size())));
                ::send(client, activatedAnswer.constData(), size_t(activatedAnswer.size()),
                       MSG_NOSIGNAL | MSG_DONTWAIT);
            }
            closeClient(reader);
        });
        timeout->setSingleShot(true);
        connect(timeout, &QTimer::timeout, this, [this, reader] { closeClient(reader); });
        timeout->start(ClientWaitMs);
    }
    // As many as it reads at once: the others wait in the socket's queue until one is done.
    m_listenerNotifier->setEnabled(false);
}

void InstanceGuard::closeClient(QSocketNotifier* reader)
{
    if (!m_clients.removeOne(reader))
        return;
    reader->setEnabled(false);
    ::close(int(reader->socket()));
    reader->deleteLater();
    if (!m_paused && m_listenerNotifier)
        m_listenerNotifier->setEnabled(true);
}

void InstanceGuard::pauseListening()
{
    m_paused = true;
    m_listenerNotifier->setEnabled(false);
    QTimer::singleShot(ListenPauseMs, this, [this] {
        m_paused = false;
        m_listenerNotifier->setEnabled(true);
    });
}

void InstanceGuard::dropConnections()
{
    for (QSocketNotifier* reader : QList<QSocketNotifier*>(m_clients))
        closeClient(reader);
}

} // namespace platform
