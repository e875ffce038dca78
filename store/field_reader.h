#pragma once

#include <string>
#include <string_view>

#include "store/field_offsets.h"
#include "store/file_access.h"
#include "store/savegame_list.h"
#include "store/scenario_list_port.h"

namespace ardvane {

// Reads every entry's scenario name (appended to the scenario list) and its gold, lumber
// and oil, in list order. An entry whose file cannot be opened is dropped from the list, so
// item k stays bound to entry k + 1. Guard errors of the name field end the reading.
void ReadSaveGameFields(SaveGameList& list, const std::string& folder, const FieldOffsets& offsets,
                        ScenarioListPort& port, FileAccess& files = SystemFileAccess());

// The name as the scenario list keeps it from the bytes of the name field: without the trailing
// run of blanks and control bytes, and only up to its first zero byte, as the list stores a text.
std::string_view ScenarioName(std::string_view raw);

}  // namespace ardvane
