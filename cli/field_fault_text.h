#pragma once

#include <string>

#include "store/field_faults.h"

namespace ardvane::cli {

// The field as messages name it: "name", "gold", "lumber", "oil".
std::string FieldLabel(SaveGameField field);

// "byte 5", "bytes 0-32".
std::string BytesText(const ByteSpan& bytes);

// What the fault means for the user: the configuration line that causes it, and its effect.
std::string FieldFaultText(const FieldFault& fault, const FieldOffsets& offsets);

}  // namespace ardvane::cli
