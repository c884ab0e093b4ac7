// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ini/inifile.h"

#include "platform/ini/filelock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPair>

#include <cerrno>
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

// Writes `bytes` to a new file beside `target` and renames it over `target` once every byte is
// written and flushed. On any error the new file is removed and `target` stays as it was.
bool writeFileAtomically(const QString& target, const QByteArray& bytes)
{
    const QByteArray path = QFile::encodeName(target);
    QByteArray temporary = path + NewFileSuffix + "XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    // The new file takes the old one's permissions; a first file those a new file gets.
    mode_t mode = 0;
    struct stat old = {};
    if (::stat(path.constData(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    bool written = ::fchmod(fd, mode) == 0;
    for (qsizetype done = 0; written && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            written = false;
        else
            done += n;
    }
    written = written && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (written && ::rename(temporary.constData(), path.constData()) == 0) {
        // The rename itself reaches the disk with the folder.
        const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
        const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folderFd >= 0) {
            ::fsync(folderFd);
            ::close(folderFd);
        }
        return true;
    }
    ::unlink(temporary.constData());
    return false;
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
        return file;
    }
    struct stat info = {};
    QByteArray bytes;
    if (::fstat(fd, &info) != 0) {
        file.state = IniFileState::Unreadable;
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
            if (n < 0)
                file.state = IniFileState::Unreadable;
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

bool updateIniFile(const QString& fileName, const QList<IniEntry>& entries)
{
    // Through a symlink the file it names is replaced, not the link.
    const QString canonical = QFileInfo(fileName).canonicalFilePath();
    const QString target = canonical.isEmpty() ? fileName : canonical;

    // Held from the read to the rename, so that a write by another process in between is not lost.
    FileLock lock(target + QStringLiteral(".lock"));
    if (lock.lock(IniLockWait) != FileLock::Result::Locked)
        return false;

    IniFile file = readIniFile(target);
    if (file.state != IniFileState::Missing && file.state != IniFileState::Usable
        && file.state != IniFileState::TooLarge)
        return false;
    // A file made read-only stays as it is, though its folder would let us replace it.
    if (file.state != IniFileState::Missing
        && ::access(QFile::encodeName(target).constData(), W_OK) != 0)
        return false;
    const auto withEntries = [&entries](IniDocument document) {
        for (const IniEntry& entry : entries)
            document.setValue(entry.section, entry.key, entry.text);
        return document;
    };
    // The text each entry has in the end: a key written twice keeps its last text.
    QHash<QPair<QString, QString>, QString> last;
    for (const IniEntry& entry : entries)
        last.insert({entry.section, entry.key}, entry.text);
    const auto readsBack = [&last](const QByteArray& bytes) {
        if (bytes.size() > MaxIniFileSize)
            return false;
        const IniDocument written = IniDocument::parse(bytes);
        for (auto it = last.cbegin(); it != last.cend(); ++it) {
            if (written.value(it.key().first, it.key().second) != it.value())
                return false;
        }
        return true;
    };
    QByteArray bytes = withEntries(file.document).toBytes();
    if (!readsBack(bytes)) {
        // The entries of others give way to ours.
        bytes = withEntries(IniDocument()).toBytes();
        if (!readsBack(bytes))
            return false;
    }
    removeLeftoverNewFiles(target);
    return writeFileAtomically(target, bytes);
}

} // namespace platform
