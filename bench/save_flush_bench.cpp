#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/concurrent_writer.h"
#include "bench/edited_folder.h"
#include "bench/file_system_sync.h"
#include "bench/milliseconds_counter.h"
#include "bench/raw_backup_loop.h"
#include "bench/raw_loops.h"
#include "bench/shaped_folder.h"
#include "bench/side_by_side.h"
#include "store/configuration.h"
#include "tests/support/temp_folder.h"

namespace ardvane::bench {
namespace {

// The times of one disk state: the store's Save and the raw loop that brings its copies to
// disk with one syncfs of the whole file system.
struct DiskSides {
    Samples store;
    Samples syncfsLoop;
};

std::vector<RawSaveGame> FirstOf(std::vector<RawSaveGame> saveGames, std::size_t count) {
    saveGames.resize(std::min(count, saveGames.size()));
    return saveGames;
}

// A Save with backups of the first range(0) savegames of a folder of 9999, on a quiet disk and
// while another process writes 500 MB to the same file system the way range(1) names, round by
// round; beside it the raw loop with syncfs, as every Save flushed once. Each side's set is
// removed untimed.
void SaveFlush(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const auto writerKind = static_cast<WriterKind>(state.range(1));
    state.SetLabel(WriterKindName(writerKind));
    const std::string& folder = FolderOf<kMostlyDistinctMixed>();
    EditedFolder saveGames(folder);
    const std::vector<RawSaveGame> raw = FirstOf(RawOpenFolder(folder), count);
    const testing::TempFolder backups;
    const BackupOptions options{backups.Folder() + "store/", kDefaultBackupsKept};
    const std::string rawSet = backups.Folder() + "raw/";
    ConcurrentWriter writer(backups.Folder(), writerKind);
    bool allWritten = true;
    const auto measureStore = [&](DiskSides& sides) {
        sides.store.Add(
            SecondsOf([&] { allWritten = saveGames.Save(count, options) && allWritten; }));
        std::filesystem::remove_all(options.Folder);
    };
    const auto measureSyncfs = [&](DiskSides& sides) {
        sides.syncfsLoop.Add(
            SecondsOf([&] { RawSaveWithBackup(folder, raw, rawSet, RawFlush::FileSystem); }));
        std::filesystem::remove_all(rawSet);
    };
    DiskSides quiet;
    DiskSides busy;
    bool storeFirst = true;
    for (auto _ : state) {
        writer.Pause();
        measureStore(quiet);
        SyncFileSystemOf(folder);
        measureSyncfs(quiet);
        writer.Resume();
        // The writer's load comes in waves: the sides take turns at going first in it.
        if (storeFirst) {
            measureStore(busy);
            measureSyncfs(busy);
        } else {
            measureSyncfs(busy);
            measureStore(busy);
        }
        storeFirst = !storeFirst;
        state.SetIterationTime(busy.store.Last());
    }
    if (!allWritten || raw.size() != count) {
        state.SkipWithError("the store did not back up and write every changed savegame");
    }
    SetMilliseconds(state, "store_ms", quiet.store.Median());
    SetMilliseconds(state, "store_busy_ms", busy.store.Median());
    SetMilliseconds(state, "syncfs_ms", quiet.syncfsLoop.Median());
    SetMilliseconds(state, "syncfs_busy_ms", busy.syncfsLoop.Median());
    state.counters["busy_ratio"] = busy.store.Median() / quiet.store.Median();
    state.counters["busy_p90"] = busy.store.Percentile(0.9) / quiet.store.Median();
    state.counters["vs_syncfs"] = quiet.store.Median() / quiet.syncfsLoop.Median();
}
constexpr auto kDownload = static_cast<std::int64_t>(WriterKind::Download);
constexpr auto kSyncingLoop = static_cast<std::int64_t>(WriterKind::SyncingLoop);

BENCHMARK(SaveFlush)
    ->ArgsProduct({{1, 20}, {kDownload, kSyncingLoop}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);
BENCHMARK(SaveFlush)
    ->ArgsProduct({{999, 1000, kMaxSaveGames}, {kDownload, kSyncingLoop}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
}  // namespace ardvane::bench
