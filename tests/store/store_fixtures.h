#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/savegame_list.h"
#include "tests/support/vector_scenario_list.h"

namespace ardvane::testing {

// Entries for the given file names, as the scan leaves them, every value set to value.
inline SaveGameList ListOf(const std::vector<std::string>& fileNames, std::uint16_t value = 0) {
    SaveGameList list;
    for (const std::string& fileName : fileNames) {
        list.Entries().push_back(
            {.FileName = fileName, .Gold = value, .Lumber = value, .Oil = value});
    }
    return list;
}

}  // namespace ardvane::testing
