#pragma once

#include <array>
#include <optional>

#include "store/field_offsets.h"
#include "store/field_spans.h"
#include "store/value_fields.h"

namespace ardvane {

// Where the four fields lie, each range parsed from its text when it is first needed and kept
// for the rest of one reading. Parsing at first use, in field order, lets a guard error of a
// range text end the reading at the same point as parsing each field right before its read.
class FieldLayout {
  public:
    // Fields this far apart still come in one read.
    static constexpr std::int64_t kMaxCombinedSize = 4096;

    explicit FieldLayout(const FieldOffsets& offsets) : offsets_(offsets) {}

    const FieldRange& Name();
    const FieldRange& Value(std::size_t index);  // index into kValueFields

    // Once every range is known: the bytes from the first to the last byte that any field
    // takes, when they can be read in one go. Nothing before that, when no field takes a byte,
    // or when the fields lie too far apart.
    std::optional<ByteSpan> CombinedSpan() const;

  private:
    const FieldOffsets& offsets_;
    std::optional<FieldRange> name_;
    std::array<std::optional<FieldRange>, kValueFields.size()> values_;
};

}  // namespace ardvane
