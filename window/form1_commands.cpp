#include <QCloseEvent>
#include <QScopedValueRollback>
#include <QStringList>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "store/field_writer.h"
#include "store/last_opened.h"
#include "store/paths_in_folder.h"
#include "window/first_dialog_start.h"
#include "window/form1.h"
#include "window/path_text.h"

using namespace Qt::StringLiterals;

namespace ardvane {

namespace {

const QString kPrompt = u"You have changed some values!\rDo you want to save them?"_s;
const QString kNothingToSave = u"Nothing to save at now!"_s;
const QString kSaved = u"SaveGames successful changed!"_s;
const QString kNotSaved = u"These SaveGames could not be saved:"_s;
const QString kBackupFailed =
    u"No backup could be made of these SaveGames, so they were not saved; make room on the disk "
    u"and save again:"_s;
const QString kChangedOnDisk =
    u"These SaveGames were changed by another program after they were read; open the folder "
    u"again to edit them:"_s;
const QString kOutOfMemory =
    u"You ran out of memory!\r\rPlease close some applications and restart\r"
    u"the Ardvane or select a folder with\rless savegames.\r\rThe Ardvane will now be closed."_s;
const QString kIndent = QString(10, u' ');
const QString kInfo =
    u"I M P O R T A N T    I N F O R M A T I O N :\r\r"
    u"You`ll find my latest software + updates on my homepage at:\r\r"_s +
    kIndent +
    u"https://ardvane.example.org\r\r"
    u"You can contact me by e-mail:\r\r"_s +
    kIndent + u"ardvane@example.org"_s;

// A box stays readable however many savegames failed.
constexpr std::size_t kNamesShown = 10;

QString NameLines(const std::vector<std::string>& fileNames) {
    QStringList lines;
    for (std::size_t k = 0; k < fileNames.size() && k < kNamesShown; ++k) {
        lines << PathText(fileNames[k]);
    }
    if (fileNames.size() > kNamesShown) {
        lines << u"and %1 more"_s.arg(fileNames.size() - kNamesShown);
    }
    return lines.join(u'\r');
}

// The paragraphs of the error box, in the order they appear.
enum Paragraph { kNotSavedParagraph, kBackupFailedParagraph, kChangedOnDiskParagraph };

// Savegames that another program changed need the user to open the folder again, and those
// without a backup need room on the disk; the others can simply be saved again once their cause
// is gone. Each kind gets its own paragraph.
Paragraph ParagraphOf(NotWrittenReason reason) {
    switch (reason) {
        case NotWrittenReason::ChangedOnDisk:
            return kChangedOnDiskParagraph;
        case NotWrittenReason::BackupFailed:
            return kBackupFailedParagraph;
        default:
            return kNotSavedParagraph;
    }
}

QString NotWrittenText(const std::vector<NotWrittenSaveGame>& notWritten) {
    const std::array<QString, 3> headings{kNotSaved, kBackupFailed, kChangedOnDisk};
    std::array<std::vector<std::string>, 3> fileNames;
    for (const auto& saveGame : notWritten) {
        fileNames[ParagraphOf(saveGame.Reason)].push_back(saveGame.FileName);
    }
    QStringList paragraphs;
    for (std::size_t k = 0; k < headings.size(); ++k) {
        if (!fileNames[k].empty()) {
            paragraphs << headings[k] + u"\r\r"_s + NameLines(fileNames[k]);
        }
    }
    return paragraphs.join(u"\r\r"_s);
}

}  // namespace

// Open. The found savegame folders are what the search has found by now: nothing while it
// still runs.
void TForm1::BitBtn3Click() {
    OpenChosenFile([this]() -> std::optional<std::string> {
        const QStringList foundFolders = FoundFolders();
        if (lastChosenPath_.isEmpty()) {
            lastChosenPath_ =
                FirstDialogStart(ReadLastOpened(services_.lastOpenedRecord), foundFolders.value(0));
        }
        const std::optional<QString> chosen =
            services_.dialogs->ChooseSaveGameFile(this, lastChosenPath_, foundFolders);
        if (!chosen) {
            return std::nullopt;
        }
        return PathBytes(*chosen);
    });
}

// Newest first.
QStringList TForm1::FoundFolders() const {
    QStringList folders;
    for (const auto& folder : folderSearch_->Found()) {
        folders << PathText(folder.Path);
    }
    return folders;
}

// The steps of Open, with the savegame whose folder opens from choosePath: the file dialog,
// or a path given from outside. Nothing chosen leaves the window empty.
void TForm1::OpenChosenFile(const std::function<std::optional<std::string>()>& choosePath) {
    if (busy_) {
        return;
    }
    if (list_.ValuesChanged() && !AskToSaveChanges(true)) {
        return;
    }
    CloseFolder();
    const std::optional<std::string> path = choosePath();
    if (!path) {
        return;
    }
    lastChosenPath_ = PathText(*path);
    RememberLastOpened(services_.lastOpenedRecord, *path);
    saveGameFolder_ = FolderOf(*path);
    LoadFolder(*path);
}

// Save.
void TForm1::BitBtn1Click() {
    if (busy_) {
        return;
    }
    if (list_.ValuesChanged()) {
        SaveAndReport();
    } else {
        services_.dialogs->ShowInformation(kNothingToSave);
    }
}

// Exit: ends the message loop; the close handler never runs after it.
void TForm1::BitBtn2Click() {
    if (busy_) {
        return;
    }
    if (list_.ValuesChanged() && !AskToSaveChanges(true)) {
        return;
    }
    CloseFolder();
    services_.removeInstanceMarker();
    ending_ = true;
    services_.endProgram(0);
}

// Info.
void TForm1::Button1Click() {
    if (busy_) {
        return;
    }
    services_.dialogs->ShowInformation(kInfo);
}

// The window stays open while the reader or the writer runs, and when the save behind a
// Yes in the prompt did not write everything, also when it stopped with an error.
void TForm1::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (busy_) {
        return;
    }
    if (ending_ || FormClose()) {
        event->accept();
    }
}

