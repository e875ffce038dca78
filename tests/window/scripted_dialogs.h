#pragma once

#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "window/dialogs.h"

// Dialogs for tests: records every box and file dialog and answers from a script.
class ScriptedDialogs : public ardvane::Dialogs {
  public:
    struct Shown {
        QString kind;  // "information", "error", "confirm", "report" or "file"
        QString text;  // for "file": the last chosen path handed in
        bool offerCancel = false;
        QStringList foundFolders;  // for "file": the folders offered among its places
    };

    std::vector<Shown> shown;
    std::deque<ardvane::Answer> answers;       // Confirm takes the front; none left: Cancel
    std::deque<std::optional<QString>> files;  // the file dialog takes the front; none: nothing
    std::function<void()> onShow;              // runs inside every call, "while the box is open"

    void ShowInformation(const QString& text) override { Record(u"information", text); }
    void ShowError(const QString& text) override { Record(u"error", text); }
    void ShowErrorReport(const QString& text) override { Record(u"report", text); }

    ardvane::Answer Confirm(const QString& text, bool offerCancel) override {
        Record(u"confirm", text, offerCancel);
        return Take(answers, ardvane::Answer::Cancel);
    }

    std::optional<QString> ChooseSaveGameFile(QWidget*, const QString& lastChosenPath,
                                              const QStringList& foundFolders) override {
        Record(u"file", lastChosenPath, false, foundFolders);
        return Take(files, std::optional<QString>());
    }

    QStringList kinds() const {
        QStringList all;
        for (const Shown& s : shown) {
            all << s.kind;
        }
        return all;
    }

  private:
    void Record(QStringView kind, const QString& text, bool offerCancel = false,
                const QStringList& foundFolders = {}) {
        shown.push_back({kind.toString(), text, offerCancel, foundFolders});
        if (onShow) {
            onShow();
        }
    }

    template <typename T>
    static T Take(std::deque<T>& script, T whenEmpty) {
        if (script.empty()) {
            return whenEmpty;
        }
        T next = std::move(script.front());
        script.pop_front();
        return next;
    }
};
