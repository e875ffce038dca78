#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "store/backup/backup_pruning.h"

namespace ardvane {

// Prunes backup sets on a thread of its own, so that a Save never waits for the removal of old
// sets, which takes seconds for sets of thousands of files. Requests are done one after another
// in the order they came. When it goes, it waits for the prune under way, so the program never
// ends in the middle of one; requests not yet begun are dropped, as the next prune does their
// work.
class BackgroundPruning {
  public:
    explicit BackgroundPruning(PruneFunction prune = PruneBackupSets);
    ~BackgroundPruning();
    BackgroundPruning(const BackgroundPruning&) = delete;
    BackgroundPruning& operator=(const BackgroundPruning&) = delete;

    // Returns at once.
    void Request(PruneRequest request);
    // Returns once every request made so far is done.
    void Wait();

  private:
    void Work();

    PruneFunction prune_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<PruneRequest> waiting_;
    bool pruning_ = false;
    bool ending_ = false;
    std::thread worker_;  // started at the first request
};

}  // namespace ardvane
