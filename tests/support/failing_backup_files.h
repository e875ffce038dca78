#pragma once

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
    std::function<bool(const std::string& path)> failCopy = [](const std::string&) {
        return false;
    };
    bool failWriteFile = false;
    // Chooses by the path of a file flushed, or a folder's (ending in '/').
    std::function<bool(const std::string& path)> failFlush = [](const std::string&) {
        return false;
    };
    // Runs at every flush.
    std::function<void()> onFlush = [] {};
    // "copy <path>", "write <path>", "flush <path>" for each file flushed and "flush <folder>"
    // for a folder, in the order they were asked for.
    std::vector<std::string>* log = nullptr;

    FolderMade MakeFolder(const std::string& path) override {
        return failMakeFolder(path) ? FolderMade::Failed : system_.MakeFolder(path);
    }
    std::optional<TimeStamp> CopyFile(int sourceDescriptor, const std::string& path) override {
        Log("copy " + path);
        return failCopy(path) ? std::nullopt : system_.CopyFile(sourceDescriptor, path);
    }
    bool WriteFile(const std::string& path, std::string_view bytes) override {
        Log("write " + path);
        return !failWriteFile && system_.WriteFile(path, bytes);
    }
    bool FlushFiles(const std::string& folder, const std::vector<std::string>& names) override {
        onFlush();
        bool fails = false;
        for (const std::string& name : names) {
            Log("flush " + folder + name);
            fails = fails || failFlush(folder + name);
        }
        return !fails && system_.FlushFiles(folder, names);
    }
    bool FlushFolder(const std::string& folder) override {
        Log("flush " + folder);
        onFlush();
        return !failFlush(folder) && system_.FlushFolder(folder);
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
