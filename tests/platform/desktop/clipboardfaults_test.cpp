// SPDX-License-Identifier: GPL-3.0-or-later
// The program's clipboard on a real X server (an Xvfb the test starts), against other programs
// that own the clipboard: one that never answers, stalls in the middle of its text, answers late,
// hands its text over in slow pieces or answers some requests only, and xclip, which answers.
// Each read is made in a probe process through platform::QtClipboard, or by the main window's
// commands in a probe of their own; the times of single reads are printed, not judged, and those
// of the window's commands are held to their bound.
#include "support/endswithtest.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <xcb/xcb.h>

namespace {

// Long enough for any answer the probe owes, however slow the machine; a bound on hanging.
constexpr int answerLimitMs = 60000;

QProcessEnvironment environmentOn(const QString& display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("XAUTHORITY"));
    return environment;
}

// A line from `process`'s standard output (or error), or the empty text when none comes.
QByteArray nextLine(QProcess& process)
{
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(answerLimitMs))
            return {};
    }
    return process.readLine().trimmed();
}

void stop(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.kill();
    process.waitForFinished(answerLimitMs);
}

struct Reading
{
    bool answered = false;
    bool has = false;
    QString text;
    double ms = 0;
};

// The program's clipboard in a process of its own.
class Probe
{
public:
    explicit Probe(const QString& display)
    {
        m_process.setProcessEnvironment(environmentOn(display));
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.start(QStringLiteral(CLIPBOARD_PROBE), {});
        m_ready = m_process.waitForStarted(answerLimitMs) && nextLine(m_process) == "ready";
    }
    ~Probe() { stop(m_process); }
    bool ready() const { return m_ready; }

    Reading has() { return ask("has"); }
    Reading text() { return ask("text"); }
    bool set(const QString& text)
    {
        m_process.write("set " + text.toUtf8().toHex() + '\n');
        return nextLine(m_process) == "set";
    }

private:
    Reading ask(const QByteArray& command)
    {
        m_process.write(command + '\n');
        const QList<QByteArray> words = nextLine(m_process).split(' ');
        Reading reading;
        if (command == "has" && words.size() == 3 && words[0] == "has") {
            reading.answered = true;
            reading.has = words[1] == "1";
            reading.ms = words[2].toDouble() / 1000;
        } else if (command == "text" && words.size() >= 2 && words[0] == "text") {
            reading.answered = true;
            reading.ms = words[1].toDouble() / 1000;
            reading.text = QString::fromUtf8(QByteArray::fromHex(words.value(2)));
        }
        return reading;
    }

    QProcess m_process;
    bool m_ready = false;
};

// The main window's commands that read the clipboard, in a process of their own.
class PasteProbe
{
public:
    explicit PasteProbe(const QString& display)
    {
        m_process.setProcessEnvironment(environmentOn(display));
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.start(QStringLiteral(CLIPBOARD_PASTE_PROBE), {});
        m_ready = m_process.waitForStarted(answerLimitMs) && nextLine(m_process) == "ready";
    }
    ~PasteProbe() { stop(m_process); }
    bool ready() const { return m_ready; }

    // How long the window was busy with the command, and what the input box then shows.
    Reading run(const QByteArray& command)
    {
        m_process.write(command + '\n');
        const QList<QByteArray> words = nextLine(m_process).split(' ');
        Reading reading;
        if (words.size() >= 2 && words[0] == command) {
            reading.answered = true;
            reading.ms = words[1].toDouble() / 1000;
            reading.text = QString::fromUtf8(QByteArray::fromHex(words.value(2)));
        }
        return reading;
    }

private:
    QProcess m_process;
    bool m_ready = false;
};

