/*
 * Checks FieldFaults, which looks at a FieldOffsets layout and lists the ways a save could not
 * write it as configured. Each table row gives a layout and the faults expected, in order.
 * Shortened turns the real FieldFault list into Fault values so that ElementsAreArray can compare
 * them with the row. PrintTo makes a failing comparison readable.
 */
#include "store/field_faults.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/table_row.h"

namespace ardvane {
namespace {

using ::testing::ElementsAreArray;

// A fault as a row writes it: what it says of which field, and the bytes it names.
struct Fault {
    SaveGameField field;
    FieldFaultKind kind;
    // The defaults of no bytes and no other field let a row give just the field and kind; the
    // defaulted comparison then requires the real fault to carry none either.
    ByteSpan bytes{};
    std::optional<SaveGameField> other{};

    bool operator==(const Fault&) const = default;
};

// The order of the faults is kept, so a row also fixes the order in which they are reported.
std::vector<Fault> Shortened(const std::vector<FieldFault>& faults) {
    std::vector<Fault> shortened;
    for (const FieldFault& fault : faults) {
        shortened.push_back({fault.Field, fault.Kind, fault.Bytes, fault.Other});
    }
    return shortened;
}

// other is left out of the printout, so a mismatch there shows only through the comparison.
void PrintTo(const Fault& fault, std::ostream* out) {
    *out << "{field " << static_cast<int>(fault.field) << ", kind " << static_cast<int>(fault.kind)
         << ", bytes " << fault.bytes.Start << "+" << fault.bytes.Size << "}";
}

struct FaultRow : testing::TableRow {
    FieldOffsets offsets;
    std::vector<Fault> expected;
};

class FieldFaultsTest : public ::testing::TestWithParam<FaultRow> {};

TEST_P(FieldFaultsTest, TellsWhatASaveCannotWriteAsAsked) {
    EXPECT_THAT(Shortened(FieldFaults(GetParam().offsets)), ElementsAreArray(GetParam().expected));
}

using enum SaveGameField;
using enum FieldFaultKind;

// A value field must span two bytes: 504-506 spans three, and an empty text and the backwards
// 569-568 fail the same way. Where two fields share bytes, both sides report the shared span, here
// byte 505 of gold 504-505 and lumber 505-506.
INSTANTIATE_TEST_SUITE_P(
    Rows, FieldFaultsTest,
    ::testing::Values(
        FaultRow{"DefaultLayout", {}, {}},
        FaultRow{"ThreeByteGold", {.GoldOffset = "504-506"}, {{Gold, NotTwoBytes}}},
        FaultRow{"GoldSwitchedOff", {.GoldOffset = ""}, {{Gold, NotTwoBytes}}},
        FaultRow{"BackwardsOil", {.OilOffset = "569-568"}, {{Oil, NotTwoBytes}}},
        FaultRow{"NoNameRoomInTheMiddle",
                 {.NameOffset = "5-5"},
                 {{Name, NoNameRoom}, {Name, StrayNameBlock, {5, 1}}}},
        FaultRow{"NoNameRoomAtTheStart",
                 {.NameOffset = "0-0"},
                 {{Name, NoNameRoom}, {Name, StrayNameBlock, {0, 2}}}},
        FaultRow{"NameFieldBackwardsWritesNothing", {.NameOffset = "10-5"}, {{Name, NoNameRoom}}},
        FaultRow{"WidestName", {.NameOffset = "0-100"}, {}},
        FaultRow{"NameTooWide", {.NameOffset = "0-101"}, {{Name, NameTooWide}}},
        FaultRow{
            "RangeBeyond32Bits", {.LumberOffset = "$80000000-1"}, {{Lumber, RangeBeyond32Bits}}},
        FaultRow{"TerminatorNoByte", {.LineEndChar = "256"}, {{Name, TerminatorNotAByte}}},
        FaultRow{"NegativeTerminator", {.LineEndChar = "-1"}, {{Name, TerminatorNotAByte}}},
        FaultRow{"SpaceAsTerminator", {.LineEndChar = "32"}, {}},
        FaultRow{"ZeroAsTerminator", {.LineEndChar = "0"}, {}},
        FaultRow{"LetterAsTerminator", {.LineEndChar = "65"}, {{Name, TerminatorKept}}},
        FaultRow{"DeleteAsTerminator", {.LineEndChar = "127"}, {{Name, TerminatorKept}}},
        FaultRow{"ValuesOverlap",
                 {.LumberOffset = "505-506"},
                 {{Gold, Overlap, {505, 1}, Lumber}, {Lumber, Overlap, {505, 1}, Gold}}},
        // The name block reaches one byte past the field: byte 32 with the default name field.
        FaultRow{"ValueOnTheNameTerminator",
                 {.OilOffset = "32-33"},
                 {{Name, Overlap, {32, 1}, Oil}, {Oil, Overlap, {32, 1}, Name}}},
        FaultRow{"ValueRightAfterTheNameBlock", {.OilOffset = "33-34"}, {}}),
    testing::RowId());

}  // namespace
}  // namespace ardvane
