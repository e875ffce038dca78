#pragma once

#include <string>
#include <vector>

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

}  // namespace ardvane::testing
