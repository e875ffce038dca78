#pragma once

#include "window/dialogs.h"

namespace ardvane {

// The real message boxes and file dialog. Every box is modal, centred on the screen, shows
// its buttons left to right in the same order on every desktop, and answers Cancel when it
// is closed from its title bar.
class QtDialogs : public Dialogs {
  public:
    void ShowInformation(const QString& text) override;
    void ShowError(const QString& text) override;
    Answer Confirm(const QString& text, bool offerCancel) override;
    void ShowErrorReport(const QString& text) override;
    std::optional<QString> ChooseSaveGameFile(QWidget* parent, const QString& lastChosenPath,
                                              const QStringList& foundFolders) override;
};

}  // namespace ardvane
