/*
 * Formats a moment as local ISO 8601 text: strftime writes the date and time, then the offset is
 * appended as ±HH:MM from the tm_gmtoff seconds localtime_r fills, e.g. 19800 seconds gives
 * +05:30.
 */
#include "cli/time_text.h"

#include <cstdio>
#include <cstdlib>

namespace ardvane::cli {

std::string LocalIsoTime(std::time_t moment) {
    std::tm local{};
    if (localtime_r(&moment, &local) == nullptr) {
        return {};
    }
    char text[40];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    const long offsetMinutes = local.tm_gmtoff / 60;
    const long shown = std::labs(offsetMinutes);
    std::snprintf(text + length, sizeof text - length, "%c%02ld:%02ld",
                  offsetMinutes < 0 ? '-' : '+', shown / 60, shown % 60);
    return text;
}

}  // namespace ardvane::cli
