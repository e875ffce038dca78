// ardvane-cli find in a home folder the size of a player's beside GNU find walking the same
// places for '*.sav' (which reads no file), each in a process of its own, taking turns which
// goes first, the page cache warm; then ardvane-cli find's peak memory beside a bare
// ardvane-cli --version.
// Usage: find_bench ARDVANE_CLI [ROUNDS]
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bench/finished_program.h"
#include "bench/side_by_side.h"
#include "bench/synthetic_home.h"
#include "store/savegame_finder.h"
#include "store/savegame_places.h"

namespace ardvane::bench {
namespace {

// Two unrecorded rounds run first: round counts from -2, so the caches are warm before any figure
// is kept.
constexpr int kWarmUpRounds = 2;
// The factor that turns the kibibyte peaks into MiB for printing.
constexpr double kMebibyte = 1024.0;

// In wall and cpu, index 0 holds ardvane-cli find and index 1 holds find. Only ardvane-cli's peak
// memory is kept.
struct Sides {
    Samples wall[2];
    Samples cpu[2];
    Samples peakKibibytes;
};

// Any nonzero exit, including the 128-plus-signal code from RunToEnd, ends the whole benchmark
// with status 1, because a failed run's times would otherwise be compared as if the work had been
// done.
FinishedProgram Checked(const FinishedProgram& finished, const char* what) {
    if (finished.exitCode != 0) {
        std::fprintf(stderr, "%s ended with %d\n", what, finished.exitCode);
        std::exit(1);
    }
    return finished;
}

// The finder in this process must find what the home holds, or the figures mean nothing.
void CheckTheHome(const std::vector<std::string>& places) {
    const SaveGameSearch search = FindSaveGameFolders(places);
    int saveGames = 0;
    for (const SaveGameFolder& folder : search.Folders) {
        saveGames += folder.SaveGames;
    }
    // Both the number of folders and the sum of their savegames must equal the SyntheticHome
    // constants. A look-alike that is counted or a folder that is missed stops the run.
    if (search.Folders.size() != SyntheticHome::kSaveGameFolders ||
        saveGames != SyntheticHome::kSaveGames) {
        std::fprintf(stderr, "found %zu folders with %d savegames\n", search.Folders.size(),
                     saveGames);
        std::exit(1);
    }
}

Sides SideBySide(const std::vector<std::string>& cli, const std::vector<std::string>& find,
                 const std::map<std::string, std::string>& environment, int rounds) {
    Sides sides;
    InTurn turns;
    for (int round = -kWarmUpRounds; round < rounds; ++round) {
        FinishedProgram ours;
        FinishedProgram theirs;
        // Both sides run in warm-up rounds too; only the recording below is skipped for them.
        turns.Run([&] { ours = Checked(RunToEnd(cli, environment), "ardvane-cli find"); },
                  [&] { theirs = Checked(RunToEnd(find, environment), "find"); });
        if (round < 0) {
            continue;
        }
        sides.wall[0].Add(ours.wallSeconds);
        sides.wall[1].Add(theirs.wallSeconds);
        sides.cpu[0].Add(ours.cpuSeconds);
        sides.cpu[1].Add(theirs.cpuSeconds);
        // Only ardvane-cli's peak is recorded, because the memory comparison is against its own
        // --version run and not against find.
        sides.peakKibibytes.Add(static_cast<double>(ours.peakKibibytes));
    }
    return sides;
}

// Prints the medians in milliseconds, then the median, p10 and p90 of the ratio from RatioOf, and
// the number of recorded rounds.
void PrintRatio(const char* what, const Samples& ours, const Samples& theirs) {
    const RatioRange ratio = RatioOf(ours, theirs);
    std::printf(
        "  %s: ardvane-cli find %.1f ms, find %.1f ms (medians); ratio %.3f (p10-p90 "
        "%.3f-%.3f, %zu rounds)\n",
        what, ours.Median() * 1e3, theirs.Median() * 1e3, ratio.median, ratio.low, ratio.high,
        ours.Count());
}

// The peak of runs that only print the version, with no environment change, as a baseline for what
// the program takes before any search. It is the median over as many runs as the search had
// rounds.
double BarePeakKibibytes(const std::string& cli, int rounds) {
    Samples peaks;
    for (int round = 0; round < rounds; ++round) {
        peaks.Add(static_cast<double>(
            Checked(RunToEnd({cli, "--version"}, {}), "ardvane-cli --version").peakKibibytes));
    }
    return peaks.Median();
}

}  // namespace
}  // namespace ardvane::bench

int main(int argc, char* argv[]) {
    using namespace ardvane::bench;
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s ARDVANE_CLI [ROUNDS]\n", argv[0]);
        return 2;
    }
    const std::string cli = argv[1];
    // Without a second argument, 21 rounds are recorded.
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 21;
    const SyntheticHome home;
    // The places are derived from the synthetic home, so the check and find both walk exactly
    // these folders.
    const std::vector<std::string> places = ardvane::SaveGamePlaces(home.Home());
    CheckTheHome(places);
    std::printf(
        "a home of %zu entries, %zu places, %d savegames in %d folders and %d look-alikes\n",
        home.Entries(), places.size(), SyntheticHome::kSaveGames, SyntheticHome::kSaveGameFolders,
        SyntheticHome::kLookAlikes);
    std::vector<std::string> find = {"find"};
    find.insert(find.end(), places.begin(), places.end());
    // -iname makes find match the suffix in any case, as the savegame search is checked to do.
    find.insert(find.end(), {"-iname", "*.sav"});
    // Both children get HOME set to the synthetic home. ardvane-cli is given no places on its
    // command line, while find gets them listed.
    const Sides sides = SideBySide({cli, "find"}, find, {{"HOME", home.Home()}}, rounds);
    PrintRatio("wall clock", sides.wall[0], sides.wall[1]);
    PrintRatio("CPU time", sides.cpu[0], sides.cpu[1]);
    const double bare = BarePeakKibibytes(cli, rounds);
    const double peak = sides.peakKibibytes.Median();
    // The difference is what the search adds above the bare program. For example, 6144 KiB against
    // 4096 KiB prints 6.00, 4.00 and 2.00 MiB.
    std::printf("  peak memory: find %.2f MiB, --version %.2f MiB, difference %.2f MiB\n",
                peak / kMebibyte, bare / kMebibyte, (peak - bare) / kMebibyte);
    return 0;
}
