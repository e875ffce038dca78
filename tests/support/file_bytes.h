#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace ardvane::testing {

// The whole file; empty when it cannot be read.
std::string ReadFile(const std::string& path);

// Creates or replaces the file. False when it could not be written in full.
bool WriteFile(const std::string& path, std::string_view bytes);
// The same, last written at modified.
bool WriteFile(const std::string& path, std::string_view bytes, std::time_t modified);

// Sets the last-write time of what is at path, a link itself rather than what it points to; the
// access time stays. False when it could not be set.
bool SetModificationTime(const std::string& path, std::time_t when);

// The last-write time of the file at path (a link is followed); 0 when there is none.
std::time_t ModificationTime(const std::string& path);

}  // namespace ardvane::testing
