#pragma once

#include <QByteArray>
#include <QObject>
#include <optional>
#include <string>

class QLocalServer;

namespace ardvane {

// A second start hands its path over to the running copy through a local socket beside the
// single-instance marker: the message is the path's bytes, and it ends when the connection
// does. An empty message only asks the running copy to bring its window forward.

// The socket in the marker's folder; empty when there is no such folder.
std::string HandOverSocketPath(const std::string& markerFolder);

// Sends path (absolute, or empty) to the copy that listens on socketPath. Gives up silently
// when no copy answers within timeoutMilliseconds at any step: the second copy never hangs.
void SendHandOver(const std::string& socketPath, const std::string& path, int timeoutMilliseconds);

// What a message that arrived asks for, taken as untrusted input: the path when it is an
// absolute path without NUL bytes, at most PATH_MAX bytes long, that names something; an empty
// path (bring the window forward only) for an empty message or a path that names nothing;
// nothing at all for any other message.
std::optional<std::string> ReadHandOver(const QByteArray& message);

// Listens on the socket, readable and writable by the user alone, and reports each hand-over.
class HandOverReceiver : public QObject {
    Q_OBJECT

  public:
    explicit HandOverReceiver(QObject* parent = nullptr);
    // Replaces the socket that a copy which did not end cleanly left behind: only the holder
    // of the marker calls this.
    bool Listen(const std::string& socketPath);

  signals:
    // path: what to open, or empty when nothing is to be opened.
    void HandedOver(const std::string& path);

  private:
    void TakeConnections();

    QLocalServer* server_;
};

}  // namespace ardvane
