#pragma once

#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "store/backup/background_pruning.h"

namespace ardvane::testing {

// A prune of backup sets that only records what it was asked, removing nothing, and holds its
// first request until released, so a test can see what goes on while old sets are being
// removed. A request whose JustMade is "failing" throws. A test fails rather than hangs when a step
// never comes.
class HeldPrune {
  public:
    ~HeldPrune();

    PruneFunction Function();

    // Waits until the first request began; the thread it runs on, none when it never began.
    std::thread::id FirstBegan();
    void Release();
    // Releases the first request a moment from now, from another thread.
    void ReleaseSoon();

    // The requests done, in the order they were done.
    std::vector<PruneRequest> Done();

  private:
    std::promise<std::thread::id> firstBegan_;
    std::promise<void> release_;
    std::shared_future<void> released_ = release_.get_future().share();
    std::once_flag first_;
    std::thread releaser_;
    std::mutex mutex_;
    std::vector<PruneRequest> done_;
};

}  // namespace ardvane::testing
