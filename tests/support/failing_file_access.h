#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "store/file_access.h"

namespace ardvane::testing {

// The system's file calls, counted, with chosen ones made to fail: tests run as root, which
// ignores file permissions, so a failure has to be injected here. Whole files fail by their
// names (the part of the path after the last '/'); finer faults are chosen by offset.
class FailingFileAccess : public FileAccess {
  public:
    enum class WriteFault { None, Fails, Short };

    std::set<std::string> failOpenForReading;
    std::set<std::string> failOpenForWriting;  // opens for reading and writing
    std::set<std::string> failCreate;          // makes a new file
    std::set<std::string> failWrite;
    // Empty: no fault.
    std::function<bool(std::int64_t offset, std::size_t size)> failRead;
    std::function<WriteFault(const std::string& path, std::int64_t offset)> writeFault;
    bool failSetTime = false;  // either kind of time setting
    // Runs at every open, before the open itself; empty: nothing runs.
    std::function<void(const std::string& path)> onOpen;

    int opens = 0;
    int reads = 0;
    int writes = 0;
    int timeSettings = 0;
    std::set<int> openFiles;

    int OpenForReading(const std::string& path) override;
    int OpenForReadingAndWriting(const std::string& path) override;
    bool IsRegularFile(const std::string& path) override;
    long ReadAt(int fd, std::int64_t offset, void* buffer, std::size_t size) override;
    long WriteAt(int fd, std::int64_t offset, const void* data, std::size_t size) override;
    bool SetModificationTime(int fd, std::uint32_t dosTime) override;
    int CreateNewFile(const std::string& path) override;
    bool Resize(int fd, std::int64_t size) override;
    bool SetExactModificationTime(int fd, TimeStamp modified) override;
    std::optional<FileIdentity> Identify(int fd) override;
    void Close(int fd) override;

  private:
    void BeforeOpen(const std::string& path);
    int Opened(const std::string& path, int fd);

    FileAccess& system_ = SystemFileAccess();
    std::map<int, std::string> paths_;
};

}  // namespace ardvane::testing
