// Loaded into a program with LD_PRELOAD, makes the reading of a folder fail part way, as on a
// failing disk: once readdir has given the entry named in ARDVANE_FAIL_LISTING_AFTER, its next
// call on that folder fails once with EIO.

#include <dirent.h>
#include <dlfcn.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

DIR* failingFolder = nullptr;

template <typename Entry>
Entry* NextEntry(DIR* folder, const char* realName) {
    if (folder == failingFolder) {
        failingFolder = nullptr;
        errno = EIO;
        return nullptr;
    }
    using Readdir = Entry* (*)(DIR*);
    static const auto real = reinterpret_cast<Readdir>(dlsym(RTLD_NEXT, realName));
    Entry* entry = real(folder);
    const char* failAfter = std::getenv("ARDVANE_FAIL_LISTING_AFTER");
    if (entry != nullptr && failAfter != nullptr && std::strcmp(entry->d_name, failAfter) == 0) {
        failingFolder = folder;
    }
    return entry;
}

}  // namespace

extern "C" dirent* readdir(DIR* folder) {
    return NextEntry<dirent>(folder, "readdir");
}

extern "C" dirent64* readdir64(DIR* folder) {
    return NextEntry<dirent64>(folder, "readdir64");
}
