// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ini/inifile.h"

#include "platform/ini/filelock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The new file beside the one it replaces: <name>.new.XXXXXX.
constexpr char NewFileSuffix[] = ".new.";

// New files that a write killed before its rename left beside `target`. Only called under the
// lock, when no write of ours to `target` is under way.
void removeLeftoverNewFiles(const QString& target)
{
    const QFileInfo info(target);
    const QString prefix = info.fileName() + QLatin1String(NewFileSuffix);
    QDir folder = info.absoluteDir();
    for (const QString& name :
         folder.entryList({prefix + QStringLiteral("??????")}, QDir::Files | QDir::Hidden)) {
        folder.remove(name);
    }
}

QString problemWith(const QString& file, const QString& reason)
{
    return QStringLiteral("%1: %2").arg(file, reason);
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Makes `folder` and those above it that are missing, and finds it writable; else the folder
// that failed, and why.
QString makeFolder(const QString& folder)
{
    const QByteArray path = QFile::encodeName(QDir::cleanPath(folder));
    for (qsizetype end = path.indexOf('/', 1);; end = path.indexOf('/', end + 1)) {
        const QByteArray part = end < 0 ? path : path.left(end);
        if (::mkdir(part.constData(), 0777) != 0 && errno != EEXIST)
            return problemWith(QFile::decodeName(part), systemError(errno));
        if (end < 0)
            break;
    }
    if (::access(path.constData(), W_OK) != 0)
        return problemWith(folder, systemError(errno));
    return QString();
}

// Writes `bytes` to a new file beside `target` and renames it over `target` once every byte is
// written and flushed. On any error the new file is removed, `target` stays as it was, and the
// error is given.
QString writeFileAtomically(const QString& target, const QByteArray& bytes)
{
    const QByteArray path = QFile::encodeName(target);
    QByteArray temporary = path + NewFileSuffix + "XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return systemError(errno);
    // The new file takes the old one's permissions; a first file gets those of any new file (the
    // umask's).
    mode_t mode = 0;
    struct stat old = {};
    if (::stat(path.constData(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    int error = ::fchmod(fd, mode) == 0 ? 0 : errno;
    // A file size limit fails a write here with EFBIG; its signal, which would end the program,
    // is ignored by the programs that write.
    for (qsizetype done = 0; error == 0 && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            error = errno;
        else if (n == 0)
            error = EIO;
        else
            done += n;
    }
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.constData(), path.constData()) == 0) {
        // The rename itself reaches the disk with the folder.
        const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
        const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folderFd >= 0) {
            ::fsync(folderFd);
            ::close(folderFd);
        }
        return QString();
    }
    if (error == 0)
        error = errno;
    ::unlink(temporary.constData());
    return systemError(error);
}

// The file a write of `fileName` goes to: through symbolic links the file they name, whether or
// not it exists yet. Empty when the links go round in a circle.
QString writeTarget(const QString& fileName)
{
    QString path = QFileInfo(fileName).absoluteFilePath();
    for (int links = 0; links < 40; ++links) {
        char resolved[PATH_MAX];
        if (::realpath(QFile::encodeName(path).constData(), resolved))
            return QFile::decodeName(resolved);
        if (errno == ELOOP)
            return QString();
        // Missing, or a link to something missing, which is then made where the link points.
        char named[4096];
        const ssize_t size = ::readlink(QFile::encodeName(path).constData(), named, sizeof named);
        if (size < 0 || size_t(size) == sizeof named)
            return path;
        const QString target = QFile::decodeName(QByteArray(named, size));
        path = QDir::cleanPath(QFileInfo(path).dir().absoluteFilePath(target));
    }
    return QString();
}

} // namespace

