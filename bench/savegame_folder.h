#pragma once

#include <cstddef>
#include <string>

namespace ardvane::bench {

// What a benchmark folder holds: count savegames of the default layout, savegame k (from 1)
// written at time number k % distinctTimes, sizes drawn evenly between smallest and largest
// bytes from a fixed seed, so every run meets the same folder.
struct FolderShape {
    int count;
    int distinctTimes;
    std::size_t smallest;
    std::size_t largest;
};

// A temporary folder of savegames of one shape, removed with its contents.
class SaveGameFolder {
  public:
    explicit SaveGameFolder(const FolderShape& shape);
    ~SaveGameFolder();
    SaveGameFolder(const SaveGameFolder&) = delete;
    SaveGameFolder& operator=(const SaveGameFolder&) = delete;

    // Ending in '/', as the store takes it.
    const std::string& Folder() const { return folder_; }

  private:
    std::string folder_;
};

}  // namespace ardvane::bench
