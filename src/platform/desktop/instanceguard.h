// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ini/filelock.h"

#include <QList>
#include <QObject>
#include <QString>

class QSocketNotifier;

namespace platform {

// The per-user folder for the lock and the socket: $XDG_RUNTIME_DIR, private or not (the guard
// refuses it then), or without it Qt's private fallback; empty when that one is not this user's
// alone.
QString userRuntimeFolder();

// Lets one instance of the program run per user. The first instance holds a lock on a file and
// listens on a local socket beside it; a later one finds the lock held and asks over the socket
// for the first instance's window to come to the front. The kernel releases the lock when its
// holder ends, however it ends, so a crashed instance never blocks the next start.
//
// The socket is a plain Unix-domain socket rather than QLocalServer, whose library brings a dozen
// more shared libraries (Kerberos, proxy support) into every start for one message.
class InstanceGuard : public QObject
{
    Q_OBJECT
public:
    enum class Start {
        // This process is now the first instance.
        First,
        // A running instance of this user on this machine holds the lock.
        AlreadyRunning,
        // The guard cannot work here (no private folder, a lock that is no file); see problem().
        Unguarded,
    };

    explicit InstanceGuard(const QString& name = QStringLiteral("tralumet95"),
                           const QString& folder = userRuntimeFolder());
    ~InstanceGuard() override;

    Start acquire();
    // Why the guard cannot work, after acquire() gave Unguarded.
    const QString& problem() const { return m_problem; }
    // Asks the first instance to raise its window, with the activation token of a Wayland
    // compositor when there is one, and waits until it has (an older first instance does not
    // say so; its closing ends the wait); false when it could not be reached in time,
    // connecting included: a first instance that is stopped, or whose queue is full, costs the
    // wait and no more. A conversion (--convert) goes with the request where it is one line of
    // at most MaxConversionBytes.
    bool activateFirstInstance(const QByteArray& token = {}, int timeoutMs = AnswerWaitMs,
                               const QString& conversion = {});
    // Closes the connections of later starts not read yet, so that their descriptors are free
    // for the settings to be saved.
    void dropConnections();

signals:
    // Another instance started and asked for this one's window, with its token (may be empty).
    // The other waits for the answer until the handlers have returned.
    void activationRequested(const QByteArray& token);
    // The start that asked passed on a conversion: any text of at most MaxConversionBytes in
    // UTF-8 and of one line, to be read as the command line's would be.
    void conversionRequested(const QString& conversion);

public:
    // Longer than any conversion the program reads, and well inside a request.
    static constexpr qsizetype MaxConversionBytes = 640;
    // How long a later start waits for the first instance to take its request.
    static constexpr int AnswerWaitMs = 2000;

private:
    // How many connections of later starts are read at once, and how long one may take to send
    // its request before it is closed; how long accepting waits when descriptors run out.
    static constexpr qsizetype MaxClients = 4;
    static constexpr int ClientWaitMs = 1000;
    static constexpr int ListenPauseMs = 1000;

    void listen();
    void onNewConnection();
    void closeClient(QSocketNotifier* reader);
    void pauseListening();

    QString m_folder;
    QString m_socketName;
    FileLock m_lock;
    QString m_problem;
    int m_listener = -1;
    QSocketNotifier* m_listenerNotifier = nullptr;
    QList<QSocketNotifier*> m_clients;
    bool m_paused = false;
};

} // namespace platform
