#pragma once

#include <functional>

#include "store/field_offsets.h"
#include "store/file_access.h"
#include "window/dialogs.h"

// What the main window needs from the program around it. Tests replace each part.
struct FormServices {
    Dialogs* dialogs = nullptr;
    ardvane::FileAccess* files = &ardvane::SystemFileAccess();
    std::function<ardvane::FieldOffsets()> loadFieldOffsets = [] {
        return ardvane::LoadFieldOffsets();
    };
    std::function<void()> removeInstanceMarker = [] {};
    // Ends the message loop with this exit code (Exit: 0, out of memory: 1).
    std::function<void(int exitCode)> endProgram;
};
