#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/save_game_list.h"
#include "store/scenario_list_port.h"

namespace ardvane::testing {

// The scenario list as a plain vector, standing in for the window.
class VectorScenarioList : public ScenarioListPort {
  public:
    void AppendItem(const std::string& nameBytes) override { items.push_back(nameBytes); }
    std::string ItemBytes(int index) const override {
        return index >= 0 && index < static_cast<int>(items.size()) ? items[index] : "";
    }
    void SetNameLengthLimit(int width) override { nameLengthLimit = width; }
    void PumpEvents() override { ++pumps; }

    std::vector<std::string> items;
    int nameLengthLimit = -12345;
    int pumps = 0;
};

// Entries for the given file names, as the scan leaves them, every value set to value.
inline SaveGameList ListOf(const std::vector<std::string>& fileNames, std::uint16_t value = 0) {
    SaveGameList list;
    for (const std::string& fileName : fileNames) {
        list.Entries().push_back(
            {.FileName = fileName, .Gold = value, .Lumber = value, .Oil = value});
    }
    return list;
}

}  // namespace ardvane::testing
