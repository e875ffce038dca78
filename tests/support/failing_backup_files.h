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
    // Chooses by the path of a file flushed, the path of a folder (ending in '/') whose own entry
    // is flushed, or the new path of a file renamed.
    std::function<bool(const std::string& path)> failFlush = [](const std::string&) {
        return false;
    };
    // Runs at every flush.
    std::function<void()> onFlush = [] {};
    // "copy <path>", "write <path>", "flush <path>" for each file and for the folder, "rename
    // <path> to <name>", in the order they were asked for.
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
    bool FlushFiles(const std::string& folder, const std::vector<std::string>& names) override {
        onFlush();
        bool fails = false;
        for (const std::string& path : FlushedPaths(folder, names)) {
            Log("flush " + path);
            fails = fails || failFlush(path);
        }
        return !fails && system_.FlushFiles(folder, names);
    }
    bool RenameInFolder(const std::string& folder, const std::string& from,
                        const std::string& to) override {
        Log("rename " + folder + from + " to " + to);
        onFlush();
        return !failFlush(folder + to) && system_.RenameInFolder(folder, from, to);
    }

  private:
    static std::vector<std::string> FlushedPaths(const std::string& folder,
                                                 const std::vector<std::string>& names) {
        std::vector<std::string> paths;
        for (const std::string& name : names) {
            paths.push_back(folder + name);
        }
        paths.push_back(folder);
        return paths;
    }
    void Log(const std::string& call) {
        if (log) {
            log->push_back(call);
        }
    }

    BackupFiles& system_ = SystemBackupFiles();
};

}  // namespace ardvane::testing
