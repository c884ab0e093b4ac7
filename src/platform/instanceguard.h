#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

namespace platform {

// The per-user folder for the lock and the socket: $XDG_RUNTIME_DIR, or Qt's private fallback.
QString userRuntimeFolder();

// Lets one instance of the program run per user. The first instance holds a lock file and listens
// on a local socket beside it; a later one finds the lock taken and asks over the socket for the
// first instance's window to come to the front. A crashed instance's lock and socket are stale and
// do not block the next start.
class InstanceGuard : public QObject
{
    Q_OBJECT
public:
    explicit InstanceGuard(const QString& name = QStringLiteral("tralumet95"),
                           const QString& folder = userRuntimeFolder());

    // True when this process is now the first instance.
    bool acquire();
    // Asks the first instance to raise its window; false when it could not be reached in time.
    bool activateFirstInstance(int timeoutMs = 2000);

signals:
    // Another instance started and asked for this one's window.
    void activationRequested();

private:
    void onNewConnection();
    bool takeOwnerlessLock();

    QString m_socketName;
    QString m_lockName;
    QLockFile m_lock;
    QLocalServer m_server;
};

} // namespace platform
