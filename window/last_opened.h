#pragma once

#include <QString>
#include <string>

namespace ardvane {

// The savegame opened last, kept between runs as its path's bytes in a small file of its own.

// "<stateHome>/ardvane/last-opened", stateHome being $XDG_STATE_HOME when that is an absolute
// path, otherwise "<home>/.local/state". Empty when neither is an absolute path.
std::string LastOpenedRecord(const char* stateHome, const char* home);

// The path kept in record; empty when there is none, or when what is there is no absolute
// path without NUL bytes.
std::string ReadLastOpened(const std::string& record);

// Keeps path in record, making its folders (mode 0700) as needed. A record that cannot be
// written is left alone: the next run only starts its file dialog elsewhere.
void RememberLastOpened(const std::string& record, const std::string& path);

// Where the first file dialog of a run starts: at lastOpened when it still exists, else in its
// folder when that exists, else in the user's home folder.
QString FirstDialogStart(const std::string& lastOpened);

}  // namespace ardvane
