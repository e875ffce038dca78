#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace ardvane::testing {

// A new folder open only to its owner, under the system's temporary folder; removed with
// everything in it when the object goes.
class PrivateFolder {
  public:
    PrivateFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ardvane-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~PrivateFolder() { std::filesystem::remove_all(path_); }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

}  // namespace ardvane::testing
