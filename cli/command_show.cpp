/*
 * Shows one savegame. The operands are checked first, and any mistake among them stops the command
 * with the usage exit code before anything is read. Otherwise the configuration is loaded for its
 * field offsets, the named savegames are read, and any unreadable file is reported and stops the
 * command before printing. The first folder's entry is then printed as text or as JSON.
 */
#include "cli/byte_escaping.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/json_output.h"
#include "cli/savegame_paths.h"
#include "cli/savegame_reading.h"
#include "cli/text_output.h"

namespace ardvane::cli {

int RunShow(const Invocation& invocation, const StoreServices& services, CliOutput& output) {
    const CheckedPaths checked = CheckSaveGamePaths(invocation.operands);
    for (const std::string& mistake : checked.mistakes) {
        output.Complain(mistake);
    }
    if (!checked.mistakes.empty()) {
        return kUsageError;
    }
    const Configuration configuration = services.loadConfiguration();
    const NamedSaveGames read =
        ReadNamedSaveGames(checked.paths, configuration.Offsets, *services.files);
    for (const Unreadable& unreadable : read.unreadable) {
        output.Complain("'" + PrintableBytes(unreadable.path) + "' " + unreadable.reason);
    }
    // Every unreadable file has been reported by now, so the command stops without showing a
    // savegame.
    if (!read.unreadable.empty()) {
        return kNotAllWritten;
    }
    const FolderSaveGames& saveGames = read.folders.front();
    const SaveGameEntry& entry = saveGames.list.Entry(1);
    // The view also says whether the file starts with the game header, so both output forms can
    // report it.
    const SaveGameView view{0, saveGames.folder, entry, saveGames.names.ItemBytes(0),
                            StartsWithGameHeader(saveGames.folder, entry)};
    output.out += invocation.json ? JsonText(SaveGameJson(view)) : SaveGameText(view);
    return kDone;
}

}  // namespace ardvane::cli