class ClipboardOwnedElsewhere : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return;
        server = new QProcess;
        server->setStandardErrorFile(QProcess::nullDevice());
        endsWithTest(*server);
        // It picks a free display itself and tells its number on standard output.
        server->start(xvfb, {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "320x240x24"});
        const QByteArray number = server->waitForStarted(answerLimitMs) ? nextLine(*server) : "";
        if (number.isEmpty())
            return;
        display = QStringLiteral(":") + QString::fromLatin1(number);
        connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, 9, "CLIPBOARD"), nullptr);
        clipboardAtom = atom ? atom->atom : XCB_NONE;
        std::free(atom);
    }
    static void TearDownTestSuite()
    {
        if (connection)
            xcb_disconnect(connection);
        connection = nullptr;
        if (server) {
            server->terminate();
            if (!server->waitForFinished(answerLimitMs))
                stop(*server);
        }
        delete server;
        server = nullptr;
    }

    void SetUp() override
    {
        if (!server)
            GTEST_SKIP() << "Xvfb is not installed";
        ASSERT_FALSE(display.isEmpty()) << "Xvfb did not start";
        ASSERT_FALSE(xcb_connection_has_error(connection));
        probe = std::make_unique<Probe>(display);
        ASSERT_TRUE(probe->ready());
    }
    void TearDown() override
    {
        probe.reset();
        for (QProcess* owner : {&silent, &xclip})
            stop(*owner);
    }

    // Takes the clipboard with an owner that leaves every request unanswered until woken, or
    // with `way` "--stall-in-pieces" begins a transfer in pieces and stalls it until woken.
    void takeSilently(const QString& textWhenAwake, const char* way = nullptr)
    {
        stop(silent);
        requests.clear();
        silent.setProcessEnvironment(environmentOn(display));
        QStringList arguments {textWhenAwake};
        if (way)
            arguments.prepend(QString::fromLatin1(way));
        silent.start(QStringLiteral(CLIPBOARD_SILENT_OWNER), arguments);
        ASSERT_TRUE(silent.waitForStarted(answerLimitMs));
        ASSERT_EQ(nextLine(silent), "owned");
    }
    // Takes the clipboard with an owner started with `arguments` (its way and its text).
    void takeAs(const QStringList& arguments)
    {
        stop(silent);
        requests.clear();
        silent.setProcessEnvironment(environmentOn(display));
        silent.start(QStringLiteral(CLIPBOARD_SILENT_OWNER), arguments);
        ASSERT_TRUE(silent.waitForStarted(answerLimitMs));
        ASSERT_EQ(nextLine(silent), "owned");
    }
    // The same with a probe that has never read the clipboard.
    void takeSilentlyFromAFreshProbe(const QString& textWhenAwake, const char* way)
    {
        probe = std::make_unique<Probe>(display);
        ASSERT_TRUE(probe->ready());
        takeSilently(textWhenAwake, way);
    }
    // The requests the silent owner has seen so far. Each was made before the probe's read came
    // back; the owner prints them as they come.
    QList<QByteArray> silentRequests()
    {
        if (!QTest::qWaitFor([&] { return silent.canReadLine(); }, answerLimitMs))
            return requests;
        QTest::qWait(300);
        while (silent.canReadLine())
            requests += silent.readLine().trimmed();
        return requests;
    }

    // Takes the clipboard with xclip holding `text`; false when xclip is not installed.
    bool takeWithXclip(const QByteArray& text, const char* target = nullptr)
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("xclip"));
        if (program.isEmpty())
            return false;
        stop(xclip);
        xclip.setProcessEnvironment(environmentOn(display));
        xclip.setStandardErrorFile(QProcess::nullDevice());
        const xcb_window_t before = clipboardOwner();
        // -quiet keeps it in the foreground, where it can be stopped.
        QStringList arguments {"-selection", "clipboard", "-quiet", "-i"};
        if (target)
            arguments << "-target" << QString::fromLatin1(target);
        xclip.start(program, arguments);
        EXPECT_TRUE(xclip.waitForStarted(answerLimitMs));
        xclip.write(text);
        xclip.closeWriteChannel();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const xcb_window_t owner = clipboardOwner();
                return owner != XCB_NONE && owner != before;
            },
            answerLimitMs));
        return true;
    }

    // Asked of the X server, which always answers at once.
    static xcb_window_t clipboardOwner()
    {
        xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, clipboardAtom), nullptr);
        const xcb_window_t owner = reply ? reply->owner : XCB_NONE;
        std::free(reply);
        return owner;
    }

    static void report(const char* what, double ms)
    {
        std::cout << "[ measured ] " << what << ": " << ms << " ms" << std::endl;
        RecordProperty(what, std::to_string(ms));
    }

    static inline QProcess* server = nullptr;
    static inline QString display;
    static inline xcb_connection_t* connection = nullptr;
    static inline xcb_atom_t clipboardAtom = XCB_NONE;
    std::unique_ptr<Probe> probe;
    QProcess silent;
    QProcess xclip;
    QList<QByteArray> requests;
};

