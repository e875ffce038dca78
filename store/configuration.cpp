/*
 * Loads the file's values over the defaults; a missing file, or a missing or unparsed Keep, keeps
 * the defaults.
 */
#include "store/configuration.h"

#include <algorithm>
#include <limits>

#include "store/config_location.h"
#include "store/ini_lookup.h"

namespace ardvane {

std::optional<int> ParseBackupsKept(std::string_view text) {
    // Digits only: a sign, a blank or an empty text is rejected.
    if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    constexpr int kLargest = std::numeric_limits<int>::max();
    int value = 0;
    for (const char digit : text) {
        const int next = digit - '0';
        // Stops before value*10+next passes the int maximum: "2147483648" trips the test at its
        // last digit and gives the maximum, while "2147483647" does not.
        if (value > (kLargest - next) / 10) {
            return kLargest;
        }
        value = value * 10 + next;
    }
    return value;
}

int BackupsKeptFromText(std::string_view text) {
    return ParseBackupsKept(text).value_or(kDefaultBackupsKept);
}

Configuration LoadConfiguration(const std::optional<std::string>& configPath) {
    if (!configPath) {
        return {};
    }
    return {LoadFieldOffsets(*configPath),
            BackupsKeptFromText(ReadIniValue(*configPath, kBackupsSection, kKeepKey, ""))};
}

Configuration LoadConfiguration() {
    return LoadConfiguration(FindConfigFile(CurrentConfigSearch()));
}

}  // namespace ardvane
