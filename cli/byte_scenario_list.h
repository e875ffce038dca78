#pragma once

#include <string>
#include <vector>

#include "store/scenario_list_port.h"

namespace ardvane::cli {

// The store's scenario list without a window: item k holds the name bytes of entry k + 1.
class ByteScenarioList : public ScenarioListPort {
  public:
    void AppendItem(const std::string& nameBytes) override { items_.push_back(nameBytes); }
    std::string ItemBytes(int index) const override;
    // The name box's limit comes from the configuration directly (see LongestName).
    void SetNameLengthLimit(int /*width*/) override {}
    // No window waits for events.
    void PumpEvents() override {}

    void SetItem(int index, const std::string& nameBytes);

  private:
    std::vector<std::string> items_;
};

}  // namespace ardvane::cli
