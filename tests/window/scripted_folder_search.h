#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "store/savegame_finder.h"
#include "window/savegame_folder_search.h"

// A search for savegame folders that answers what the test says, when the test says. Its thread
// may outlive the window and this object: what it shares lives as long as either.
class ScriptedFolderSearch {
  public:
    // Answers with these folders, at once unless held.
    void Answer(std::vector<ardvane::SaveGameFolder> found) {
        const std::scoped_lock lock(state_->mutex);
        state_->found = std::move(found);
    }
    // Keeps the search running until Release(), whatever its stop flag says; at most half a
    // minute, so that a window that waits for it fails its test instead of hanging it.
    void Hold() {
        const std::scoped_lock lock(state_->mutex);
        state_->held = true;
    }
    bool Held() const {
        const std::scoped_lock lock(state_->mutex);
        return state_->held;
    }
    void Release() {
        const std::scoped_lock lock(state_->mutex);
        state_->held = false;
        state_->changed.notify_all();
    }

    bool Started() const { return state_->started; }
    bool Finished() const { return state_->finished; }
    // Whether the search had been told to stop when it finished.
    bool StopSeen() const { return state_->stopSeen; }

    ardvane::SaveGameFolderSearch::Search Function() const {
        return [state = state_](const std::atomic<bool>& stop) {
            state->started = true;
            std::unique_lock lock(state->mutex);
            state->changed.wait_for(lock, std::chrono::seconds(30), [&] { return !state->held; });
            state->stopSeen = stop.load();
            state->finished = true;
            return ardvane::SaveGameSearch{state->found, true};
        };
    }

  private:
    struct State {
        mutable std::mutex mutex;
        std::condition_variable changed;
        bool held = false;
        std::vector<ardvane::SaveGameFolder> found;
        std::atomic<bool> started = false;
        std::atomic<bool> finished = false;
        std::atomic<bool> stopSeen = false;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};
