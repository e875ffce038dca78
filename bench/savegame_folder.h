#pragma once

#include <string>

namespace ardvane::bench {

// A temporary folder of savegames in the default layout, removed with its contents.
class SaveGameFolder {
  public:
    SaveGameFolder(int count, int distinctTimes);
    ~SaveGameFolder();
    SaveGameFolder(const SaveGameFolder&) = delete;
    SaveGameFolder& operator=(const SaveGameFolder&) = delete;

    // Ending in '/', as the store takes it.
    const std::string& Folder() const { return folder_; }

  private:
    std::string folder_;
};

}  // namespace ardvane::bench
