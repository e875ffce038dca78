#pragma once

#include <cstddef>
#include <string>

#include "store/savegame_list.h"
#include "tests/support/temp_folder.h"

namespace ardvane::bench {

// What a benchmark folder holds: count savegames of the game in the default layout, savegame k
// (from 1) written at time number k % distinctTimes, sizes drawn evenly between smallest and
// largest bytes from a fixed seed, so every run meets the same folder.
struct FolderShape {
    int count;
    int distinctTimes;
    std::size_t smallest;
    std::size_t largest;
};

inline constexpr std::size_t kSmallSize = 600;
inline constexpr std::size_t kLargeSize = std::size_t{64} * 1024;

// Every time stamp shared by about 200 savegames of one size.
inline constexpr FolderShape kTieHeavySmall{kMaxSaveGames, 50, kSmallSize, kSmallSize};
// Sizes from 600 bytes to 64 KiB; all but 99 pairs of savegames with a time of their own.
inline constexpr FolderShape kMostlyDistinctMixed{kMaxSaveGames, kMaxSaveGames - 99, kSmallSize,
                                                  kLargeSize};
// Sizes from 600 bytes to 64 KiB; every time stamp but one shared by 10 savegames.
inline constexpr FolderShape kTiesOfTenMixed{kMaxSaveGames, kMaxSaveGames / 10 + 1, kSmallSize,
                                             kLargeSize};

// A temporary folder of savegames of one shape, removed with its contents.
class ShapedFolder {
  public:
    explicit ShapedFolder(const FolderShape& shape);

    // Ending in '/', as the store takes it.
    const std::string& Folder() const { return folder_.Folder(); }

  private:
    testing::TempFolder folder_;
};

// The folder of that shape, made at its first use and removed when the benchmarks end.
template <FolderShape Shape>
const std::string& FolderOf() {
    static const ShapedFolder folder(Shape);
    return folder.Folder();
}

}  // namespace ardvane::bench
