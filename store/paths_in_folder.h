#pragma once

#include <cstddef>
#include <string>

namespace ardvane {

// The folder part of path: everything up to and including its last '/'; "" when it has none.
inline std::string FolderOf(const std::string& path) {
    return path.substr(0, path.rfind('/') + 1);
}

// The paths of the files of one folder, each built in the same buffer, so that going through
// a folder costs no allocation per file.
class PathsInFolder {
  public:
    explicit PathsInFolder(const std::string& folder)
        : path_(folder), folderLength_(folder.size()) {}

    // folder + fileName; valid until the next call.
    const std::string& Of(const std::string& fileName) {
        path_.replace(folderLength_, std::string::npos, fileName);
        return path_;
    }

  private:
    std::string path_;
    std::size_t folderLength_;
};

}  // namespace ardvane
