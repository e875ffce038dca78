/*
 * Checks that set --dry-run promises exactly what set then does, over a table of field layouts and
 * edits. Promises parses the dry run's field lines, and WrittenSpans turns the configured offsets
 * into the byte spans a save may write. ChangedFields finds which of those spans differ after the
 * real set, and ShownValue reads the result back through show --json. Rows with a refusal instead
 * require both runs to fail alike and to leave the file and the backups untouched.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "store/field_offsets.h"
#include "store/field_spans.h"
#include "store/name_block.h"
#include "tests/cli/cli_fixture.h"
#include "tests/support/table_row.h"

namespace ardvane::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

// What --dry-run says of one field: that it changes to a new value, that it stays, or that it
// keeps its value while its bytes are written afresh.
struct Promise {
    // Rewritten covers a field whose value stays but whose bytes a save replaces, such as a name
    // field laid over filler.
    enum { Changes, Stays, Rewritten } kind;
    std::string newValue;  // as show --json gives it: the name in quotes, a value in decimal
};

// The field lines of --dry-run's output for one savegame, by label.
std::map<std::string, Promise> Promises(const std::string& out) {
    // Only lines starting with four blanks are field lines, so the savegame's path line is
    // skipped. For '    oil     3000 -> 0' the label is oil and the promise is Changes to 0; '
    // gold    1000 (unchanged)' gives Stays.
    std::map<std::string, Promise> promises;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.starts_with("    ")) {
            continue;
        }
        std::istringstream words(line);
        std::string label;
        words >> label;
        const std::size_t arrow = line.find(" -> ");
        if (arrow != std::string::npos) {
            promises[label] = {Promise::Changes, line.substr(arrow + 4)};
        } else if (line.ends_with(" written afresh)")) {
            promises[label] = {Promise::Rewritten, {}};
        } else {
            promises[label] = {Promise::Stays, {}};
        }
    }
    return promises;
}

// The bytes a save may write for each field under the configuration.
std::map<std::string, ByteSpan> WrittenSpans(const FieldOffsets& offsets) {
    // A value field gets a span only where ValueSpan yields one, so a range that a save cannot
    // write adds no span.
    std::map<std::string, ByteSpan> spans{
        {"name", NameBlockSpan(ParseFieldRange(offsets.NameOffset))}};
    const std::pair<const char*, const std::string*> values[] = {{"gold", &offsets.GoldOffset},
                                                                 {"lumber", &offsets.LumberOffset},
                                                                 {"oil", &offsets.OilOffset}};
    for (const auto& [label, text] : values) {
        if (const auto span = ValueSpan(ParseFieldRange(*text))) {
            spans[label] = *span;
        }
    }
    return spans;
}

// The fields whose bytes differ between before and after, and bytes that belong to none.
std::set<std::string> ChangedFields(const std::string& before, const std::string& after,
                                    const std::map<std::string, ByteSpan>& spans) {
    std::set<std::string> changed;
    EXPECT_EQ(before.size(), after.size()) << "set changed the savegame's length";
    // Comparing only up to the shorter length avoids reading past either string once the length
    // check has already failed.
    for (std::size_t at = 0; at < std::min(before.size(), after.size()); ++at) {
        if (before[at] == after[at]) {
            continue;
        }
        bool inField = false;
        // A byte is credited to every span that covers it, so overlapping fields are all counted;
        // a changed byte that lies in no span fails the test.
        for (const auto& [label, span] : spans) {
            if (static_cast<std::int64_t>(at) >= span.Start &&
                static_cast<std::int64_t>(at) < span.End()) {
                changed.insert(label);
                inField = true;
            }
        }
        EXPECT_TRUE(inField) << "byte " << at << " changed outside every field";
    }
    return changed;
}

std::string ShownValue(const QJsonObject& shown, const std::string& label) {
    const QString key = QString::fromStdString(label);
    // The name is quoted and values are decimal, matching the text after a dry run's arrow.
    return label == "name" ? "'" + shown[key].toString().toStdString() + "'"
                           : std::to_string(shown[key].toInt());
}

struct DryRunRow : TableRow {
    // Fields left out of the designated initializers keep FieldOffsets' defaults; an empty range
    // switches a field off, as the GoldSwitchedOff row shows.
    FieldOffsets offsets;
    std::vector<std::string> edits;
    const char* refusal = nullptr;  // part of the message when set and --dry-run refuse
};

class DryRunTest : public CliTest, public ::testing::WithParamInterface<DryRunRow> {
  protected:
    void SetUp() override {
        // Bytes of a pattern outside the name, so a field moved anywhere reads something.
        saves.Write("GAME.SAV",
                    WithGameHeader(SaveGameBytes({NameField("Forest Run"), 1000, 2000, 3000,
                                                  kSaveGameSize, Filler::Pattern})));
        // The offsets must be in place before any Run, so that every command in the test reads the
        // row's layout.
        configuration.Offsets = GetParam().offsets;
    }

    std::vector<std::string> SetArguments(bool dryRun) const {
        // The edits follow the path in the row's order, with --dry-run last when it is asked for.
        std::vector<std::string> arguments{"set", PathOf("GAME.SAV")};
        arguments.insert(arguments.end(), GetParam().edits.begin(), GetParam().edits.end());
        if (dryRun) {
            arguments.emplace_back("--dry-run");
        }
        return arguments;
    }
};

// What --dry-run promises is what set then does, byte for byte: every field it says changes
// reads back as promised, nothing else changes, and where it refuses, set refuses too.
TEST_P(DryRunTest, PromisesWhatSetDoes) {
    const std::string before = saves.Read("GAME.SAV");
    const CliRun dryRun = Run(SetArguments(true));
    if (GetParam().refusal != nullptr) {
        // Both the dry run and the real set must refuse with exit 2, the row's message and no
        // standard output.
        for (const CliRun& run : {dryRun, Run(SetArguments(false))}) {
            EXPECT_EQ(run.exitCode, 2);
            EXPECT_THAT(run.err, HasSubstr(GetParam().refusal));
            EXPECT_THAT(run.out, IsEmpty());
        }
        EXPECT_EQ(saves.Read("GAME.SAV"), before);
        EXPECT_THAT(Sets(), IsEmpty());
        return;
    }
    ASSERT_EQ(dryRun.exitCode, 0) << dryRun.err;
    // A dry run that changed the file would spoil the later comparison, so this stops the test at
    // once.
    ASSERT_EQ(saves.Read("GAME.SAV"), before);
    const std::map<std::string, Promise> promises = Promises(dryRun.out);

    const CliRun set = Run(SetArguments(false));
    ASSERT_EQ(set.exitCode, 0) << set.err;
    const std::set<std::string> changed =
        ChangedFields(before, saves.Read("GAME.SAV"), WrittenSpans(GetParam().offsets));
    const QJsonObject shown = Run({"show", PathOf("GAME.SAV"), "--json"}).Json();
    // Every changed field needs a promise other than Stays; Changes and Rewritten both allow new
    // bytes.
    for (const std::string& label : changed) {
        ASSERT_TRUE(promises.contains(label)) << label << " changed, and --dry-run said nothing";
        EXPECT_NE(promises.at(label).kind, Promise::Stays) << label;
    }
    // Each promised change must really change bytes and read back through show exactly as
    // promised, so a row like ValuesAlreadySo must promise no change.
    for (const auto& [label, promise] : promises) {
        if (promise.kind == Promise::Changes) {
            EXPECT_TRUE(changed.contains(label)) << label;
            EXPECT_EQ(ShownValue(shown, label), promise.newValue) << label;
        }
    }
}

// A name field at 40-50 holds bytes of the pattern, which a save writes afresh.
INSTANTIATE_TEST_SUITE_P(
    Configurations, DryRunTest,
    ::testing::Values(
        DryRunRow{
            "DefaultLayout", {}, {"--name", "New", "--gold", "5", "--lumber", "6", "--oil", "7"}},
        DryRunRow{"ValuesAlreadySo", {}, {"--name", "Forest Run", "--gold", "1000"}},
        DryRunRow{"ThreeByteGold",
                  {.GoldOffset = "504-506"},
                  {"--gold", "5"},
                  "--gold cannot be set: [Gold] Offset=504-506 names 3 bytes"},
        DryRunRow{"ThreeByteGoldLeftAlone", {.GoldOffset = "504-506"}, {"--lumber", "6"}},
        DryRunRow{"GoldSwitchedOff",
                  {.GoldOffset = ""},
                  {"--gold", "5"},
                  "--gold cannot be set: [Gold] Offset= switches it off"},
        DryRunRow{"FieldsMoved",
                  {.GoldOffset = "$64-$65", .LumberOffset = "200-201", .OilOffset = "598-599"},
                  {"--gold", "5", "--lumber", "6", "--oil", "7"}},
        DryRunRow{"NarrowName", {.NameOffset = "0-5"}, {"--name", "Five5"}},
        DryRunRow{"NameFieldInThePattern", {.NameOffset = "40-50"}, {"--gold", "5"}},
        DryRunRow{"NewNameInThePattern", {.NameOffset = "40-50"}, {"--name", "Ten"}},
        DryRunRow{"TrailingBlanksAreNotKept", {}, {"--name", "Hi  "}},
        DryRunRow{"ZeroEndsTheName", {.LineEndChar = "0"}, {"--name", "Zero"}},
        DryRunRow{"NoRoomForAName",
                  {.NameOffset = "5-5"},
                  {"--gold", "5"},
                  "no savegame can be set: [SzenarioName] Offset=5-5 leaves no room for a name, "
                  "yet a save writes byte 5"},
        DryRunRow{"BackwardsNameFieldIsNeverWritten", {.NameOffset = "10-5"}, {"--gold", "5"}},
        DryRunRow{"BackwardsNameFieldTakesNoName",
                  {.NameOffset = "10-5"},
                  {"--name", "X"},
                  "--name cannot be set: [SzenarioName] Offset=10-5 leaves no room for a name"},
        DryRunRow{"OverlappingValues",
                  {.LumberOffset = "505-506"},
                  {"--gold", "5"},
                  "--gold cannot be set: [Gold] Offset=504-505 shares byte 505 with lumber"},
        DryRunRow{"OverlapOfFieldsNotAskedFor", {.LumberOffset = "505-506"}, {"--oil", "7"}},
        DryRunRow{"ValueOverTheNameEnd",
                  {.OilOffset = "32-33"},
                  {"--name", "New"},
                  "--name cannot be set: [SzenarioName] Offset=0-31 shares byte 32 with oil"},
        DryRunRow{"LetterEndsTheName",
                  {.LineEndChar = "65"},
                  {"--gold", "5"},
                  "no savegame can be set: [SzenarioName] LineEndChar=65 is a byte the reader "
                  "keeps"},
        DryRunRow{"EndByteBeyondAByte",
                  {.LineEndChar = "300"},
                  {"--gold", "5"},
                  "[SzenarioName] LineEndChar=300 is no byte"},
        DryRunRow{"NameTooWide",
                  {.NameOffset = "0-101"},
                  {"--gold", "5"},
                  "more than 100, so every command that reads savegames stops"}),
    RowId());

}  // namespace
}  // namespace ardvane::testing
