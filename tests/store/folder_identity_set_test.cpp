#include "store/folder_identity_set.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>

namespace ardvane {
namespace {

// Against a plain set, over enough folders to make the tables grow many times: runs of
// neighbouring inodes as one folder tree gets them, scattered ones, inode 0 and the largest,
// on three devices whose inodes overlap.
TEST(FolderIdentitySet, KnowsEveryFolderItWasGivenAndNoOther) {
    FolderIdentitySet set;
    std::set<std::pair<dev_t, ino_t>> reference;
    std::mt19937_64 random(7);
    const auto insert = [&](dev_t device, ino_t inode) {
        const bool isNew = reference.insert({device, inode}).second;
        ASSERT_EQ(set.Insert(device, inode), isNew) << device << ":" << inode;
    };
    for (int round = 0; round < 3; ++round) {
        for (ino_t inode = 0; inode < 40'000; ++inode) {
            insert(static_cast<dev_t>(round % 3 + 1), inode * 3 + 1000);
        }
        for (int k = 0; k < 40'000; ++k) {
            insert(static_cast<dev_t>(random() % 3 + 1), static_cast<ino_t>(random() % 200'000));
        }
        insert(2, 0);
        insert(2, static_cast<ino_t>(-1));
    }
    EXPECT_FALSE(set.Insert(1, 1000));
    EXPECT_TRUE(set.Insert(4, 1000));
}

}  // namespace
}  // namespace ardvane
