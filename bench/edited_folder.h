#pragma once

#include <cstddef>
#include <string>

#include "store/backup/save_backup.h"
#include "store/field_offsets.h"
#include "store/savegame_list.h"
#include "tests/support/vector_scenario_list.h"

namespace ardvane::bench {

// The savegames of a folder, opened as the window opens them, saved again and again.
class EditedFolder {
  public:
    explicit EditedFolder(const std::string& folder);

    // Marks the first count savegames (all, when there are fewer) changed, then saves with
    // backups as given. Whether every changed savegame was written.
    bool Save(std::size_t count, const BackupOptions& backups);

  private:
    std::string folder_;
    FieldOffsets offsets_;
    SaveGameList list_;
    testing::VectorScenarioList port_;
};

}  // namespace ardvane::bench
