#pragma once

#include <map>
#include <string>
#include <vector>

namespace ardvane::testing {

// Variables set for a child on top of the parent's own environment.
using EnvironmentChanges = std::map<std::string, std::string>;

// The parent's environment with the changes made, as "NAME=value" texts.
std::vector<std::string> ChangedEnvironment(const EnvironmentChanges& changes);

// The texts as the null-ended pointer list exec and posix_spawn take; valid while texts lives.
std::vector<char*> PointersOf(std::vector<std::string>& texts);

}  // namespace ardvane::testing
