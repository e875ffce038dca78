#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "store/file_identity.h"
#include "store/scenario_list_port.h"

namespace ardvane::testing {

// A folder of its own under the system's temporary folder, removed with its contents.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ardvane-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder as the store takes it: ending in '/'.
    std::string Folder() const { return path_ + "/"; }
    std::string PathOf(const std::string& name) const { return Folder() + name; }

    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(PathOf(name), std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(PathOf(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void SetModificationTime(const std::string& name, std::time_t when) const {
        const timespec times[2] = {{0, UTIME_OMIT}, {when, 0}};
        utimensat(AT_FDCWD, PathOf(name).c_str(), times, AT_SYMLINK_NOFOLLOW);
    }

    // The file as the scan records it; nothing known when there is no such entry.
    FileIdentity IdentityOf(const std::string& name) const {
        struct stat status {};
        if (fstatat(AT_FDCWD, PathOf(name).c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            return {};
        }
        return ardvane::IdentityOf(status);
    }

  private:
    std::string path_;
};

// The scenario list as a plain vector, standing in for the window.
class VectorScenarioList : public ScenarioListPort {
  public:
    void AppendItem(const std::string& nameBytes) override { items.push_back(nameBytes); }
    std::string ItemBytes(int index) const override {
        return index >= 0 && index < static_cast<int>(items.size()) ? items[index] : "";
    }
    void SetNameLengthLimit(int width) override { nameLengthLimit = width; }
    void PumpEvents() override { ++pumps; }

    std::vector<std::string> items;
    int nameLengthLimit = -12345;
    int pumps = 0;
};

// A local time as a Unix time, for fixtures that name a wall-clock moment.
inline std::time_t LocalTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

}  // namespace ardvane::testing
