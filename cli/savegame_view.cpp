/*
 * Turns a savegame entry's stored DOS time stamp and its code page 437 name bytes into what the
 * commands show.
 */
#include "cli/savegame_view.h"

#include <QString>

#include "store/cp437.h"
#include "store/dos_time.h"

namespace ardvane::cli {

std::time_t SaveGameView::Time() const {
    return UnixTimeFromDos(entry.FileTime);
}

std::string SaveGameView::ShownName() const {
    return QString::fromStdU16String(TextFromCp437(nameBytes)).toStdString();
}

}  // namespace ardvane::cli
