#include "tests/desktop/screen_capture.h"

#include "tests/desktop/command.h"

namespace ardvane::testing {
namespace {

constexpr int kMostCaptures = 50;

std::string RawScreen(const EnvironmentChanges& environment) {
    const CommandResult result =
        RunCommand({"import", "-window", "root", "-depth", "8", "rgb:-"}, environment);
    return result.exitCode == 0 ? result.output : std::string();
}

}  // namespace

bool CaptureSettledScreen(const std::string& display, const std::string& pngPath) {
    const EnvironmentChanges environment = {{"DISPLAY", display}};
    std::string previous = RawScreen(environment);
    for (int capture = 1; capture < kMostCaptures; ++capture) {
        std::string current = RawScreen(environment);
        if (!current.empty() && current == previous) {
            return RunCommand({"import", "-window", "root", pngPath}, environment).exitCode == 0;
        }
        previous = std::move(current);
    }
    return false;
}

}  // namespace ardvane::testing
