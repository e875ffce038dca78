/*
 * Writes the sentence for each configuration fault in the field offsets. Each sentence quotes the
 * offending line as the configuration file would hold it, through ConfigLine, and then says what
 * the fault does to reading or writing savegames. BytesText and FieldLabel are also used by the
 * set and config commands for their messages.
 */
#include "cli/field_fault_text.h"

#include <array>

#include "cli/byte_escaping.h"

namespace ardvane::cli {

namespace {

// The configuration line of the key, as the file would hold it.
std::string ConfigLine(const FieldOffsetKey& key, const FieldOffsets& offsets) {
    // offsets.*key.Member selects the raw string of the key from the offsets, so the quoted line
    // shows exactly what was configured.
    return "[" + std::string(key.Section) + "] " + std::string(key.Key) + "=" +
           PrintableBytes(offsets.*key.Member);
}

std::string RangeLine(SaveGameField field, const FieldOffsets& offsets) {
    return ConfigLine(RangeKey(field), offsets);
}

std::string NotTwoBytesText(const FieldFault& fault, const FieldOffsets& offsets) {
    const std::string line = RangeLine(fault.Field, offsets);
    const std::string effect = ", so " + FieldLabel(fault.Field) + " is neither read nor written";
    // An empty range text turns the field off on purpose, so it gets its own wording instead of a
    // byte count.
    if ((offsets.*RangeKey(fault.Field).Member).empty()) {
        return line + " switches it off" + effect;
    }
    // Width is end minus start, so the range names Width + 1 bytes; 504-507 has width 3 and names
    // 4. The sum is done in 64 bits so that adding one cannot overflow.
    const std::int64_t named = std::int64_t{fault.Range.Width} + 1;
    return line + (named > 0 ? " names " + std::to_string(named) + " bytes" : " names no bytes") +
           "; a value takes exactly two (first-last, such as 504-505)" + effect;
}

}  // namespace

// One byte shows as "byte 504". A longer span shows as an inclusive range ending at End() - 1, so
// Start 504 with Size 2 gives "bytes 504-505".
std::string BytesText(const ByteSpan& bytes) {
    const std::string first = std::to_string(bytes.Start);
    return bytes.Size == 1 ? "byte " + first
                           : "bytes " + first + "-" + std::to_string(bytes.End() - 1);
}

std::string FieldLabel(SaveGameField field) {
    // Indexed by the enum's value, which relies on the field values 0 to 3 meaning name, gold,
    // lumber and oil in that order.
    constexpr std::array<const char*, 4> kLabels{"name", "gold", "lumber", "oil"};
    return kLabels[static_cast<std::size_t>(field)];
}

std::string FieldFaultText(const FieldFault& fault, const FieldOffsets& offsets) {
    std::string line = RangeLine(fault.Field, offsets);
    switch (fault.Kind) {
        case FieldFaultKind::RangeBeyond32Bits:
            return line +
                   ": its end minus its start does not fit in 32 bits, so every command "
                   "that reads savegames stops";
        case FieldFaultKind::NameTooWide:
            return line + " makes the name " + std::to_string(fault.Range.Width) +
                   " characters wide, more than 100, so every command that reads savegames stops";
        case FieldFaultKind::TerminatorNotAByte:
            // Terminator faults quote the terminator key instead of the field's range line.
            return ConfigLine(TerminatorKey(), offsets) +
                   " is no byte (0 to 255), so no savegame can be written";
        case FieldFaultKind::TerminatorKept:
            return ConfigLine(TerminatorKey(), offsets) +
                   " is a byte the reader keeps as part of a name (only 0 to 32 end one), so "
                   "every save adds it to the names it writes";
        case FieldFaultKind::NoNameRoom:
            return line + " leaves no room for a name (its width is " +
                   std::to_string(fault.Range.Width) + "), so no name is read or written";
        case FieldFaultKind::StrayNameBlock:
            return line + " leaves no room for a name, yet a save writes " +
                   BytesText(fault.Bytes) + ", where no name is read";
        case FieldFaultKind::NotTwoBytes:
            return NotTwoBytesText(fault, offsets);
        case FieldFaultKind::Overlap:
            // Other names the field that shares the bytes; when it is absent, the faulty field is
            // named in its place.
            return line + " shares " + BytesText(fault.Bytes) + " with " +
                   FieldLabel(fault.Other.value_or(fault.Field)) + " (" +
                   RangeLine(fault.Other.value_or(fault.Field), offsets) +
                   "), so a save writes one over the other";
    }
    return line;
}

}  // namespace ardvane::cli
