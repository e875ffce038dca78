// A small folder built from the input, scanned: the list must be every savegame in the order the
// exchange procedure gives over the order the folder delivers them, each with its own time and
// identity.
//
// Input: per entry a byte for its kind and ending, a byte for its time and a line for its stem.

#include <dirent.h>
#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "store/dos_time.h"
#include "store/folder_scan.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/store/exchange_order_reference.h"
#include "tests/support/fixture_times.h"
#include "tests/support/temp_folder.h"

namespace ardvane::fuzzing {
namespace {

using testing::LocalTime;
using testing::TempFolder;

constexpr int kMaxEntries = 24;
constexpr std::size_t kMaxStemLength = 32;

struct Ending {
    std::string_view text;
    bool savegame;
};

// Whether a name is a savegame's follows from its ending alone, whatever stem comes before.
constexpr std::array<Ending, 16> kEndings{{{".SAV", true},
                                           {".sav", true},
                                           {".Sav", true},
                                           {".sAv", true},
                                           {".saV", true},
                                           {".SAV.SAV", true},
                                           {".SAVE", false},
                                           {".sa", false},
                                           {"_sav", false},
                                           {".s\xe1v", false},
                                           {".SAV.bak", false},
                                           {".SAV~", false},
                                           {".SAV ", false},
                                           {".txt", false},
                                           {".sav\xff", false},
                                           {"\xd3.SAV\n", false}}};

enum class Kind { File, Folder, Link };

// Few times, many ties: two seconds share a stamp, and times outside the MS-DOS range share the
// first or last stamp with times inside it. 2044 sets the stamp's top bit.
std::vector<std::time_t> Times() {
    return {0,
            -1'000'000,
            LocalTime(1980, 1, 1, 0, 0, 0),
            LocalTime(1980, 1, 1, 0, 0, 1),
            LocalTime(1999, 12, 31, 23, 59, 59),
            LocalTime(2003, 5, 17, 14, 23, 44),
            LocalTime(2003, 5, 17, 14, 23, 45),
            LocalTime(2003, 5, 17, 14, 23, 46),
            LocalTime(2043, 12, 31, 23, 59, 58),
            LocalTime(2044, 1, 1, 0, 0, 0),
            LocalTime(2107, 12, 31, 23, 59, 58),
            LocalTime(2107, 12, 31, 23, 59, 59),
            5'000'000'000};
}

// Any byte but '/' and the zero byte can be part of a name.
std::string Stem(std::string_view bytes) {
    std::string stem;
    for (const char byte : bytes.substr(0, kMaxStemLength)) {
        if (byte != '/' && byte != '\0') {
            stem += byte;
        }
    }
    return stem;
}

// Makes the entry; one that cannot be made (its name taken by another kind) is simply not there.
void Create(const TempFolder& folder, const std::string& name, Kind kind, std::time_t time) {
    std::error_code ignored;
    switch (kind) {
        case Kind::File:
            folder.Write(name, name);
            break;
        case Kind::Folder:
            std::filesystem::create_directory(folder.PathOf(name), ignored);
            break;
        case Kind::Link:
            std::filesystem::create_symlink("nowhere", folder.PathOf(name), ignored);
            break;
    }
    folder.SetModificationTime(name, time);
}

// Builds the folder; the result tells each name made whether it is a savegame's.
std::map<std::string, bool> BuildFolder(const TempFolder& folder, FuzzInput& input) {
    static const std::vector<std::time_t> times = Times();
    std::map<std::string, bool> names;
    for (int entry = 0; entry < kMaxEntries && !input.Empty(); ++entry) {
        const std::uint8_t shape = input.Byte();
        const std::time_t time = times[input.Byte() % times.size()];
        const Ending& ending = kEndings[shape % kEndings.size()];
        const auto kind = static_cast<Kind>(shape / kEndings.size() % 3);
        const std::string name = Stem(input.Line()) + std::string(ending.text);
        Create(folder, name, kind, time);
        names[name] = ending.savegame;
    }
    return names;
}

// The savegames in the order the system delivers them, with their stamps.
struct Delivered {
    std::vector<std::string> names;
    std::vector<std::uint32_t> stamps;
};

Delivered DeliveredSaveGames(const TempFolder& folder, const std::map<std::string, bool>& made) {
    Delivered delivered;
    DIR* dir = opendir(folder.Folder().c_str());
    FUZZ_CHECK(dir != nullptr);
    while (const dirent* item = readdir(dir)) {
        const auto found = made.find(item->d_name);
        struct stat status {};
        if (found != made.end() && found->second &&
            lstat(folder.PathOf(item->d_name).c_str(), &status) == 0) {
            delivered.names.push_back(item->d_name);
            delivered.stamps.push_back(DosTimeFromUnix(status.st_mtim.tv_sec));
        }
    }
    closedir(dir);
    return delivered;
}

}  // namespace
}  // namespace ardvane::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ardvane;
    using namespace ardvane::fuzzing;
    FuzzInput input(data, size);
    const TempFolder folder;
    const Delivered delivered = DeliveredSaveGames(folder, BuildFolder(folder, input));

    SaveGameList list;
    FUZZ_CHECK(ScanFolder(list, folder.Folder()) == ScanOutcome::Listed);

    const std::vector<int> order = testing::ExchangeOrder(delivered.stamps);
    FUZZ_CHECK(list.Entries().size() == order.size());
    for (std::size_t place = 0; place < order.size(); ++place) {
        const SaveGameEntry& entry = list.Entries()[place];
        const auto index = static_cast<std::size_t>(order[place]);
        FUZZ_CHECK(entry.FileName == delivered.names[index]);
        FUZZ_CHECK(entry.FileTime == delivered.stamps[index]);
        FUZZ_CHECK(entry.Identity == folder.IdentityOf(entry.FileName));
        FUZZ_CHECK(!entry.Changed && entry.Gold == 0 && entry.Lumber == 0 && entry.Oil == 0);
    }
    return 0;
}
