// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ini/filelock.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Takes what stands in the lock's place and is no lock of ours out of the way: a folder without
// anything in it is removed and one with something in it renamed aside beside it; anything else
// (a link, never what it names; a pipe, a socket, a file we may not open) is removed. False when
// it cannot be moved. A lock file of ours is never a folder, so a rename of a folder cannot take
// a holder's lock away; a writer making its lock in the moment between our look and the removal
// of a link, a pipe or an unopenable file would lose its lock's name, and two writes might then
// overlap: each still replaces the file whole.
bool clearLeftover(const QByteArray& path)
{
    struct stat found = {};
    if (::lstat(path.constData(), &found) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(found.st_mode))
        return ::unlink(path.constData()) == 0 || errno == ENOENT;
    if (::rmdir(path.constData()) == 0 || errno == ENOENT)
        return true;
    if (errno != ENOTEMPTY && errno != EEXIST)
        return false;
    // Onto an empty folder of a new name, which a rename of a folder may replace.
    QByteArray aside = path + ".leftover.XXXXXX";
    if (!::mkdtemp(aside.data()))
        return false;
    if (::rename(path.constData(), aside.constData()) == 0)
        return true;
    const bool gone = errno == ENOENT;
    ::rmdir(aside.constData());
    return gone;
}

} // namespace

FileLock::FileLock(QString fileName) : m_fileName(std::move(fileName)) { }

FileLock::~FileLock()
{
    unlock();
}

FileLock::Result FileLock::tryLock()
{
    if (m_fd >= 0)
        return Result::Locked;
    const QByteArray path = QFile::encodeName(m_fileName);
    const auto fail = [this](const char* what) {
        m_error = QStringLiteral("%1: %2").arg(m_fileName, QString::fromLocal8Bit(what));
        return Result::Failed;
    };
    // A holder that releases removes the file, and a leftover is cleared away; one retry per
    // such race is plenty.
    for (int attempt = 0; attempt < 8; ++attempt) {
        // Not through a symlink, and never blocking on a pipe put there.
        const int fd = ::open(path.constData(),
                              O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
        if (fd < 0) {
            const int error = errno;
            // Something stands there that is no lock we can open: a link, a folder, a socket, a
            // file we may not open. Other errors (no room, no descriptor left) are no sign of it.
            const bool unusable = error == ELOOP || error == EISDIR || error == ENXIO
                || error == EACCES || error == EPERM || error == ENODEV || error == EOPNOTSUPP;
            struct stat found = {};
            if (unusable && ::lstat(path.constData(), &found) == 0 && clearLeftover(path))
                continue;
            return fail(std::strerror(error));
        }
        struct stat opened = {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(fd);
            if (clearLeftover(path))
                continue;
            return fail("not a regular file, and it cannot be removed");
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK || error == EINTR)
                return Result::Busy;
            return fail(std::strerror(error));
        }
        // The lock counts only on the file that still has the name: the previous holder may
        // have removed it between our open and our lock.
        struct stat named = {};
        if (::stat(path.constData(), &named) == 0 && sameFile(opened, named)) {
            m_fd = fd;
            m_error.clear();
            return Result::Locked;
        }
        ::close(fd);
    }
    return Result::Busy;
}

FileLock::Result FileLock::lock(std::chrono::milliseconds bound)
{
    const auto deadline = std::chrono::steady_clock::now() + bound;
    for (;;) {
        const Result result = tryLock();
        if (result != Result::Busy || std::chrono::steady_clock::now() >= deadline) {
            if (result == Result::Busy)
                m_error = QCoreApplication::translate("FileLock", "%1: held by another process")
                              .arg(m_fileName);
            return result;
        }
        QThread::msleep(5);
    }
}

void FileLock::unlock()
{
    if (m_fd < 0)
        return;
    const QByteArray path = QFile::encodeName(m_fileName);
    struct stat held = {};
    struct stat named = {};
    if (::fstat(m_fd, &held) == 0 && ::stat(path.constData(), &named) == 0 && sameFile(held, named))
        ::unlink(path.constData());
    ::close(std::exchange(m_fd, -1));
}

} // namespace platform