// The two ways an owner leaves a read waiting.
constexpr const char* SilentWays[] = {nullptr, "--stall-in-pieces"};

std::string silentOwnerName(const char* way)
{
    return way ? "stalled owner" : "silent owner";
}

TEST_F(ClipboardOwnedElsewhere, AnOwnerThatLeavesAReadWaitingHoldsNoTextAndIsAskedOnce)
{
    for (const char* way : SilentWays) {
        SCOPED_TRACE(silentOwnerName(way));
        ASSERT_NO_FATAL_FAILURE(takeSilentlyFromAFreshProbe(QStringLiteral("42.5"), way));

        // What Ctrl+V reads: the Edit menu's opening test, the paste's own test, the text.
        const Reading first = probe->text();
        const Reading again[] = {probe->text(), probe->has(), probe->text()};
        ASSERT_TRUE(first.answered);
        EXPECT_EQ(first.text, QString());
        double rest = 0;
        for (const Reading& reading : again) {
            ASSERT_TRUE(reading.answered);
            EXPECT_FALSE(reading.has);
            EXPECT_EQ(reading.text, QString());
            rest += reading.ms;
        }
        report((silentOwnerName(way) + ", first read").c_str(), first.ms);
        report((silentOwnerName(way) + ", three reads after it").c_str(), rest);
        // While it stays silent and keeps the clipboard it is not asked again.
        const QList<QByteArray> asked = silentRequests();
        EXPECT_EQ(asked.size(), 1) << asked.join(' ').toStdString();

        // Once it answers (the waiting request first), it is asked again and its text is read.
        silent.write("wake\n");
        ASSERT_TRUE(QTest::qWaitFor([&] { return probe->text().text == "42.5"; }, answerLimitMs));
        const Reading awake = probe->has();
        EXPECT_TRUE(awake.has);
        report("owner answering again, a read", awake.ms);
    }
}

// One Paste, one opening of a menu, one click of the toolbar's Paste: whatever the owner does,
// the window waits on it once at most, and no longer than about half a second.
TEST_F(ClipboardOwnedElsewhere, EachCommandOfTheWindowWaitsOnTheOwnerOnceAtMost)
{
    const QString slowText = QStringLiteral("1").repeated(500);
    const struct
    {
        const char* what;
        QStringList owner;
        // What Paste puts in the input box: the text when the owner hands it over in time.
        QString pasted;
    } owners[] = {
        {"answering after 280 ms", {"--late", "280", "42.5"}, "42.5"},
        {"answering after 450 ms", {"--late", "450", "42.5"}, ""},
        {"handing over five pieces 50 ms apart", {"--drip", "50", "1234.5"}, "1234.5"},
        {"handing over five pieces 250 ms apart", {"--drip", "250", slowText}, ""},
        {"handing over pieces just under 300 ms apart", {"--drip", "290", slowText}, ""},
        {"answering the first request only", {"--answer-first", "1", "42.5"}, "42.5"},
    };
    const QByteArray commands[] = {"paste", "menu", "popup", "button"};
    for (const auto& owner : owners) {
        for (const QByteArray& command : commands) {
            SCOPED_TRACE(std::string(owner.what) + ", " + command.toStdString());
            ASSERT_NO_FATAL_FAILURE(takeAs(owner.owner));
            PasteProbe window(display);
            ASSERT_TRUE(window.ready());
            const Reading reading = window.run(command);
            ASSERT_TRUE(reading.answered);
            // Half a second for the owner, and what the window itself does besides.
            EXPECT_LT(reading.ms, 750);
            const bool pastes = command == "paste" || command == "button";
            EXPECT_EQ(reading.text, pastes ? owner.pasted : QString());
            // One read: the first kind of text it offers, or the others after a refusal.
            const QList<QByteArray> asked = silentRequests();
            EXPECT_LE(asked.size(), 1) << asked.join(' ').toStdString();
            report(("an owner " + std::string(owner.what) + ", " + command.toStdString()).c_str(),
                   reading.ms);
        }
    }
}

