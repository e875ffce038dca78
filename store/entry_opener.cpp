#include "store/entry_opener.h"

#include <fcntl.h>

#include <cerrno>

namespace ardvane {
namespace {

class SystemOpener : public EntryOpener {
  public:
    int Open(int folderDescriptor, const char* name, int flags) override {
        int descriptor;
        do {
            descriptor = ::openat(folderDescriptor, name, flags);
        } while (descriptor < 0 && errno == EINTR);
        return descriptor;
    }
};

}  // namespace

EntryOpener& SystemEntryOpener() {
    static SystemOpener opener;
    return opener;
}

}  // namespace ardvane
