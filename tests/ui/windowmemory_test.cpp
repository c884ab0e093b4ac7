// SPDX-License-Identifier: GPL-3.0-or-later
// Every window opened again and again: after its first few openings an opening leaves nothing
// behind. What one window builds anew at each opening and Qt keys a cache on (a palette or a
// font) leaves the controls drawn with it in Qt's pixmap cache, up to the cache's limit.
#include "support/mainwindowfixture.h"
#include "ui/about/aboutwindow.h"
#include "ui/help/helpviewer.h"
#include "ui/help/helpviewerengine.h"
#include "ui/options/optionsdialog.h"

#include <QDialog>
#include <QDir>
#include <functional>
#include <gtest/gtest.h>
#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own allocator, which the C library's figures do not see.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// The bytes the process holds on its heap.
qint64 heapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
#endif
}

class WindowMemory : public MainWindowTest
{
};

TEST_F(WindowMemory, EachWindowOpenedAHundredTimesHoldsWhatItHeldAfterItsFirstOpenings)
{
    QDir::setCurrent(QStringLiteral(TRALUMET_PROGRAM_FOLDER));
    HelpViewerEngine help(fake.messages);
    const struct
    {
        const char* name;
        // Opens the window, draws it whole and closes it.
        std::function<void()> open;
    } windows[] = {
        {"an empty dialog",
         [&] {
             QDialog dialog(window.get());
             dialog.show();
             dialog.grab();
         }},
        {"Options",
         [&] {
             OptionsDialog dialog(state, *window, fake.services, window.get());
             dialog.show();
             dialog.grab();
         }},
        {"About",
         [&] {
             AboutWindow about(window.get());
             about.show();
             about.grab();
         }},
        {"Help",
         [&] {
             help.winHelp(window.get(), QStringLiteral("tralum95.hlp"), 3);
             ASSERT_NE(help.viewer(), nullptr);
             help.viewer()->grab();
             help.viewer()->close();
         }},
    };
    // The first openings load what every later one shares: fonts, the style's pictures, the
    // translations of the texts.
    constexpr int settling = 5;
    constexpr int openings = 100;
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        qint64 settled = 0;
        for (int i = 0; i < openings; ++i) {
            w.open();
            // What showing a window leaves for the event loop is handled, as the program does.
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (i + 1 == settling)
                settled = heapInUse();
        }
        const qint64 growth = heapInUse() - settled;
        std::printf("[ measured ] %s: %lld bytes more after %d openings than after %d\n", w.name,
                    growth, openings, settling);
        // A palette made at each opening left 25 KiB of drawn buttons an opening, 2.3 MiB in
        // all. What Qt keeps of its own (laid out texts, glyphs) comes and goes by some 150 KiB.
        EXPECT_LT(growth, 512 << 10);
    }
}

} // namespace
