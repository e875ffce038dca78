/*
 * Checks ReadHandOver and HandOverSocketPath. ReadHandOver turns a socket message into an absolute
 * path to open, into "" to only bring the window forward, or into nullopt to ignore it.
 * HandOverSocketPath places the socket beside the marker in the runtime folder.
 */
#include "app/hand_over.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <optional>
#include <string>

#include "tests/support/temp_folder.h"

using ardvane::HandOverSocketPath;
using ardvane::ReadHandOver;

namespace {

using ardvane::testing::TempFolder;

// What arrives on the socket is untrusted: a path that names something, or nothing at all.
TEST(HandOverTest, AMessageIsAnExistingAbsolutePathOrNothing) {
    const TempFolder folder;
    const std::string file = folder.Path() + "/A.SAV";
    std::ofstream(file) << "x";
    // "/" plus PATH_MAX - 1 letters is PATH_MAX bytes. It names nothing and reads as "", while one
    // more byte makes the message nullopt.
    const std::string longMissing = "/" + std::string(PATH_MAX - 1, 'a');
    const struct {
        const char* name;
        QByteArray message;
        std::optional<std::string> read;
    } rows[] = {
        {"empty_brings_forward_only", {}, ""},
        {"file", QByteArray::fromStdString(file), file},
        {"folder", QByteArray::fromStdString(folder.Path()), folder.Path()},
        {"names_nothing", QByteArray::fromStdString(folder.Path() + "/NONE.SAV"), ""},
        {"longest_path", QByteArray::fromStdString(longMissing), ""},
        {"longer_than_any_path", QByteArray::fromStdString(longMissing + "a"), std::nullopt},
        {"relative", "A.SAV", std::nullopt},
        {"nul_inside", QByteArray::fromStdString(file) + QByteArray(1, '\0') + "x", std::nullopt},
        {"nul_only", QByteArray(1, '\0'), std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ReadHandOver(row.message), row.read);
    }
}

TEST(HandOverTest, TheSocketLiesBesideTheMarker) {
    EXPECT_EQ(HandOverSocketPath("/run/user/1000"), "/run/user/1000/quenmark.socket");
    // Without a runtime folder there is no socket path.
    EXPECT_EQ(HandOverSocketPath(""), "");
}

}  // namespace
