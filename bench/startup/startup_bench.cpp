// Start-up of the program beside a plain Qt window of the same size showing one label, both
// started afresh in every round, taking turns which goes first:
// - seen by the X server: from the launch to the first drawing into the mapped window (Xvfb
//   without a window manager, the DAMAGE extension);
// - inside the process, offscreen: from just before main() to the end of the first paint of
//   the first window (first_paint_probe, loaded with LD_PRELOAD).
// Usage: startup_bench PROGRAM LABEL_WINDOW PROBE [ROUNDS]
#include <poll.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "bench/side_by_side.h"
#include "bench/startup/first_drawing.h"
#include "bench/startup/started_program.h"
#include "bench/synthetic_home.h"
#include "tests/support/session_bus.h"
#include "tests/support/virtual_display.h"

namespace ardvane::bench {
namespace {

using Environment = std::map<std::string, std::string>;

constexpr std::chrono::seconds kTimeout{30};
constexpr std::size_t kWarmUpRounds = 2;

// Each started program keeps its marker, configuration and state in a home folder of its own:
// one the size of a player's, so that the program's search for savegame folders runs while it
// starts, as it does on a player's machine.
Environment ScratchHomeVariables(const SyntheticHome& home) {
    const std::filesystem::path folder = home.Home();
    for (const char* sub : {"runtime", "config", "state"}) {
        std::filesystem::create_directory(folder / sub);
    }
    std::filesystem::permissions(folder / "runtime", std::filesystem::perms::owner_all);
    return {{"HOME", folder.string()},
            {"XDG_RUNTIME_DIR", (folder / "runtime").string()},
            {"XDG_CONFIG_HOME", (folder / "config").string()},
            {"XDG_STATE_HOME", (folder / "state").string()}};
}

struct Seconds {
    double wall;
    double cpu;
};

// The CPU time runs until the program is ended, just after its first drawing was seen.
Seconds SecondsToFirstDrawing(FirstDrawing& watch, const std::string& program,
                              const Environment& environment) {
    const auto launch = std::chrono::steady_clock::now();
    StartedProgram started(program, environment);
    const auto drawn = watch.Await(kTimeout);
    if (!drawn) {
        throw std::runtime_error(program + " drew nothing");
    }
    return {std::chrono::duration<double>(*drawn - launch).count(), started.End()};
}

// One line from fd, or what came of it before the timeout.
std::string ReadLine(int fd, std::chrono::seconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::string line;
    char c = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, 100) != 1) {
            continue;
        }
        if (read(fd, &c, 1) != 1 || c == '\n') {
            break;
        }
        line += c;
    }
    return line;
}

double SecondsToFirstPaint(const std::string& program, Environment environment,
                           const std::string& probe) {
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0) {
        throw std::runtime_error("no pipe");
    }
    environment["QT_QPA_PLATFORM"] = "offscreen";
    environment["LD_PRELOAD"] = probe;
    environment["FIRST_PAINT_FD"] = std::to_string(pipeEnds[1]);
    std::string line;
    {
        StartedProgram started(program, environment, pipeEnds[1]);
        close(pipeEnds[1]);
        line = ReadLine(pipeEnds[0], kTimeout);
    }
    close(pipeEnds[0]);
    if (line.empty()) {
        throw std::runtime_error(program + " painted nothing offscreen");
    }
    return std::stod(line) * 1e-9;
}

// Both sides once per round, the first of them alternating from round to round.
std::array<Samples, 2> Alternating(int rounds, const std::function<double(int side)>& measure) {
    for (std::size_t round = 0; round < kWarmUpRounds; ++round) {
        measure(0);
        measure(1);
    }
    std::array<Samples, 2> seconds;
    for (int round = 0; round < rounds; ++round) {
        const int first = round % 2;
        const double firstSeconds = measure(first);
        seconds[1 - first].Add(measure(1 - first));
        seconds[first].Add(firstSeconds);
    }
    return seconds;
}

std::array<Samples, 2> WithoutWarmUp(const std::array<Samples, 2>& all) {
    std::array<Samples, 2> measured;
    for (std::size_t side = 0; side < all.size(); ++side) {
        for (std::size_t k = kWarmUpRounds; k < all[side].Count(); ++k) {
            measured[side].Add(all[side][k]);
        }
    }
    return measured;
}

void Print(const char* what, const std::array<Samples, 2>& seconds) {
    const RatioRange ratio = RatioOf(seconds[0], seconds[1]);
    Samples ratios;
    for (std::size_t k = 0; k < seconds[0].Count(); ++k) {
        ratios.Add(seconds[0][k] / seconds[1][k]);
    }
    std::printf(
        "%s: program %.1f ms, label window %.1f ms (medians); ratio %.3f "
        "(p10-p90 %.3f-%.3f, min-max %.3f-%.3f, %zu pairs)\n",
        what, seconds[0].Median() * 1e3, seconds[1].Median() * 1e3, ratio.median, ratio.low,
        ratio.high, ratios.Percentile(0), ratios.Percentile(1), ratios.Count());
    std::fflush(stdout);
}

}  // namespace
}  // namespace ardvane::bench

int main(int argc, char* argv[]) {
    using namespace ardvane::bench;
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s PROGRAM LABEL_WINDOW PROBE [ROUNDS]\n", argv[0]);
        return 2;
    }
    const std::array<std::string, 2> programs = {argv[1], argv[2]};
    const std::string probe = argv[3];
    const int rounds = argc > 4 ? std::atoi(argv[4]) : 21;
    const SyntheticHome home;
    const ardvane::testing::VirtualDisplay display;
    if (display.Name().empty()) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    Environment environment = ScratchHomeVariables(home);
    // A desktop's session bus: without one, each start would fork to launch a bus of its own.
    const ardvane::testing::SessionBus bus(environment["XDG_RUNTIME_DIR"]);
    if (bus.Address().empty()) {
        std::fprintf(stderr, "dbus-daemon did not start\n");
        return 1;
    }
    environment["DBUS_SESSION_BUS_ADDRESS"] = bus.Address();
    environment["DISPLAY"] = display.Name();
    environment["QT_QPA_PLATFORM"] = "xcb";
    FirstDrawing watch(display.Name().c_str());
    std::array<Samples, 2> cpu;
    Print("seen by the X server", Alternating(rounds, [&](int side) {
              const Seconds taken = SecondsToFirstDrawing(watch, programs[side], environment);
              cpu[side].Add(taken.cpu);
              return taken.wall;
          }));
    Print("  CPU time of the same starts", WithoutWarmUp(cpu));
    Print("offscreen, inside the process", Alternating(rounds, [&](int side) {
              return SecondsToFirstPaint(programs[side], environment, probe);
          }));
    return 0;
}
