#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/file_system_sync.h"
#include "bench/milliseconds_counter.h"
#include "bench/raw_backup_loop.h"
#include "bench/raw_loops.h"
#include "bench/shaped_folder.h"
#include "bench/side_by_side.h"
#include "cli/cli_run.h"
#include "store/configuration.h"
#include "store/folder_scan.h"
#include "tests/support/temp_folder.h"

namespace ardvane::bench {
namespace {

using namespace ardvane::cli;

const ShapedFolder& SmallFolder() {
    static const ShapedFolder folder(kTieHeavySmall);
    return folder;
}

// "ardvane-cli set" with every savegame of the folder, as a shell's wildcard names them.
std::vector<std::string> SetGoldMaxArguments(const std::string& folder) {
    std::vector<std::string> arguments{"ardvane-cli", "set"};
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        arguments.push_back(folder + entry.path().filename().string());
    }
    arguments.insert(arguments.end(), {"--gold", "max"});
    return arguments;
}

// The command's whole work in this process (reading the arguments, the checks, the reads, the
// backups when on, the writes) beside the raw loop: the one-read floor loop over the folder,
// then the in-place writes, with backups the copies and their sync first. Sets are removed and
// everything synced between the sides, untimed; the sides take turns going first.
void SetGoldMax(benchmark::State& state, bool backupsOn) {
    const std::string& folder = SmallFolder().Folder();
    const std::vector<std::string> arguments = SetGoldMaxArguments(folder);
    // Beside the savegames: both are temporary folders, on the same file system.
    const testing::TempFolder backups;
    StoreServices services;
    services.backupsFolder = backups.Folder() + "cli/";
    services.loadConfiguration = [backupsOn] {
        return Configuration{FieldOffsets{}, backupsOn ? kDefaultBackupsKept : 0};
    };
    const std::string rawSet = backups.Folder() + "raw/";
    Samples cli;
    Samples loop;
    int exitCode = 0;
    InTurn turns;
    SyncFileSystemOf(folder);
    for (auto _ : state) {
        const auto cliSide = [&] {
            CliOutput output;
            cli.Add(SecondsOf([&] { exitCode = RunCli(arguments, services, output); }));
            std::filesystem::remove_all(services.backupsFolder);
            SyncFileSystemOf(folder);
        };
        const auto loopSide = [&] {
            loop.Add(SecondsOf([&] {
                const std::vector<RawSaveGame> raw = FloorOpenFolder(folder);
                if (backupsOn) {
                    RawSaveWithBackup(folder, raw, rawSet, RawFlush::WrittenFiles);
                } else {
                    RawSaveFolder(folder, raw);
                }
            }));
            std::filesystem::remove_all(rawSet);
            SyncFileSystemOf(folder);
        };
        turns.Run(cliSide, loopSide);
        state.SetIterationTime(cli.Last());
    }
    if (exitCode != 0 || arguments.size() != kMaxSaveGames + 4) {
        state.SkipWithError("set did not write every savegame");
    }
    SetMilliseconds(state, "cli_ms", cli.Median());
    SetMilliseconds(state, "loop_ms", loop.Median());
    const RatioRange ratio = RatioOf(cli, loop);
    state.counters["x_loop"] = ratio.median;
    state.counters["x_loop_p10"] = ratio.low;
    state.counters["x_loop_p90"] = ratio.high;
}

BENCHMARK_CAPTURE(SetGoldMax, backups_off, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(12);
BENCHMARK_CAPTURE(SetGoldMax, backups_on, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(12);

}  // namespace
}  // namespace ardvane::bench
