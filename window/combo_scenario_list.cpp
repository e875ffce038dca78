#include "window/combo_scenario_list.h"

#include <QComboBox>
#include <QCoreApplication>

#include "window/cp437.h"
#include "window/toolkit/edit_box.h"

namespace ardvane {

// Qt makes the first item added to an empty list the current one.
void ComboScenarioList::AppendItem(const std::string& nameBytes) {
    list_.addItem(QStringFromCp437(nameBytes));
    if (list_.count() == 1) {
        list_.setCurrentIndex(-1);
    }
}

std::string ComboScenarioList::ItemBytes(int index) const {
    return Cp437FromQString(list_.itemText(index));
}

void ComboScenarioList::SetNameLengthLimit(int width) {
    nameBox_.setTypingLimit(width);
}

// The monotonic clock is read without a system call.
void ComboScenarioList::PumpEvents() {
    const auto now = std::chrono::steady_clock::now();
    if (now - lastPump_ < kPumpInterval) {
        return;
    }
    lastPump_ = now;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace ardvane
