/*
 * Fills a TempFolder with generated savegames of one FolderShape, which the TempFolder member
 * later removes. Sizes come from a fixed-seed generator, bytes from the test helpers with the game
 * header added, and each file gets its modification time as it is written.
 */
#include "bench/shaped_folder.h"

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <random>
#include <stdexcept>

#include "tests/support/file_bytes.h"
#include "tests/support/game_savegames.h"
#include "tests/support/savegame_bytes.h"

namespace ardvane::bench {
namespace {

constexpr std::time_t kFirstTime = 1'600'000'000;
constexpr std::time_t kTimeStep = 600;
constexpr std::mt19937::result_type kSizeSeed = 20240611;

std::string SaveGameBytes(int number, std::size_t size) {
    char name[32];
    std::snprintf(name, sizeof name, "Scenario number %d", number);
    return testing::WithGameHeader(testing::SaveGameBytes(
        {testing::NameField(name), static_cast<std::uint16_t>(number * 7),
         static_cast<std::uint16_t>(number * 11), static_cast<std::uint16_t>(number * 13), size}));
}

}  // namespace

ShapedFolder::ShapedFolder(const FolderShape& shape) {
    std::mt19937 random(kSizeSeed);
    for (int number = 1; number <= shape.count; ++number) {
        // The draw is taken modulo largest - smallest + 1, so both bounds are included, and equal
        // bounds give that one size.
        const std::size_t size = shape.smallest + random() % (shape.largest - shape.smallest + 1);
        char name[32];
        std::snprintf(name, sizeof name, "GAME%04d.SAV", number);
        // The time comes from number % distinctTimes, so distinctTimes must be positive; a false
        // return ends construction with an exception.
        if (!testing::WriteFile(folder_.PathOf(name), SaveGameBytes(number, size),
                                kFirstTime + (number % shape.distinctTimes) * kTimeStep)) {
            throw std::runtime_error("cannot write the savegame " + folder_.PathOf(name));
        }
    }
}

}  // namespace ardvane::bench
