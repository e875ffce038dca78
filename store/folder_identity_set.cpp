/*
 * Remembers device and inode pairs in one open-addressing hash table per device, and finds a
 * device's table by a linear search over the devices. Insert gets or adds the device's table and
 * probes it for the inode. A new inode may first double the table, then goes to the first free
 * slot at or after its hash slot.
 */
#include "store/folder_identity_set.h"

#include <cstdint>

namespace ardvane {
namespace {

constexpr std::size_t FirstSlotCount = 1024;

// Fibonacci hashing spreads the runs of inode numbers that one folder tree gets.
std::size_t SlotOf(ino_t inode, std::size_t slotCount) {
    const std::uint64_t mixed = static_cast<std::uint64_t>(inode) * 0x9E3779B97F4A7C15ULL;
    // The slot count is a power of two, so the mask keeps the slot in range. With 1024 slots the
    // slot is bits 32 to 41 of the product.
    return static_cast<std::size_t>(mixed >> 32U) & (slotCount - 1);
}

}  // namespace

bool FolderIdentitySet::Insert(dev_t device, ino_t inode) {
    return InsertInto(FoldersOf(device), inode);
}

FolderIdentitySet::DeviceFolders& FolderIdentitySet::FoldersOf(dev_t device) {
    for (DeviceFolders& folders : devices_) {
        if (folders.device == device) {
            return folders;
        }
    }
    DeviceFolders& added = devices_.emplace_back();
    added.device = device;
    added.slots.assign(FirstSlotCount, 0);
    return added;
}

bool FolderIdentitySet::InsertInto(DeviceFolders& folders, ino_t inode) {
    // This check must come before probing: a probe stops at the first free slot, which is also
    // marked 0, so inode 0 would be reported new every time.
    if (inode == 0) {
        const bool isNew = !folders.holdsInodeZero;
        folders.holdsInodeZero = true;
        return isNew;
    }
    const std::size_t mask = folders.slots.size() - 1;
    for (std::size_t slot = SlotOf(inode, folders.slots.size());; slot = (slot + 1) & mask) {
        if (folders.slots[slot] == inode) {
            return false;
        }
        if (folders.slots[slot] == 0) {
            break;
        }
    }
    // Linear probing stays quick while at most three quarters of the slots are taken.
    if ((folders.count + 1) * 4 > folders.slots.size() * 3) {
        // For example, the 769th inode of a device doubles 1024 slots to 2048, since 769*4 = 3076
        // exceeds 1024*3 = 3072.
        Grow(folders);
    }
    Place(folders.slots, inode);
    ++folders.count;
    return true;
}

void FolderIdentitySet::Grow(DeviceFolders& folders) {
    // Every inode is placed anew, because its slot depends on the table size; count stays the
    // same.
    std::vector<ino_t> larger(folders.slots.size() * 2, 0);
    for (const ino_t inode : folders.slots) {
        if (inode != 0) {
            Place(larger, inode);
        }
    }
    folders.slots.swap(larger);
}

void FolderIdentitySet::Place(std::vector<ino_t>& slots, ino_t inode) {
    const std::size_t mask = slots.size() - 1;
    std::size_t slot = SlotOf(inode, slots.size());
    // This loop always ends, because the load limit is checked before each placement and so a free
    // slot always remains.
    while (slots[slot] != 0) {
        slot = (slot + 1) & mask;
    }
    slots[slot] = inode;
}

}  // namespace ardvane
