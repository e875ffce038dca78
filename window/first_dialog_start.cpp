/*
 * Checks each candidate with stat, so a path counts when stat succeeds, whatever kind of entry it
 * is; an empty lastOpened fails at once and leaves its folder, newestFoundFolder or home.
 */
#include "window/first_dialog_start.h"

#include <sys/stat.h>

#include <QDir>

#include "store/paths_in_folder.h"
#include "window/path_text.h"

namespace ardvane {

namespace {

bool Exists(const std::string& path) {
    struct stat info;
    return !path.empty() && stat(path.c_str(), &info) == 0;
}

}  // namespace

QString FirstDialogStart(const std::string& lastOpened, const QString& newestFoundFolder) {
    if (Exists(lastOpened)) {
        return PathText(lastOpened);
    }
    const std::string folder = FolderOf(lastOpened);
    if (Exists(folder)) {
        return PathText(folder);
    }
    if (!newestFoundFolder.isEmpty()) {
        return newestFoundFolder;
    }
    return QDir::homePath() + u'/';
}

}  // namespace ardvane
