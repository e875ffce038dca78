#include "store/savegame_list.h"

#include <algorithm>

#include "store/guard_errors.h"

namespace ardvane {

SaveGameEntry& SaveGameList::Entry(int number) {
    if (number < 1 || number > SaveGameCount()) {
        throw RangeError();
    }
    return entries_[static_cast<std::size_t>(number - 1)];
}

const SaveGameEntry& SaveGameList::Entry(int number) const {
    return const_cast<SaveGameList&>(*this).Entry(number);
}

bool SaveGameList::AnyEntryChanged() const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [](const SaveGameEntry& entry) { return entry.Changed; });
}

bool ReleaseList(SaveGameList& list) {
    if (list.SaveGameCount() <= 0) {
        return false;
    }
    std::vector<SaveGameEntry>().swap(list.Entries());
    list.SetValuesChanged(false);
    return true;
}

}  // namespace ardvane
