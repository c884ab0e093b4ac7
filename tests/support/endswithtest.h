// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <csignal>
#include <functional>
#include <sys/prctl.h>
#include <unistd.h>

// Makes `process`, when it starts, end with the test however the test ends: its own clean-up, a
// crash, ctest's timeout or kill -9, where no clean-up of the test's runs. The kernel sends the
// child SIGKILL when the thread that started it ends, so the test starts its processes from its
// main thread. The child leads a process group of its own, so that ending the group ends what it
// started too; what it started outlives it only until that loses its connection to it (an X
// server's clients, a bus's services, a compositor's XWayland). `alsoInChild` runs in the child
// after that, before the program.
inline void endsWithTest(QProcess& process, const std::function<void()>& alsoInChild = {})
{
    const pid_t test = ::getpid();
    process.setChildProcessModifier([test, alsoInChild] {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // A test that ended before the line above sends no signal any more.
        if (::getppid() != test)
            ::_exit(127);
        if (alsoInChild)
            alsoInChild();
    });
}

// The same for a program that starts a server of its own that keeps nothing of it and would
// outlive it (at-spi-bus-launcher's accessibility bus): a guard forked into the group waits for
// the program's end, however it comes, and then ends the whole group, itself included.
inline void endsWithTestAsAGroup(QProcess& process)
{
    endsWithTest(process, [] {
        const pid_t leader = ::getpid();
        sigset_t ended;
        sigemptyset(&ended);
        sigaddset(&ended, SIGUSR1);
        sigset_t before;
        // Blocked before the fork, so that the guard cannot miss it; the program gets the mask it
        // had back.
        ::sigprocmask(SIG_BLOCK, &ended, &before);
        if (::fork() == 0) {
            // The guard holds none of the program's descriptors: its pipes end with the program.
            ::close_range(0, ~0U, 0);
            ::prctl(PR_SET_PDEATHSIG, SIGUSR1);
            if (::getppid() == leader) {
                int signal = 0;
                ::sigwait(&ended, &signal);
            }
            ::kill(0, SIGKILL);
            ::_exit(0);
        }
        ::sigprocmask(SIG_SETMASK, &before, nullptr);
    });
}
