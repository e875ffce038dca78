#pragma once

// A main window over savegames of our own in a temporary folder, with scripted message boxes,
// file calls that can be made to fail, and backups in a temporary state folder.

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "scripted_dialogs.h"
#include "store/backup_files.h"
#include "store/configuration.h"
#include "store/file_access.h"
#include "window/form1.h"
#include "window/guard_report_application.h"

// Qt Test's main, with the application object that reports errors out of handlers.
#define ARDVANE_WINDOW_TEST_MAIN(TestClass)     \
    int main(int argc, char** argv) {           \
        ArdvaneApplication app(argc, argv);     \
        TestClass test;                         \
        return QTest::qExec(&test, argc, argv); \
    }

namespace fixture {

inline constexpr std::size_t kSaveGameSize = 600;
inline constexpr std::size_t kGoldAt = 504;
inline constexpr std::size_t kLumberAt = 440;
inline constexpr std::size_t kOilAt = 568;
inline constexpr char kNameEnd = 26;
// 2024-03-01 12:00:00 UTC; savegames made later in a test are newer unless told otherwise.
inline constexpr std::time_t kFirstStamp = 1709294400;

struct SaveGame {
    std::string fileName;  // bytes
    std::string name;      // bytes, at most 31
    std::uint16_t gold = 0;
    std::uint16_t lumber = 0;
    std::uint16_t oil = 0;
};

inline void PutValue(std::string& bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

inline std::uint16_t ValueAt(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
}

inline std::string SaveGameBytes(const SaveGame& game) {
    std::string bytes(kSaveGameSize, '\0');
    bytes.replace(0, game.name.size(), game.name);
    bytes[game.name.size()] = kNameEnd;
    PutValue(bytes, kGoldAt, game.gold);
    PutValue(bytes, kLumberAt, game.lumber);
    PutValue(bytes, kOilAt, game.oil);
    return bytes;
}

// The name as the reader finds it: up to the terminator.
inline std::string NameIn(const std::string& bytes) {
    return bytes.substr(0, bytes.find_first_of(std::string{kNameEnd, '\0'}));
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::string& bytes, std::time_t modified) {
    std::ofstream(path, std::ios::binary) << bytes;
    const timespec times[2] = {{modified, 0}, {modified, 0}};
    utimensat(AT_FDCWD, path.c_str(), times, 0);
}

// The system's file calls, with opens and writes that fail for chosen file names and a hook
// that runs at every open.
class TestFileAccess : public ardvane::FileAccess {
  public:
    std::set<std::string> failOpenForReading;
    std::set<std::string> failOpenForWriting;
    std::set<std::string> failWrite;
    std::function<void(const std::string& path)> onOpen;

    int OpenForReading(const std::string& path) override {
        BeforeOpen(path);
        if (failOpenForReading.count(NameOf(path)))
            return -1;
        return Opened(path, system_.OpenForReading(path));
    }
    int OpenForReadingAndWriting(const std::string& path) override {
        BeforeOpen(path);
        if (failOpenForWriting.count(NameOf(path)))
            return -1;
        return Opened(path, system_.OpenForReadingAndWriting(path));
    }
    bool IsRegularFile(const std::string& path) override { return system_.IsRegularFile(path); }
    long ReadAt(int fd, std::int64_t offset, void* buffer, std::size_t size) override {
        return system_.ReadAt(fd, offset, buffer, size);
    }
    long WriteAt(int fd, std::int64_t offset, const void* data, std::size_t size) override {
        if (failWrite.count(names_[fd]))
            return -1;
        return system_.WriteAt(fd, offset, data, size);
    }
    bool SetModificationTime(int fd, std::uint32_t dosTime) override {
        return system_.SetModificationTime(fd, dosTime);
    }
    int CreateNewFile(const std::string& path) override {
        return Opened(path, system_.CreateNewFile(path));
    }
    bool Resize(int fd, std::int64_t size) override { return system_.Resize(fd, size); }
    bool SetExactModificationTime(int fd, ardvane::TimeStamp modified) override {
        return system_.SetExactModificationTime(fd, modified);
    }
    std::optional<ardvane::FileIdentity> Identify(int fd) override { return system_.Identify(fd); }
    void Close(int fd) override {
        names_.erase(fd);
        system_.Close(fd);
    }

  private:
    static std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }
    void BeforeOpen(const std::string& path) {
        if (onOpen)
            onOpen(path);
    }
    int Opened(const std::string& path, int fd) {
        if (fd >= 0)
            names_[fd] = NameOf(path);
        return fd;
    }

    ardvane::FileAccess& system_ = ardvane::SystemFileAccess();
    std::map<int, std::string> names_;
};

// The system's backup calls, with copies that fail for chosen file names.
class TestBackupFiles : public ardvane::BackupFiles {
  public:
    std::set<std::string> failCopy;

