#pragma once

#include <QApplication>
#include <memory>

#include "window/dialogs.h"

namespace ardvane {

// The application object. An exception thrown by an event handler (above all the store's
// guard errors) ends that handler; it is reported in the error report box and the program
// goes on with the next event. Keys typed ahead go where they belong (TypeAheadGuard), in
// every window of the program.
class ArdvaneApplication : public QApplication {
    Q_OBJECT

  public:
    ArdvaneApplication(int& argc, char** argv);
    ~ArdvaneApplication() override;

    // Where the error report goes; nullptr returns to the real message boxes.
    void setDialogs(Dialogs* dialogs);
    // The real message boxes and file dialog, for the program's window too.
    Dialogs& realDialogs() { return *ownDialogs_; }

    bool notify(QObject* receiver, QEvent* event) override;

  private:
    std::unique_ptr<Dialogs> ownDialogs_;
    Dialogs* dialogs_;
};

}  // namespace ardvane
