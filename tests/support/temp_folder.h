#pragma once

#include <ctime>
#include <string>
#include <string_view>

#include "store/file_identity.h"

namespace ardvane::testing {

// A new folder under the system's temporary folder, open only to its owner; removed with
// everything in it when the object goes.
class TempFolder {
  public:
    // Throws std::runtime_error when no folder can be made.
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Without a final '/'.
    const std::string& Path() const { return path_; }
    // Ending in '/', as the store takes it.
    const std::string& Folder() const { return folder_; }
    std::string PathOf(const std::string& name) const { return folder_ + name; }

    // The helpers of file_bytes.h for a file of this folder.
    bool Write(const std::string& name, std::string_view bytes) const;
    std::string Read(const std::string& name) const;
    bool SetModificationTime(const std::string& name, std::time_t when) const;

    // The file as the scan records it; nothing known when there is no such entry.
    FileIdentity IdentityOf(const std::string& name) const;

  private:
    std::string path_;
    std::string folder_;
};

}  // namespace ardvane::testing
