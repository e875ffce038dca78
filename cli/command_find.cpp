/*
 * Searches for savegame folders, either in the PLACE folders named or, when none is named, in the
 * places under the home folder that SaveGamePlaces gives. Every PLACE is checked first, and each
 * one that is not a folder gets its own complaint; any such mistake gives a usage error and no
 * search. The folders found print as JSON (with whether the search was complete) or as a table.
 * Finding nothing is a complaint but still exits with kDone.
 */
#include <QJsonArray>

#include "cli/byte_escaping.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/json_output.h"
#include "cli/savegame_paths.h"
#include "cli/text_output.h"
#include "store/savegame_finder.h"
#include "store/savegame_places.h"
#include "store/user_folders.h"

namespace ardvane::cli {

using namespace Qt::StringLiterals;

namespace {

// One message per PLACE that is no folder.
std::vector<std::string> PlaceMistakes(const std::vector<std::string>& places) {
    std::vector<std::string> mistakes;
    for (const std::string& place : places) {
        if (!IsFolder(place)) {
            mistakes.push_back("'" + PrintableBytes(place) +
                               "': no such folder; name a folder to search");
        }
    }
    return mistakes;
}

// Where a search that found nothing looked, on one line.
std::string NothingFound(const std::vector<std::string>& places, const std::string& home) {
    // Empty only when no PLACE was named and none of the usual places exists under home.
    if (places.empty()) {
        return "no savegames found: none of the places where games keep them exists in '" +
               PrintableBytes(home) + "'; name a folder to search";
    }
    std::string line = "no savegames found in ";
    for (std::size_t index = 0; index < places.size(); ++index) {
        // For example places "a" and "b" give "no savegames found in 'a', 'b'".
        line += (index == 0 ? "'" : ", '") + PrintableBytes(places[index]) + "'";
    }
    return line;
}

std::string FoldersJson(const SaveGameSearch& search) {
    QJsonObject document;
    document[u"complete"_s] = search.Complete;
    QJsonArray folders;
    for (const SaveGameFolder& folder : search.Folders) {
        folders.append(SaveGameFolderJson(folder));
    }
    document[u"folders"_s] = folders;
    return JsonText(document);
}

}  // namespace

// The command-line search takes its time: a script waits for the whole answer.
int RunFind(const Invocation& invocation, const StoreServices& /*services*/, CliOutput& output) {
    const std::vector<std::string> mistakes = PlaceMistakes(invocation.operands);
    for (const std::string& mistake : mistakes) {
        output.Complain(mistake);
    }
    // Every bad PLACE is reported before the command gives up, so one run names them all.
    if (!mistakes.empty()) {
        return kUsageError;
    }
    const std::string home = CurrentUserEnvironment().Home;
    const std::vector<std::string> places =
        invocation.operands.empty() ? SaveGamePlaces(home) : invocation.operands;
    const SaveGameSearch search = FindSaveGameFolders(places);
    if (search.Folders.empty()) {
        output.Complain(NothingFound(places, home));
    } else if (invocation.json) {
        output.out += FoldersJson(search);
    } else {
        output.out += SaveGameFoldersTable(search.Folders);
    }
    return kDone;
}

}  // namespace ardvane::cli
