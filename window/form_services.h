#pragma once

#include <functional>
#include <string>

#include "store/folder_scan.h"
#include "store/savegame_list.h"
#include "store/store_services.h"
#include "window/dialogs.h"

namespace ardvane {

// What the main window needs from the program around it. Tests replace each part.
struct FormServices {
    Dialogs* dialogs = nullptr;
    StoreServices store;
    // Tests make the scan run out of memory through it.
    std::function<ScanOutcome(SaveGameList&, const std::string& folder)> scanFolder =
        [](SaveGameList& list, const std::string& folder) { return ScanFolder(list, folder); };
    // The file that keeps the savegame opened last from one run to the next; empty keeps none.
    std::string lastOpenedRecord;
    std::function<void()> removeInstanceMarker = [] {};
    // Ends the message loop with this exit code (Exit: 0, out of memory: 1).
    std::function<void(int exitCode)> endProgram;
};

}  // namespace ardvane
