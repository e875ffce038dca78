#pragma once

namespace ardvane {

// How the savegame finder opens the folders it walks and the files it looks into: name
// relative to the folder open as folderDescriptor (AT_FDCWD: a path), with the flags of
// openat(2). A seam, so tests can make an open fail (tests run as root, which ignores the
// permissions that would make it fail).
class EntryOpener {
  public:
    virtual ~EntryOpener() = default;
    // The new descriptor, or -1 when it cannot be opened.
    virtual int Open(int folderDescriptor, const char* name, int flags) = 0;
};

// The system's openat, tried again when a signal interrupts it.
EntryOpener& SystemEntryOpener();

}  // namespace ardvane
