#include "store/field_layout.h"

#include <algorithm>

namespace ardvane {
namespace {

// Widens covering so that it takes span too. A span at a negative start is a failed seek and an
// empty one takes no byte: neither needs a read.
void Cover(std::optional<ByteSpan>& covering, const ByteSpan& span) {
    if (span.Start < 0 || span.Size <= 0) {
        return;
    }
    if (!covering) {
        covering = span;
        return;
    }
    const std::int64_t start = std::min(covering->Start, span.Start);
    const std::int64_t end = std::max(covering->End(), span.End());
    covering = ByteSpan{start, end - start};
}

}  // namespace

const FieldRange& FieldLayout::Name() {
    if (!name_) {
        name_ = ParseFieldRange(offsets_.NameOffset);
    }
    return *name_;
}

const FieldRange& FieldLayout::Value(std::size_t index) {
    std::optional<FieldRange>& value = values_.at(index);
    if (!value) {
        value = ParseFieldRange(offsets_.*kValueFields[index].Offset);
    }
    return *value;
}

std::optional<ByteSpan> FieldLayout::CombinedSpan() const {
    if (!name_ || std::ranges::any_of(values_, [](const auto& value) { return !value; })) {
        return std::nullopt;
    }
    std::optional<ByteSpan> covering;
    Cover(covering, NameSpan(*name_));
    for (const auto& value : values_) {
        if (const auto span = ValueSpan(*value)) {
            Cover(covering, *span);
        }
    }
    if (covering && covering->Size > kMaxCombinedSize) {
        return std::nullopt;
    }
    return covering;
}

}  // namespace ardvane
