#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace ardvane {

// Calls visit with each entry of folder, in the file system's order. A folder that cannot be
// read gives no entry, and one whose reading fails part way gives those read until then: a
// range-for over a directory_iterator would throw at that step instead.
template <typename Visit>
void ForEachFolderEntry(const std::string& folder, Visit&& visit) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        visit(*entry);
    }
}

}  // namespace ardvane
