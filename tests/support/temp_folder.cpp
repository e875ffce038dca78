/*
 * Makes a unique temporary folder with mkdtemp and keeps its path both without and with a final
 * '/'. The folder is removed with everything in it when the object goes. The file helpers join a
 * name onto the folder and pass the result to the functions of file_bytes.h.
 */
#include "tests/support/temp_folder.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <stdexcept>

#include "tests/support/file_bytes.h"

namespace ardvane::testing {
namespace {

std::string MadeFolder() {
    // mkdtemp replaces the XXXXXX in place in the string's own buffer and creates the folder with
    // mode 0700.
    std::string pattern = (std::filesystem::temp_directory_path() / "ardvane-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    return pattern;
}

}  // namespace

// folder_ is built from path_, which works because path_ is declared first.
TempFolder::TempFolder() : path_(MadeFolder()), folder_(path_ + "/") {}

TempFolder::~TempFolder() {
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

bool TempFolder::Write(const std::string& name, std::string_view bytes) const {
    return WriteFile(PathOf(name), bytes);
}

std::string TempFolder::Read(const std::string& name) const {
    return ReadFile(PathOf(name));
}

bool TempFolder::SetModificationTime(const std::string& name, std::time_t when) const {
    // The namespace qualification calls the free helper rather than this member function.
    return testing::SetModificationTime(PathOf(name), when);
}

FileIdentity TempFolder::IdentityOf(const std::string& name) const {
    struct stat status {};
    // AT_SYMLINK_NOFOLLOW describes a link itself rather than what it points to. A missing entry
    // gives a default FileIdentity.
    if (fstatat(AT_FDCWD, PathOf(name).c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        return {};
    }
    return ardvane::IdentityOf(status);
}

}  // namespace ardvane::testing
