#pragma once

#include <chrono>
#include <string>

#include "store/scenario_list_port.h"

class QComboBox;

namespace ardvane {

class EditBox;

// The store's view of the window's scenario list (ComboBox1) and name box (Edit1). Names are
// bytes, shown through code page 437 so that every byte comes back unchanged.
class ComboScenarioList : public ScenarioListPort {
  public:
    ComboScenarioList(QComboBox& list, EditBox& nameBox) : list_(list), nameBox_(nameBox) {}

    // Appending selects nothing, as long as the window has not picked an item itself.
    void AppendItem(const std::string& nameBytes) override;
    std::string ItemBytes(int index) const override;
    void SetNameLengthLimit(int width) override;
    // Lets paint and timer events through once kPumpInterval has passed since the last time,
    // so a long reading or writing repaints often without a system call per savegame; the
    // user's input waits until the work is done.
    void PumpEvents() override;

    static constexpr std::chrono::milliseconds kPumpInterval{5};

  private:
    QComboBox& list_;
    EditBox& nameBox_;
    std::chrono::steady_clock::time_point lastPump_{};
};

}  // namespace ardvane
