#pragma once

#include <string>
#include <vector>

#include "store/scenario_list_port.h"

namespace ardvane::bench {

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

}  // namespace ardvane::bench
