#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <string>

#include "store/folder_scan.h"
#include "store/savegame_finder.h"
#include "store/savegame_list.h"
#include "store/savegame_places.h"
#include "store/store_services.h"
#include "window/dialogs.h"
#include "window/pictures.h"
#include "window/savegame_folder_search.h"

namespace ardvane {

// How long the window's search for savegame folders may take: long enough for a home full of
// Wine prefixes on a cold disk, short enough that Open soon offers what it found.
inline constexpr std::chrono::seconds kWindowSearchBudget{10};

// What the main window needs from the program around it. Tests replace each part.
struct FormServices {
    Dialogs* dialogs = nullptr;
    StoreServices store;
    // Tests make the scan run out of memory through it.
    std::function<ScanOutcome(SaveGameList&, const std::string& folder)> scanFolder =
        [](SaveGameList& list, const std::string& folder) { return ScanFolder(list, folder); };
    // Finds the player's savegame folders, on a thread of its own: the places in the user's
    // home folder, within kWindowSearchBudget. The home folder is read from the environment
    // here, before that thread runs beside others that may change the environment.
    SaveGameFolderSearch::Search findSaveGameFolders =
        [home = CurrentUserEnvironment().Home](const std::atomic<bool>& stop) {
            return FindSaveGameFolders(SaveGamePlaces(home), {kWindowSearchBudget, &stop});
        };
    // The gold, lumber and oil pictures: the program draws them on another thread while the
    // window is built.
    std::function<ResourceImages()> resourceImages = [] {
        return DrawResourceImages(ScreenPixelRatio());
    };
    // The file that keeps the savegame opened last from one run to the next; empty keeps none.
    std::string lastOpenedRecord;
    std::function<void()> removeInstanceMarker = [] {};
    // Ends the message loop with this exit code (Exit: 0, out of memory: 1).
    std::function<void(int exitCode)> endProgram;
};

}  // namespace ardvane
