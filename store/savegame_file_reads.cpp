/*
 * Serves a reader's requests on one open savegame descriptor. A request that falls inside the
 * combined span is answered from one buffered read; any other request gets a read of its own. The
 * constructor makes the combined read once, and Read asks CombinedBytes, which asks Covers, before
 * going to the file.
 */
#include "store/savegame_file_reads.h"

#include <algorithm>
#include <cstring>

namespace ardvane {

SaveGameFileReads::SaveGameFileReads(FileAccess& files, int descriptor,
                                     std::optional<ByteSpan> combined)
    : files_(files), descriptor_(descriptor) {
    // Without a span, or with one larger than the buffer, covered_ stays empty and every request
    // reads on its own.
    if (!combined || combined->Size > static_cast<std::int64_t>(combined_.size())) {
        return;
    }
    const long count = files_.ReadAt(descriptor_, combined->Start, combined_.data(),
                                     static_cast<std::size_t>(combined->Size));
    if (count >= 0) {
        covered_ = combined;
        present_ = count;
    }
}

std::size_t SaveGameFileReads::Read(std::int64_t offset, void* buffer, std::size_t size) {
    if (const auto bytes = CombinedBytes(offset, size)) {
        std::memcpy(buffer, bytes->data(), bytes->size());
        return bytes->size();
    }
    const long count = files_.ReadAt(descriptor_, offset, buffer, size);
    return count > 0 ? static_cast<std::size_t>(count) : 0;
}

std::optional<std::string_view> SaveGameFileReads::CombinedBytes(std::int64_t offset,
                                                                 std::size_t size) const {
    if (!Covers(offset, size)) {
        return std::nullopt;
    }
    // Where the file ends inside the span, present_ trims the answer. For example, with span
    // 100..200 and present_ 50, a request at 140 for 20 bytes gets 10, and one at 160 gets none.
    const std::int64_t available = std::clamp<std::int64_t>(covered_->Start + present_ - offset, 0,
                                                            static_cast<std::int64_t>(size));
    return std::string_view(combined_.data() + (offset - covered_->Start),
                            static_cast<std::size_t>(available));
}

bool SaveGameFileReads::Covers(std::int64_t offset, std::size_t size) const {
    return covered_ && offset >= covered_->Start &&
           offset + static_cast<std::int64_t>(size) <= covered_->End();
}

}  // namespace ardvane
