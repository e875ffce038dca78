/*
 * Carries a path from a second start to the running copy over a local socket. The sender connects,
 * writes the path's bytes and disconnects. The receiver collects each connection's bytes into an
 * Arriving record shared by that connection's handlers. When the connection ends, it checks the
 * bytes with ReadHandOver and emits HandedOver. A connection whose bytes pass PATH_MAX, or that
 * stays open past five seconds, is aborted and its message dropped.
 */
#include "app/hand_over.h"

#include <sys/stat.h>

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <climits>
#include <memory>

namespace ardvane {

namespace {

constexpr const char* kSocketName = "quenmark.socket";
// A message of exactly PATH_MAX bytes is kept; one byte more drops it.
constexpr qint64 kLongestMessage = PATH_MAX;
// A sender that neither finishes nor ends its connection is dropped after this.
constexpr int kMessageMilliseconds = 5000;

bool Exists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

struct Arriving {
    QByteArray bytes;
    bool dropped = false;
};

// Reads what has come, dropping a message once it is longer than any path.
void ReadSome(QLocalSocket& socket, Arriving& message) {
    if (message.dropped) {
        return;
    }
    // Reads at most one byte past the limit, so crossing it shows without reading further. For
    // example, with 10 bytes held, it asks for PATH_MAX minus 9.
    message.bytes += socket.read(kLongestMessage + 1 - message.bytes.size());
    if (message.bytes.size() > kLongestMessage) {
        message.dropped = true;
        socket.abort();
    }
}

}  // namespace

std::string HandOverSocketPath(const std::string& markerFolder) {
    return markerFolder.empty() ? std::string() : markerFolder + "/" + kSocketName;
}

void SendHandOver(const std::string& socketPath, const std::string& path, int timeoutMilliseconds) {
    if (socketPath.empty()) {
        return;
    }
    QLocalSocket socket;
    socket.connectToServer(QFile::decodeName(QByteArray::fromStdString(socketPath)));
    if (!socket.waitForConnected(timeoutMilliseconds)) {
        return;
    }
    socket.write(QByteArray::fromStdString(path));
    // Repeats until everything is flushed, or until a wait runs out of time.
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(timeoutMilliseconds)) {
    }
    socket.disconnectFromServer();
    // Waits only when the disconnection did not finish at once.
    if (socket.state() != QLocalSocket::UnconnectedState) {
        socket.waitForDisconnected(timeoutMilliseconds);
    }
}

std::optional<std::string> ReadHandOver(const QByteArray& message) {
    if (message.isEmpty()) {
        return std::string();
    }
    // For example, "relative/x" or a path with a NUL byte gives nothing at all, so no signal is
    // emitted.
    if (message.size() > kLongestMessage || message.contains('\0') || !message.startsWith('/')) {
        return std::nullopt;
    }
    std::string path = message.toStdString();
    // An absolute path that names nothing still brings the window forward.
    return Exists(path) ? path : std::string();
}

HandOverReceiver::HandOverReceiver(QObject* parent)
    : QObject(parent), server_(new QLocalServer(this)) {
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &HandOverReceiver::TakeConnections);
}

bool HandOverReceiver::Listen(const std::string& socketPath) {
    if (socketPath.empty()) {
        return false;
    }
    const QString name = QFile::decodeName(QByteArray::fromStdString(socketPath));
    // Clears a socket file left at the name, so that listen does not fail on it.
    QLocalServer::removeServer(name);
    if (!server_->listen(name)) {
        return false;
    }
    return chmod(socketPath.c_str(), S_IRUSR | S_IWUSR) == 0;
}

void HandOverReceiver::TakeConnections() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        auto message = std::make_shared<Arriving>();
        connect(socket, &QLocalSocket::readyRead, socket,
                [socket, message] { ReadSome(*socket, *message); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket, message] {
            ReadSome(*socket, *message);
            socket->deleteLater();
            if (message->dropped) {
                return;
            }
            // Marked so that any later read for this connection returns at once.
            message->dropped = true;
            if (const std::optional<std::string> path = ReadHandOver(message->bytes)) {
                emit HandedOver(*path);
            }
        });
        // The timer's context is the socket, so the timer is cancelled once the socket is deleted
        // after a normal end.
        QTimer::singleShot(kMessageMilliseconds, socket, [socket, message] {
            message->dropped = true;
            socket->abort();
            socket->deleteLater();
        });
    }
}

}  // namespace ardvane
