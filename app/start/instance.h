// One running program per user. A later start hands its records (or an empty
// list, meaning "come to the front") to the running program over a local
// socket and ends.
//
// The socket is the user's alone: it lives in the user's runtime folder
// ($XDG_RUNTIME_DIR, private to the user) when there is one, otherwise under
// a per-user name in the temporary folder, and it is created with owner-only
// permissions. Both ends also ask the kernel who the peer is and talk only to
// a process of the same user, so another user can neither hand records to
// the program nor squat on the name to read the paths a start sends.
#pragma once

#include <QByteArray>
#include <QLocalServer>
#include <QObject>
#include <QStringList>

class QLocalSocket;

namespace vardel {

// The name (a path, or a name Qt places in the temporary folder) of this
// user's socket.
QString instanceSocketName();

// Hands `records` to a running program of this user. False when none
// answers in time or the one answering is not this user's: the caller then
// starts the program itself.
bool handToRunningInstance(const QStringList& records, int timeoutMs = 1000);

class InstanceServer : public QObject {
    Q_OBJECT
public:
    explicit InstanceServer(QObject* parent = nullptr);

    // Starts listening on the user's socket, taking over a socket left by a
    // program that ended without removing it. False when another running
    // program answers there (or it cannot be made): this one then runs on
    // alone.
    bool listen();
    QString serverName() const { return server_.fullServerName(); }

signals:
    // A later start of this user handed these records (possibly none).
    void handed(const QStringList& records);

private:
    void accept();
    QLocalServer server_;
};

// True when the process at the other end of a connected local socket runs as
// this process's user.
bool peerIsSameUser(qintptr socketDescriptor);

}  // namespace vardel