TEST_F(ClipboardOwnedElsewhere, AProgramTakingTheClipboardFromASilentOwnerIsRead)
{
    for (const char* way : SilentWays) {
        SCOPED_TRACE(silentOwnerName(way));
        ASSERT_NO_FATAL_FAILURE(takeSilentlyFromAFreshProbe(QStringLiteral("1"), way));
        EXPECT_FALSE(probe->has().has);
        if (!takeWithXclip("-17,25"))
            GTEST_SKIP() << "xclip is not installed";
        const Reading reading = probe->text();
        EXPECT_EQ(reading.text, QStringLiteral("-17,25"));
        EXPECT_TRUE(probe->has().has);
    }
}

// The X server gives the window id of an owner that ended to the next client's first window: the
// next owner, though it has the silent one's id, is asked and read.
TEST_F(ClipboardOwnedElsewhere, AnOwnerWithTheIdOfASilentOneThatEndedIsRead)
{
    for (const char* way : SilentWays) {
        SCOPED_TRACE(silentOwnerName(way));
        ASSERT_NO_FATAL_FAILURE(takeSilentlyFromAFreshProbe(QStringLiteral("1"), way));
        EXPECT_FALSE(probe->has().has);
        const xcb_window_t silentWindow = clipboardOwner();
        stop(silent);
        ASSERT_TRUE(QTest::qWaitFor([] { return clipboardOwner() == XCB_NONE; }, answerLimitMs));
        ASSERT_NO_FATAL_FAILURE(takeAs({"--late", "0", "42.5"}));
        EXPECT_EQ(clipboardOwner(), silentWindow) << "the server gave the new owner another id";
        EXPECT_EQ(probe->text().text, QStringLiteral("42.5"));
        EXPECT_TRUE(probe->has().has);
    }
}

TEST_F(ClipboardOwnedElsewhere, TextOfACooperatingOwnerIsReadWhole)
{
    struct Case
    {
        const char* what;
        QByteArray bytes;
        const char* target; // the only one the owner offers; null: xclip's text targets
        std::optional<QString> text;
    };
    const QByteArray megabyte = QByteArray("0123456789abcdef").repeated(1 << 16);
    const Case cases[] = {
        {"a number", "12.5", nullptr, "12.5"},
        {"UTF-8", "Grüße – 25 °C ≈ 77 °F, 𝟙𝟚 µm", nullptr, "Grüße – 25 °C ≈ 77 °F, 𝟙𝟚 µm"},
        {"several lines", "1\n2\r\n\t3 ", nullptr, "1\n2\r\n\t3 "},
        // More than one X request holds: xclip hands it over in pieces (INCR).
        {"a megabyte", megabyte, nullptr, QString::fromLatin1(megabyte)},
        {"Latin-1, offered as STRING only",
         "Gr\xfc\xdf"
         "e 5",
         "STRING", "Grüße 5"},
        {"a picture and no text", "\x89PNG\r\n\x1a\n", "image/png", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!takeWithXclip(c.bytes, c.target))
            GTEST_SKIP() << "xclip is not installed";
        const Reading has = probe->has();
        const Reading text = probe->text();
        ASSERT_TRUE(has.answered && text.answered);
        EXPECT_EQ(has.has, c.text.has_value());
        EXPECT_EQ(text.text, c.text.value_or(QString()));
        report(c.what, text.ms);
    }
}

TEST_F(ClipboardOwnedElsewhere, OurOwnTextIsReadBackAndServedToOthers)
{
    const QString ours = QStringLiteral("Grüße 3,5 €");
    ASSERT_TRUE(probe->set(ours));
    const Reading own = probe->text();
    EXPECT_EQ(own.text, ours);
    EXPECT_TRUE(probe->has().has);
    report("our own text", own.ms);

    const QString program = QStandardPaths::findExecutable(QStringLiteral("xclip"));
    if (program.isEmpty())
        GTEST_SKIP() << "xclip is not installed";
    QProcess reader;
    reader.setProcessEnvironment(environmentOn(display));
    reader.start(program, {"-selection", "clipboard", "-target", "UTF8_STRING", "-o"});
    ASSERT_TRUE(reader.waitForFinished(answerLimitMs));
    EXPECT_EQ(QString::fromUtf8(reader.readAllStandardOutput()), ours);

    // Another program takes it over: from then on its text is read.
    ASSERT_TRUE(takeWithXclip("7"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return probe->text().text == "7"; }, answerLimitMs));
}

} // namespace
