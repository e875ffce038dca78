#pragma once

#include <sys/types.h>

#include <cstddef>
#include <vector>

namespace ardvane {

// The folders a walk has been in, by device and inode. Kept small, since a home folder full of
// Wine prefixes holds tens of thousands of folders: eight bytes a folder in a table per device.
class FolderIdentitySet {
  public:
    // Whether the folder was not in the set yet; it is from now on.
    bool Insert(dev_t device, ino_t inode);

  private:
    // The inodes of one device, in a table of a power of two slots; 0 marks a free slot, and
    // inode 0 is kept apart.
    struct DeviceFolders {
        dev_t device = 0;
        std::vector<ino_t> slots;
        std::size_t count = 0;
        bool holdsInodeZero = false;
    };

    static bool InsertInto(DeviceFolders& folders, ino_t inode);
    static void Grow(DeviceFolders& folders);
    static void Place(std::vector<ino_t>& slots, ino_t inode);
    DeviceFolders& FoldersOf(dev_t device);

    std::vector<DeviceFolders> devices_;
};

}  // namespace ardvane
