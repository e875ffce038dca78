/*
 * Turns the reason a savegame could not be read, written or restored into the message the command
 * line prints, each one saying what to do next. The read reason is worked out afterwards by
 * looking at what lies at the path; the write and restore reasons are mapped from the store's
 * enums.
 */
#include "cli/reasons.h"

#include <sys/stat.h>

namespace ardvane::cli {

std::string UnreadableReason(const std::string& path) {
    struct stat status {};
    // lstat, not stat, so a link is reported as a link and not as what it points to; any lstat
    // failure, not only a missing file, is reported as gone.
    if (lstat(path.c_str(), &status) != 0) {
        return "is gone; name only savegames that exist";
    }
    if (S_ISLNK(status.st_mode)) {
        return "is a symbolic link, which is never followed; name the savegame it points to";
    }
    if (S_ISDIR(status.st_mode)) {
        return "is a folder, not a savegame";
    }
    // Reached only after links and folders are ruled out, so only other special kinds of file get
    // this message.
    if (!S_ISREG(status.st_mode)) {
        return "is not a regular file (a FIFO, a device or a socket), so it is never opened";
    }
    // What lies here is a regular file, so the message left to give points to its permissions.
    return "cannot be opened for reading; check its permissions";
}

std::string NotWrittenReasonText(NotWrittenReason reason) {
    switch (reason) {
        case NotWrittenReason::NotARegularFile:
            return "is no longer a regular file (gone, or now a link or a folder); not written";
        case NotWrittenReason::CannotOpen:
            return "cannot be opened for writing; check its permissions and run the command again";
        case NotWrittenReason::ChangedOnDisk:
            return "was changed by another program after it was read; run the command again";
        case NotWrittenReason::WriteFailed:
            return "could not be written in full; make room on the disk and run the command again";
        case NotWrittenReason::BackupFailed:
            return "no backup of it could be made, so it was not written";
    }
    // Reached only for a value outside the listed enumerators, such as one cast from an integer.
    return "was not written";
}

std::string NotRestoredReasonText(NotRestoredReason reason) {
    switch (reason) {
        case NotRestoredReason::FolderMissing:
            return "its folder no longer exists; make the folder and restore again";
        case NotRestoredReason::NotARegularFile:
            return "its place holds a link, a folder or another kind of file, which is never "
                   "written through; move it away and restore again";
        case NotRestoredReason::CannotOpen:
            return "cannot be opened or made for writing; check the permissions and restore again";
        case NotRestoredReason::CopyUnreadable:
            return "the backup set's copy of it is gone or unreadable";
        case NotRestoredReason::BackupFailed:
            return "no backup of what it would replace could be made, so it was left alone";
        case NotRestoredReason::WriteFailed:
            return "could not be written back in full; make room on the disk and restore again";
    }
    // Reached only for a value outside the listed enumerators.
    return "was not restored";
}

}  // namespace ardvane::cli
