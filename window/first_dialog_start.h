#pragma once

#include <QString>
#include <string>

namespace ardvane {

// Where the first file dialog of a run starts: at lastOpened when it still exists, else in its
// folder when that exists, else in the user's home folder.
QString FirstDialogStart(const std::string& lastOpened);

}  // namespace ardvane