IniFile readIniFile(const QString& fileName)
{
    IniFile file;
    // Follows symlinks: a link to a regular file of ours is as good as the file. Never blocks on
    // a pipe.
    const int fd
        = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        file.state = errno == ENOENT            ? IniFileState::Missing
            : errno == ENXIO || errno == EISDIR ? IniFileState::NotAFile
                                                : IniFileState::Unreadable;
        file.error = errno;
        return file;
    }
    struct stat info = {};
    QByteArray bytes;
    if (::fstat(fd, &info) != 0) {
        file.state = IniFileState::Unreadable;
        file.error = errno;
    } else if (!S_ISREG(info.st_mode)) {
        file.state = IniFileState::NotAFile;
    } else if (info.st_size > MaxIniFileSize) {
        file.state = IniFileState::TooLarge;
    } else {
        // One byte beyond the bound tells a file that grew since.
        bytes.resize(MaxIniFileSize + 1);
        qsizetype got = 0;
        file.state = IniFileState::Usable;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                file.state = IniFileState::Unreadable;
                file.error = errno;
            }
            if (n <= 0)
                break;
            got += n;
        }
        bytes.truncate(got);
        if (got > MaxIniFileSize)
            file.state = IniFileState::TooLarge;
    }
    ::close(fd);
    if (file.state == IniFileState::Usable)
        file.document = IniDocument::parse(bytes);
    return file;
}

IniWrite updateIniFile(const QString& fileName, const QList<IniEntry>& entries)
{
    const QString target = writeTarget(fileName);
    if (target.isEmpty())
        return {false, problemWith(fileName, systemError(ELOOP))};
    const auto failed = [&target](const QString& reason) {
        return IniWrite {false, problemWith(target, reason)};
    };

    // A folder that cannot be made or written to is named itself, rather than the lock that
    // could then not be made in it.
    const QString folder = QFileInfo(target).absolutePath();
    if (const QString problem = makeFolder(folder); !problem.isEmpty())
        return {false, problem};

    // Held from the read to the rename, so that a write by another process in between is not lost.
    FileLock lock(target + QStringLiteral(".lock"));
    if (lock.lock(IniLockWait) != FileLock::Result::Locked)
        return {false, lock.errorString()};

    IniFile file = readIniFile(target);
    switch (file.state) {
    case IniFileState::Missing:
    case IniFileState::Usable:
        break;
    // Too large to be ours alone: someone else's entries, which a new file would lose.
    case IniFileState::TooLarge:
        return failed(QCoreApplication::translate("IniFile", "larger than 1 MiB, left as it is"));
    case IniFileState::NotAFile:
        return failed(QCoreApplication::translate("IniFile", "not a regular file"));
    case IniFileState::Unreadable:
        return failed(file.error ? systemError(file.error)
                                 : QCoreApplication::translate("IniFile", "cannot be read"));
    }
    // A file made read-only stays as it is, though its folder would let us replace it.
    if (file.state != IniFileState::Missing
        && ::access(QFile::encodeName(target).constData(), W_OK) != 0)
        return failed(systemError(errno));

    // What the file must read as once written: its entries with ours set, and ours as given
    // (a key given twice with its last text).
    IniDocument meant = file.document;
    QHash<QString, QString> ours;
    for (const IniEntry& entry : entries) {
        meant.setValue(entry.section, entry.key, entry.text);
        ours.insert(entry.section + QLatin1Char('/') + entry.key, entry.text);
    }
    const QByteArray bytes = meant.toBytes();
    // A file written here is always one that reads, so one that would outgrow the bound is left
    // as it was rather than cut down to ours.
    if (bytes.size() > MaxIniFileSize)
        return failed(
            QCoreApplication::translate("IniFile", "would grow beyond 1 MiB, left as it is"));
    const auto written = IniDocument::parse(bytes).entries();
    bool readsBack = written == meant.entries();
    for (auto it = ours.cbegin(); readsBack && it != ours.cend(); ++it)
        readsBack = written.value(it.key()) == it.value();
    if (!readsBack)
        return failed(
            QCoreApplication::translate("IniFile", "the new text would not read back as written"));
    removeLeftoverNewFiles(target);
    const QString error = writeFileAtomically(target, bytes);
    if (!error.isEmpty())
        return failed(error);
    return {true, QString()};
}

} // namespace platform
