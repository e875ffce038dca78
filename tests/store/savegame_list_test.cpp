/*
 * Tests SaveGameList: one-based Entry lookup with a RangeError outside 1 to count on both the
 * const and non-const overloads, AnyEntryChanged scanning every entry, and ReleaseList emptying
 * the list, freeing its storage and clearing ValuesChanged only when it held entries.
 */
#include "store/savegame_list.h"

#include <gtest/gtest.h>

#include "store/guard_errors.h"

namespace ardvane {
namespace {

// Entry n is named GAMEn.SAV, so a lookup that is off by one shows up in the name it returns.
SaveGameList ListOf(int count) {
    SaveGameList list;
    for (int number = 1; number <= count; ++number) {
        list.Entries().push_back(SaveGameEntry{"GAME" + std::to_string(number) + ".SAV"});
    }
    return list;
}

TEST(SaveGameList, EntriesCountFromOne) {
    SaveGameList list = ListOf(3);
    const SaveGameList& constList = list;
    EXPECT_EQ(list.Entry(1).FileName, "GAME1.SAV");
    EXPECT_EQ(list.Entry(3).FileName, "GAME3.SAV");
    // Comparing addresses shows that the const overload returns a reference into the stored
    // vector, with number 2 at index 1, rather than a copy.
    EXPECT_EQ(&constList.Entry(2), &list.Entries()[1]);
}

TEST(SaveGameList, EntryOutsideTheListIsARangeError) {
    SaveGameList list = ListOf(3);
    const SaveGameList& constList = list;
    // -1 and 0 lie below the first number, and 4 is one past the last of three.
    for (const int number : {-1, 0, 4}) {
        EXPECT_THROW(list.Entry(number), RangeError) << number;
        EXPECT_THROW(constList.Entry(number), RangeError) << number;
    }
    // On an empty list even number 1 is out of range.
    EXPECT_THROW(SaveGameList().Entry(1), RangeError);
}

TEST(SaveGameList, AnyEntryChangedLooksAtEveryEntry) {
    SaveGameList list = ListOf(3);
    EXPECT_FALSE(list.AnyEntryChanged());
    list.Entry(3).Changed = true;
    EXPECT_TRUE(list.AnyEntryChanged());
    EXPECT_FALSE(SaveGameList().AnyEntryChanged());
}

TEST(ReleaseList, FreesEveryEntryAndClearsValuesChanged) {
    SaveGameList list = ListOf(3);
    list.SetValuesChanged(true);
    EXPECT_TRUE(ReleaseList(list));
    EXPECT_EQ(list.SaveGameCount(), 0);
    // A capacity of zero shows that the storage was freed, not just that the size was cleared.
    EXPECT_EQ(list.Entries().capacity(), 0u);
    EXPECT_FALSE(list.ValuesChanged());
}

TEST(ReleaseList, OnAnEmptyListChangesNothing) {
    SaveGameList list;
    list.SetValuesChanged(true);
    // With nothing to release it returns false and leaves the flag as it was.
    EXPECT_FALSE(ReleaseList(list));
    EXPECT_TRUE(list.ValuesChanged());
    EXPECT_EQ(list.SaveGameCount(), 0);
}

}  // namespace
}  // namespace ardvane
