#pragma once

#include "store/file_access.h"

namespace ardvane {

// An opened savegame or folder that is closed on every way out of the scope that opened it,
// guard errors included.
class FileHandle {
  public:
    FileHandle(FileAccess& files, int descriptor) : files_(files), descriptor_(descriptor) {}
    ~FileHandle() {
        if (IsOpen()) {
            files_.Close(descriptor_);
        }
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    bool IsOpen() const { return descriptor_ >= 0; }
    int Descriptor() const { return descriptor_; }

  private:
    FileAccess& files_;
    int descriptor_;
};

}  // namespace ardvane
