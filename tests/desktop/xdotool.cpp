/*
 * Runs xdotool against one display and turns its output into window ids, names and geometry. Run
 * prefixes xdotool and sets DISPLAY. LinesOf splits output into non-empty lines, FirstLine keeps
 * the first one only after a zero exit, and ShellValues parses --shell output. WaitUntilHidden
 * polls the visible-window search every 50 ms until the id drops out or time runs out.
 * WaitForWindow relies on xdotool's own --sync wait, bounded by the command timeout.
 */
#include "tests/desktop/xdotool.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <sstream>
#include <thread>

namespace ardvane::testing {
namespace {

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // Blank lines are dropped, so trailing newlines add no empty entries.
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    return lines;
}

std::optional<std::string> FirstLine(const CommandResult& result) {
    const std::vector<std::string> lines = LinesOf(result.output);
    if (result.exitCode != 0 || lines.empty()) {
        return std::nullopt;
    }
    return lines.front();
}

// "X=12" lines of --shell output, as a map.
std::map<std::string, int> ShellValues(const std::string& output) {
    std::map<std::string, int> values;
    for (const std::string& line : LinesOf(output)) {
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos) {
            // "WIDTH=640" gives key WIDTH and value 640; std::stoi throws when the part after '='
            // is not a number.
            values[line.substr(0, equals)] = std::stoi(line.substr(equals + 1));
        }
    }
    return values;
}

}  // namespace

CommandResult Xdotool::Run(const std::vector<std::string>& arguments, int timeoutSeconds) const {
    std::vector<std::string> argv = {"xdotool"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return RunCommand(argv, {{"DISPLAY", display_}}, timeoutSeconds);
}

std::vector<std::string> Xdotool::VisibleWindowsNamed(const std::string& nameContains) const {
    // A search that finds nothing or fails gives no lines, so the list is empty.
    return LinesOf(Run({"search", "--onlyvisible", "--name", nameContains}).output);
}

bool Xdotool::WaitUntilHidden(const std::string& window, const std::string& nameContains,
                              int timeoutSeconds) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    // Ids are compared as strings; the window counts as hidden once it is missing from the search.
    while (std::ranges::count(VisibleWindowsNamed(nameContains), window) > 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

std::optional<std::string> Xdotool::WaitForWindow(pid_t pid, const std::string& nameContains,
                                                  int timeoutSeconds) const {
    // --all requires both the pid and the name to match, and --sync makes xdotool wait until such
    // a window exists, within timeoutSeconds.
    return FirstLine(Run({"search", "--sync", "--all", "--onlyvisible", "--pid",
                          std::to_string(pid), "--name", nameContains},
                         timeoutSeconds));
}

std::string Xdotool::WindowName(const std::string& window) const {
    // A failed call reads as an empty name.
    return FirstLine(Run({"getwindowname", window})).value_or("");
}

std::optional<WindowGeometry> Xdotool::Geometry(const std::string& window) const {
    const CommandResult result = Run({"getwindowgeometry", "--shell", window});
    if (result.exitCode != 0) {
        return std::nullopt;
    }
    std::map<std::string, int> values = ShellValues(result.output);
    // Keys missing from the output read as 0 through operator[].
    return WindowGeometry{values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]};
}

bool Xdotool::Focus(const std::string& window) const {
    // The focus wait is limited to 20 seconds instead of the usual 60.
    return Run({"windowfocus", "--sync", window}, 20).exitCode == 0;
}

bool Xdotool::Key(const std::vector<std::string>& keys) const {
    // --clearmodifiers releases modifiers held at the time so they do not mix into the keys; 60 ms
    // pass between keys.
    std::vector<std::string> arguments = {"key", "--clearmodifiers", "--delay", "60"};
    arguments.insert(arguments.end(), keys.begin(), keys.end());
    return Run(arguments).exitCode == 0;
}

bool Xdotool::Type(const std::string& text) const {
    return Run({"type", "--clearmodifiers", "--delay", "40", text}).exitCode == 0;
}

bool Xdotool::ClickAt(int x, int y) const {
    // --sync waits until the pointer has arrived before button 1 is clicked.
    return Run({"mousemove", "--sync", std::to_string(x), std::to_string(y), "click", "1"})
               .exitCode == 0;
}

}  // namespace ardvane::testing
