#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "bench/edited_folder.h"
#include "bench/file_system_sync.h"
#include "bench/milliseconds_counter.h"
#include "bench/shaped_folder.h"
#include "bench/side_by_side.h"
#include "store/backup/background_pruning.h"
#include "store/backup/backup_manifest.h"
#include "store/configuration.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"

namespace ardvane::bench {
namespace {

constexpr std::size_t kChangedSaveGames = 20;
constexpr std::string_view kOldSetPrefix = "old-";
// A small savegame's copy: the removal of a set costs by its files far more than by its bytes.
constexpr std::size_t kCopySize = 600;

// A finished set of kMaxSaveGames copies, made at made seconds, long before any Save.
void AddOldSet(const std::string& backupsFolder, std::int64_t made) {
    const std::string folder =
        backupsFolder + std::string(kOldSetPrefix) + std::to_string(made) + '/';
    std::filesystem::create_directories(folder);
    const std::string copy(kCopySize, 'c');
    BackupManifest manifest{{made, 0}, {}};
    for (int number = 1; number <= kMaxSaveGames; ++number) {
        char name[32];
        std::snprintf(name, sizeof name, "GAME%04d.SAV", number);
        if (!testing::WriteFile(folder + name, copy)) {
            throw std::runtime_error("cannot write " + folder + name);
        }
        manifest.Files.push_back({name, "/games/", name, {made, 0}});
    }
    testing::WriteFile(folder + std::string(kManifestFileName), ManifestText(manifest));
}

// Removes the sets that a Save made, and tells how many old ones are left.
std::size_t RemoveNewSets(const std::string& backupsFolder) {
    std::size_t oldSets = 0;
    for (const auto& entry : std::filesystem::directory_iterator(backupsFolder)) {
        if (entry.path().filename().string().starts_with(kOldSetPrefix)) {
            ++oldSets;
        } else {
            std::filesystem::remove_all(entry.path());
        }
    }
    return oldSets;
}

// A Save of 20 changed savegames with backups (the default Keep) into a backups folder that
// already holds one set more than Keep needs, as a Keep lowered by one leaves it: Keep + 1 sets
// of 9999 copies each of savegames the Save does not touch, so that its prune removes the oldest.
// Beside it the same Save into an empty backups folder; both hand the removal of old sets to a
// thread, as the window does. Between rounds, untimed, the removal of the oldest set is waited for
// (and measured), the set each Save made is removed and a set of 9999 copies put back.
void SaveWithFullBackupsFolder(benchmark::State& state) {
    const std::string& folder = FolderOf<kMostlyDistinctMixed>();
    EditedFolder saveGames(folder);
    const testing::TempFolder backups;
    BackgroundPruning pruning;
    const auto inBackground = [&pruning](const PruneRequest& request) {
        pruning.Request(request);
        return std::size_t{0};
    };
    const BackupOptions full{backups.Folder() + "full/", kDefaultBackupsKept, &SystemBackupFiles(),
                             inBackground};
    const BackupOptions empty{backups.Folder() + "empty/", kDefaultBackupsKept,
                              &SystemBackupFiles(), inBackground};
    std::int64_t oldestMade = 1'000'000'000;
    for (int set = 0; set <= kDefaultBackupsKept; ++set) {
        AddOldSet(full.Folder, oldestMade + set);
    }
    SyncFileSystemOf(folder);
    Samples fullSide;
    Samples emptySide;
    Samples removal;
    bool pruned = true;
    bool allWritten = true;
    InTurn turns;
    for (auto _ : state) {
        const auto saveIntoFull = [&] {
            fullSide.Add(SecondsOf(
                [&] { allWritten = saveGames.Save(kChangedSaveGames, full) && allWritten; }));
            removal.Add(SecondsOf([&] { pruning.Wait(); }));
            pruned = RemoveNewSets(full.Folder) == kDefaultBackupsKept && pruned;
            AddOldSet(full.Folder, oldestMade + kDefaultBackupsKept + 1);
            ++oldestMade;
            SyncFileSystemOf(folder);
        };
        const auto saveIntoEmpty = [&] {
            emptySide.Add(SecondsOf(
                [&] { allWritten = saveGames.Save(kChangedSaveGames, empty) && allWritten; }));
            pruning.Wait();
            RemoveNewSets(empty.Folder);
            SyncFileSystemOf(folder);
        };
        turns.Run(saveIntoFull, saveIntoEmpty);
        state.SetIterationTime(fullSide.Last());
    }
    if (!allWritten || !pruned) {
        state.SkipWithError("the Save did not write everything, or no old set was removed");
    }
    SetMilliseconds(state, "full_ms", fullSide.Median());
    SetMilliseconds(state, "empty_ms", emptySide.Median());
    // How long the removal of the oldest set went on after the Save returned.
    SetMilliseconds(state, "removal_after_ms", removal.Median());
    const RatioRange ratio = RatioOf(fullSide, emptySide);
    state.counters["ratio"] = ratio.median;
    state.counters["ratio_p10"] = ratio.low;
    state.counters["ratio_p90"] = ratio.high;
}
BENCHMARK(SaveWithFullBackupsFolder)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace
}  // namespace ardvane::bench
