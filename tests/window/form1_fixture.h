#pragma once

// A main window over savegames of our own in a temporary folder, with scripted message boxes,
// file calls that can be made to fail, and backups in a temporary state folder.

#include <dirent.h>
#include <unistd.h>

#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "scripted_dialogs.h"
#include "scripted_folder_search.h"
#include "store/backup/backup_files.h"
#include "store/backup/backup_pruning.h"
#include "store/configuration.h"
#include "tests/support/failing_backup_files.h"
#include "tests/support/failing_file_access.h"
#include "tests/support/file_bytes.h"
#include "tests/support/savegame_bytes.h"
#include "window/ardvane_application.h"
#include "window/form1.h"

// Qt Test's main, with the application object that reports errors out of handlers.
#define ARDVANE_WINDOW_TEST_MAIN(TestClass)          \
    int main(int argc, char** argv) {                \
        ardvane::ArdvaneApplication app(argc, argv); \
        TestClass test;                              \
        return QTest::qExec(&test, argc, argv);      \
    }

namespace fixture {

// 2024-03-01 12:00:00 UTC; savegames made later in a test are newer unless told otherwise.
inline constexpr std::time_t kFirstStamp = 1709294400;

using ardvane::testing::kGoldOffset;
using ardvane::testing::ReadFile;
using ardvane::testing::ValueAt;
using ardvane::testing::WriteFile;

// A savegame of the harness's folder.
struct SaveGameFile {
    std::string fileName;  // bytes
    std::string name;      // bytes, at most 31
    std::uint16_t gold = 0;
    std::uint16_t lumber = 0;
    std::uint16_t oil = 0;

    // The default layout, the name ended as the game ends it.
    std::string Bytes() const {
        return ardvane::testing::SaveGameBytes(
            {ardvane::testing::NameField(name), gold, lumber, oil});
    }
};

// The name as the reader finds it: up to the terminator.
inline std::string NameIn(const std::string& bytes) {
    return bytes.substr(0, bytes.find_first_of(std::string{ardvane::testing::kNameEnd, '\0'}));
}

// One main window, shown and activated, over its own savegame folder.
class Harness {
  public:
    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    // Finds nothing, at once, unless a test says otherwise: never the user's own folders.
    ScriptedFolderSearch folderSearch;
    ardvane::testing::FailingFileAccess files;
    // The state folder of backups and of the savegame opened last: never the user's own.
    QTemporaryDir stateFolder;
    ardvane::testing::FailingBackupFiles backupFiles;
    std::vector<int> endCodes;
    int markerRemovals = 0;
    int configurationLoads = 0;
    ardvane::FieldOffsets offsets;  // what the configuration holds
    int backupsKept = ardvane::kDefaultBackupsKept;
    std::function<ardvane::ScanOutcome(ardvane::SaveGameList&, const std::string&)> scanFolder;
    // Removes old backup sets; empty: the program's own removal.
    ardvane::PruneFunction pruneBackupSets;
    std::string givenPath;  // handed to the window before it shows, as the command line does
    std::string lastOpenedRecord =
        QFile::encodeName(stateFolder.path()).toStdString() + "/ardvane/last-opened";
    std::unique_ptr<ardvane::TForm1> form;

    Harness() { static_cast<ardvane::ArdvaneApplication*>(qApp)->setDialogs(&dialogs); }
    ~Harness() {
        form.reset();
        folderSearch.Release();
        static_cast<ardvane::ArdvaneApplication*>(qApp)->setDialogs(nullptr);
        RemoveFiles();
    }

    // Creates and shows the window; false when it did not become active or its search never ended.
    // Unless the test holds it, the search for savegame folders is done by then: its answer, posted
    // from its thread, would otherwise come in the middle of whatever the test does next.
    bool Start() {
        ardvane::FormServices services;
        services.dialogs = &dialogs;
        services.store.files = &files;
        services.store.backupsFolder = BackupsFolder();
        services.store.backupFiles = &backupFiles;
        services.store.loadConfiguration = [this] {
            ++configurationLoads;
            return ardvane::Configuration{offsets, backupsKept};
        };
        if (scanFolder) {
            services.scanFolder = scanFolder;
        }
        services.findSaveGameFolders = folderSearch.Function();
        if (pruneBackupSets) {
            services.store.pruneBackupSets = pruneBackupSets;
        }
        services.lastOpenedRecord = lastOpenedRecord;
        services.removeInstanceMarker = [this] { ++markerRemovals; };
        services.endProgram = [this](int code) { endCodes.push_back(code); };
        form = std::make_unique<ardvane::TForm1>(std::move(services));
        if (!givenPath.empty()) {
            form->OpenGivenPath(givenPath);
        }
        form->show();
        const bool active = QTest::qWaitForWindowActive(form.get());
        return active && (folderSearch.Held() || QTest::qWaitFor([this] {
                              return form->findChild<ardvane::SaveGameFolderSearch*>()->IsDone();
                          }));
    }

    std::string PathOf(const std::string& fileName) const {
        return QFile::encodeName(folder.path()).toStdString() + '/' + fileName;
    }

    // Each savegame added is newer than the ones before, so the list shows the last first.
    void Add(const SaveGameFile& game) {
        WriteFile(PathOf(game.fileName), game.Bytes(), kFirstStamp + 10 * added_++);
    }
    std::string BytesOf(const std::string& fileName) const { return ReadFile(PathOf(fileName)); }
    std::string BackupsFolder() const {
        return QFile::encodeName(stateFolder.path()).toStdString() + "/ardvane/backups/";
    }

    template <typename Control>
    Control* Find(const char* name) const {
        return form->findChild<Control*>(QString::fromLatin1(name));
    }
    QPushButton* Button(const char* name) const { return Find<QPushButton>(name); }
    void Click(const char* buttonName) { QTest::mouseClick(Button(buttonName), Qt::LeftButton); }

    // Open, choosing a file of the folder (it need not exist).
    void Open() {
        dialogs.files.push_back(folder.filePath(QStringLiteral("any.SAV")));
        Click(ardvane::form1::kOpenButton);
    }
    // Picks item k of the scenario list with the keyboard, as the user does.
    void Pick(int item) {
        auto* list = Find<QComboBox>(ardvane::form1::kScenarioList);
        list->setFocus();
        while (list->currentIndex() < item) {
            QTest::keyClick(list, Qt::Key_Down);
        }
        while (list->currentIndex() > item) {
            QTest::keyClick(list, Qt::Key_Up);
        }
    }

    const ardvane::SaveGameList& list() const { return form->SaveGames(); }
    bool ValuesChanged() const { return list().ValuesChanged(); }
    const ardvane::SaveGameEntry& Entry(int number) const { return list().Entry(number); }

  private:
    // By their bytes: QTemporaryDir cannot remove names that are no UTF-8.
    void RemoveFiles() const {
        const std::string path = QFile::encodeName(folder.path()).toStdString();
        if (DIR* dir = opendir(path.c_str())) {
            while (const dirent* found = readdir(dir)) {
                unlink((path + '/' + found->d_name).c_str());
            }
            closedir(dir);
        }
    }

    int added_ = 0;
};

}  // namespace fixture
