/*
 * Checks the command line's text helpers against fixed tables: PrintableBytes and IsValidUtf8 on
 * raw bytes, HexBytes, ParseValueOption on option text, and LocalIsoTime in two time zones. Each
 * parameterized case pairs an input with its exact expected result, so a change to any escaping or
 * parsing rule shows up as one failing row.
 */
#include "cli/byte_escaping.h"

#include <gtest/gtest.h>

#include <string>

#include "cli/time_text.h"
#include "cli/value_option.h"
#include "tests/support/fixture_times.h"

using namespace ardvane::cli;

namespace {

// One row: raw bytes, their expected printable form, and whether they are valid UTF-8. The rows
// show the rules: valid printable text passes through, a backslash is doubled, and every other
// byte becomes a lower-case \xNN escape, including control bytes such as newline, DEL and the C1
// pair c2 85 even though those are valid UTF-8.
struct EscapeCase {
    std::string bytes;
    std::string printed;
    bool utf8;
};

class PrintableBytesTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(PrintableBytesTest, KeepsTextAndEscapesEverythingElse) {
    EXPECT_EQ(PrintableBytes(GetParam().bytes), GetParam().printed);
    EXPECT_EQ(IsValidUtf8(GetParam().bytes), GetParam().utf8);
}

// Overlong, surrogate, cut-off and beyond-U+10FFFF sequences are invalid and escaped byte by byte,
// while a valid four-byte sequence is kept whole.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintableBytesTest,
    ::testing::Values(EscapeCase{"plain.SAV", "plain.SAV", true},
                      EscapeCase{"caf\xc3\xa9 \xe2\x98\xba", "caf\xc3\xa9 \xe2\x98\xba", true},
                      EscapeCase{"caf\xe9", "caf\\xe9", false}, EscapeCase{"a\\b", "a\\\\b", true},
                      EscapeCase{"line\nend\x7f", "line\\x0aend\\x7f", true},
                      EscapeCase{"c1 \xc2\x85", "c1 \\xc2\\x85", true},
                      EscapeCase{"overlong \xc0\xaf", "overlong \\xc0\\xaf", false},
                      EscapeCase{"surrogate \xed\xa0\x80", "surrogate \\xed\\xa0\\x80", false},
                      EscapeCase{"cut \xe2\x98", "cut \\xe2\\x98", false},
                      EscapeCase{"beyond \xf4\x90\x80\x80", "beyond \\xf4\\x90\\x80\\x80", false},
                      EscapeCase{"four \xf0\x9f\x98\x80", "four \xf0\x9f\x98\x80", true}));

TEST(HexBytes, GivesTwoLowerCaseDigitsPerByte) {
    // The length 4 keeps the leading zero byte, and the literal is split so that A is not read as
    // a further hex digit of \xff.
    EXPECT_EQ(HexBytes(std::string("\x00\x1a\xff"
                                   "A",
                                   4)),
              "001aff41");
}

// The rows show ParseValueOption takes only plain decimal 0 to 65535, with leading zeros allowed,
// or max in any letter case; signs, blanks, hex, empty text, other words and overflowing digits
// all give no value.
struct ValueCase {
    const char* text;
    std::optional<std::uint16_t> value;
};

class ValueOptionTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ValueOptionTest, TakesDecimalZeroTo65535OrMax) {
    EXPECT_EQ(ParseValueOption(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Cases, ValueOptionTest,
                         ::testing::Values(ValueCase{"0", 0}, ValueCase{"65535", 65535},
                                           ValueCase{"max", 65535}, ValueCase{"007", 7},
                                           ValueCase{"65536", {}}, ValueCase{"-1", {}},
                                           ValueCase{"+1", {}}, ValueCase{" 1", {}},
                                           ValueCase{"1 ", {}}, ValueCase{"MAX", 65535},
                                           ValueCase{"Max", 65535}, ValueCase{"maximum", {}},
                                           ValueCase{"$FF", {}}, ValueCase{"", {}},
                                           ValueCase{"99999999999999999999", {}}));

// Zones half an hour off the hour on both sides of UTC check the offset's sign and its minutes;
// setenv plus tzset changes the zone for the whole process.
TEST(LocalIsoTime, GivesTheZonesOffsetOnEitherSideOfUtc) {
    setenv("TZ", "Asia/Kolkata", 1);
    tzset();
    EXPECT_EQ(LocalIsoTime(ardvane::testing::LocalTime(2026, 12, 13, 1, 2, 4)),
              "2026-12-13T01:02:04+05:30");
    setenv("TZ", "America/St_Johns", 1);
    tzset();
    EXPECT_EQ(LocalIsoTime(ardvane::testing::LocalTime(2026, 1, 2, 3, 4, 6)),
              "2026-01-02T03:04:06-03:30");
}

}  // namespace
