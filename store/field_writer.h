#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/field_offsets.h"
#include "store/file_access.h"
#include "store/save_game_list.h"
#include "store/scenario_list_port.h"

namespace ardvane {

// Writes every changed entry in place and sets its last-write time back. Returns the file
// names of changed savegames that could not be written in full; those keep Changed, and
// ValuesChanged afterwards says whether any entry is still changed.
std::vector<std::string> WriteChangedSaveGames(SaveGameList& list, const std::string& folder,
                                               const FieldOffsets& offsets, ScenarioListPort& port,
                                               FileAccess& files = SystemFileAccess());

// The writer when the list holds entries; nullopt (nothing done) when it is empty.
std::optional<std::vector<std::string>> SaveChanges(SaveGameList& list, const std::string& folder,
                                                    const FieldOffsets& offsets,
                                                    ScenarioListPort& port,
                                                    FileAccess& files = SystemFileAccess());

}  // namespace ardvane
