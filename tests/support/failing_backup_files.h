#pragma once

#include <cerrno>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/backup/backup_files.h"

namespace ardvane::testing {

// The system's backup calls, logged, with chosen ones made to fail: tests run as root, which
// ignores file permissions, so a failure has to be injected here.
class FailingBackupFiles : public BackupFiles {
  public:
    std::function<bool(const std::string& path)> failMakeFolder = [](const std::string&) {
        return false;
    };
    // The system's reason a failed folder gives.
    int makeFolderError = EACCES;
    std::function<bool(const std::string& path)> failCopy = [](const std::string&) {
        return false;
    };
    bool failWriteFile = false;
    bool failFlush = false;
    std::function<void()> onFlush = [] {};
    // "copy <path>", "write <path>", "flush <folder>" in the order they were asked for.
    std::vector<std::string>* log = nullptr;

    FolderMade MakeFolder(const std::string& path) override {
        if (failMakeFolder(path)) {
            errno = makeFolderError;
            return FolderMade::Failed;
        }
        return system_.MakeFolder(path);
    }
    std::optional<TimeStamp> CopyFile(int sourceDescriptor, const std::string& path) override {
        Log("copy " + path);
        return failCopy(path) ? std::nullopt : system_.CopyFile(sourceDescriptor, path);
    }
    bool WriteFile(const std::string& path, std::string_view bytes) override {
        Log("write " + path);
        return !failWriteFile && system_.WriteFile(path, bytes);
    }
    bool Flush(const std::string& folder) override {
        Log("flush " + folder);
        onFlush();
        return !failFlush && system_.Flush(folder);
    }

  private:
    void Log(const std::string& call) {
        if (log) {
            log->push_back(call);
        }
    }

    BackupFiles& system_ = SystemBackupFiles();
};

}  // namespace ardvane::testing