bool TForm1::FormClose() {
    if (list_.ValuesChanged() && !AskToSaveChanges(false)) {
        return false;
    }
    CloseFolder();
    services_.removeInstanceMarker();
    return true;
}

// Yes saves before the answer counts. Returns whether the asking command may go on: not
// after Cancel where Cancel was offered, and not when the save left changes unwritten.
bool TForm1::AskToSaveChanges(bool offerCancel) {
    switch (services_.dialogs->Confirm(kPrompt, offerCancel)) {
        case Answer::Yes:
            return SaveAndReport();
        case Answer::No:
            return true;
        case Answer::Cancel:
            break;
    }
    return !offerCancel;
}

// Returns whether every changed savegame was written.
bool TForm1::SaveAndReport() {
    SaveResult result;
    {
        // Commands that arrive while the store lets events through leave the list alone.
        const QScopedValueRollback busy(busy_, true);
        result =
            SaveChanges(list_, saveGameFolder_, offsets_, *scenarioList_, *services_.store.files,
                        {services_.store.backupsFolder, backupsKept_, services_.store.backupFiles,
                         [this](const PruneRequest& request) {
                             // Removed later, on a thread of its own: none yet.
                             pruning_.Request(request);
                             return std::size_t{0};
                         },
                         BackupOrigin::WindowSave});
    }
    if (!result.WriterRan) {
        return true;
    }
    if (result.NotWritten.empty()) {
        services_.dialogs->ShowInformation(kSaved);
        return true;
    }
    services_.dialogs->ShowError(NotWrittenText(result.NotWritten));
    return false;
}

// The scan has freed what it took; the program ends without asking anything.
void TForm1::EndForLackOfMemory() {
    services_.dialogs->ShowError(kOutOfMemory);
    // The program ends at once, with no destructor run.
    pruning_.Wait();
    services_.removeInstanceMarker();
    ending_ = true;
    services_.endProgram(1);
}

}  // namespace ardvane
