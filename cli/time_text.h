#pragma once

#include <ctime>
#include <string>

namespace ardvane::cli {

// The moment in local time, ISO 8601 with the zone's offset: "2026-12-13T01:02:04+05:30".
std::string LocalIsoTime(std::time_t moment);

}  // namespace ardvane::cli
