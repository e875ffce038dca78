#pragma once

#include <optional>
#include <vector>

#include "store/field_offsets.h"
#include "store/field_spans.h"

namespace ardvane {

// The four fields of a savegame, in the order a Save writes them.
enum class SaveGameField { Name, Gold, Lumber, Oil };

enum class FieldFaultKind {
    RangeBeyond32Bits,   // the range's width leaves 32 bits: reading and writing stop
    NameTooWide,         // wider than kMaxNameWidth: reading and writing stop
    TerminatorNotAByte,  // LineEndChar is no byte (0 to 255): writing stops
    TerminatorKept,      // the reader keeps the terminator as part of a shorter name, so every
                         // Save adds it to the name
    NoNameRoom,          // the name field's width is 0 or less: no name is read or written
    StrayNameBlock,      // ... yet a Save writes Bytes there, where no name is read
    NotTwoBytes,         // a value's range names other than two bytes: never read nor written
    Overlap,             // a Save writes Other over Bytes of this field, or this over Other's
};

// The configuration key of the field's range text.
const FieldOffsetKey& RangeKey(SaveGameField field);

// The configuration key of the byte that ends a written name.
const FieldOffsetKey& TerminatorKey();

// One reason why a Save under some configuration does not leave a field as it was asked to.
struct FieldFault {
    SaveGameField Field;
    FieldFaultKind Kind;
    FieldRange Range{};                  // the field's range, where it has one in 32 bits
    ByteSpan Bytes{};                    // StrayNameBlock: the bytes written; Overlap: the shared
    std::optional<SaveGameField> Other;  // Overlap: the other field

    bool operator==(const FieldFault&) const = default;
};

// Every fault of the configuration, field by field in writing order (an overlap is told for
// both fields). Throws nothing, so it can tell beforehand what reading and writing would throw.
std::vector<FieldFault> FieldFaults(const FieldOffsets& offsets);

// Whether the fault stops every read (and so every command that reads savegames).
bool StopsReading(FieldFaultKind kind);

// Whether the fault keeps a Save from writing any savegame as asked, whatever field was asked
// for: it stops the writer, or it writes bytes that no field holds.
bool SpoilsEverySave(FieldFaultKind kind);

}  // namespace ardvane
