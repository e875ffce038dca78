#include "store/file_name_lookup.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "store/ascii_case.h"

namespace ardvane {
namespace {

std::vector<std::string> RegularFileNamesMatching(const std::string& folder,
                                                  std::string_view name) {
    std::vector<std::string> matches;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string entryName = entry.path().filename().string();
        std::error_code typeError;
        if (EqualIgnoringAsciiCase(entryName, name) && entry.is_regular_file(typeError)) {
            matches.push_back(entryName);
        }
    }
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
    return folder + std::ranges::min(matches);
}

}  // namespace ardvane
