/*
 * Times three things with Google Benchmark: opening a savegame folder through the store beside two
 * raw loops, saving every savegame through the store beside a raw loop, and sorting the folder's
 * time stamps newest first. Each open round empties the previous results and runs the three sides
 * through TakingTurns, which keeps wall and CPU samples per side. The manual iteration time is the
 * store's own wall sample. After the rounds, the results of the last round are checked for a full
 * listing, and medians and ratios are published as counters.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/milliseconds_counter.h"
#include "bench/raw_loops.h"
#include "bench/shaped_folder.h"
#include "bench/side_by_side.h"
#include "store/dos_time.h"
#include "store/field_offsets.h"
#include "store/field_reader.h"
#include "store/field_writer.h"
#include "store/folder_scan.h"
#include "store/newest_first_order.h"
#include "store/savegame_list.h"
#include "tests/support/vector_scenario_list.h"

namespace ardvane::bench {
namespace {

using FolderSource = const std::string& (*)();

// The list and the scenarios are filled together by OpenWithStore and emptied together by
// CloseWithStore.
struct OpenedFolder {
    SaveGameList list;
    testing::VectorScenarioList scenarios;
};

// The scan must come first: ReadSaveGameFields reads the fields of the savegames that the scan put
// into the list.
void OpenWithStore(OpenedFolder& opened, const std::string& folder, const FieldOffsets& offsets) {
    ScanFolder(opened.list, folder);
    ReadSaveGameFields(opened.list, folder, offsets, opened.scenarios);
}

// Empties both parts so that the next OpenWithStore starts from the same empty state as the first
// one.
void CloseWithStore(OpenedFolder& opened) {
    ReleaseList(opened.list);
    opened.scenarios.items.clear();
}

// The stamps in the order the folder delivers its entries, as the scan sees them.
std::vector<std::uint32_t> DeliveredStamps(const std::string& folder) {
    std::vector<std::uint32_t> stamps;
    for (const RawSaveGame& saveGame : RawOpenFolder(folder)) {
        // Converts each modification time to the 32-bit DOS stamp that NewestFirstOrder sorts.
        stamps.push_back(DosTimeFromUnix(saveGame.modified));
    }
    return stamps;
}

// side's time over base's as three counters: name (the median of the per-round ratios),
// name_p10 and name_p90 (their 10th and 90th percentile).
void SetRatio(benchmark::State& state, const std::string& name, const Samples& side,
              const Samples& base) {
    const RatioRange ratio = RatioOf(side, base);
    state.counters[name] = ratio.median;
    state.counters[name + "_p10"] = ratio.low;
    state.counters[name + "_p90"] = ratio.high;
}

// The ratio of side over base on the wall clock (name) and in CPU time (name_cpu).
template <std::size_t N>
void SetRatios(benchmark::State& state, const std::string& name, const TakingTurns<N>& turns,
               std::size_t side, std::size_t base) {
    // side and base index the sample arrays, so they must be the positions of the matching lambdas
    // in the Run call.
    SetRatio(state, name, turns.wall[side], turns.wall[base]);
    SetRatio(state, name + "_cpu", turns.cpu[side], turns.cpu[base]);
}

// Each value is the position of its lambda in open.Run, and it indexes open.wall and open.cpp:
// Store is 0, Floor is 1 and FourReads is 2.
enum OpenSide { Store, Floor, FourReads };

// The store beside the floor loop (one read per savegame) and the four-read loop.
void StoreOpensFolder(benchmark::State& state, FolderSource source) {
    const std::string& folder = source();
    const FieldOffsets offsets;
    // Computed once, outside the timed loop, so every round orders the same input and reading the
    // folder is not part of order_ms.
    const std::vector<std::uint32_t> stamps = DeliveredStamps(folder);
    OpenedFolder opened;
    std::vector<RawSaveGame> floor;
    std::vector<RawSaveGame> fourReads;
    TakingTurns<3> open;
    Samples order;
    for (auto _ : state) {
        // Emptying at the start of a round, and not at its end, leaves the last round's results in
        // place for the count check after the loop.
        CloseWithStore(opened);
        floor.clear();
        fourReads.clear();
        open.Run([&] { OpenWithStore(opened, folder, offsets); },
                 [&] { floor = FloorOpenFolder(folder); },
                 [&] { fourReads = RawOpenFolder(folder); });
        // Timed on its own and kept out of the Run turns. DoNotOptimize keeps the sort from being
        // dropped.
        order.Add(SecondsOf([&] { benchmark::DoNotOptimize(NewestFirstOrder(stamps)); }));
        // The benchmark's own time column is therefore the store's open time for this round, not
        // the time of all three sides.
        state.SetIterationTime(open.wall[Store].Last());
    }
    // Only the last round is checked. Each of the three sides must have listed exactly
    // kMaxSaveGames savegames.
    if (opened.list.SaveGameCount() != kMaxSaveGames || floor.size() != kMaxSaveGames ||
        fourReads.size() != kMaxSaveGames) {
        state.SkipWithError("the store or a loop did not list every savegame");
    }
    SetMilliseconds(state, "store_ms", open.wall[Store].Median());
    SetMilliseconds(state, "floor_ms", open.wall[Floor].Median());
    SetMilliseconds(state, "four_reads_ms", open.wall[FourReads].Median());
    SetMilliseconds(state, "order_ms", order.Median());
    SetRatios(state, "x_floor", open, Store, Floor);
    SetRatios(state, "x_four_reads", open, Store, FourReads);
    // The ordering's share of the store's open time, in percent. For example, 0.5 ms of ordering
    // against a 10 ms open gives 5.
    state.counters["order_share_%"] = 100 * order.Median() / open.wall[Store].Median();
}

// Every order of the three sides six times over.
constexpr int kOpenRounds = 36;

// A fixed iteration count makes every capture run all 36 rounds, instead of a number that the
// library picks.
void TimedInRounds(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kOpenRounds);
}

// The same benchmark runs over three folder shapes, named for their tie pattern and file sizes.
BENCHMARK_CAPTURE(StoreOpensFolder, ties_of_200_600B, &FolderOf<kTieHeavySmall>)
    ->Apply(TimedInRounds);
BENCHMARK_CAPTURE(StoreOpensFolder, mostly_distinct_600B_64KiB, &FolderOf<kMostlyDistinctMixed>)
    ->Apply(TimedInRounds);
BENCHMARK_CAPTURE(StoreOpensFolder, ties_of_10_600B_64KiB, &FolderOf<kTiesOfTenMixed>)
    ->Apply(TimedInRounds);

// The positions of the store and loop lambdas in save.Run, used to index save.wall and save.cpp.
enum SaveSide { StoreSave, LoopSave };

void SaveFolder(benchmark::State& state) {
    const std::string& folder = FolderOf<kTieHeavySmall>();
    const FieldOffsets offsets;
    OpenedFolder opened;
    // The folder is opened once, untimed. Only the saving is measured.
    OpenWithStore(opened, folder, offsets);
    // Read once so that RawSaveFolder writes these bytes back in every round.
    const std::vector<RawSaveGame> raw = RawOpenFolder(folder);
    TakingTurns<2> save;
    std::vector<NotWrittenSaveGame> notWritten;
    for (auto _ : state) {
        // Every entry and the list's values are marked changed in each round. Otherwise the store
        // would find nothing to write after the first save.
        for (SaveGameEntry& entry : opened.list.Entries()) {
            entry.Changed = true;
        }
        opened.list.SetValuesChanged(true);
        save.Run(
            [&] {
                notWritten = WriteChangedSaveGames(opened.list, folder, offsets, opened.scenarios);
            },
            [&] { RawSaveFolder(folder, raw); });
        state.SetIterationTime(save.wall[StoreSave].Last());
    }
    // The last save must leave nothing unwritten and no entry still marked changed.
    if (!notWritten.empty() || opened.list.AnyEntryChanged()) {
        state.SkipWithError("the store did not write every savegame");
    }
    SetMilliseconds(state, "store_ms", save.wall[StoreSave].Median());
    SetMilliseconds(state, "loop_ms", save.wall[LoopSave].Median());
    SetRatios(state, "x_loop", save, StoreSave, LoopSave);
}
BENCHMARK(SaveFolder)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(22);

// Times the ordering alone, with automatic timing, on stamps read once from the folder.
void NewestFirstOrderOfFolder(benchmark::State& state, FolderSource source) {
    const std::vector<std::uint32_t> stamps = DeliveredStamps(source());
    for (auto _ : state) {
        benchmark::DoNotOptimize(NewestFirstOrder(stamps));
    }
}
BENCHMARK_CAPTURE(NewestFirstOrderOfFolder, ties_of_200, &FolderOf<kTieHeavySmall>)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(NewestFirstOrderOfFolder, mostly_distinct, &FolderOf<kMostlyDistinctMixed>)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(NewestFirstOrderOfFolder, ties_of_10, &FolderOf<kTiesOfTenMixed>)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ardvane::bench
