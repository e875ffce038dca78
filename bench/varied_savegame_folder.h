#pragma once

#include <string>

namespace ardvane::bench {

// A temporary folder of savegames in the default layout whose sizes spread from 600 bytes to
// 64 KiB and whose time stamps are nearly all distinct; removed with its contents.
class VariedSaveGameFolder {
  public:
    explicit VariedSaveGameFolder(int count);
    ~VariedSaveGameFolder();
    VariedSaveGameFolder(const VariedSaveGameFolder&) = delete;
    VariedSaveGameFolder& operator=(const VariedSaveGameFolder&) = delete;

    // Ending in '/', as the store takes it.
    const std::string& Folder() const { return folder_; }

  private:
    std::string folder_;
};

}  // namespace ardvane::bench
