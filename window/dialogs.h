#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace ardvane {

enum class Answer { Yes, No, Cancel };

// Every modal box and the file dialog go through this seam, so tests can script the answers.
// Message texts break lines with single carriage returns; two in a row leave an empty line.
class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // Title "Information", information icon, "OK".
    virtual void ShowInformation(const QString& text) = 0;
    // Title "Fehler", error icon, "OK".
    virtual void ShowError(const QString& text) = 0;
    // Title "Bestätigen", question icon, "&Ja" "&Nein" and, when offered, "Abbrechen".
    // Closing the box from its title bar answers Cancel, with or without a Cancel button.
    virtual Answer Confirm(const QString& text, bool offerCancel) = 0;
    // The report of an error that stopped a handler: the application title, the stop icon,
    // "OK", and the error's text followed by a full stop.
    virtual void ShowErrorReport(const QString& text) = 0;
    // The chosen savegame's full path, or nothing when the user cancelled. It starts at
    // lastChosenPath (a file, or a folder), and offers foundFolders, folders of savegames,
    // among its places.
    virtual std::optional<QString> ChooseSaveGameFile(QWidget* parent,
                                                      const QString& lastChosenPath,
                                                      const QStringList& foundFolders) = 0;
};

}  // namespace ardvane
