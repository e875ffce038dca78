#include <optional>
#include <vector>

#include "cli/byte_escaping.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/name_option.h"
#include "cli/reasons.h"
#include "cli/savegame_paths.h"
#include "cli/savegame_reading.h"
#include "cli/savegame_view.h"
#include "store/field_spans.h"
#include "store/field_writer.h"
#include "store/name_block.h"
#include "store/value_fields.h"

namespace ardvane::cli {

namespace {

struct ValueEdit {
    const char* label;
    std::optional<std::uint16_t> Edits::*edit;
    std::uint16_t SaveGameEntry::*value;
};

// In the order of the store's value fields.
constexpr ValueEdit kValueEdits[] = {
    {"gold", &Edits::gold, &SaveGameEntry::Gold},
    {"lumber", &Edits::lumber, &SaveGameEntry::Lumber},
    {"oil", &Edits::oil, &SaveGameEntry::Oil},
};

// The new name's bytes, checked against what the name box takes; nothing when no name was
// given. Sets problem when the name cannot be written.
std::optional<std::string> NewName(const Edits& edits, const FieldOffsets& offsets,
                                   std::string& problem) {
    if (!edits.name) {
        return std::nullopt;
    }
    const NameBytes name = Cp437Name(*edits.name, LongestName(ParseFieldRange(offsets.NameOffset)));
    if (!name.bytes) {
        problem = "--name '" + PrintableBytes(*edits.name) + "' " + name.problem;
        return std::nullopt;
    }
    return name.bytes;
}

std::string Change(const std::string& label, const std::string& from, const std::string& to) {
    return "    " + label + std::string(8 - label.size(), ' ') + from +
           (from == to ? " (unchanged)\n" : " -> " + to + "\n");
}

// What a write would change in one savegame.
std::string DryRunText(const SaveGameView& view, const Edits& edits,
                       const std::optional<std::string>& newName) {
    std::string text = PrintableBytes(view.Path()) + "\n";
    if (newName) {
        const SaveGameView renamed{0, view.folder, view.entry, *newName};
        text += Change("name", "'" + view.ShownName() + "'", "'" + renamed.ShownName() + "'");
    }
    for (const ValueEdit& edit : kValueEdits) {
        if (const auto value = edits.*edit.edit) {
            text +=
                Change(edit.label, std::to_string(view.entry.*edit.value), std::to_string(*value));
        }
    }
    return text;
}

// Puts the edits into every entry, as the window's editors do, and marks each changed: every
// named savegame is written, also where a value already is what was asked.
void ApplyEdits(FolderSaveGames& saveGames, const Edits& edits,
                const std::optional<std::string>& newName) {
    auto& entries = saveGames.list.Entries();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        for (const ValueEdit& edit : kValueEdits) {
            if (const auto value = edits.*edit.edit) {
                entries[index].*edit.value = *value;
            }
        }
        if (newName) {
            saveGames.names.SetItem(static_cast<int>(index), *newName);
        }
        entries[index].Changed = true;
    }
    saveGames.list.SetValuesChanged(!entries.empty());
}

void PrintDryRun(const NamedSaveGames& read, const Edits& edits,
                 const std::optional<std::string>& newName, CliOutput& output) {
    for (const FolderSaveGames& saveGames : read.folders) {
        const auto& entries = saveGames.list.Entries();
        for (std::size_t index = 0; index < entries.size(); ++index) {
            const SaveGameView view{0, saveGames.folder, entries[index],
                                    saveGames.names.ItemBytes(static_cast<int>(index))};
            output.out += DryRunText(view, edits, newName);
        }
    }
}

// Writes every folder's savegames with one backup set; true when all were written.
bool WriteAll(NamedSaveGames& read, const Configuration& configuration,
              const StoreServices& services, CliOutput& output) {
    std::vector<SaveGamesToWrite> folders;
    for (FolderSaveGames& saveGames : read.folders) {
        folders.push_back({saveGames.list, saveGames.folder, saveGames.names});
    }
    const auto notWritten =
        WriteChangedSaveGames(folders, configuration.Offsets, *services.files,
                              {services.backupsFolder, configuration.BackupsKept,
                               services.backupFiles, services.pruneBackupSets});
    bool all = true;
    for (std::size_t folder = 0; folder < folders.size(); ++folder) {
        for (const NotWrittenSaveGame& saveGame : notWritten[folder]) {
            output.Complain("'" + PrintableBytes(folders[folder].Folder + saveGame.FileName) +
                            "' " + NotWrittenReasonText(saveGame.Reason));
            all = false;
        }
    }
    return all;
}

}  // namespace

int RunSet(const Invocation& invocation, const StoreServices& services, CliOutput& output) {
    const CheckedPaths checked = CheckSaveGamePaths(invocation.operands);
    for (const std::string& mistake : checked.mistakes) {
        output.Complain(mistake);
    }
    const Configuration configuration = services.loadConfiguration();
    std::string problem;
    const std::optional<std::string> newName =
        NewName(invocation.edits, configuration.Offsets, problem);
    if (!problem.empty()) {
        output.Complain(problem);
    }
    if (!checked.mistakes.empty() || !problem.empty()) {
        return kUsageError;
    }
    // Everything the writer checks of the configuration and the name, before the first write:
    // a guard error ends the command here.
    BuildNameBlock(configuration.Offsets, newName.value_or(""));
    NamedSaveGames read = ReadNamedSaveGames(checked.paths, configuration.Offsets, *services.files);
    for (const Unreadable& unreadable : read.unreadable) {
        output.Complain("'" + PrintableBytes(unreadable.path) + "' " + unreadable.reason);
    }
    bool written = read.unreadable.empty();
    if (invocation.dryRun) {
        PrintDryRun(read, invocation.edits, newName, output);
    } else {
        for (FolderSaveGames& saveGames : read.folders) {
            ApplyEdits(saveGames, invocation.edits, newName);
        }
        written = WriteAll(read, configuration, services, output) && written;
    }
    return written ? kDone : kNotAllWritten;
}

}  // namespace ardvane::cli
