#include "window/savegame_folder_search.h"

#include <pthread.h>
#include <sched.h>

#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

namespace ardvane {

// What the window's side and the search's thread share, and outlives whichever ends first.
// The mutex keeps the answer from being posted to a search object that is going away.
struct SaveGameFolderSearch::Shared {
    Search search;
    std::atomic<bool> stop = false;
    std::mutex mutex;
    SaveGameFolderSearch* receiver = nullptr;
};

SaveGameFolderSearch::SaveGameFolderSearch(Search search, QObject* parent)
    : QObject(parent), shared_(std::make_shared<Shared>()) {
    shared_->search = std::move(search);
    shared_->receiver = this;
}

SaveGameFolderSearch::~SaveGameFolderSearch() {
    const std::scoped_lock lock(shared_->mutex);
    shared_->receiver = nullptr;
    shared_->stop = true;
}

void SaveGameFolderSearch::Start() {
    if (started_) {
        return;
    }
    started_ = true;
    try {
        std::thread(Run, shared_).detach();
    } catch (const std::system_error&) {
        // No thread to spare: Open offers no found folders, and the window works as ever.
    }
}

// The search only takes time the program and every other one leave unused, so it cannot slow
// down the window, whatever it reads.
void SaveGameFolderSearch::Run(const std::shared_ptr<Shared>& shared) {
    const sched_param idle{};
    pthread_setschedparam(pthread_self(), SCHED_IDLE, &idle);
    SaveGameSearch result;
    try {
        result = shared->search(shared->stop);
    } catch (const std::exception&) {
        // Out of memory: the window goes on without found folders.
    }
    const std::scoped_lock lock(shared->mutex);
    if (shared->receiver != nullptr) {
        QMetaObject::invokeMethod(
            shared->receiver,
            [receiver = shared->receiver, found = std::move(result.Folders)]() mutable {
                receiver->Finish(std::move(found));
            },
            Qt::QueuedConnection);
    }
}

void SaveGameFolderSearch::Finish(std::vector<SaveGameFolder> found) {
    found_ = std::move(found);
    done_ = true;
    emit Done();
}

}  // namespace ardvane
