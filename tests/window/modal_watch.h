#pragma once

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <functional>

// Drives a modal dialog without a person: while `open` runs, the first visible modal dialog of
// type Dialog is handed to `act`, which looks at it and ends it. A dialog that `act` left open
// is closed after a while, so a failing test never hangs; `stayedOpen` tells it happened.
template <typename Dialog>
class ModalWatch {
  public:
    explicit ModalWatch(std::function<void(Dialog&)> act) : act_(std::move(act)) {
        poll_.setInterval(0);
        QObject::connect(&poll_, &QTimer::timeout, [this] { Look(); });
    }

    template <typename Open>
    auto run(Open open) {
        poll_.start();
        return open();
    }

    bool seen = false;
    bool stayedOpen = false;

  private:
    void Look() {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            return;
        }
        poll_.stop();
        seen = true;
        // A person meets the dialog active, with its keyboard focus and mnemonics working.
        dialog->activateWindow();
        if (!QTest::qWaitForWindowActive(dialog)) {
            qWarning("The dialog did not become active");
        }
        act_(*dialog);
        QTimer::singleShot(5000, dialog, [this, dialog] {
            stayedOpen = true;
            dialog->reject();
        });
    }

    std::function<void(Dialog&)> act_;
    QTimer poll_;
};

// A key pressed where the dialog's keyboard focus is, as a person would press it.
inline QWidget* KeyTarget(QWidget& dialog) {
    return dialog.focusWidget() ? dialog.focusWidget() : &dialog;
}
