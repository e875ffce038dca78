#pragma once

#include <dirent.h>

#include <memory>

namespace ardvane {

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

// A folder's entries being read, closed when it goes.
using DirStream = std::unique_ptr<DIR, DirCloser>;

}  // namespace ardvane
