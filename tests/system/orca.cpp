// SPDX-License-Identifier: GPL-3.0-or-later
#include "orca.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstdio>

namespace systemtest {

namespace {

// Orca's own launcher with its check for other Orcas of the user left out (see orca.h), and its
// debug output written line by line: Orca's --debug-file buffers it, so that the words of the last
// key could stay unwritten until many more were spoken. The first argument names the file.
constexpr char launcher[] = R"(import sys
debugPath = sys.argv.pop(1)
path = '/usr/bin/orca'
with open(path) as source:
    code = compile(source.read(), path, 'exec')
orca = {'__name__': 'orca_launcher', '__file__': path}
exec(code, orca)
orca['otherOrcas'] = lambda: []
from orca import debug
debug.debugLevel = debug.LEVEL_INFO
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(debugPath, 'w', buffering=1)
sys.exit(orca['main']())
)";
// The interpreter Orca's launcher names: the one that has Orca's libraries, which need not be the
// first python3 on the path.
QString orcaInterpreter()
{
    QFile script(QStringLiteral("/usr/bin/orca"));
    if (script.open(QIODevice::ReadOnly)) {
        const QByteArray first = script.readLine().trimmed();
        if (first.startsWith("#!"))
            return QString::fromLocal8Bit(first.mid(2).trimmed().split(' ').value(0));
    }
    return QStringLiteral("/usr/bin/python3");
}

bool writeFile(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

} // namespace

Orca::Orca(Desktop& desktop)
{
    // Kept for a look at what Orca did, when asked.
    if (qEnvironmentVariableIsSet("TRALUMET_KEEP_ORCA")) {
        m_folder.setAutoRemove(false);
        std::fprintf(stderr, "Orca's folder: %s\n", qPrintable(m_folder.path()));
    }
    if (!m_folder.isValid()) {
        m_error = QStringLiteral("no folder for the screen reader");
        return;
    }
    m_environment = desktop.programEnvironment();
    m_environment.remove(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"));
    m_environment.insert(QStringLiteral("HOME"), m_folder.filePath(QStringLiteral("home")));
    m_environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
    QDir().mkpath(m_folder.filePath(QStringLiteral("home")));
    if (startSpeech(desktop))
        startOrca(desktop);
}

Orca::~Orca()
{
    // Each by its own process id: what else runs as this user is no business of the test.
    for (Program* program : {m_orca, m_speech}) {
        if (program && program->running()) {
            program->terminate();
            program->waitForExit(5000);
        }
    }
}

QProcessEnvironment Orca::environment() const
{
    return m_environment;
}

bool Orca::startSpeech(Desktop& desktop)
{
    // espeak-ng into a file through ALSA; no second speech-dispatcher is ever spawned for Orca.
    const QString config = m_environment.value(QStringLiteral("XDG_CONFIG_HOME"));
    const QString sound = m_folder.filePath(QStringLiteral("speech.raw"));
    const QString socket = m_environment.value(QStringLiteral("XDG_RUNTIME_DIR"))
        + QStringLiteral("/speech-dispatcher/speechd.sock");
    const bool written = writeFile(config + QStringLiteral("/speech-dispatcher/speechd.conf"),
                                   "AudioOutputMethod \"alsa\"\n"
                                   "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
                                   "DefaultModule espeak-ng\n"
                                   "DisableAutoSpawn\n")
        && writeFile(m_folder.filePath(QStringLiteral("home/.asoundrc")),
                     "pcm.!default { type file slave.pcm \"null\" file \"" + sound.toUtf8()
                         + "\" format \"raw\" }\n");
    if (!written) {
        m_error = QStringLiteral("cannot write the speech configuration");
        return false;
    }
    QDir().mkpath(QFileInfo(socket).absolutePath());
    // A speech-dispatcher of an Orca before this one may have left its socket behind; this one
    // is ready once it has made its own.
    QFile::remove(socket);
    m_environment.insert(QStringLiteral("SPEECHD_ADDRESS"),
                         QStringLiteral("unix_socket:") + socket);
    // speech-dispatcher stops at a session's locale the system has not generated; the language
    // of each utterance is Orca's to give.
    QProcessEnvironment speech = m_environment;
    speech.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    m_speech = &desktop.startTool(QStringLiteral("speech-dispatcher"),
                                  {"--run-single", "--timeout", "0", "--communication-method",
                                   "unix_socket", "--socket-path", socket, "--log-dir",
                                   m_folder.path(), "--log-level", "1"},
                                  speech);
    if (!waitUntil([&] { return QFile::exists(socket) || !m_speech->running(); })
        || !m_speech->running()) {
        m_error = QStringLiteral("speech-dispatcher did not start (packages speech-dispatcher, "
                                 "speech-dispatcher-espeak-ng, espeak-ng): ")
            + QString::fromLocal8Bit(m_speech->errorOutput());
        return false;
    }
    return true;
}

bool Orca::startOrca(Desktop& desktop)
{
    if (!QFile::exists(QStringLiteral("/usr/bin/orca"))) {
        m_error = QStringLiteral("Orca is not installed (package orca)");
        return false;
    }
    const QString prefs = m_folder.filePath(QStringLiteral("orca"));
    QDir().mkpath(prefs);
    m_orca = &desktop.startTool(orcaInterpreter(),
                                {"-c", QString::fromLatin1(launcher),
                                 m_folder.filePath(QStringLiteral("orca.debug")), "--user-prefs",
                                 prefs},
                                m_environment);
    // Orca is ready once it listens to the desktop's events, which it says in its debug output
    // in every language (it says "Screen reader on" before, in the session's).
    if (!waitUntil([&] {
            readDebugOutput();
            return m_listening || !m_orca->running();
        })
        || !m_orca->running()) {
        m_error = QStringLiteral("Orca did not start: ")
            + QString::fromLocal8Bit(m_orca->errorOutput()).right(2000);
        return false;
    }
    return true;
}

void Orca::readDebugOutput()
{
    QFile file(m_folder.filePath(QStringLiteral("orca.debug")));
    if (!file.open(QIODevice::ReadOnly) || file.size() <= m_read)
        return;
    file.seek(m_read);
    const QByteArray text = file.readAll();
    m_read += text.size();
    QList<QByteArray> lines = (m_partialLine + text).split('\n');
    m_partialLine = lines.takeLast();
    // "SPEECH OUTPUT: 'words'", then the voice, as a name or as its settings.
    static const QRegularExpression speech(
        QStringLiteral("SPEECH OUTPUT: '(.*)'(?: voice=\\w+)? ?(?:\\{.*\\})?$"));
    // Say-all speaks its lines without that: "DEFAULT SAY ALL: [role | name] 'words' (0-21,
    // current: 0)", its words running on over the next lines when they hold a line feed.
    static const QRegularExpression sayAll(QStringLiteral("DEFAULT SAY ALL: \\[[^\\]]*\\] '(.*)$"));
    static const QRegularExpression sayAllEnd(
        QStringLiteral("^(.*)' \\(\\d+-\\d+, current: \\d+\\)$"));
    for (const QByteArray& line : lines) {
        // Printed as Orca takes a key event, and as it has finished with it, just before it
        // answers.
        if (line.startsWith("vvvvv PROCESS ATSPI_KEY_")) {
            ++m_keys.started;
        } else if (line.startsWith("^^^^^ PROCESS ATSPI_KEY_")) {
            ++m_keys.answered;
            if (line.startsWith("^^^^^ PROCESS ATSPI_KEY_RELEASED_EVENT"))
                ++m_keys.releases;
        } else if (line.contains("ORCA: Starting ATSPI registry.")) {
            m_listening = true;
        }
        const QString text = QString::fromUtf8(line);
        if (m_sayAll) {
            const QRegularExpressionMatch end = sayAllEnd.match(text);
            m_sayAllWords += QLatin1Char(' ') + (end.hasMatch() ? end.captured(1) : text);
            if (end.hasMatch()) {
                m_spoken << m_sayAllWords.simplified();
                m_sayAll = false;
            }
            continue;
        }
        const QRegularExpressionMatch match = speech.match(text);
        if (match.hasMatch())
            m_spoken << match.captured(1).trimmed();
        const QRegularExpressionMatch read = sayAll.match(text);
        if (read.hasMatch()) {
            const QRegularExpressionMatch end = sayAllEnd.match(read.captured(1));
            m_sayAllWords = end.hasMatch() ? end.captured(1) : read.captured(1);
            m_sayAll = !end.hasMatch();
            if (end.hasMatch())
                m_spoken << m_sayAllWords.simplified();
        }
    }
}

QStringList Orca::spoken()
{
    readDebugOutput();
    return m_spoken;
}

int Orca::mark()
{
    readDebugOutput();
    return int(m_spoken.size());
}

QStringList Orca::spokenSince(int mark)
{
    readDebugOutput();
    return m_spoken.mid(mark);
}

bool Orca::waitForSpeech(int mark, const QStringList& words, int timeoutMs)
{
    return waitUntil(
               [&] {
                   const QStringList said = spokenSince(mark);
                   int next = 0;
                   for (const QString& utterance : said)
                       if (next < words.size()
                           && utterance.contains(words[next], Qt::CaseInsensitive))
                           ++next;
                   return next == words.size() || !running();
               },
               timeoutMs)
        && running();
}

Orca::Keys Orca::keysHandled()
{
    readDebugOutput();
    return m_keys;
}

bool Orca::waitForKeys(const Keys& mark, bool released)
{
    return waitUntil([&] {
               readDebugOutput();
               return (m_keys.started > mark.started && m_keys.answered == m_keys.started
                       && (!released || m_keys.releases > mark.releases))
                   || !running();
           })
        && running();
}

bool Orca::running() const
{
    return m_orca && m_orca->running();
}

} // namespace systemtest
