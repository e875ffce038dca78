/*
 * Checks the two steps of reading a savegame layout. ParseFieldRange turns a text such as 504-505
 * into a start, an end and a 32-bit width of end minus start. LoadFieldOffsets reads the five
 * layout texts from an INI-style configuration file and falls back to the default text of any the
 * file lacks. Table-driven suites cover parsing quirks and file contents; further tests cover
 * overflow, missing files and paths that are no regular file. Each file test writes into a fresh
 * TempFolder, so nothing carries over between rows.
 */
#include "store/field_offsets.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>

#include "store/guard_errors.h"
#include "store/number_text.h"
#include "tests/support/table_row.h"
#include "tests/support/temp_folder.h"

namespace ardvane {
namespace {

using namespace std::string_literals;
using testing::TempFolder;

constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();

// One row per range text holds the expected start, end and width; the row's name, held by
// TableRow, is what RowId uses.
struct RangeRow : testing::TableRow {
    std::string text;
    std::int32_t start;
    std::int32_t end;
    std::int32_t width;
};

class ParseFieldRangeTest : public ::testing::TestWithParam<RangeRow> {};

TEST_P(ParseFieldRangeTest, GivesStartEndAndWidth) {
    const RangeRow& row = GetParam();
    const FieldRange range = ParseFieldRange(row.text);
    EXPECT_EQ(range.Start, row.start);
    EXPECT_EQ(range.End, row.end);
    EXPECT_EQ(range.Width, row.width);
}

// Without a dash the whole text is the end and the start is 0. Leading blanks are skipped, but a
// trailing blank makes a number unreadable, so 504 - 505 loses its start and keeps 505. Each
// number is cut to eight characters: 123456789 reads as 12345678, and $FFFFFFFF becomes $FFFFFFF,
// that is 0x0FFFFFFF. After the first dash the rest is one number, so 20-30 gives 0 while -5 keeps
// its sign. Width 0 minus -2147483647 is the largest int32, and -1 minus 2147483647 is exactly the
// smallest.
INSTANTIATE_TEST_SUITE_P(
    Rows, ParseFieldRangeTest,
    ::testing::Values(RangeRow{"DefaultName", "0-31", 0, 31, 31},
                      RangeRow{"DefaultGold", "504-505", 504, 505, 1},
                      RangeRow{"DefaultLumber", "440-441", 440, 441, 1},
                      RangeRow{"DefaultOil", "568-569", 568, 569, 1},
                      RangeRow{"NoDash", "504", 0, 504, 504},
                      RangeRow{"NoDashCutToEight", "123456789", 0, 12345678, 12345678},
                      RangeRow{"LeadingDash", "-505", 0, 505, 505},
                      RangeRow{"NothingAfterDash", "504-", 504, 0, -504},
                      RangeRow{"BlanksAroundDash", "504 - 505", 0, 505, 505},
                      RangeRow{"BlanksBeforeStart", "  504-505", 504, 505, 1},
                      RangeRow{"EndCutToEight", "0-123456789", 0, 12345678, 12345678},
                      RangeRow{"TwoDashes", "10-20-30", 10, 0, -10},
                      RangeRow{"EndWithOwnSign", "10--5", 10, -5, -15},
                      RangeRow{"Hexadecimal", "$1F8-$1F9", 504, 505, 1},
                      RangeRow{"HexEndCutToEight", "0-$FFFFFFFF", 0, 0x0FFFFFFF, 0x0FFFFFFF},
                      RangeRow{"Empty", "", 0, 0, 0}, RangeRow{"NoNumbers", "abc-def", 0, 0, 0},
                      RangeRow{"LargestWidth", "$80000001-0", -kInt32Max, 0, kInt32Max},
                      RangeRow{"SmallestWidth", "2147483647--1", kInt32Max, -1, kInt32Min}),
    testing::RowId());

// Each text puts end minus start one step or more outside int32: 1 - (-2147483648), 0 -
// (-2147483648), -2 - 2147483647 and 2 - (-2147483647).
TEST(ParseFieldRangeOverflowTest, WidthBeyond32BitsIsAnIntegerOverflow) {
    for (const char* text : {"$80000000-1", "$80000000-0", "2147483647--2", "$80000001-2"}) {
        EXPECT_THROW(ParseFieldRange(text), IntegerOverflowError) << text;
    }
}

// The message is a fixed text checked byte for byte, including its non-ASCII letter, so the code
// under test must keep that exact spelling.
TEST(ParseFieldRangeOverflowTest, ReportsTheOverflowText) {
    try {
        ParseFieldRange("$80000000-1");
        FAIL() << "no overflow";
    } catch (const GuardError& error) {
        EXPECT_STREQ(error.what(), "Integer-Überlauf");
    }
}

// A value-initialised FieldOffsets carries the default layout, which the missing-file tests expect
// unchanged.
FieldOffsets Defaults() {
    return {};
}

// All five texts are compared as strings, so a default kept in another spelling would fail even if
// it parsed the same.
void ExpectOffsets(const FieldOffsets& actual, const FieldOffsets& expected) {
    EXPECT_EQ(actual.NameOffset, expected.NameOffset);
    EXPECT_EQ(actual.GoldOffset, expected.GoldOffset);
    EXPECT_EQ(actual.LumberOffset, expected.LumberOffset);
    EXPECT_EQ(actual.OilOffset, expected.OilOffset);
    EXPECT_EQ(actual.LineEndChar, expected.LineEndChar);
}

TEST(LoadFieldOffsetsTest, MissingFileGivesTheDefaultLayout) {
    TempFolder folder;
    const FieldOffsets offsets = LoadFieldOffsets(folder.PathOf("Quenmark.cfg"));
    ExpectOffsets(offsets, Defaults());

    const auto expectRange = [](const std::string& text, int start, int end, int width) {
        const FieldRange range = ParseFieldRange(text);
        EXPECT_EQ(range.Start, start);
        EXPECT_EQ(range.End, end);
        EXPECT_EQ(range.Width, width);
    };
    // The default texts parse to a name of 0-31 with width 31 and three two-byte value fields of
    // width 1 each.
    expectRange(offsets.NameOffset, 0, 31, 31);
    expectRange(offsets.GoldOffset, 504, 505, 1);
    expectRange(offsets.LumberOffset, 440, 441, 1);
    expectRange(offsets.OilOffset, 568, 569, 1);
    EXPECT_EQ(NumberTextValue(offsets.LineEndChar), 26);
}

TEST(LoadFieldOffsetsTest, AFolderInPlaceOfTheFileGivesTheDefaults) {
    TempFolder folder;
    // A folder under the configuration's name is no regular file, so it must count as missing
    // rather than cause an error.
    std::filesystem::create_directory(folder.PathOf("Quenmark.cfg"));
    ExpectOffsets(LoadFieldOffsets(folder.PathOf("Quenmark.cfg")), Defaults());
}

struct NotAFileRow : testing::TableRow {
    // Each row's make builds a different kind of non-file at path, some through a helper entry in
    // the same folder.
    void (*make)(const TempFolder& folder, const std::string& path);
};

class LoadFieldOffsetsNotAFileTest : public ::testing::TestWithParam<NotAFileRow> {};

// A FIFO would block the start for ever and /dev/zero would feed it for ever: anything that
// is no regular file counts as a missing file.
TEST_P(LoadFieldOffsetsNotAFileTest, GivesTheDefaults) {
    TempFolder folder;
    const std::string path = folder.PathOf("Quenmark.cfg");
    GetParam().make(folder, path);
    ExpectOffsets(LoadFieldOffsets(path), Defaults());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, LoadFieldOffsetsNotAFileTest,
    ::testing::Values(NotAFileRow{"Fifo",
                                  [](const TempFolder&, const std::string& path) {
                                      ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
                                  }},
                      NotAFileRow{"LinkToEndlessDevice",
                                  [](const TempFolder&, const std::string& path) {
                                      std::filesystem::create_symlink("/dev/zero", path);
                                  }},
                      NotAFileRow{"LinkToFifo",
                                  [](const TempFolder& folder, const std::string& path) {
                                      ASSERT_EQ(mkfifo(folder.PathOf("fifo").c_str(), 0600), 0);
                                      // The path itself is a link whose target is a FIFO, so the
                                      // check has to look at what the link leads to, not just at
                                      // the link.
                                      std::filesystem::create_symlink(folder.PathOf("fifo"), path);
                                  }},
                      NotAFileRow{"DanglingLink",
                                  [](const TempFolder& folder, const std::string& path) {
                                      std::filesystem::create_symlink(folder.PathOf("nothing"),
                                                                      path);
                                  }}),
    testing::RowId());

// Reading follows a link to a regular file; only the savegame writes must not.
TEST(LoadFieldOffsetsTest, ALinkToAFileIsRead) {
    TempFolder folder;
    folder.Write("real.cfg", "[Gold]\nOffset=1-2\n");
    std::filesystem::create_symlink(folder.PathOf("real.cfg"), folder.PathOf("Quenmark.cfg"));
    // The link's target supplies Gold; the other four texts stay at their defaults.
    ExpectOffsets(LoadFieldOffsets(folder.PathOf("Quenmark.cfg")), {.GoldOffset = "1-2"});
}

struct ConfigRow : testing::TableRow {
    std::string fileBytes;
    FieldOffsets expected;
};

// Further rows show that lines of binary garbage, a byte order mark before the first header,
// carriage returns, a missing final newline and lines of a million bytes do not stop a later
// match. A zero byte inside a value is kept.
class LoadFieldOffsetsFileTest : public ::testing::TestWithParam<ConfigRow> {};

// The row's bytes are written as the configuration and all five texts are compared, so a row lists
// only the ones it changes from the defaults.
TEST_P(LoadFieldOffsetsFileTest, ReadsTheFiveTexts) {
    TempFolder folder;
    folder.Write("Quenmark.cfg", GetParam().fileBytes);
    ExpectOffsets(LoadFieldOffsets(folder.PathOf("Quenmark.cfg")), GetParam().expected);
}

// Every section and key that LoadFieldOffsets reads, each with a non-default value, so a key taken
// from the wrong section would show.
const std::string AllFive =
    "[SzenarioName]\nOffset=100-131\nLineEndChar=13\n"
    "[Gold]\nOffset=10-11\n[Lumber]\nOffset=20-21\n[Oil]\nOffset=30-31\n";

std::string Repeated(char c, std::size_t count) {
    return std::string(count, c);
}

// Section and key names match in any letter case and with blanks around them; blanks around a
// value go, but blanks inside it stay. A key with nothing after the equals sign yields an empty
// text, not the default. Only the first matching section is searched, and the first matching key
// in it wins. Values are cut to 1023 bytes after the leading blanks go and are not trimmed again,
// so 1022 sevens, two blanks and 8 leave 1022 sevens and one blank.
INSTANTIATE_TEST_SUITE_P(
    Rows, LoadFieldOffsetsFileTest,
    ::testing::Values(
        ConfigRow{"AllFive",
                  AllFive,
                  {.NameOffset = "100-131",
                   .GoldOffset = "10-11",
                   .LumberOffset = "20-21",
                   .OilOffset = "30-31",
                   .LineEndChar = "13"}},
        ConfigRow{"EmptyFile", "", {}}, ConfigRow{"OtherSectionsOnly", "[Stone]\nOffset=1-2\n", {}},
        ConfigRow{"SectionWithoutTheKey", "[Gold]\nPosition=1-2\n", {}},
        ConfigRow{"OtherLetterCase",
                  "[SZENARIONAME]\noffset=1-2\nLINEENDCHAR=0\n[gOLD]\nOFFSET=3-4\n",
                  {.NameOffset = "1-2", .GoldOffset = "3-4", .LineEndChar = "0"}},
        ConfigRow{"BlanksAroundValue", "[Gold]\nOffset =  \t 10-11 \t \n", {.GoldOffset = "10-11"}},
        ConfigRow{
            "BlanksInsideValueStay", "[Gold]\nOffset=504 - 505\n", {.GoldOffset = "504 - 505"}},
        ConfigRow{"BlanksAroundNames", "  [ Gold ]  \n   Offset   = 7-8\n", {.GoldOffset = "7-8"}},
        ConfigRow{"EmptyKeyIsNoDefault",
                  "[Gold]\nOffset=\n[Oil]\nOffset=   \n",
                  {.GoldOffset = "", .OilOffset = ""}},
        ConfigRow{"ValueCutTo1023",
                  "[Gold]\nOffset=" + Repeated('7', 2000) + "\n",
                  {.GoldOffset = Repeated('7', 1023)}},
        ConfigRow{"CutAfterDroppingBlanks",
                  "[Gold]\nOffset=   " + Repeated('7', 1022) + "  8\n",
                  {.GoldOffset = Repeated('7', 1022) + " "}},
        ConfigRow{"CarriageReturnLineEnds",
                  "[SzenarioName]\r\nOffset=1-2\r\nLineEndChar=0\r\n[Oil]\r\nOffset=5-6\r\n",
                  {.NameOffset = "1-2", .OilOffset = "5-6", .LineEndChar = "0"}},
        ConfigRow{"NoTrailingNewline", "[SzenarioName]\nLineEndChar=13", {.LineEndChar = "13"}},
        ConfigRow{"KeyLineWithoutEquals", "[Gold]\nOffset\n", {}},
        ConfigRow{"KeyBeforeAnySection", "Offset=1-2\n[Gold]\nOther=3\n", {}},
        ConfigRow{"HeaderWithoutBracket", "[Gold\nOffset=1-2\n", {}},
        ConfigRow{"FirstKeyWins", "[Gold]\nOffset=1-2\nOffset=3-4\n", {.GoldOffset = "1-2"}},
        ConfigRow{
            "FirstSectionWins", "[Gold]\nOffset=1-2\n[Gold]\nOffset=3-4\n", {.GoldOffset = "1-2"}},
        ConfigRow{"LaterSectionIsNotSearched", "[Gold]\nOther=1\n[Gold]\nOffset=3-4\n", {}},
        ConfigRow{"KeyOfAnotherSection", "[Gold]\n[Oil]\nOffset=1-2\n", {.OilOffset = "1-2"}},
        ConfigRow{"SimilarNames", "[Gold2]\nOffset=1-2\n[Gold]\nOffsets=3\nOff set=4\n", {}},
        ConfigRow{"ByteOrderMark", "\xEF\xBB\xBF[Gold]\nOffset=1-2\n", {.GoldOffset = "1-2"}},
        ConfigRow{"BinaryGarbage",
                  "\x00\xFF\x01[\x80]=\x00\n\xFE\xFF=\n[Gold]\n\x01\x02\nOffset=1-2\n\x00\x00\x00"s,
                  {.GoldOffset = "1-2"}},
        ConfigRow{"BinaryValueKept",
                  "[Gold]\nOffset=1\x00"
                  "2\n"s,
                  {.GoldOffset = "1\x00"
                                 "2"s}},
        ConfigRow{"HugeLines",
                  Repeated('x', 1'000'000) + "\n[Gold]\nOffset=" + Repeated('9', 1'000'000) +
                      "\n[Oil]" + Repeated(' ', 1'000'000) + "\nOffset=1-2",
                  {.GoldOffset = Repeated('9', 1023), .OilOffset = "1-2"}}),
    testing::RowId());

}  // namespace
}  // namespace ardvane
