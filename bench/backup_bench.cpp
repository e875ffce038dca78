#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/file_system_sync.h"
#include "bench/milliseconds_counter.h"
#include "bench/raw_backup_loop.h"
#include "bench/raw_loops.h"
#include "bench/shaped_folder.h"
#include "bench/side_by_side.h"
#include "store/backup/backup_manifest.h"
#include "store/backup/backup_pruning.h"
#include "store/configuration.h"
#include "store/field_reader.h"
#include "store/field_writer.h"
#include "store/folder_scan.h"
#include "tests/support/temp_folder.h"
#include "tests/support/vector_scenario_list.h"

namespace ardvane::bench {
namespace {

// How many savegames the sets in backupsFolder hold.
std::size_t BackedUpFiles(const std::string& backupsFolder) {
    std::size_t files = 0;
    for (const auto& set : std::filesystem::directory_iterator(backupsFolder)) {
        const auto manifest = ReadManifest(set.path().string() + "/");
        files += manifest ? manifest->Files.size() : 0;
    }
    return files;
}

// A Save of every savegame with backups on (the default Keep, no older set to remove) beside
// the raw loop, both flushing only the files they wrote; removing one set of that size, as
// happens after a Save once Keep newer copies of its savegames exist, is measured on its own. Each
// side's set is removed and everything synced between the sides, untimed.
void SaveWithBackups(benchmark::State& state) {
    const std::string& folder = FolderOf<kMostlyDistinctMixed>();
    const FieldOffsets offsets;
    SaveGameList list;
    testing::VectorScenarioList port;
    ScanFolder(list, folder);
    ReadSaveGameFields(list, folder, offsets, port);
    const std::vector<RawSaveGame> raw = RawOpenFolder(folder);
    // Beside the savegames: both are temporary folders, on the same file system.
    const testing::TempFolder backups;
    const BackupOptions options{backups.Folder() + "store/", kDefaultBackupsKept};
    const std::string rawSet = backups.Folder() + "raw/";
    Samples store;
    Samples loop;
    Samples prune;
    std::vector<double> ratios;
    std::vector<NotWrittenSaveGame> notWritten;
    std::size_t copies = 0;
    InTurn turns;
    SyncFileSystemOf(folder);
    for (auto _ : state) {
        for (SaveGameEntry& entry : list.Entries()) {
            entry.Changed = true;
        }
        list.SetValuesChanged(true);
        double storeSeconds = 0;
        double loopSeconds = 0;
        const auto storeSide = [&] {
            storeSeconds = SecondsOf([&] {
                notWritten =
                    WriteChangedSaveGames(list, folder, offsets, port, SystemFileAccess(), options);
            });
            copies = BackedUpFiles(options.Folder);
            prune.Add(SecondsOf([&] { PruneBackupSets({options.Folder, 0}); }));
            SyncFileSystemOf(folder);
        };
        const auto loopSide = [&] {
            loopSeconds =
                SecondsOf([&] { RawSaveWithBackup(folder, raw, rawSet, RawFlush::WrittenFiles); });
            std::filesystem::remove_all(rawSet);
            SyncFileSystemOf(folder);
        };
        turns.Run(storeSide, loopSide);
        store.Add(storeSeconds);
        loop.Add(loopSeconds);
        ratios.push_back(storeSeconds / loopSeconds);
        state.SetIterationTime(storeSeconds);
    }
    if (!notWritten.empty() || list.AnyEntryChanged() || copies != kMaxSaveGames ||
        raw.size() != kMaxSaveGames) {
        state.SkipWithError("the store did not back up and write every savegame");
    }
    SetMilliseconds(state, "store_ms", store.Median());
    SetMilliseconds(state, "loop_ms", loop.Median());
    SetMilliseconds(state, "prune_ms", prune.Median());
    state.counters["ratio"] = store.Median() / loop.Median();
    state.counters["ratio_min"] = std::ranges::min(ratios);
    state.counters["ratio_max"] = std::ranges::max(ratios);
    state.counters["ratio_with_prune"] = (store.Median() + prune.Median()) / loop.Median();
}
BENCHMARK(SaveWithBackups)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

}  // namespace
}  // namespace ardvane::bench
