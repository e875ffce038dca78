/*
 * Tests the rule that reads number text into a signed 32-bit value, and the writer that turns
 * numbers back into decimal text. Each table row gives a text and either its number or nullopt for
 * rejected text. The row is checked against both ParseNumberText and NumberTextValue. Decimal text
 * may have leading spaces and one sign; text starting with '$' is hexadecimal and gives the
 * value's 32 bits.
 */
#include "store/number_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "tests/support/table_row.h"

namespace ardvane {
namespace {

// Both limits appear as expected values in the table rows.
constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();

// A number of nullopt means the text must be rejected.
struct NumberTextRow : testing::TableRow {
    std::string text;
    std::optional<std::int32_t> number;
};

class NumberTextTest : public ::testing::TestWithParam<NumberTextRow> {};

TEST_P(NumberTextTest, ParsesByTheRule) {
    const NumberTextRow& row = GetParam();
    EXPECT_EQ(ParseNumberText(row.text), row.number);
    // NumberTextValue gives 0 for rejected text, so through it a rejected text looks the same as
    // "0".
    EXPECT_EQ(NumberTextValue(row.text), row.number.value_or(0));
}

// Decimal values must lie in [-2147483647, 2147483647], so "-2147483648" is rejected even though
// it fits an int32. Hex takes up to 32 bits read as two's complement: "$FFFFFFFF" gives -1 and
// "$80000000" gives kInt32Min, while "$100000000" is rejected. Only spaces may lead, nothing may
// trail, a tab is not a blank, and no sign may come before '$'.
INSTANTIATE_TEST_SUITE_P(
    Rows, NumberTextTest,
    ::testing::Values(
        NumberTextRow{"Zero", "0", 0}, NumberTextRow{"Decimal", "504", 504},
        NumberTextRow{"PlusSign", "+7", 7}, NumberTextRow{"MinusSign", "-7", -7},
        NumberTextRow{"LeadingBlanks", "   42", 42}, NumberTextRow{"LeadingZeros", "007", 7},
        NumberTextRow{"LargestDecimal", "2147483647", kInt32Max},
        NumberTextRow{"SmallestDecimal", "-2147483647", -kInt32Max},
        NumberTextRow{"ManyLeadingZeros", "0000000000002147483647", kInt32Max},
        NumberTextRow{"MinusZero", "-0", 0},
        NumberTextRow{"BelowSmallest", "-2147483648", std::nullopt},
        NumberTextRow{"AboveLargest", "2147483648", std::nullopt},
        NumberTextRow{"FarAboveLargest", "99999999999999999999999", std::nullopt},
        NumberTextRow{"HexUpperCase", "$1F8", 504}, NumberTextRow{"HexLowerCase", "$1f9", 505},
        NumberTextRow{"HexAllOnes", "$FFFFFFFF", -1},
        NumberTextRow{"HexSmallest", "$80000000", kInt32Min},
        NumberTextRow{"HexLargest", "$7fffffff", kInt32Max},
        NumberTextRow{"HexLeadingZeros", "$000000000FF", 255},
        NumberTextRow{"HexBeyond32Bits", "$100000000", std::nullopt},
        NumberTextRow{"HexAfterBlanks", "  $10", 16}, NumberTextRow{"Empty", "", std::nullopt},
        NumberTextRow{"BlanksOnly", "   ", std::nullopt},
        NumberTextRow{"LoneMinus", "-", std::nullopt}, NumberTextRow{"LonePlus", "+", std::nullopt},
        NumberTextRow{"LoneDollar", "$", std::nullopt},
        NumberTextRow{"MinusBeforeDollar", "-$10", std::nullopt},
        NumberTextRow{"PlusBeforeDollar", "+$10", std::nullopt},
        NumberTextRow{"BlankAfterDollar", "$ 10", std::nullopt},
        NumberTextRow{"BlankAfterSign", "- 5", std::nullopt},
        NumberTextRow{"TwoSigns", "--5", std::nullopt},
        NumberTextRow{"TrailingBlank", "504 ", std::nullopt},
        NumberTextRow{"TrailingLetter", "504x", std::nullopt},
        NumberTextRow{"TabIsNoBlank", "\t5", std::nullopt},
        NumberTextRow{"HexLetterInDecimal", "1F", std::nullopt},
        NumberTextRow{"NoHexDigit", "$1G", std::nullopt},
        NumberTextRow{"CPrefix", "0x10", std::nullopt},
        NumberTextRow{"NulAfterDigits", std::string("5\0", 2), std::nullopt},
        NumberTextRow{"DecimalPoint", "5.0", std::nullopt}),
    testing::RowId());

// The writer takes the whole int64 range, including its minimum, whose magnitude no positive int64
// can hold.
TEST(DecimalTextTest, WritesPlainDecimal) {
    EXPECT_EQ(DecimalText(0), "0");
    EXPECT_EQ(DecimalText(65535), "65535");
    EXPECT_EQ(DecimalText(-504), "-504");
    EXPECT_EQ(DecimalText(kInt32Min), "-2147483648");
    EXPECT_EQ(DecimalText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(DecimalText(std::numeric_limits<std::int64_t>::max()), "9223372036854775807");
}

// Only values the decimal rule accepts can round-trip; kInt32Min is left out because its decimal
// text is rejected, as the BelowSmallest row shows.
TEST(DecimalTextTest, ReadsBackAsTheSameNumber) {
    for (const std::int32_t value : {0, 1, -1, 26, 65535, kInt32Max, -kInt32Max}) {
        EXPECT_EQ(ParseNumberText(DecimalText(value)), value) << value;
    }
}

}  // namespace
}  // namespace ardvane
