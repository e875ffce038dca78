/*
 * Runs prune requests one at a time on a worker thread that the first Request starts. One mutex
 * guards the queue and both flags, and one condition variable wakes the worker on new work or on
 * ending, and wakes Wait once the queue is empty and no prune runs.
 */
#include "store/backup/background_pruning.h"

#include <exception>
#include <utility>

namespace ardvane {

BackgroundPruning::BackgroundPruning(PruneFunction prune) : prune_(std::move(prune)) {}

BackgroundPruning::~BackgroundPruning() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    if (worker_.joinable()) {
        worker_.join();
    }
}

void BackgroundPruning::Request(PruneRequest request) {
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(request));
        if (!worker_.joinable()) {
            worker_ = std::thread(&BackgroundPruning::Work, this);
        }
    }
    changed_.notify_all();
}

void BackgroundPruning::Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return waiting_.empty() && !pruning_; });
}

void BackgroundPruning::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return ending_ || !waiting_.empty(); });
        if (ending_) {
            return;
        }
        const PruneRequest request = std::move(waiting_.front());
        waiting_.pop_front();
        // Stays true while the lock is released, so Wait cannot return between taking a request
        // off the queue and finishing it.
        pruning_ = true;
        // Released for the prune so Request and Wait do not block for its length.
        lock.unlock();
        // A prune that fails leaves its sets to the next one; it must not end the program.
        try {
            prune_(request);
        } catch (const std::exception&) {
        }
        lock.lock();
        pruning_ = false;
        changed_.notify_all();
    }
}

}  // namespace ardvane
