// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QThread>
#include <csignal>
#include <functional>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

// Runs `work` in a child process and waits at most `boundMs` for it, so that a test of something
// that could hang fails instead of stalling. The child's changes to files are the parent's to
// see; its memory is its own. Gives work()'s result, or std::nullopt when the child did not end
// in time (it is then killed) or ended otherwise.
inline std::optional<bool> runBounded(const std::function<bool()>& work, int boundMs = 20000)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(work() ? 0 : 1);
    if (child < 0)
        return std::nullopt;
    QElapsedTimer timer;
    timer.start();
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (timer.elapsed() > boundMs) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return std::nullopt;
        }
        QThread::msleep(5);
    }
    if (!WIFEXITED(status))
        return std::nullopt;
    return WEXITSTATUS(status) == 0;
}
