#include "store/savegame_recognition.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <string_view>

#include "store/folder_scan.h"
#include "store/interrupted_calls.h"

namespace ardvane {
namespace {

using Header = std::array<char, kSaveGameHeaderSize>;

constexpr std::size_t kTagOffset = 0x28;
constexpr std::string_view kTag = "War2";
constexpr std::size_t kNameFieldSize = 0x20;
constexpr char kNameEnd = 26;

std::string_view LastComponent(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The whole header, or false: a file that shrank since it was measured is no savegame.
bool ReadHeader(int descriptor, Header& header) {
    std::size_t done = 0;
    while (done < header.size()) {
        const ssize_t count = RetryIfInterrupted([&] {
            return ::pread(descriptor, header.data() + done, header.size() - done,
                           static_cast<off_t>(done));
        });
        if (count <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(count);
    }
    return true;
}

// O_NONBLOCK keeps a FIFO from blocking the open, O_NOFOLLOW refuses a link, and fstat turns
// away whatever else is no regular file before anything is read.
std::optional<RecognisedSaveGame> LookIntoSaveGameAt(int folderDescriptor, const char* name,
                                                     EntryOpener& opener) {
    const int descriptor = opener.Open(folderDescriptor, name,
                                       O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        return std::nullopt;
    }
    struct stat status {};
    Header header;
    const bool recognised = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
                            status.st_size >= static_cast<off_t>(kSaveGameHeaderSize) &&
                            ReadHeader(descriptor, header) &&
                            IsSaveGameHeader({header.data(), header.size()});
    ::close(descriptor);
    if (!recognised) {
        return std::nullopt;
    }
    return RecognisedSaveGame{TimeStampOf(status.st_mtim)};
}

}  // namespace

bool IsSaveGameHeader(std::string_view firstBytes) {
    return firstBytes.size() >= kSaveGameHeaderSize &&
           firstBytes.substr(kTagOffset, kTag.size()) == kTag &&
           firstBytes.substr(0, kNameFieldSize).find(kNameEnd) != std::string_view::npos;
}

std::optional<RecognisedSaveGame> RecogniseSaveGameAt(int folderDescriptor, const char* name,
                                                      EntryOpener& opener) {
    if (!IsSaveGameName(LastComponent(name))) {
        return std::nullopt;
    }
    return LookIntoSaveGameAt(folderDescriptor, name, opener);
}

std::optional<RecognisedSaveGame> RecogniseSaveGame(const std::string& path) {
    return RecogniseSaveGameAt(AT_FDCWD, path.c_str());
}

bool HoldsSaveGameHeader(const std::string& path) {
    return LookIntoSaveGameAt(AT_FDCWD, path.c_str(), SystemEntryOpener()).has_value();
}

}  // namespace ardvane
