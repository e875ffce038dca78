/*
 * Supplies a single shared EntryOpener that calls openat and repeats the call when a signal
 * interrupts it.
 */
#include "store/entry_opener.h"

#include <fcntl.h>

#include "store/interrupted_calls.h"

namespace ardvane {
namespace {

class SystemOpener : public EntryOpener {
  public:
    int Open(int folderDescriptor, const char* name, int flags) override {
        return RetryIfInterrupted([&] { return ::openat(folderDescriptor, name, flags); });
    }
};

}  // namespace

EntryOpener& SystemEntryOpener() {
    static SystemOpener opener;
    return opener;
}

}  // namespace ardvane
