/*
 * Checks the readers that pull folder paths out of launcher configuration texts: LutrisGamePaths,
 * HeroicWinePrefixes, SteamLibraryFolders and DosBoxMountedFolders. Each table row pairs one
 * reader with a text and the exact list of paths it must return. One parameterised test runs the
 * row's reader on the row's text and compares whole lists, so both order and count matter. Besides
 * the form each launcher writes, the rows cover quoting and escape rules, and texts that must
 * yield nothing, such as an unended string, a bad escape or a line that only looks like a match.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "store/dosbox_mounts.h"
#include "store/heroic_game_config.h"
#include "store/lutris_game_config.h"
#include "store/steam_library_folders.h"
#include "tests/support/table_row.h"

namespace ardvane {
namespace {

using Paths = std::vector<std::string>;

// One configuration text and the paths its reader finds in it.
struct ConfigCase : testing::TableRow {
    // Any callable from the text to a list of paths, so each reader function can be put in a row
    // directly.
    std::function<Paths(std::string_view)> reader;
    std::string text;
    // The expected paths in file order, since vector equality compares order as well as content.
    Paths paths;
};

// Empty fixture; it exists only to carry the ConfigCase rows to TEST_P.
class LauncherConfig : public ::testing::TestWithParam<ConfigCase> {};

// The row's reader runs on its own text, and the whole list it returns must equal the expected
// one.
TEST_P(LauncherConfig, FindsThePaths) {
    EXPECT_EQ(GetParam().reader(GetParam().text), GetParam().paths);
}

INSTANTIATE_TEST_SUITE_P(
    Lutris, LauncherConfig,
    ::testing::Values(
        ConfigCase{{"AsLutrisWritesIt"},
                   LutrisGamePaths,
                   "game:\n  exe: /home/p/Games/wc2/drive_c/w2.exe\n  prefix: /home/p/Games/wc2\n"
                   "game_slug: warcraft-ii\nsystem: {}\nwine:\n  version: lutris-7.2\n",
                   {"/home/p/Games/wc2"}},
        ConfigCase{{"GamePathToo"},
                   LutrisGamePaths,
                   "game_path: /srv/games/wc2\ngame:\n  prefix: /srv/prefixes/wc2\n",
                   {"/srv/games/wc2", "/srv/prefixes/wc2"}},
        ConfigCase{{"CarriageReturnsAndComment"},
                   LutrisGamePaths,
                   "game:\r\n  prefix: /x/y z  # where it lives\r\n",
                   {"/x/y z"}},
        ConfigCase{
            "SingleQuoted", LutrisGamePaths, "  prefix: '/x/it''s here'\n", {"/x/it's here"}},
        ConfigCase{{"DoubleQuotedWithEscapes"},
                   LutrisGamePaths,
                   "  prefix: \"/x/caf\\xE9/\\u00e9\\U0001F600 \\\"q\\\"\"\n",
                   {"/x/caf\xc3\xa9/\xc3\xa9\xf0\x9f\x98\x80 \"q\""}},
        ConfigCase{
            {"UnendedQuoteLeftOut"}, LutrisGamePaths, "prefix: \"/x/y\nprefix: /z\n", {"/z"}},
        ConfigCase{{"BadEscapeLeftOut"}, LutrisGamePaths, "prefix: \"/x\\q\"\n", {}},
        ConfigCase{{"EscapeCutShortLeftOut"}, LutrisGamePaths, "prefix: \"/x\\u00\"\n", {}},
        ConfigCase{{"OtherKeysAndEmptyValues"},
                   LutrisGamePaths,
                   "wine_prefix: /no\nprefixes: /no\nprefix:\nprefix: ''\nexe: /no\n",
                   {}},
        ConfigCase{{"NoLineEndAtTheEnd"}, LutrisGamePaths, "prefix: /last", {"/last"}}),
    testing::RowId());

// Only string values of "winePrefix" keys count, at any depth and in file order. JSON escapes are
// decoded, including \/ and a surrogate pair, which becomes one four-byte UTF-8 character. A lone
// surrogate or text that ends inside an escape gives no path. In the NotAStringLeftOut row none of
// null, 3 or "" yields a path.
INSTANTIATE_TEST_SUITE_P(
    Heroic, LauncherConfig,
    ::testing::Values(
        ConfigCase{{"AsHeroicWritesIt"},
                   HeroicWinePrefixes,
                   "{\n  \"Wc2Bne\": {\n    \"autoInstallDxvk\": true,\n    \"winePrefix\": "
                   "\"/home/p/Games/Heroic/Prefixes/Wc2\",\n    \"wineVersion\": {}\n  },\n"
                   "  \"version\": \"v0\"\n}\n",
                   {"/home/p/Games/Heroic/Prefixes/Wc2"}},
        ConfigCase{{"Escapes"},
                   HeroicWinePrefixes,
                   R"({"a":{"winePrefix" : "\/x\\y \"z\" caf\u00e9 \ud83d\ude00"}})",
                   {"/x\\y \"z\" caf\xc3\xa9 \xf0\x9f\x98\x80"}},
        ConfigCase{{"Several"},
                   HeroicWinePrefixes,
                   R"({"a":{"winePrefix":"/one"},"b":{"winePrefix":"/two"}})",
                   {"/one", "/two"}},
        ConfigCase{
            {"LoneSurrogateLeftOut"}, HeroicWinePrefixes, R"({"winePrefix":"/x\ud83d"})", {}},
        ConfigCase{{"NotAStringLeftOut"},
                   HeroicWinePrefixes,
                   R"({"winePrefix": null, "winePrefix": 3, "winePrefix": "")",
                   {}},
        ConfigCase{{"CutShort"}, HeroicWinePrefixes, R"({"winePrefix":"/x\u00)", {}}),
    testing::RowId());

INSTANTIATE_TEST_SUITE_P(
    Steam, LauncherConfig,
    ::testing::Values(
        ConfigCase{{"AsSteamWritesIt"},
                   SteamLibraryFolders,
                   "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"/home/p/.local/share/"
                   "Steam\"\n\t\t\"label\"\t\t\"\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"228980\"\t\t"
                   "\"29212173\"\n\t\t}\n\t}\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"/mnt/games/"
                   "SteamLibrary\"\n\t}\n}\n",
                   {"/home/p/.local/share/Steam", "/mnt/games/SteamLibrary"}},
        ConfigCase{{"OlderForm"},
                   SteamLibraryFolders,
                   "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1690000000\"\n\t"
                   "\"ContentStatsID\"\t\t\"-123\"\n\t\"1\"\t\t\"/mnt/old library\"\n}\n",
                   {"/mnt/old library"}},
        ConfigCase{
            "EscapesAndComments",
            SteamLibraryFolders,
            "// written by hand\n\"libraryfolders\" { \"0\" { \"PATH\" \"/a \\\"b\\\"\\\\c\" "
            "} }",
            {"/a \"b\"\\c"}},
        ConfigCase{{"UnendedText"}, SteamLibraryFolders, "\"libraryfolders\" { \"path\" \"/x", {}}),
    testing::RowId());

// Only mount lines inside the [autoexec] section count, and that header may be in any case. The
// command may be in any case, may start with @, and may give its drive letter with or without a
// colon. The folder may be quoted to hold blanks, options after it are ignored, and ~ is returned
// as written. An unmount, imgmount, a mount with no folder, "mountc", a two-letter drive and
// remount all give nothing.
INSTANTIATE_TEST_SUITE_P(
    DosBox, LauncherConfig,
    ::testing::Values(
        ConfigCase{{"AutoexecMounts"},
                   DosBoxMountedFolders,
                   "[sdl]\nfullscreen=false\n[autoexec]\n# Lines in this section run at start.\n"
                   "mount c ~/dosgames\n@MOUNT D \"/media/cd rom\" -t cdrom\nc:\ncd war2\nwar2\n",
                   {"~/dosgames", "/media/cd rom"}},
        ConfigCase{
            {"DriveWithColon"}, DosBoxMountedFolders, "[AUTOEXEC]\r\nMount C: /g\r\n", {"/g"}},
        ConfigCase{{"OutsideAutoexecIgnored"},
                   DosBoxMountedFolders,
                   "[dos]\nmount c /no\n[autoexec]\nmount c /yes\n[extra]\nmount c /no2\n",
                   {"/yes"}},
        ConfigCase{{"NotMounts"},
                   DosBoxMountedFolders,
                   "[autoexec]\nmount -u c\nimgmount d /x.iso\nmount c\nmountc /x\n"
                   "mount cd /x\nremount c /x\n",
                   {}}),
    testing::RowId());

}  // namespace
}  // namespace ardvane
