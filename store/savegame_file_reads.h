#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "store/field_layout.h"
#include "store/field_spans.h"
#include "store/file_access.h"

namespace ardvane {

// The reads from one open savegame file, as the reader asks for them. A combined span, when given,
// comes in one read and serves every request that lies inside it; any other request is a read
// of its own. Either way a request gets exactly what a read of its own would give: nothing at a
// negative offset (a failed seek), and only the bytes that lie before the end of the file.
class SaveGameFileReads {
  public:
    SaveGameFileReads(FileAccess& files, int descriptor, std::optional<ByteSpan> combined);

    // Copies up to size bytes from offset on into buffer; the number of bytes that came.
    std::size_t Read(std::int64_t offset, void* buffer, std::size_t size);

    // The bytes from offset on that the combined read took, up to size of them (fewer where the
    // file ends sooner); nothing when it did not take them, so that a read of its own would.
    std::optional<std::string_view> CombinedBytes(std::int64_t offset, std::size_t size) const;

  private:
    bool Covers(std::int64_t offset, std::size_t size) const;

    FileAccess& files_;
    int descriptor_;
    std::optional<ByteSpan> covered_;  // what the combined read asked for, when it succeeded
    std::int64_t present_ = 0;         // how many of those bytes the file holds
    std::array<char, FieldLayout::kMaxCombinedSize> combined_;
};

}  // namespace ardvane
