#include "store/backup/background_pruning.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "tests/support/held_prune.h"

namespace ardvane {
namespace {

using ::testing::ElementsAre;
using testing::HeldPrune;
using ::testing::IsEmpty;

PruneRequest Named(const std::string& justMade) {
    return {"/backups/", 20, justMade};
}

std::vector<std::string> NamesOf(const std::vector<PruneRequest>& requests) {
    std::vector<std::string> names;
    for (const PruneRequest& request : requests) {
        names.push_back(request.JustMade);
    }
    return names;
}

// The one asking goes on while the prune runs on another thread, and the end waits for it.
TEST(BackgroundPruning, RunsOnItsOwnThreadAndItsEndWaitsForThePruneUnderWay) {
    HeldPrune prune;
    {
        BackgroundPruning pruning(prune.Function());
        pruning.Request(Named("held"));
        const std::thread::id prunedOn = prune.FirstBegan();
        EXPECT_NE(prunedOn, std::thread::id());
        EXPECT_NE(prunedOn, std::this_thread::get_id());
        EXPECT_THAT(prune.Done(), IsEmpty());
        prune.ReleaseSoon();
    }
    EXPECT_THAT(NamesOf(prune.Done()), ElementsAre("held"));
}

// Requests are done in the order they came; one that fails does not stop the next.
TEST(BackgroundPruning, DoesEveryRequestInOrder) {
    HeldPrune prune;
    prune.Release();
    BackgroundPruning pruning(prune.Function());

    for (const char* name : {"first", "failing", "second", "third"}) {
        pruning.Request(Named(name));
    }
    pruning.Wait();

    EXPECT_THAT(NamesOf(prune.Done()), ElementsAre("first", "second", "third"));
}

// At its end only the prune under way is finished: the next prune does the work of the rest.
TEST(BackgroundPruning, DropsRequestsNotBegunAtItsEnd) {
    HeldPrune prune;
    {
        BackgroundPruning pruning(prune.Function());
        pruning.Request(Named("held"));
        pruning.Request(Named("later"));
        ASSERT_NE(prune.FirstBegan(), std::thread::id());
        prune.ReleaseSoon();
    }
    EXPECT_THAT(NamesOf(prune.Done()), ElementsAre("held"));
}

}  // namespace
}  // namespace ardvane
