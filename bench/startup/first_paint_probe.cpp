// Loaded into a Qt program with LD_PRELOAD: writes the nanoseconds from the program's start
// (this library's constructor, just before main) to the end of its first window's first paint
// as one decimal line to the file descriptor named by FIRST_PAINT_FD, then ends the program.
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::chrono::steady_clock::time_point programStart;

void ReportAndEnd() {
    const auto elapsed = std::chrono::steady_clock::now() - programStart;
    const std::string line =
        std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count()) +
        "\n";
    const char* fd = std::getenv("FIRST_PAINT_FD");
    if (write(std::atoi(fd), line.data(), line.size()) < 0) {
        std::_Exit(1);
    }
    std::_Exit(0);
}

// The paint of a window paints its children right after it and flushes them: the report
// waits for the next turn of the event loop.
class FirstPaint : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QMetaObject::invokeMethod(QCoreApplication::instance(), &ReportAndEnd,
                                      Qt::QueuedConnection);
        }
        return false;
    }
};

void WatchPaints() {
    QCoreApplication::instance()->installEventFilter(new FirstPaint);
}

__attribute__((constructor)) void Start() {
    programStart = std::chrono::steady_clock::now();
    if (std::getenv("FIRST_PAINT_FD") != nullptr) {
        qAddPreRoutine(WatchPaints);
    }
}

}  // namespace
