#pragma once

#include <string>

namespace ardvane {

// What the reader and the writer need of the window: its scenario list (item k holds the
// name bytes of entry k + 1), the name box's length limit and the event pump.
class ScenarioListPort {
  public:
    virtual ~ScenarioListPort() = default;
    virtual void AppendItem(const std::string& nameBytes) = 0;
    virtual std::string ItemBytes(int index) const = 0;  // "" when there is no such item
    virtual void SetNameLengthLimit(int width) = 0;      // 0 or less: no limit
    virtual void PumpEvents() = 0;
};

}  // namespace ardvane
