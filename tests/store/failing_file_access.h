/*
 * Wraps the real file calls of SystemFileAccess behind the FileAccess interface, so a test can
 * make chosen opens, creates, reads, writes or time settings fail and can count what the code
 * under test did. Every open or create goes through Opened, which counts the attempt. When a
 * descriptor comes back, Opened records it in openFiles and paths_. Close removes the descriptor
 * from openFiles, so an empty openFiles after a run shows that every successful open was closed.
 * WriteAt looks up the path recorded at open to ask writeFault about that file.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "store/file_access.h"

namespace ardvane::testing {

// The system's file calls, counted, with chosen ones made to fail: tests run as root, which
// ignores file permissions, so a failure has to be injected here.
class FailingFileAccess : public FileAccess {
  public:
    // Short passes one byte less than asked to the real write, so the caller sees fewer bytes
    // written than it handed over.
    enum class WriteFault { None, Fails, Short };

    std::function<bool(const std::string& path)> failOpen = [](const std::string&) {
        return false;
    };
    // failRead gets only the offset and size, so a test can pick out reads by their length, such
    // as a combined read of many fields.
    std::function<bool(std::int64_t offset, std::size_t size)> failRead =
        [](std::int64_t, std::size_t) { return false; };
    std::function<WriteFault(const std::string& path, std::int64_t offset)> writeFault =
        [](const std::string&, std::int64_t) { return WriteFault::None; };
    bool failSetTime = false;
    std::function<bool(const std::string& path)> failCreate = [](const std::string&) {
        return false;
    };

    // opens counts attempts, failed ones included, because Opened is reached before the descriptor
    // is checked.
    int opens = 0;
    int reads = 0;
    int writes = 0;
    int timeSettings = 0;
    std::set<int> openFiles;

    int OpenForReading(const std::string& path) override {
        return Opened(path, failOpen(path) ? -1 : system_.OpenForReading(path));
    }
    int OpenForReadingAndWriting(const std::string& path) override {
        return Opened(path, failOpen(path) ? -1 : system_.OpenForReadingAndWriting(path));
    }
    bool IsRegularFile(const std::string& path) override { return system_.IsRegularFile(path); }
    long ReadAt(int fd, std::int64_t offset, void* buffer, std::size_t size) override {
        ++reads;
        return failRead(offset, size) ? -1 : system_.ReadAt(fd, offset, buffer, size);
    }
    long WriteAt(int fd, std::int64_t offset, const void* data, std::size_t size) override {
        ++writes;
        switch (writeFault(paths_[fd], offset)) {
            case WriteFault::Fails:
                return -1;
            case WriteFault::Short:
                return size == 0 ? 0 : system_.WriteAt(fd, offset, data, size - 1);
            case WriteFault::None:
                break;
        }
        return system_.WriteAt(fd, offset, data, size);
    }
    bool SetModificationTime(int fd, std::uint32_t dosTime) override {
        ++timeSettings;
        // The counter rises even when failSetTime is set, and in that case the real call is
        // skipped.
        return !failSetTime && system_.SetModificationTime(fd, dosTime);
    }
    int CreateNewFile(const std::string& path) override {
        return Opened(path, failCreate(path) ? -1 : system_.CreateNewFile(path));
    }
    bool Resize(int fd, std::int64_t size) override { return system_.Resize(fd, size); }
    bool SetExactModificationTime(int fd, TimeStamp modified) override {
        ++timeSettings;
        return !failSetTime && system_.SetExactModificationTime(fd, modified);
    }
    std::optional<FileIdentity> Identify(int fd) override { return system_.Identify(fd); }
    void Close(int fd) override {
        openFiles.erase(fd);
        system_.Close(fd);
    }

  private:
    int Opened(const std::string& path, int fd) {
        ++opens;
        if (fd >= 0) {
            openFiles.insert(fd);
            paths_[fd] = path;
        }
        return fd;
    }

    FileAccess& system_ = SystemFileAccess();
    std::map<int, std::string> paths_;
};

}  // namespace ardvane::testing