    FolderMade MakeFolder(const std::string& path) override { return system_.MakeFolder(path); }
    std::optional<ardvane::TimeStamp> CopyFile(int sourceDescriptor,
                                               const std::string& path) override {
        if (failCopy.count(path.substr(path.rfind('/') + 1)))
            return std::nullopt;
        return system_.CopyFile(sourceDescriptor, path);
    }
    bool WriteFile(const std::string& path, std::string_view bytes) override {
        return system_.WriteFile(path, bytes);
    }
    bool Flush(const std::string& folder) override { return system_.Flush(folder); }

  private:
    ardvane::BackupFiles& system_ = ardvane::SystemBackupFiles();
};

// One main window, shown and activated, over its own savegame folder.
class Harness {
  public:
    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    TestFileAccess files;
    // The state folder of backups and of the savegame opened last: never the user's own.
    QTemporaryDir stateFolder;
    TestBackupFiles backupFiles;
    std::vector<int> endCodes;
    int markerRemovals = 0;
    int configurationLoads = 0;
    ardvane::FieldOffsets offsets;  // what the configuration holds
    int backupsKept = ardvane::DefaultBackupsKept;
    std::function<ardvane::ScanOutcome(ardvane::SaveGameList&, const std::string&)> scanFolder;
    std::string givenPath;  // handed to the window before it shows, as the command line does
    std::string lastOpenedRecord =
        QFile::encodeName(stateFolder.path()).toStdString() + "/ardvane/last-opened";
    std::unique_ptr<TForm1> form;

    Harness() { static_cast<ArdvaneApplication*>(qApp)->setDialogs(&dialogs); }
    ~Harness() {
        form.reset();
        static_cast<ArdvaneApplication*>(qApp)->setDialogs(nullptr);
        RemoveFiles();
    }

    // Creates and shows the window; false when it did not become active.
    bool Start() {
        FormServices services;
        services.dialogs = &dialogs;
        services.files = &files;
        services.backupsFolder = BackupsFolder();
        services.backupFiles = &backupFiles;
        services.loadConfiguration = [this] {
            ++configurationLoads;
            return ardvane::Configuration{offsets, backupsKept};
        };
        if (scanFolder)
            services.scanFolder = scanFolder;
        services.lastOpenedRecord = lastOpenedRecord;
        services.removeInstanceMarker = [this] { ++markerRemovals; };
        services.endProgram = [this](int code) { endCodes.push_back(code); };
        form = std::make_unique<TForm1>(std::move(services));
        if (!givenPath.empty())
            form->OpenGivenPath(givenPath);
        form->show();
        return QTest::qWaitForWindowActive(form.get());
    }

    std::string PathOf(const std::string& fileName) const {
        return QFile::encodeName(folder.path()).toStdString() + '/' + fileName;
    }

    // Each savegame added is newer than the ones before, so the list shows the last first.
    void Add(const SaveGame& game) {
        WriteBytes(PathOf(game.fileName), SaveGameBytes(game), kFirstStamp + 10 * added_++);
    }
    std::string BytesOf(const std::string& fileName) const { return ReadBytes(PathOf(fileName)); }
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
        Click("BitBtn3");
    }
    // Picks item k of the scenario list with the keyboard, as the user does.
    void Pick(int item) {
        auto* list = Find<QComboBox>("ComboBox1");
        list->setFocus();
        while (list->currentIndex() < item)
            QTest::keyClick(list, Qt::Key_Down);
        while (list->currentIndex() > item)
            QTest::keyClick(list, Qt::Key_Up);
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
