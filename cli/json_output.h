#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <string>
#include <vector>

#include "cli/savegame_view.h"
#include "store/backup/backup_catalogue.h"
#include "store/savegame_finder.h"

namespace ardvane::cli {

// Bytes under key: the text where they are valid UTF-8, null where not, and always key + "_hex"
// with their hexadecimal.
void PutBytes(QJsonObject& object, const QString& key, const std::string& bytes);

// A time under key (local ISO 8601 with the offset) and key + "_epoch" (seconds since 1970).
void PutTime(QJsonObject& object, const QString& key, std::time_t moment);

QJsonObject SaveGameJson(const SaveGameView& view);

QJsonObject BackupSetJson(const CataloguedSet& set);

// A found folder: its path, how many recognised savegames it holds and when the newest was
// last written.
QJsonObject SaveGameFolderJson(const SaveGameFolder& folder);

// The document as it is printed: indented, ending in a line end.
std::string JsonText(const QJsonObject& document);

}  // namespace ardvane::cli
