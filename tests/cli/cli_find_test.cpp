/*
 * Runs the find command of the program as a separate process in a made-up home and checks what it
 * prints: the text table, the JSON form, the places given on the command line, refused places, the
 * messages when nothing is found, and the help. Every test goes through Run, which puts the
 * program's path first and gives it that home's HOME and a fixed TZ, so the expected times can be
 * written out in full. Most tests first fill the home with MakeHome and then compare the output
 * exactly, or read it through Json.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <string>
#include <vector>

#include "tests/desktop/command.h"
#include "tests/support/fake_home.h"

namespace ardvane::testing {
namespace {

using ::testing::AllOf;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// kMiddle ends on an odd second, and the expected outputs show it as :01, so find reports the
// exact second and does not round it.
constexpr std::time_t kOlder = 1'600'000'000;   // 2020-09-13T17:56:40+05:30
constexpr std::time_t kMiddle = 1'650'000'001;  // 2022-04-15T10:50:01+05:30
constexpr std::time_t kNewer = 1'700'000'000;   // 2023-11-15T03:43:20+05:30

// ardvane-cli find run as its own process, in a made-up home, in a zone far from UTC with a
// half-hour offset, so that a time shown in the wrong zone shows.
class FindTest : public ::testing::Test {
  protected:
    // arguments is taken by value so the program path can be put in front of it.
    // ErrorOutput::Collected keeps standard error apart in result.errors, which the tests check on
    // its own.
    CommandResult Run(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), ARDVANE_CLI_PROGRAM);
        return RunCommand(arguments, {{"HOME", home_.Home()}, {"TZ", "Asia/Kolkata"}}, 60,
                          ErrorOutput::Collected);
    }

    // Output that is not a JSON object gives an empty object, so later lookups return their
    // defaults; the size checks with ASSERT_EQ catch that case.
    static QJsonObject Json(const CommandResult& result) {
        return QJsonDocument::fromJson(QByteArray::fromStdString(result.output)).object();
    }

    // Two folders of a Wine prefix, one of them holding a look-alike and a FIFO too, and a
    // Lutris game whose prefix lies outside the home folder, in a folder whose name is no text.
    void MakeHome() const {
        // The Wine folder ends up with two savegames, GAME01.SAV and game02.sav, whose names
        // differ in case. OTHER.SAV is of another kind and PIPE.SAV is a FIFO, so neither is
        // counted. The folder's newest time is therefore kMiddle, not the kNewer of OTHER.SAV.
        home_.SaveGame("~/.wine/drive_c/BNE/Save/GAME01.SAV", SaveGameKind::Game, kOlder);
        home_.SaveGame("~/.wine/drive_c/BNE/Save/game02.sav", SaveGameKind::Game, kMiddle);
        home_.SaveGame("~/.wine/drive_c/BNE/Save/OTHER.SAV", SaveGameKind::OtherGame, kNewer);
        home_.Fifo("~/.wine/drive_c/BNE/Save/PIPE.SAV");
        // The prefix ends in a byte that is not valid text. The table prints it escaped, as \xff,
        // and the JSON sets folder to null.
        home_.Text("~/.config/lutris/games/wc2.yml", "game:\n  prefix: {outside}/wc2 \xff\n");
        home_.SaveGame("@/wc2 \xff/drive_c/Save/GAME.SAV", SaveGameKind::Game, kNewer);
    }

    const FakeHome home_{};
};

// The folder outside the home is listed first because its newest savegame is kNewer. The Wine
// folder comes second, with 2 savegames and kMiddle.
TEST_F(FindTest, ListsTheFoldersOfTheHomeNewestFirst) {
    MakeHome();
    const CommandResult result = Run({"find"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.output,
              "NEWEST                     SAVEGAMES  FOLDER\n"
              "2023-11-15T03:43:20+05:30          1  " +
                  home_.Outside() + "/wc2 \\xff/drive_c/Save/\n" +
                  "2022-04-15T10:50:01+05:30          2  " + home_.Home() +
                  "/.wine/drive_c/BNE/Save/\n");
    EXPECT_THAT(result.errors, IsEmpty());
}

TEST_F(FindTest, ListsThemAsJson) {
    MakeHome();
    const CommandResult result = Run({"find", "--json"});
    EXPECT_EQ(result.exitCode, 0);
    const QJsonObject document = Json(result);
    EXPECT_EQ(document[u"complete"].toBool(false), true);
    const QJsonArray folders = document[u"folders"].toArray();
    ASSERT_EQ(folders.size(), 2);
    const QJsonObject outside = folders[0].toObject();
    // The folder's name is not text, so folder is null and only folder_hex holds its bytes.
    // EndsWith is used because the start of that path depends on where the home lies.
    EXPECT_TRUE(outside[u"folder"].isNull());
    EXPECT_THAT(outside[u"folder_hex"].toString().toStdString(),
                EndsWith("2f77633220ff2f64726976655f632f536176652f"));
    EXPECT_EQ(outside[u"savegames"].toInt(), 1);
    const QJsonObject wine = folders[1].toObject();
    EXPECT_EQ(wine[u"folder"].toString().toStdString(), home_.Home() + "/.wine/drive_c/BNE/Save/");
    EXPECT_EQ(wine[u"savegames"].toInt(), 2);
    EXPECT_EQ(wine[u"newest"].toString(), u"2022-04-15T10:50:01+05:30");
    EXPECT_EQ(wine[u"newest_epoch"].toInteger(), kMiddle);
}

// PLACEs replace the places of the home; a place may be named through a link.
TEST_F(FindTest, SearchesTheGivenPlacesInstead) {
    // None of the folders from MakeHome appears in the output. ~/mine is a link to @/mine, and
    // both arguments cover mine/b, yet mine/b is listed only once, under the path through the
    // link.
    MakeHome();
    home_.SaveGame("@/mine/a/GAME.SAV", SaveGameKind::Game, kOlder);
    home_.SaveGame("@/mine/b/GAME.SAV", SaveGameKind::Game, kNewer);
    home_.Link("~/mine", "@/mine");
    const CommandResult result = Run({"find", home_.Path("~/mine"), home_.Path("@/mine/b/")});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.output,
              "NEWEST                     SAVEGAMES  FOLDER\n"
              "2023-11-15T03:43:20+05:30          1  " +
                  home_.Home() + "/mine/b/\n" + "2020-09-13T17:56:40+05:30          1  " +
                  home_.Home() + "/mine/a/\n");
}

// Every PLACE is checked before anything is searched.
TEST_F(FindTest, APlaceThatIsNoFolderIsAUsageError) {
    MakeHome();
    home_.Text("~/notes.txt", "");
    // Both forms, with and without --json, must refuse the same way: exit code 2, nothing on
    // standard output, and every bad place named. The valid ~/.wine is not searched either.
    for (const bool json : {false, true}) {
        std::vector<std::string> arguments{"find", home_.Path("~/.wine"), home_.Path("~/gone"),
                                           home_.Path("~/notes.txt")};
        if (json) {
            arguments.emplace_back("--json");
        }
        const CommandResult result = Run(arguments);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_THAT(result.output, IsEmpty());
        EXPECT_THAT(result.errors,
                    AllOf(StartsWith("ardvane-cli: '" + home_.Path("~/gone") + "': no such folder"),
                          HasSubstr("'" + home_.Path("~/notes.txt") + "': no such folder")));
    }
}

TEST_F(FindTest, FindingNothingSaysWhereItLooked) {
    // The home is empty here, so the message says that no known place exists, and it still exits
    // with 0.
    for (const bool json : {false, true}) {
        const CommandResult none = Run(json ? std::vector<std::string>{"find", "--json"}
                                            : std::vector<std::string>{"find"});
        EXPECT_EQ(none.exitCode, 0);
        EXPECT_THAT(none.output, IsEmpty());
        EXPECT_EQ(none.errors,
                  "ardvane-cli: no savegames found: none of the places where games "
                  "keep them exists in '" +
                      home_.Home() + "'; name a folder to search\n");
    }
    // Now both places exist but hold no savegame that counts: OTHER.SAV is of another kind and
    // ~/DOS is empty. The message names the places that were searched.
    home_.SaveGame("~/.wine/drive_c/Save/OTHER.SAV", SaveGameKind::OtherGame);
    home_.Folder("~/DOS");
    const CommandResult empty = Run({"find"});
    EXPECT_EQ(empty.exitCode, 0);
    EXPECT_THAT(empty.output, IsEmpty());
    EXPECT_EQ(empty.errors, "ardvane-cli: no savegames found in '" + home_.Home() + "/.wine', '" +
                                home_.Home() + "/DOS'\n");
}

// list of a found folder shows what find counted, and the folder's other *.SAV files too.
TEST_F(FindTest, ListOfAFoundFolderShowsItsSaveGames) {
    // find lists newest first, so folders[1] is the Wine folder. list also shows OTHER.SAV, which
    // find left out of its count.
    MakeHome();
    const QJsonArray folders = Json(Run({"find", "--json"}))[u"folders"].toArray();
    ASSERT_EQ(folders.size(), 2);
    const std::string folder = folders[1].toObject()[u"folder"].toString().toStdString();
    const CommandResult listed = Run({"list", folder});
    EXPECT_EQ(listed.exitCode, 0);
    EXPECT_THAT(listed.output,
                AllOf(HasSubstr("GAME01.SAV"), HasSubstr("game02.sav"), HasSubstr("OTHER.SAV")));
}

TEST_F(FindTest, HelpSaysWhatIsSearched) {
    const CommandResult help = Run({"find", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.output,
                AllOf(StartsWith("Usage: ardvane-cli find [--json] [PLACE...]\n"),
                      HasSubstr("~/.wine"), HasSubstr("libraryfolders.vdf"),
                      HasSubstr("[autoexec]"), HasSubstr("nothing leaves this machine")));
    EXPECT_THAT(Run({"--help"}).output, HasSubstr("  find [--json] [PLACE...]\n"));
    // An option that find does not know is a usage error, with exit code 2.
    EXPECT_EQ(Run({"find", "--gold", "1"}).exitCode, 2);
}

}  // namespace
}  // namespace ardvane::testing
