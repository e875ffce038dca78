/*
 * Finds a file in a folder by a name compared without ASCII letter case. The folder's entries are
 * read once, and every regular-file entry whose name folds equal is collected; one of them is then
 * picked.
 */
#include "store/file_name_lookup.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "store/ascii_case.h"
#include "store/folder_entries.h"

namespace ardvane {
namespace {

std::vector<std::string> RegularFileNamesMatching(const std::string& folder,
                                                  std::string_view name) {
    std::vector<std::string> matches;
    ForEachFolderEntry(folder, [&](const std::filesystem::directory_entry& entry) {
        const std::string entryName = entry.path().filename().string();
        std::error_code typeError;
        // The name test runs first, so an entry's type is only looked up when its name fits. An
        // entry whose type cannot be read counts as no regular file through typeError and does not
        // throw.
        if (EqualIgnoringAsciiCase(entryName, name) && entry.is_regular_file(typeError)) {
            matches.push_back(entryName);
        }
    });
    return matches;
}

}  // namespace

std::optional<std::string> RegularFileInFolderIgnoringCase(const std::string& folder,
                                                           std::string_view name) {
    const std::vector<std::string> matches = RegularFileNamesMatching(folder, name);
    if (matches.empty()) {
        return std::nullopt;
    }
    if (std::ranges::find(matches, name) != matches.end()) {
        return folder + std::string(name);
    }
    // With no exact spelling, the smallest name by byte comparison wins. Of "SAVE.INI" and
    // "save.ini", that is "SAVE.INI", since 'S' sorts before 's'.
    return folder + std::ranges::min(matches);
}

}  // namespace ardvane
