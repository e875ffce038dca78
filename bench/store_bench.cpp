#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/raw_loops.h"
#include "bench/savegame_folder.h"
#include "bench/side_by_side.h"
#include "store/dos_time.h"
#include "store/field_offsets.h"
#include "store/field_reader.h"
#include "store/field_writer.h"
#include "store/folder_scan.h"
#include "store/newest_first_order.h"
#include "store/save_game_list.h"
#include "store/scenario_list_port.h"

namespace ardvane::bench {
namespace {

constexpr int DistinctTimes = 50;

const SaveGameFolder& FullFolder() {
    static const SaveGameFolder folder(MaxSaveGames, DistinctTimes);
    return folder;
}

// The scenario list without a window: keeps the items, pumps nothing.
class QuietScenarioList : public ScenarioListPort {
  public:
    void AppendItem(const std::string& nameBytes) override { items.push_back(nameBytes); }
    std::string ItemBytes(int index) const override {
        return index >= 0 && index < static_cast<int>(items.size()) ? items[index] : "";
    }
    void SetNameLengthLimit(int) override {}
    void PumpEvents() override {}

    std::vector<std::string> items;
};

struct OpenedFolder {
    SaveGameList list;
    QuietScenarioList scenarios;
};

void OpenWithStore(OpenedFolder& opened, const std::string& folder, const FieldOffsets& offsets) {
    ScanFolder(opened.list, folder);
    ReadSaveGameFields(opened.list, folder, offsets, opened.scenarios);
}

void CloseWithStore(OpenedFolder& opened) {
    ReleaseList(opened.list);
    opened.scenarios.items.clear();
}

// The stamps in the order the folder delivers its entries, as the scan sees them.
std::vector<std::uint32_t> DeliveredStamps(const std::string& folder) {
    std::vector<std::uint32_t> stamps;
    for (const RawSaveGame& saveGame : RawOpenFolder(folder)) {
        stamps.push_back(DosTimeFromUnix(saveGame.modified));
    }
    return stamps;
}

void SetMilliseconds(benchmark::State& state, const char* name, double seconds) {
    state.counters[name] = seconds * 1e3;
}

void OpenFolder(benchmark::State& state) {
    const std::string& folder = FullFolder().Folder();
    const FieldOffsets offsets;
    const std::vector<std::uint32_t> stamps = DeliveredStamps(folder);
    OpenedFolder opened;
    std::vector<RawSaveGame> raw;
    AlternatingPair open;
    Samples order;
    for (auto _ : state) {
        CloseWithStore(opened);
        raw.clear();
        const double storeSeconds = open.Run([&] { OpenWithStore(opened, folder, offsets); },
                                             [&] { raw = RawOpenFolder(folder); });
        order.Add(SecondsOf([&] { benchmark::DoNotOptimize(NewestFirstOrder(stamps)); }));
        state.SetIterationTime(storeSeconds);
    }
    if (opened.list.SaveGameCount() != MaxSaveGames || raw.size() != MaxSaveGames) {
        state.SkipWithError("the store or the loop did not list every savegame");
    }
    SetMilliseconds(state, "store_ms", open.store.Median());
    SetMilliseconds(state, "loop_ms", open.loop.Median());
    SetMilliseconds(state, "order_ms", order.Median());
    state.counters["ratio"] = open.Ratio();
    state.counters["order_share_%"] = 100 * order.Median() / open.store.Median();
}
BENCHMARK(OpenFolder)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(31);

void SaveFolder(benchmark::State& state) {
    const std::string& folder = FullFolder().Folder();
    const FieldOffsets offsets;
    OpenedFolder opened;
    OpenWithStore(opened, folder, offsets);
    const std::vector<RawSaveGame> raw = RawOpenFolder(folder);
    AlternatingPair save;
    std::vector<NotWrittenSaveGame> notWritten;
    for (auto _ : state) {
        for (SaveGameEntry& entry : opened.list.Entries()) {
            entry.Changed = true;
        }
        opened.list.SetValuesChanged(true);
        const double storeSeconds = save.Run(
            [&] {
                notWritten = WriteChangedSaveGames(opened.list, folder, offsets, opened.scenarios);
            },
            [&] { RawSaveFolder(folder, raw); });
        state.SetIterationTime(storeSeconds);
    }
    if (!notWritten.empty() || opened.list.AnyEntryChanged()) {
        state.SkipWithError("the store did not write every savegame");
    }
    SetMilliseconds(state, "store_ms", save.store.Median());
    SetMilliseconds(state, "loop_ms", save.loop.Median());
    state.counters["ratio"] = save.Ratio();
}
BENCHMARK(SaveFolder)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(21);

void NewestFirstOrderOfFolder(benchmark::State& state) {
    const std::vector<std::uint32_t> stamps = DeliveredStamps(FullFolder().Folder());
    for (auto _ : state) {
        benchmark::DoNotOptimize(NewestFirstOrder(stamps));
    }
}
BENCHMARK(NewestFirstOrderOfFolder)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ardvane::bench
