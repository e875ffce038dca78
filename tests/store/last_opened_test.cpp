#include "store/last_opened.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/temp_folder.h"

namespace ardvane {
namespace {

using testing::TempFolder;

// Empty or relative values of the state folder do not count, as the XDG rules say; without
// HOME the environment already holds the password database's home.
TEST(LastOpenedRecord, LiesInTheStateFolder) {
    const struct {
        const char* name;
        UserEnvironment environment;
        std::string record;
    } rows[] = {
        {"stateHome", {.Home = "/h", .StateHome = "/s"}, "/s/ardvane/last-opened"},
        {"emptyStateHome", {.Home = "/h", .StateHome = ""}, "/h/.local/state/ardvane/last-opened"},
        {"relativeStateHome",
         {.Home = "/h", .StateHome = "state"},
         "/h/.local/state/ardvane/last-opened"},
        {"noHomeEither", {.Home = "h", .StateHome = ""}, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(LastOpenedRecord(row.environment), row.record);
    }
}

// The record's folders are made as needed, and only an absolute path without NUL comes back.
TEST(LastOpened, KeepsAnAbsolutePathAcrossRuns) {
    const TempFolder state;
    const std::string record = state.Folder() + "deeper/ardvane/last-opened";
    EXPECT_EQ(ReadLastOpened(record), "");
    RememberLastOpened(record, "/games/save/GAME01.SAV");
    EXPECT_EQ(ReadLastOpened(record), "/games/save/GAME01.SAV");
    RememberLastOpened(record, "GAME01.SAV");
    EXPECT_EQ(ReadLastOpened(record), "");
    RememberLastOpened(record, std::string("/games/\0.SAV", 12));
    EXPECT_EQ(ReadLastOpened(record), "");
}

}  // namespace
}  // namespace ardvane
