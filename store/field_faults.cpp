/*
 * Finds each way that a Save under given field offsets would not write a field as asked.
 * FieldFaults runs CheckName and then CheckValue for each value field. Both record their faults,
 * and the byte spans a Save would write, into one FaultList, which then compares every pair of
 * written spans for overlaps and sorts the faults by field.
 */
#include "store/field_faults.h"

#include <algorithm>
#include <array>

#include "store/field_reader.h"
#include "store/name_block.h"
#include "store/value_fields.h"

namespace ardvane {
namespace {

// A field's bytes as a Save writes them.
struct WrittenSpan {
    SaveGameField field;
    ByteSpan bytes;
};

// Spans are half-open: {10,4} and {12,5} share {12,2}, and spans that only touch share nothing.
std::optional<ByteSpan> SharedBytes(const ByteSpan& a, const ByteSpan& b) {
    const std::int64_t start = std::max(a.Start, b.Start);
    const std::int64_t end = std::min(a.End(), b.End());
    if (start >= end) {
        return std::nullopt;
    }
    return ByteSpan{start, end - start};
}

class FaultList {
  public:
    void Add(SaveGameField field, FieldFaultKind kind, const FieldRange& range = {},
             ByteSpan bytes = {}, std::optional<SaveGameField> other = std::nullopt) {
        faults_.push_back({field, kind, range, bytes, other});
    }

    void AddWritten(SaveGameField field, ByteSpan bytes) {
        if (bytes.Size > 0) {
            written_.push_back({field, bytes});
        }
    }

    // Each pair is visited in both orders, so one overlap gives a fault for each field. The range
    // comes from KeepRange, which both checks call before AddWritten.
    void AddOverlaps() {
        for (const WrittenSpan& one : written_) {
            for (const WrittenSpan& other : written_) {
                if (one.field == other.field) {
                    continue;
                }
                if (const auto shared = SharedBytes(one.bytes, other.bytes)) {
                    Add(one.field, FieldFaultKind::Overlap, ranges_[Index(one.field)], *shared,
                        other.field);
                }
            }
        }
    }

    void KeepRange(SaveGameField field, const FieldRange& range) { ranges_[Index(field)] = range; }

    std::vector<FieldFault> Faults() && {
        // The sort is stable, so the faults of one field keep the order in which they were added.
        std::ranges::stable_sort(faults_, {}, [](const FieldFault& fault) { return fault.Field; });
        return std::move(faults_);
    }

  private:
    static std::size_t Index(SaveGameField field) { return static_cast<std::size_t>(field); }

    std::vector<FieldFault> faults_;
    std::vector<WrittenSpan> written_;
    std::array<FieldRange, 4> ranges_{};
};

void CheckName(const FieldOffsets& offsets, FaultList& faults) {
    const auto range = FieldRangeWithin32Bits(offsets.NameOffset);
    // The terminator is checked before the range, so its faults show even when the range ends the
    // checks.
    const std::optional<std::uint8_t> terminator = TerminatorByte(offsets);
    if (!terminator) {
        faults.Add(SaveGameField::Name, FieldFaultKind::TerminatorNotAByte);
    } else if (ScenarioName(std::string(1, static_cast<char>(*terminator))).size() == 1) {
        faults.Add(SaveGameField::Name, FieldFaultKind::TerminatorKept);
    }
    if (!range) {
        faults.Add(SaveGameField::Name, FieldFaultKind::RangeBeyond32Bits);
        return;
    }
    faults.KeepRange(SaveGameField::Name, *range);
    // A name that is too wide records no written span, so it takes no part in the overlap check.
    if (range->Width > kMaxNameWidth) {
        faults.Add(SaveGameField::Name, FieldFaultKind::NameTooWide, *range);
        return;
    }
    const ByteSpan block = NameBlockSpan(*range);
    // A width of 0 or less can still leave a block, which is recorded as written below and so can
    // also overlap.
    if (range->Width <= 0) {
        faults.Add(SaveGameField::Name, FieldFaultKind::NoNameRoom, *range);
        if (block.Size > 0) {
            faults.Add(SaveGameField::Name, FieldFaultKind::StrayNameBlock, *range, block);
        }
    }
    faults.AddWritten(SaveGameField::Name, block);
}

void CheckValue(SaveGameField field, const std::string& rangeText, FaultList& faults) {
    const auto range = FieldRangeWithin32Bits(rangeText);
    if (!range) {
        faults.Add(field, FieldFaultKind::RangeBeyond32Bits);
        return;
    }
    faults.KeepRange(field, *range);
    // A range that ValueSpan rejects records no written span.
    if (const auto span = ValueSpan(*range)) {
        faults.AddWritten(field, *span);
    } else {
        faults.Add(field, FieldFaultKind::NotTwoBytes, *range);
    }
}

}  // namespace

const FieldOffsetKey& RangeKey(SaveGameField field) {
    // The range texts come first among the keys, in the order of the fields.
    static_assert(kFieldOffsetKeys[0].Member == &FieldOffsets::NameOffset &&
                  kFieldOffsetKeys[3].Member == &FieldOffsets::OilOffset);
    // The field's enum value indexes the key table; the asserts pin the first and fourth keys to
    // that order.
    return kFieldOffsetKeys[static_cast<std::size_t>(field)];
}

const FieldOffsetKey& TerminatorKey() {
    static_assert(kFieldOffsetKeys.back().Member == &FieldOffsets::LineEndChar);
    return kFieldOffsetKeys.back();
}

std::vector<FieldFault> FieldFaults(const FieldOffsets& offsets) {
    FaultList faults;
    CheckName(offsets, faults);
    constexpr std::array<SaveGameField, 3> valueFields{SaveGameField::Gold, SaveGameField::Lumber,
                                                       SaveGameField::Oil};
    for (std::size_t index = 0; index < kValueFields.size(); ++index) {
        CheckValue(valueFields[index], offsets.*kValueFields[index].Offset, faults);
    }
    faults.AddOverlaps();
    return std::move(faults).Faults();
}

bool StopsReading(FieldFaultKind kind) {
    return kind == FieldFaultKind::RangeBeyond32Bits || kind == FieldFaultKind::NameTooWide;
}

bool SpoilsEverySave(FieldFaultKind kind) {
    return StopsReading(kind) || kind == FieldFaultKind::TerminatorNotAByte ||
           kind == FieldFaultKind::TerminatorKept || kind == FieldFaultKind::StrayNameBlock;
}

}  // namespace ardvane
