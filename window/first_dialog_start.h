#pragma once

#include <QString>
#include <string>

namespace ardvane {

// Where the first file dialog of a run starts: at lastOpened when it still exists, else in its
// folder when that exists, else in newestFoundFolder (a folder of savegames the search found)
// when there is one, else in the user's home folder.
QString FirstDialogStart(const std::string& lastOpened, const QString& newestFoundFolder);

}  // namespace ardvane
