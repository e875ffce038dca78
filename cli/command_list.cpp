/*
 * Lists the savegames of one folder. It resolves the folder, reads it with the configuration's
 * offsets and complains about each file left out. It then numbers the entries from 1, in the order
 * the store's list holds them. Entry k takes its name from item k - 1 of the scenario list that
 * the read filled in. The output is JSON, which includes the skipped files, or a table that is
 * printed only when there are savegames.
 */
#include <QJsonArray>

#include "cli/byte_escaping.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/json_output.h"
#include "cli/savegame_paths.h"
#include "cli/savegame_reading.h"
#include "cli/text_output.h"
#include "store/paths_in_folder.h"

namespace ardvane::cli {

using namespace Qt::StringLiterals;

namespace {

QJsonObject ListJson(const std::string& folder, const std::vector<SaveGameView>& views,
                     const std::vector<Unreadable>& unreadable) {
    QJsonObject document;
    PutBytes(document, u"folder"_s, folder);
    QJsonArray list;
    for (const SaveGameView& view : views) {
        list.append(SaveGameJson(view));
    }
    document[u"savegames"_s] = list;
    QJsonArray skipped;
    for (const Unreadable& leftOut : unreadable) {
        QJsonObject entry;
        // The file is given without the folder part that FolderOf returns for its path.
        PutBytes(entry, u"file"_s, leftOut.path.substr(FolderOf(leftOut.path).size()));
        entry[u"reason"_s] = QString::fromStdString(leftOut.reason);
        skipped.append(entry);
    }
    document[u"skipped"_s] = skipped;
    return document;
}

}  // namespace

int RunList(const Invocation& invocation, const StoreServices& services, CliOutput& output) {
    // list always has exactly one operand, as the parser checks.
    const std::optional<std::string> folder = RealFolder(invocation.operands.front());
    // A path that cannot be resolved and a path that is no folder get the same message.
    if (!folder || !IsFolder(*folder)) {
        output.Complain("'" + PrintableBytes(invocation.operands.front()) +
                        "': no such folder; name the folder that holds the savegames");
        return kUsageError;
    }
    const Configuration configuration = services.loadConfiguration();
    std::vector<Unreadable> unreadable;
    const FolderSaveGames saveGames =
        ReadFolder(*folder, configuration.Offsets, *services.files, unreadable);
    for (const Unreadable& leftOut : unreadable) {
        output.Complain("left out '" + PrintableBytes(leftOut.path) + "': " + leftOut.reason);
    }
    std::vector<SaveGameView> views;
    const auto& entries = saveGames.list.Entries();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const int number = static_cast<int>(index) + 1;
        // number - 1 is the scenario list index of entry number, so the names line up with the
        // entries.
        views.push_back({number, *folder, entries[index], saveGames.names.ItemBytes(number - 1),
                         StartsWithGameHeader(*folder, entries[index])});
    }
    if (invocation.json) {
        output.out += JsonText(ListJson(*folder, views, unreadable));
    } else if (!views.empty()) {
        output.out += SaveGameTable(views);
    }
    return kDone;
}

}  // namespace ardvane::cli
