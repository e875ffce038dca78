#include <optional>
#include <vector>

#include "cli/backup_messages.h"
#include "cli/byte_escaping.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/field_fault_text.h"
#include "cli/name_option.h"
#include "cli/reasons.h"
#include "cli/savegame_paths.h"
#include "cli/savegame_reading.h"
#include "cli/savegame_view.h"
#include "store/field_faults.h"
#include "store/field_reader.h"
#include "store/field_spans.h"
#include "store/field_writer.h"
#include "store/file_handle.h"
#include "store/name_block.h"
#include "store/value_fields.h"

namespace ardvane::cli {

namespace {

struct ValueEdit {
    SaveGameField field;
    std::optional<std::uint16_t> Edits::*edit;
    std::uint16_t SaveGameEntry::*value;
};

// In the order of the store's value fields.
constexpr ValueEdit kValueEdits[] = {
    {SaveGameField::Gold, &Edits::gold, &SaveGameEntry::Gold},
    {SaveGameField::Lumber, &Edits::lumber, &SaveGameEntry::Lumber},
    {SaveGameField::Oil, &Edits::oil, &SaveGameEntry::Oil},
};

bool Asked(const Edits& edits, SaveGameField field) {
    if (field == SaveGameField::Name) {
        return edits.name.has_value();
    }
    for (const ValueEdit& edit : kValueEdits) {
        if (edit.field == field) {
            return (edits.*edit.edit).has_value();
        }
    }
    return false;
}

// Why the configuration keeps set from writing as asked: a message for each fault that spoils
// every write, and for each that keeps a field asked for from being written as asked.
std::vector<std::string> ConfigurationRefusals(const Edits& edits, const FieldOffsets& offsets) {
    const std::string correct = "; correct the configuration file (see 'ardvane-cli config')";
    std::vector<std::string> refusals;
    for (const FieldFault& fault : FieldFaults(offsets)) {
        if (SpoilsEverySave(fault.Kind)) {
            refusals.push_back("no savegame can be set: " + FieldFaultText(fault, offsets) +
                               correct);
        } else if (Asked(edits, fault.Field)) {
            refusals.push_back("--" + FieldLabel(fault.Field) +
                               " cannot be set: " + FieldFaultText(fault, offsets) + correct);
        }
    }
    return refusals;
}

// The new name's bytes, checked against what the name box takes; nothing when no name was
// given, or when the configuration leaves no name field (a refusal says so). Sets problem when
// the name cannot be written.
std::optional<std::string> NewName(const Edits& edits, const FieldOffsets& offsets,
                                   std::string& problem) {
    const std::optional<int> longest = LongestNewName(offsets);
    if (!edits.name || !longest) {
        return std::nullopt;
    }
    const NameBytes name = Cp437Name(*edits.name, *longest);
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

// The bytes of the span as the file holds them now; fewer where it ends sooner.
std::string BytesInFile(FileAccess& files, const std::string& path, const ByteSpan& span) {
    std::string bytes(static_cast<std::size_t>(span.Size), '\0');
    const FileHandle file(files, files.OpenForReading(path));
    const long count = file.IsOpen()
                           ? files.ReadAt(file.Descriptor(), span.Start, bytes.data(), bytes.size())
                           : -1;
    bytes.resize(static_cast<std::size_t>(std::max(count, 0L)));
    return bytes;
}

// What a write does to the name field of one savegame: the name a later read finds, and
// whether the bytes change although that name does not (a save writes the whole block: the
// name, its end byte and zeros).
std::string NameChange(const SaveGameView& view, const std::optional<std::string>& newName,
                       const FieldOffsets& offsets, FileAccess& files) {
    const NameBlock block = BuildNameBlock(offsets, newName.value_or(view.nameBytes));
    const std::string_view written(block.Bytes.data(), block.Size);
    const auto width =
        static_cast<std::size_t>(std::max(ParseFieldRange(offsets.NameOffset).Width, 0));
    const SaveGameView after{0, view.folder, view.entry,
                             std::string(ScenarioName(written.substr(0, width)))};
    const std::string from = "'" + view.ShownName() + "'";
    const std::string to = "'" + after.ShownName() + "'";
    const ByteSpan span{block.Start, static_cast<std::int64_t>(block.Size)};
    if (from == to && BytesInFile(files, view.Path(), span) != written) {
        return "    name    " + from + " (unchanged; " + BytesText(span) + " written afresh)\n";
    }
    return newName ? Change("name", from, to) : "";
}

// What a write would change in one savegame; each new value as a later read finds it.
std::string DryRunText(const SaveGameView& view, const Edits& edits,
                       const std::optional<std::string>& newName, const FieldOffsets& offsets,
                       FileAccess& files) {
    std::string text =
        PrintableBytes(view.Path()) + "\n" + NameChange(view, newName, offsets, files);
    for (const ValueEdit& edit : kValueEdits) {
        if (const auto value = edits.*edit.edit) {
            text += Change(FieldLabel(edit.field), std::to_string(view.entry.*edit.value),
                           std::to_string(*value));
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
                 const std::optional<std::string>& newName, const FieldOffsets& offsets,
                 FileAccess& files, CliOutput& output) {
    for (const FolderSaveGames& saveGames : read.folders) {
        const auto& entries = saveGames.list.Entries();
        for (std::size_t index = 0; index < entries.size(); ++index) {
            const SaveGameView view{0, saveGames.folder, entries[index],
                                    saveGames.names.ItemBytes(static_cast<int>(index))};
            output.out += DryRunText(view, edits, newName, offsets, files);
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
    BackupReport report;
    const BackupOptions backup =
        CommandBackupOptions(services, configuration, BackupOrigin::Set, report);
    const auto notWritten =
        WriteChangedSaveGames(folders, configuration.Offsets, *services.files, backup);
    bool all = true;
    bool backupFailed = false;
    for (std::size_t folder = 0; folder < folders.size(); ++folder) {
        for (const NotWrittenSaveGame& saveGame : notWritten[folder]) {
            output.Complain("'" + PrintableBytes(folders[folder].Folder + saveGame.FileName) +
                            "' " + NotWrittenReasonText(saveGame.Reason));
            all = false;
            backupFailed = backupFailed || saveGame.Reason == NotWrittenReason::BackupFailed;
        }
    }
    TellBackup(backup, backupFailed, output);
    return all;
}

// Why a write would spoil the file rather than change a savegame: it ends before the fields
// the write fills, or it lacks the game's header. Nothing when it looks like a savegame.
std::optional<std::string> SpoiledFileReason(const std::string& folder, const SaveGameEntry& entry,
                                             std::int64_t fieldsEnd) {
    const std::string leave = ": not written (--force writes it anyway)";
    if (entry.Identity.Size < fieldsEnd) {
        return "has " + std::to_string(entry.Identity.Size) + " bytes; the fields end at byte " +
               std::to_string(fieldsEnd) + leave;
    }
    if (!StartsWithGameHeader(folder, entry)) {
        return "is not recognised as a savegame of the game by its header" + leave;
    }
    return std::nullopt;
}

// Takes out of every folder the files a write would spoil, naming each with its reason; true
// when there were none.
bool LeaveOutSpoiledFiles(NamedSaveGames& read, const FieldOffsets& offsets, CliOutput& output) {
    const std::int64_t fieldsEnd = WrittenFieldsEnd(offsets);
    bool none = true;
    for (FolderSaveGames& saveGames : read.folders) {
        std::vector<SaveGameEntry> kept;
        ByteScenarioList keptNames;
        auto& entries = saveGames.list.Entries();
        for (std::size_t index = 0; index < entries.size(); ++index) {
            if (const auto reason =
                    SpoiledFileReason(saveGames.folder, entries[index], fieldsEnd)) {
                output.Complain("'" + PrintableBytes(saveGames.folder + entries[index].FileName) +
                                "' " + *reason);
                none = false;
            } else {
                kept.push_back(std::move(entries[index]));
                keptNames.AppendItem(saveGames.names.ItemBytes(static_cast<int>(index)));
            }
        }
        entries = std::move(kept);
        saveGames.names = std::move(keptNames);
    }
    return none;
}

// Names the savegames that were not read: a FILE given is a failure, one of a FOLDER's that the
// window would not list either is only left out. True when none failed.
bool TellUnreadable(const std::vector<Unreadable>& unreadable, CliOutput& output) {
    bool none = true;
    for (const Unreadable& saveGame : unreadable) {
        if (saveGame.ofFolder) {
            output.Complain("left out '" + PrintableBytes(saveGame.path) + "': " + saveGame.reason);
        } else {
            output.Complain("'" + PrintableBytes(saveGame.path) + "' " + saveGame.reason);
            none = false;
        }
    }
    return none;
}

}  // namespace

int RunSet(const Invocation& invocation, const StoreServices& services, CliOutput& output) {
    const CheckedPaths checked = CheckSaveGamePaths(invocation.operands, FolderOperands::Taken);
    std::vector<std::string> mistakes = checked.mistakes;
    const Configuration configuration = services.loadConfiguration();
    for (std::string& refusal : ConfigurationRefusals(invocation.edits, configuration.Offsets)) {
        mistakes.push_back(std::move(refusal));
    }
    std::string problem;
    const std::optional<std::string> newName =
        NewName(invocation.edits, configuration.Offsets, problem);
    if (!problem.empty()) {
        mistakes.push_back(problem);
    }
    for (const std::string& mistake : mistakes) {
        output.Complain(mistake);
    }
    if (!mistakes.empty()) {
        return kUsageError;
    }
    // Everything the writer checks of the configuration and the name, before the first write:
    // a guard error ends the command here.
    BuildNameBlock(configuration.Offsets, newName.value_or(""));
    NamedSaveGames read = ReadNamedSaveGames(checked.paths, configuration.Offsets, *services.files);
    bool written = TellUnreadable(read.unreadable, output);
    if (!invocation.force) {
        written = LeaveOutSpoiledFiles(read, configuration.Offsets, output) && written;
    }
    if (invocation.dryRun) {
        PrintDryRun(read, invocation.edits, newName, configuration.Offsets, *services.files,
                    output);
    } else {
        for (FolderSaveGames& saveGames : read.folders) {
            ApplyEdits(saveGames, invocation.edits, newName);
        }
        written = WriteAll(read, configuration, services, output) && written;
    }
    return written ? kDone : kNotAllWritten;
}

}  // namespace ardvane::cli
