/*
 * Builds the plain text the commands print: fixed-width tables of savegames and of found folders,
 * one savegame's fields, and a list of backup sets. Each table row goes through snprintf into
 * fixed columns, except the file column, which is padded by counted UTF-8 characters to the widest
 * file name so that the name column after it lines up. Times go through LocalIsoTime and file
 * names through PrintableBytes.
 */
#include "cli/text_output.h"

#include <algorithm>
#include <cstdio>

#include "cli/byte_escaping.h"
#include "cli/time_text.h"

namespace ardvane::cli {

namespace {

// Characters a terminal shows for UTF-8 text: one per character, whatever its width.
std::size_t CharacterCount(const std::string& text) {
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so a character of two or
    // three bytes counts once.
    return static_cast<std::size_t>(
        std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

std::string PaddedTo(const std::string& text, std::size_t width) {
    const std::size_t count = CharacterCount(text);
    // Text already at or beyond the width comes back unchanged, so an over-long name pushes its
    // row wider rather than being cut.
    return count < width ? text + std::string(width - count, ' ') : text;
}

// The texts of one line of the savegame table, or of its heading.
struct TableCells {
    std::string number;
    std::string time;
    std::string values[3];
    std::string recognised;
    std::string file;
    std::string name;
};

std::string TableRow(const TableCells& cells, std::size_t fileWidth) {
    // With every cell within its width the fixed columns take 72 characters, well inside the
    // buffer.
    char numbers[96];
    std::snprintf(numbers, sizeof numbers, "%5s  %-25s  %6s  %6s  %6s  %-10s  ",
                  cells.number.c_str(), cells.time.c_str(), cells.values[0].c_str(),
                  cells.values[1].c_str(), cells.values[2].c_str(), cells.recognised.c_str());
    return numbers + PaddedTo(cells.file, fileWidth) + "  " + cells.name + "\n";
}

}  // namespace

std::string SaveGameTable(const std::vector<SaveGameView>& views) {
    std::vector<std::string> files;
    // Starts at 4, the length of the FILE heading, so the heading always fits its column.
    std::size_t fileWidth = 4;
    for (const SaveGameView& view : views) {
        // Each printable form is made once here and reused for its row, because the column width
        // depends on all of them.
        files.push_back(PrintableBytes(view.entry.FileName));
        fileWidth = std::max(fileWidth, CharacterCount(files.back()));
    }
    std::string table =
        TableRow({"#", "TIME", {"GOLD", "LUMBER", "OIL"}, "RECOGNISED", "FILE", "NAME"}, fileWidth);
    for (std::size_t index = 0; index < views.size(); ++index) {
        const SaveGameView& view = views[index];
        table += TableRow({std::to_string(view.number),
                           LocalIsoTime(view.Time()),
                           {std::to_string(view.entry.Gold), std::to_string(view.entry.Lumber),
                            std::to_string(view.entry.Oil)},
                           view.recognised ? "yes" : "no",
                           files[index],
                           view.ShownName()},
                          fileWidth);
    }
    return table;
}

std::string SaveGameText(const SaveGameView& view) {
    return "File:    " + PrintableBytes(view.Path()) + "\n" +
           "Time:    " + LocalIsoTime(view.Time()) + "\n" + "Name:    " + view.ShownName() + "\n" +
           "Gold:    " + std::to_string(view.entry.Gold) + "\n" +
           "Lumber:  " + std::to_string(view.entry.Lumber) + "\n" +
           "Oil:     " + std::to_string(view.entry.Oil) + "\n" +
           "Game:    " + (view.recognised ? "recognised" : "not recognised") + "\n";
}

std::string SaveGameFoldersTable(const std::vector<SaveGameFolder>& folders) {
    const auto row = [](const std::string& time, const std::string& count,
                        const std::string& folder) {
        char numbers[64];
        // The folder comes last and is left unpadded, so folders of any length need no column
        // width.
        std::snprintf(numbers, sizeof numbers, "%-25s  %9s  ", time.c_str(), count.c_str());
        return numbers + folder + "\n";
    };
    std::string table = row("NEWEST", "SAVEGAMES", "FOLDER");
    for (const SaveGameFolder& folder : folders) {
        table += row(LocalIsoTime(static_cast<std::time_t>(folder.Newest.Seconds)),
                     std::to_string(folder.SaveGames), PrintableBytes(folder.Path));
    }
    return table;
}

std::string OriginText(BackupOrigin origin) {
    switch (origin) {
        case BackupOrigin::WindowSave:
            return "made by a Save in the window";
        case BackupOrigin::Set:
            return "made by set";
        case BackupOrigin::Restore:
            return "made by restore";
        // Unknown leaves the switch for the shared return below, which also covers any value not
        // named here.
        case BackupOrigin::Unknown:
            break;
    }
    return "made by unknown (an older version)";
}

std::string BackupSetsText(const std::vector<CataloguedSet>& sets) {
    std::string text;
    for (const CataloguedSet& set : sets) {
        const std::size_t count = set.Manifest.Files.size();
        text += set.Name + "  " +
                LocalIsoTime(static_cast<std::time_t>(set.Manifest.Made.Seconds)) + "  " +
                std::to_string(count) + (count == 1 ? " savegame  " : " savegames  ") +
                OriginText(set.Manifest.Origin) + "\n";
        for (const BackedUpFile& file : set.Manifest.Files) {
            text += "    " + PrintableBytes(file.Folder + file.FileName) + "\n";
        }
    }
    return text;
}

}  // namespace ardvane::cli
