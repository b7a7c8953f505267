#include "app/start/instance.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>

#include <memory>

#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

namespace vardel {

namespace {

// What a start sends: a tag, then the records as a QStringList.
constexpr quint32 kMagic = 0x56444c31;  // "VDL1"
// A peer that sends more than this is not a start of this program.
constexpr qint64 kMaxMessage = 1 << 20;

QByteArray encode(const QStringList& records) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << kMagic << records;
    return bytes;
}

bool decode(const QByteArray& bytes, QStringList& records) {
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0;
    in >> magic >> records;
    return in.status() == QDataStream::Ok && magic == kMagic;
}

}  // namespace

bool peerIsSameUser(qintptr socketDescriptor) {
    ucred cred{};
    socklen_t len = sizeof cred;
    if (getsockopt(static_cast<int>(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0)
        return false;
    return cred.uid == geteuid();
}

QString instanceSocketName() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QFileInfo dir(runtime);
    // A runtime folder counts only when it is a folder of this user that
    // nobody else may enter.
    if (!runtime.isEmpty() && dir.isDir() && dir.ownerId() == geteuid() &&
        !(dir.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                               QFile::WriteOther | QFile::ExeOther)))
        return QDir(runtime).filePath(QStringLiteral("vardel.socket"));
    return QStringLiteral("vardel-%1.socket").arg(geteuid());
}

bool handToRunningInstance(const QStringList& records, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(instanceSocketName());
    if (!socket.waitForConnected(timeoutMs)) return false;
    if (!peerIsSameUser(socket.socketDescriptor())) return false;
    socket.write(encode(records));
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(timeoutMs)) return false;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(timeoutMs);
    return true;
}

InstanceServer::InstanceServer(QObject* parent) : QObject(parent) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &InstanceServer::accept);
}

bool InstanceServer::listen() {
    const QString name = instanceSocketName();
    // A socket made with owner-only permissions is put in place by renaming,
    // which would replace a running program's socket: look first.
    QLocalSocket probe;
    probe.connectToServer(name);
    if (probe.waitForConnected(200)) return false;
    // Nobody answers: any socket there was left by a program that did not
    // end cleanly.
    QLocalServer::removeServer(name);
    return server_.listen(name);
}

void InstanceServer::accept() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsSameUser(socket->socketDescriptor())) {
            socket->abort();
            continue;
        }
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, socket, [socket, buffer] {
            *buffer += socket->readAll();
            if (buffer->size() > kMaxMessage) socket->abort();
        });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket, buffer] {
            *buffer += socket->readAll();
            QStringList records;
            if (buffer->size() <= kMaxMessage && decode(*buffer, records)) emit handed(records);
        });
    }
}

}  // namespace vardel
