#pragma once

#include <string>

#include "store/user_folders.h"

namespace ardvane {

// The savegame opened last, kept between runs as its path's bytes in a small file of its own.

// The state folder's "last-opened" (see StateFolder); empty when no home folder is known.
std::string LastOpenedRecord(const UserEnvironment& environment);

// The path kept in record; empty when there is none, or when what is there is no absolute
// path without NUL bytes.
std::string ReadLastOpened(const std::string& record);

// Keeps path in record, making its folders (mode 0700) as needed. A record that cannot be
// written is left alone: the next run only starts its file dialog elsewhere.
void RememberLastOpened(const std::string& record, const std::string& path);

}  // namespace ardvane
