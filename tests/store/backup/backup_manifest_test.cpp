/*
 * Checks the text form of a backup manifest, which ManifestText writes and ParseManifest reads. A
 * sample holding every name byte and each origin must read back unchanged, and one manifest must
 * produce an exact text. Version 1 text without an origin line must still be read. Every prefix of
 * a valid text, and each row of a table of malformed texts, must be refused with std::nullopt.
 */
#include "store/backup/backup_manifest.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/table_row.h"

namespace ardvane {
namespace {

using namespace std::string_literals;

// Every byte a file name may hold, '/' and NUL aside.
std::string EveryNameByte() {
    // Starting at 1 leaves NUL out, and skipping '/' leaves 254 of the 255 candidates, including
    // every byte above 127.
    std::string bytes;
    for (int byte = 1; byte < 256; ++byte) {
        if (byte != '/') {
            bytes += static_cast<char>(byte);
        }
    }
    return bytes;
}

BackupManifest SampleManifest() {
    // The fields are the made time, then four files (stored name, folder, original name, modified
    // time), then the origin. The rows cover a renamed ~2~ copy, a negative seconds value, every
    // name byte in all three text fields, a literal backslash sequence that must not be read back
    // as an escape, and newline and control bytes.
    return {{1'709'294'400, 123'456'789},
            {{"GAME.SAV", "/home/someone/save/", "GAME.SAV", {1'600'000'000, 5}},
             {"GAME.SAV.~2~", "/mnt/other save/\tx/", "GAME.SAV", {-2, 999'999'999}},
             {EveryNameByte(), "/x/" + EveryNameByte() + "/", EveryNameByte(), {0, 0}},
             {"back\\slash\\x41.SAV", "/\n/", "\r\x7f\x1b.sav", {1, 1}}},
            BackupOrigin::Set};
}

TEST(BackupManifestTest, TextGivesBackTheSameManifest) {
    const BackupManifest manifest = SampleManifest();
    // The sample's names hold tabs, newlines and backslashes, so this equality shows that escaping
    // on write and unescaping on read undo each other.
    EXPECT_EQ(ParseManifest(ManifestText(manifest)), manifest);

    for (const BackupOrigin origin : {BackupOrigin::Unknown, BackupOrigin::WindowSave,
                                      BackupOrigin::Set, BackupOrigin::Restore}) {
        // An empty file list with each of these four origins checks that each origin word reads
        // back as the same origin, Unknown included.
        const BackupManifest empty{{5, 0}, {}, origin};
        EXPECT_EQ(ParseManifest(ManifestText(empty)), empty) << OriginWord(origin);
    }
}

// Sets made before manifests told their origin stay readable, with the origin unknown; so does
// a set of a later version whose origin this one does not know.
TEST(BackupManifestTest, ReadsOlderManifestsAndUnknownOrigins) {
    // Version 1 text has no origin line and must still parse, with the origin Unknown; its single
    // file line matches the count of 1.
    const BackupManifest older = {
        {10, 0}, {{"A.SAV", "/save/", "A.SAV", {1, 0}}}, BackupOrigin::Unknown};
    EXPECT_EQ(ParseManifest("ardvane backup set 1\n"
                            "made 10.000000000\n"
                            "file\tA.SAV\t/save/\tA.SAV\t1.000000000\n"
                            "end 1\n"),
              older);
    // A version 2 text with an origin word this code does not know still parses, and the origin
    // falls back to Unknown rather than the whole manifest failing.
    EXPECT_EQ(ParseManifest("ardvane backup set 2\nmade 10.000000000\norigin robot\nend 0\n"),
              (BackupManifest{{10, 0}, {}, BackupOrigin::Unknown}));
}

// Others read the manifest too: a person, and later versions of this program.
TEST(BackupManifestTest, TextIsOneLinePerFileWithControlBytesEscaped) {
    const BackupManifest manifest{
        {1'709'294'400, 1},
        {{"A.SAV", "/home/someone/save/", "A.SAV", {1'600'000'000, 120'000'000}},
         {"B.SAV", "/tab\there/new\nline/", "back\\slash\xe4.SAV", {-1, 5}}},
        BackupOrigin::WindowSave};

    // The expected text has nine-digit nanoseconds, so 1 ns is written .000000001. The tab and
    // newline in the folder become \x09 and \x0A with upper-case hex, a backslash is doubled, and
    // the byte above 127 is written unchanged. {-1, 5} comes out as -1.000000005: seconds and
    // nanoseconds as stored.
    EXPECT_EQ(ManifestText(manifest),
              "ardvane backup set 2\n"
              "made 1709294400.000000001\n"
              "origin window-save\n"
              "file\tA.SAV\t/home/someone/save/\tA.SAV\t1600000000.120000000\n"
              "file\tB.SAV\t/tab\\x09here/new\\x0Aline/\tback\\\\slash\xe4.SAV\t-1.000000005\n"
              "end 2\n");
}

TEST(BackupManifestTest, ATextCutShortAnywhereIsNoManifest) {
    const std::string text = ManifestText(SampleManifest());
    // Lengths run from the empty text to one byte short, so even the text missing only its final
    // newline must be refused.
    for (std::size_t length = 0; length < text.size(); ++length) {
        EXPECT_EQ(ParseManifest(text.substr(0, length)), std::nullopt) << length;
    }
}

// Each row gives its TableRow part first, as the name string, then the text that must fail to
// parse.
struct BadText : testing::TableRow {
    std::string text;
};

class BadManifestTest : public ::testing::TestWithParam<BadText> {};

TEST_P(BadManifestTest, IsNoManifest) {
    EXPECT_EQ(ParseManifest(GetParam().text), std::nullopt);
}

// This is a valid version 2 head, and WithFileLine adds one line and an end count of 1, so only
// the inserted line can make the text bad.
const std::string Head = "ardvane backup set 2\nmade 10.000000000\norigin set\n";

std::string WithFileLine(const std::string& line) {
    return Head + line + "\nend 1\n";
}

// The rows cover these rules: the header version; the origin line, required in version 2 and
// refused in version 1; a made line of seconds, a dot and exactly nine digits; an end count that
// matches the file lines; exactly five tab-separated fields led by the word file; escapes limited
// to known forms with two upper-case hex digits; and file times of at most nine fraction digits.
INSTANTIATE_TEST_SUITE_P(
    Texts, BadManifestTest,
    ::testing::Values(
        BadText{"OtherHeader", "ardvane backup set 3\nmade 10.000000000\norigin set\nend 0\n"},
        BadText{"NoOriginLine", "ardvane backup set 2\nmade 10.000000000\nend 0\n"},
        BadText{"OriginLineInTheFirstVersion",
                "ardvane backup set 1\nmade 10.000000000\norigin set\nend 0\n"},
        BadText{"NoMadeLine", "ardvane backup set 1\nend 0\n"},
        BadText{"MadeWithoutNanoseconds", "ardvane backup set 1\nmade 10\nend 0\n"},
        BadText{"MadeWithShortNanoseconds", "ardvane backup set 1\nmade 10.5\nend 0\n"},
        BadText{"MadeWithNegativeNanoseconds", "ardvane backup set 1\nmade 1.-00000001\nend 0\n"},
        BadText{"MadeNoNumber", "ardvane backup set 1\nmade x.000000000\nend 0\n"},
        BadText{"CountTooHigh", Head + "end 1\n"},
        BadText{"CountTooLow", WithFileLine("file\ta\t/f/\ta\t1.000000000") + "end 0\n"},
        BadText{"TooFewFields", WithFileLine("file\ta\t/f/\t1.000000000")},
        BadText{"TooManyFields", WithFileLine("file\ta\t/f/\ta\tb\t1.000000000")},
        BadText{"OtherKeyword", WithFileLine("copy\ta\t/f/\ta\t1.000000000")},
        BadText{"UnknownEscape", WithFileLine("file\ta\\q\t/f/\ta\t1.000000000")},
        BadText{"EscapeCutShort", WithFileLine("file\ta\\x4\t/f/\ta\t1.000000000")},
        BadText{"LowerCaseHex", WithFileLine("file\ta\\x0a\t/f/\ta\t1.000000000")},
        BadText{"LoneBackslashAtEnd", WithFileLine("file\ta\\\t/f/\ta\t1.000000000")},
        BadText{"BadFileTime", WithFileLine("file\ta\t/f/\ta\t1.0000000001")}),
    testing::RowId());

}  // namespace
}  // namespace ardvane
