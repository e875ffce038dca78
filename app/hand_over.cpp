#include "app/hand_over.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <climits>

#include "app/unix_socket.h"

namespace ardvane {

namespace {

constexpr const char* kSocketName = "quenmark.socket";
constexpr qsizetype kLongestMessage = PATH_MAX;
// A sender that neither finishes nor ends its connection is dropped after this.
constexpr int kMessageMilliseconds = 5000;

bool Exists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

// One connection's message as it arrives; the connection closes with this object.
class Arriving : public QObject {
  public:
    Arriving(int fd, QObject* parent)
        : QObject(parent), fd_(fd), readable_(fd, QSocketNotifier::Read, this) {}
    ~Arriving() override { close(fd_); }
    Arriving(const Arriving&) = delete;
    Arriving& operator=(const Arriving&) = delete;

    QSocketNotifier& Readable() { return readable_; }

    enum class Step { Waiting, Ended, Dropped };

    // Reads what has come, dropping a message once it is longer than any path.
    Step ReadSome() {
        char chunk[4096];
        for (;;) {
            const ssize_t count = read(fd_, chunk, sizeof(chunk));
            if (count == 0) {
                return Step::Ended;
            }
            if (count < 0) {
                return errno == EAGAIN || errno == EINTR ? Step::Waiting : Step::Dropped;
            }
            bytes.append(chunk, count);
            if (bytes.size() > kLongestMessage) {
                return Step::Dropped;
            }
        }
    }

    QByteArray bytes;

  private:
    int fd_;
    QSocketNotifier readable_;
};

}  // namespace

std::string HandOverSocketPath(const std::string& markerFolder) {
    return markerFolder.empty() ? std::string() : markerFolder + "/" + kSocketName;
}

void SendHandOver(const std::string& socketPath, const std::string& path, int timeoutMilliseconds) {
    if (!socketPath.empty()) {
        SendAndClose(socketPath, path, timeoutMilliseconds);
    }
}

std::optional<std::string> ReadHandOver(const QByteArray& message) {
    if (message.isEmpty()) {
        return std::string();
    }
    if (message.size() > kLongestMessage || message.contains('\0') || !message.startsWith('/')) {
        return std::nullopt;
    }
    std::string path = message.toStdString();
    return Exists(path) ? path : std::string();
}

HandOverReceiver::HandOverReceiver(QObject* parent) : QObject(parent) {}

HandOverReceiver::~HandOverReceiver() {
    if (listenFd_ >= 0) {
        close(listenFd_);
    }
}

bool HandOverReceiver::Listen(const std::string& socketPath) {
    listenFd_ = ListenPrivately(socketPath);
    if (listenFd_ < 0) {
        return false;
    }
    listening_ = new QSocketNotifier(listenFd_, QSocketNotifier::Read, this);
    connect(listening_, &QSocketNotifier::activated, this, &HandOverReceiver::TakeConnections);
    return true;
}

void HandOverReceiver::TakeConnections() {
    for (;;) {
        const int fd = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            return;
        }
        TakeConnection(fd);
    }
}

void HandOverReceiver::TakeConnection(int fd) {
    auto* message = new Arriving(fd, this);
    connect(&message->Readable(), &QSocketNotifier::activated, message, [this, message] {
        const Arriving::Step step = message->ReadSome();
        if (step == Arriving::Step::Waiting) {
            return;
        }
        message->Readable().setEnabled(false);
        message->deleteLater();
        if (step == Arriving::Step::Dropped) {
            return;
        }
        if (const std::optional<std::string> path = ReadHandOver(message->bytes)) {
            emit HandedOver(*path);
        }
    });
    QTimer::singleShot(kMessageMilliseconds, message, [message] {
        message->Readable().setEnabled(false);
        message->deleteLater();
    });
}

}  // namespace ardvane
