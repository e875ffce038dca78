/*
 * Ends with 0 through Qt's event loop; any other code flushes every C stream and exits at once.
 */
#include "app/program_end.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace ardvane {

void EndProgram(int exitCode) {
    if (exitCode == 0) {
        QCoreApplication::exit(0);
        return;
    }
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

}  // namespace ardvane
