// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <chrono>

namespace platform {

// An advisory lock (flock) on a file of its own. The kernel releases it when its holder ends in
// any way, so no state of the file left behind can block a later holder: an empty file, one
// naming a process long gone or another machine is simply taken. Anything else under the name (a
// folder, a symlink, a pipe, a file we may not open) is no lock anyone holds: it is cleared out
// of the way, a folder with something in it renamed aside, and the lock made in its place.
class FileLock
{
public:
    enum class Result { Locked, Busy, Failed };

    explicit FileLock(QString fileName);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // One attempt: Busy while another holder has it, Failed when no lock can be made there.
    Result tryLock();
    // Attempts until `bound` has passed; never waits longer.
    Result lock(std::chrono::milliseconds bound);
    // Releases the lock and removes the file, which is ours while we hold it.
    void unlock();

    // The descriptor of the locked file, -1 when not locked.
    int handle() const { return m_fd; }
    const QString& fileName() const { return m_fileName; }
    // Why the last attempt failed, for a message.
    const QString& errorString() const { return m_error; }

private:
    QString m_fileName;
    QString m_error;
    int m_fd = -1;
};

} // namespace platform
