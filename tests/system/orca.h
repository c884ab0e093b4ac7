// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Orca, the screen reader, on a desktop of its own, and the words it speaks.
//
//   Desktop desktop(Session::Openbox);
//   Orca orca(desktop);                         // speech-dispatcher, then Orca; "Screen reader
//   on." ASSERT_TRUE(orca.ok()) << orca.error(); Program& main = desktop.start(Program::Main, {},
//   orca.environment()); const int from = orca.mark(); desktop.pressKeys("Return");
//   orca.waitForSpeech(from, {"30.48 Centimeters"});  // in this order, each within one utterance
//   QStringList words = orca.spokenSince(from);
//
// Orca speaks through speech-dispatcher, which runs espeak-ng and writes the sound to a file
// through ALSA (there is no sound card); what Orca speaks is read from its debug output, one
// utterance per "SPEECH OUTPUT" line, and one per line of say-all. Orca keeps its preferences, and
// speech-dispatcher its configuration, in folders of this session; neither touches the user's.
// /usr/bin/orca refuses to start while any other Orca of the same user runs, anywhere on the
// machine, and its --replace ends every one of them: a user's own screen reader or a parallel
// test's. This session runs the same launcher without that check, and ends its Orca by its
// process id alone.
#include "desktop.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace systemtest {

class Orca
{
public:
    explicit Orca(Desktop& desktop);
    ~Orca();
    Orca(const Orca&) = delete;
    Orca& operator=(const Orca&) = delete;

    bool ok() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }

    // The programs' environment as a user with a screen reader has it: accessibility follows the
    // session's switch, which Orca turns on, and nothing else forces it.
    QProcessEnvironment environment() const;

    // Everything Orca has spoken so far, one utterance per entry, as it was said.
    QStringList spoken();
    // The number of utterances so far, to read what follows with spokenSince().
    int mark();
    QStringList spokenSince(int mark);
    // Waits until `words` have been spoken after `mark`, in this order, each within one
    // utterance (ignoring case); false after the time limit.
    bool waitForSpeech(int mark, const QStringList& words, int timeoutMs = waitTimeoutMs);
    // Whether Orca is still running.
    bool running() const;

    // The key events Orca has been handed by the programs so far, as a mark for waitForKeys().
    struct Keys
    {
        int started = 0;
        int answered = 0;
        int releases = 0;
    };
    Keys keysHandled();
    // Waits until Orca has been handed a key event since `mark` (the release of a key, when
    // `released`) and has answered every key event it was handed. Qt holds each key until Orca
    // answers, for 100 ms at most; an answer that comes later is taken for the key after it,
    // which then reaches the program out of turn or not at all. So the next key waits for Orca,
    // as a user's next key does. A shortcut's own key never reaches Orca, only its modifiers.
    bool waitForKeys(const Keys& mark, bool released);

private:
    bool startSpeech(Desktop& desktop);
    bool startOrca(Desktop& desktop);
    void readDebugOutput();

    QTemporaryDir m_folder;
    QProcessEnvironment m_environment;
    QString m_error;
    Program* m_speech = nullptr;
    Program* m_orca = nullptr;
    qint64 m_read = 0;
    QByteArray m_partialLine;
    // The words of a line of say-all whose end is still to come.
    bool m_sayAll = false;
    QString m_sayAllWords;
    QStringList m_spoken;
    Keys m_keys;
    bool m_listening = false;
};

} // namespace systemtest
