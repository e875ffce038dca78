/*
 * Swaps in a Qt message handler for the object's lifetime. That handler ends the process on a
 * fatal message and queues every other message. The destructor then puts back the previous handler
 * and replays the queue to it.
 */
#include "app/no_display_exit.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace ardvane {
namespace {

constexpr const char* kNoDisplayLine =
    "ardvane: no display found (DISPLAY or WAYLAND_DISPLAY); in a terminal, use ardvane-cli\n";

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler passOn = nullptr;
std::vector<HeldMessage> held;

// Qt reports a platform it cannot start as its one fatal message while the application
// object is made.
void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs(kNoDisplayLine, stderr);
        // _Exit ends the process without destructors or exit handlers, so Qt's abort never
        // happens.
        std::_Exit(EXIT_FAILURE);
    }
    held.push_back({type, context.category, text});
}

}  // namespace

NoDisplayExit::NoDisplayExit() {
    passOn = qInstallMessageHandler(HoldOrEnd);
}

NoDisplayExit::~NoDisplayExit() {
    qInstallMessageHandler(passOn);
    if (passOn != nullptr) {
        for (const HeldMessage& message : held) {
            // Only the category is kept: the file, line and function are passed on as null and
            // zero.
            const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
            passOn(message.type, context, message.text);
        }
    }
    held.clear();
}

}  // namespace ardvane
