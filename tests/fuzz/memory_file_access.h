#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "store/file_access.h"
#include "store/file_identity.h"
#include "tests/fuzz/fuzz_check.h"

namespace ardvane::fuzzing {

// Savegames in memory behind the store's file calls, so a fuzz run touches no disk and repeats
// exactly. Reads and writes act as pread and pwrite on a regular file: bytes past the end are not
// there, and a write past the end fills the gap with zeros. A file keeps only the bytes written to
// it apart from what it held, so a write far out costs nothing. A file can be made to fail in the
// ways the real calls fail, or be one the system cannot identify. Misuse of a descriptor breaks an
// invariant.
class MemoryFileAccess : public FileAccess {
  public:
    enum class Fault { None, Missing, OpenFails, ReadsFail, WritesFail, WritesShort, Unidentified };

    struct File {
        std::string original;
        Fault fault = Fault::None;
        std::int64_t size = 0;
        std::map<std::int64_t, char> written;  // every byte a write put in, by offset
        std::set<std::pair<std::int64_t, std::size_t>> writesAsked;  // offset and size of each
        bool writeFellShort = false;  // a write moved fewer bytes than it was given
        int opensForWriting = 0;
        std::optional<std::uint32_t> modificationTime;  // the last stamp set
        std::uint64_t inode = 0;
        std::int64_t modifiedAt = 0;  // a write moves it on, setting a stamp puts it there

        FileIdentity Identity() const { return {0, inode, size, modifiedAt, 0}; }

        char ByteAt(std::int64_t offset) const {
            const auto put = written.find(offset);
            if (put != written.end()) {
                return put->second;
            }
            return offset < static_cast<std::int64_t>(original.size())
                       ? original[static_cast<std::size_t>(offset)]
                       : '\0';
        }
    };

    void Add(const std::string& path, std::string bytes, Fault fault) {
        File file;
        file.size = static_cast<std::int64_t>(bytes.size());
        file.original = std::move(bytes);
        file.fault = fault;
        file.inode = files_.size() + 1;
        files_[path] = std::move(file);
    }
    const File& At(const std::string& path) const { return files_.at(path); }
    bool AllClosed() const { return open_.empty(); }
    int Writes() const { return writes_; }

    int OpenForReading(const std::string& path) override { return Open(path, false); }
    int OpenForReadingAndWriting(const std::string& path) override { return Open(path, true); }

    bool IsRegularFile(const std::string& path) override {
        const auto file = files_.find(path);
        return file != files_.end() && file->second.fault != Fault::Missing;
    }

    long ReadAt(int fd, std::int64_t offset, void* buffer, std::size_t size) override {
        const File& file = OpenFile(fd);
        if (offset < 0 || file.fault == Fault::ReadsFail) {
            return -1;
        }
        const std::int64_t count =
            std::clamp<std::int64_t>(file.size - offset, 0, static_cast<std::int64_t>(size));
        char* bytes = static_cast<char*>(buffer);
        for (std::int64_t index = 0; index < count; ++index) {
            bytes[index] = file.ByteAt(offset + index);
        }
        return static_cast<long>(count);
    }

    long WriteAt(int fd, std::int64_t offset, const void* data, std::size_t size) override {
        FUZZ_CHECK(open_.at(fd).writable);
        File& file = OpenFile(fd);
        ++writes_;
        file.writesAsked.emplace(offset, size);
        if (offset < 0 || file.fault == Fault::WritesFail) {
            file.writeFellShort = true;
            return -1;
        }
        const std::size_t count = file.fault == Fault::WritesShort && size > 0 ? size - 1 : size;
        const char* bytes = static_cast<const char*>(data);
        for (std::size_t index = 0; index < count; ++index) {
            file.written[offset + static_cast<std::int64_t>(index)] = bytes[index];
        }
        file.size = std::max(file.size, offset + static_cast<std::int64_t>(count));
        file.modifiedAt = --clock_;
        file.writeFellShort = file.writeFellShort || count != size;
        return static_cast<long>(count);
    }

    bool SetModificationTime(int fd, std::uint32_t dosTime) override {
        File& file = OpenFile(fd);
        file.modificationTime = dosTime;
        file.modifiedAt = dosTime;
        return true;
    }

    int CreateNewFile(const std::string& path) override {
        if (files_.contains(path)) {
            return -1;
        }
        Add(path, "", Fault::None);
        return Open(path, true);
    }

    bool Resize(int fd, std::int64_t size) override {
        FUZZ_CHECK(open_.at(fd).writable);
        File& file = OpenFile(fd);
        file.original.resize(std::min(file.original.size(), static_cast<std::size_t>(size)));
        std::erase_if(file.written, [size](const auto& byte) { return byte.first >= size; });
        file.size = size;
        return true;
    }

    bool SetExactModificationTime(int fd, TimeStamp modified) override {
        OpenFile(fd).modifiedAt = modified.Seconds;
        return true;
    }

    std::optional<FileIdentity> Identify(int fd) override {
        const File& file = OpenFile(fd);
        if (file.fault == Fault::Unidentified) {
            return std::nullopt;
        }
        return file.Identity();
    }

    void Close(int fd) override { FUZZ_CHECK(open_.erase(fd) == 1); }

  private:
    struct Descriptor {
        std::string path;
        bool writable;
    };

    int Open(const std::string& path, bool writable) {
        const auto file = files_.find(path);
        if (file == files_.end() || file->second.fault == Fault::Missing ||
            file->second.fault == Fault::OpenFails) {
            return -1;
        }
        file->second.opensForWriting += writable ? 1 : 0;
        open_[nextDescriptor_] = {path, writable};
        return nextDescriptor_++;
    }

    File& OpenFile(int fd) {
        const auto descriptor = open_.find(fd);
        FUZZ_CHECK(descriptor != open_.end());
        return files_.at(descriptor->second.path);
    }

    std::map<std::string, File> files_;
    std::map<int, Descriptor> open_;
    int nextDescriptor_ = 3;
    int writes_ = 0;
    std::int64_t clock_ = 0;  // write times, below every stamp, so they never meet one
};

}  // namespace ardvane::fuzzing
