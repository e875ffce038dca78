#pragma once

namespace ardvane {

// Ends the program with exitCode. 0 asks the message loop to end, so the program ends as it
// does after its window closed. Any other code (the savegame list ran out of memory) ends the
// process at once: control never goes back to the window.
void EndProgram(int exitCode);

}  // namespace ardvane
