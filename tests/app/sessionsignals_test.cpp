// SPDX-License-Identifier: GPL-3.0-or-later
// Signals from the session turned into close requests, and the ones the program was started with
// ignored left ignored.
#include "app/sessionsignals.h"

#include <QSignalSpy>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>

namespace {

TEST(SessionSignals, CloseOnASignalUnlessItWasIgnoredAtStart)
{
    struct Case
    {
        int signal;
        const char* name;
        bool ignoredAtStart;
    };
    const Case cases[] = {
        {SIGHUP, "SIGHUP", false}, {SIGHUP, "SIGHUP", true},   {SIGTERM, "SIGTERM", false},
        {SIGINT, "SIGINT", false}, {SIGTERM, "SIGTERM", true}, {SIGINT, "SIGINT", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.ignoredAtStart ? " ignored" : ""));
        struct sigaction before = {};
        ::sigaction(c.signal, nullptr, &before);
        struct sigaction start = {};
        start.sa_handler = c.ignoredAtStart ? SIG_IGN : SIG_DFL;
        ::sigaction(c.signal, &start, nullptr);
        {
            SessionSignals session;
            QSignalSpy closes(&session, &SessionSignals::closeRequested);
            struct sigaction during = {};
            ::sigaction(c.signal, nullptr, &during);
            EXPECT_EQ(during.sa_handler == SIG_IGN, c.ignoredAtStart);
            // Ignored, it does nothing; caught, it asks for the close. Either way this process
            // lives on, so the test ends rather than the test program.
            if (during.sa_handler != SIG_DFL)
                ::raise(c.signal);
            if (c.ignoredAtStart) {
                QTest::qWait(50);
                EXPECT_EQ(closes.size(), 0);
            } else {
                EXPECT_TRUE(closes.wait(10000));
            }
        }
        struct sigaction after = {};
        ::sigaction(c.signal, nullptr, &after);
        EXPECT_EQ(after.sa_handler, start.sa_handler);
        ::sigaction(c.signal, &before, nullptr);
    }
}

} // namespace
