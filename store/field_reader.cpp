#include "store/field_reader.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "store/field_layout.h"
#include "store/file_handle.h"
#include "store/guard_errors.h"
#include "store/paths_in_folder.h"
#include "store/savegame_file_reads.h"
#include "store/savegame_recognition.h"

namespace ardvane {
namespace {

// Walks the entries in order and moves those whose savegame opened to the front. The others
// leave the list on every way out, also when a guard error ends the reading, so that item k
// stays bound to entry k + 1.
class EntrySieve {
  public:
    explicit EntrySieve(std::vector<SaveGameEntry>& entries) : entries_(entries) {}
    ~EntrySieve() {
        const auto begin = entries_.begin();
        entries_.erase(begin + static_cast<std::ptrdiff_t>(kept_),
                       begin + static_cast<std::ptrdiff_t>(next_));
    }
    EntrySieve(const EntrySieve&) = delete;
    EntrySieve& operator=(const EntrySieve&) = delete;

    bool Done() const { return next_ == entries_.size(); }
    const SaveGameEntry& Next() const { return entries_[next_]; }
    void DropNext() { ++next_; }
    SaveGameEntry& KeepNext() {
        std::swap(entries_[kept_], entries_[next_]);
        ++next_;
        return entries_[kept_++];
    }

  private:
    std::vector<SaveGameEntry>& entries_;
    std::size_t kept_ = 0;
    std::size_t next_ = 0;
};

// Bytes 0 to 32: the zero byte, the control bytes (the terminator among them) and the space.
bool IsBlankOrControl(char byte) {
    return static_cast<unsigned char>(byte) <= ' ';
}

// item only lends its room, kept from one savegame to the next.
void ReadName(SaveGameFileReads& reads, FieldLayout& layout, ScenarioListPort& port,
              std::string& item) {
    const FieldRange& range = layout.Name();
    if (range.Width > kMaxNameWidth) {
        throw RangeError();
    }
    const ByteSpan span = NameSpan(range);
    const auto size = static_cast<std::size_t>(span.Size);
    std::array<char, kMaxNameWidth> raw;
    std::fill_n(raw.begin(), size, ' ');  // bytes not in the file stay spaces
    if (size > 0) {
        reads.Read(span.Start, raw.data(), size);
    }
    item.assign(ScenarioName({raw.data(), size}));
    port.AppendItem(item);
    port.SetNameLengthLimit(NameLengthLimit(range));
}

void ReadValues(SaveGameFileReads& reads, FieldLayout& layout, SaveGameEntry& entry) {
    for (std::size_t index = 0; index < kValueFields.size(); ++index) {
        if (const auto span = ValueSpan(layout.Value(index))) {
            std::array<unsigned char, kValueSize> value{};  // bytes not in the file stay 0
            reads.Read(span->Start, value.data(), value.size());
            entry.*kValueFields[index].Value = static_cast<std::uint16_t>(value[0] | value[1] << 8);
        }
    }
}

}  // namespace

std::string_view ScenarioName(std::string_view raw) {
    const auto trailing = std::find_if_not(raw.rbegin(), raw.rend(), IsBlankOrControl);
    raw.remove_suffix(static_cast<std::size_t>(trailing - raw.rbegin()));
    return raw.substr(0, raw.find('\0'));
}

void ReadSaveGameFields(SaveGameList& list, const std::string& folder, const FieldOffsets& offsets,
                        ScenarioListPort& port, FileAccess& files) {
    FieldLayout layout(offsets);
    EntrySieve entries(list.Entries());
    const FileHandle heldFolder(files, files.OpenFolderDescriptor(folder));
    PathsInFolder paths(folder);
    std::string item;
    while (!entries.Done()) {
        port.PumpEvents();
        const std::string& name = entries.Next().FileName;
        FileHandle file(files,
                        files.OpenForReadingIn({heldFolder.Descriptor(), name, paths.Of(name)}));
        if (!file.IsOpen()) {
            entries.DropNext();
            continue;
        }
        SaveGameEntry& entry = entries.KeepNext();
        // From the second savegame on every range is known, and one read takes all fields.
        SaveGameFileReads reads(files, file.Descriptor(), layout.CombinedSpan());
        ReadName(reads, layout, port, item);
        ReadValues(reads, layout, entry);
        if (const auto header = reads.CombinedBytes(0, kSaveGameHeaderSize)) {
            entry.HoldsGameHeader = IsSaveGameHeader(*header);
        }
    }
}

}  // namespace ardvane
