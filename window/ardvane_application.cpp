#include "window/ardvane_application.h"

#include <exception>

#include "window/qt_dialogs.h"
#include "window/toolkit/type_ahead_guard.h"

namespace ardvane {

ArdvaneApplication::ArdvaneApplication(int& argc, char** argv)
    : QApplication(argc, argv),
      ownDialogs_(std::make_unique<QtDialogs>()),
      dialogs_(ownDialogs_.get()) {
    installEventFilter(new TypeAheadGuard(this));
}

ArdvaneApplication::~ArdvaneApplication() = default;

void ArdvaneApplication::setDialogs(Dialogs* dialogs) {
    dialogs_ = dialogs ? dialogs : ownDialogs_.get();
}

// Qt's last resort for exceptions out of handlers: the handler stops where it threw, and the
// event counts as not handled.
bool ArdvaneApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        dialogs_->ShowErrorReport(QString::fromUtf8(error.what()));
        return false;
    }
}

}  // namespace ardvane
