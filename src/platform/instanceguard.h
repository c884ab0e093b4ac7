#pragma once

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
//
// The socket is a plain Unix-domain socket rather than QLocalServer, whose library brings a dozen
// more shared libraries (Kerberos, proxy support) into every start for one message.
class InstanceGuard : public QObject
{
    Q_OBJECT
public:
    explicit InstanceGuard(const QString& name = QStringLiteral("tralumet95"),
                           const QString& folder = userRuntimeFolder());
    ~InstanceGuard() override;

    // True when this process is now the first instance.
    bool acquire();
    // Asks the first instance to raise its window; false when it could not be reached in time.
    bool activateFirstInstance(int timeoutMs = 2000);

signals:
    // Another instance started and asked for this one's window.
    void activationRequested();

private:
    void listen();
    void onNewConnection();
    bool takeOwnerlessLock();

    QString m_socketName;
    QString m_lockName;
    QLockFile m_lock;
    int m_listener = -1;
};

} // namespace platform
