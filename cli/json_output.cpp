/*
 * Turns savegames, backup sets and found folders into Qt JSON objects for --json output, and
 * renders a whole document as indented text. Byte strings and times go through two helpers, so
 * each such value has one fixed shape: text or null plus a _hex key for bytes, and local ISO text
 * plus an _epoch key for times.
 */
#include "cli/json_output.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "cli/byte_escaping.h"
#include "cli/time_text.h"

namespace ardvane::cli {

using namespace Qt::StringLiterals;

// Both keys are always written, so a consumer can rely on key_hex even when key is null, as it is
// for a lone byte 0x81, which is not valid UTF-8.
void PutBytes(QJsonObject& object, const QString& key, const std::string& bytes) {
    object[key] = IsValidUtf8(bytes) ? QJsonValue(QString::fromStdString(bytes)) : QJsonValue();
    object[key + u"_hex"_s] = QString::fromStdString(HexBytes(bytes));
}

void PutTime(QJsonObject& object, const QString& key, std::time_t moment) {
    object[key] = QString::fromStdString(LocalIsoTime(moment));
    object[key + u"_epoch"_s] = static_cast<qint64>(moment);
}

QJsonObject SaveGameJson(const SaveGameView& view) {
    QJsonObject object;
    // A number of 0 or less leaves the key out rather than printing it.
    if (view.number > 0) {
        object[u"number"_s] = view.number;
    }
    PutBytes(object, u"file"_s, view.entry.FileName);
    PutBytes(object, u"path"_s, view.Path());
    PutTime(object, u"time"_s, view.Time());
    // PutBytes is not used here because the shown text comes from ShownName, not from the bytes;
    // name_hex carries the raw name bytes instead.
    object[u"name"_s] = QString::fromStdString(view.ShownName());
    object[u"name_hex"_s] = QString::fromStdString(HexBytes(view.nameBytes));
    object[u"gold"_s] = view.entry.Gold;
    object[u"lumber"_s] = view.entry.Lumber;
    object[u"oil"_s] = view.entry.Oil;
    object[u"recognised"_s] = view.recognised;
    return object;
}

QJsonObject BackupSetJson(const CataloguedSet& set) {
    QJsonObject object;
    object[u"name"_s] = QString::fromStdString(set.Name);
    PutTime(object, u"time"_s, static_cast<std::time_t>(set.Manifest.Made.Seconds));
    object[u"origin"_s] = QString::fromStdString(std::string(OriginWord(set.Manifest.Origin)));
    QJsonArray files;
    for (const BackedUpFile& file : set.Manifest.Files) {
        QJsonObject saved;
        PutBytes(saved, u"folder"_s, file.Folder);
        PutBytes(saved, u"file"_s, file.FileName);
        // The path joins Folder and FileName with no separator added between them.
        PutBytes(saved, u"path"_s, file.Folder + file.FileName);
        PutTime(saved, u"time"_s, static_cast<std::time_t>(file.Modified.Seconds));
        files.append(saved);
    }
    object[u"files"_s] = files;
    return object;
}

QJsonObject SaveGameFolderJson(const SaveGameFolder& folder) {
    QJsonObject object;
    PutBytes(object, u"folder"_s, folder.Path);
    object[u"savegames"_s] = folder.SaveGames;
    PutTime(object, u"newest"_s, static_cast<std::time_t>(folder.Newest.Seconds));
    return object;
}

std::string JsonText(const QJsonObject& document) {
    return QJsonDocument(document).toJson(QJsonDocument::Indented).toStdString();
}

}  // namespace ardvane::cli
