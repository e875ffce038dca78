#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "store/savegame_finder.h"

namespace ardvane {

// The search for the player's savegame folders, run once on a thread of its own so that it
// delays neither the window's first paint nor any command. Nobody waits for it: going away
// tells the search to stop and leaves the thread to end by itself.
class SaveGameFolderSearch : public QObject {
    Q_OBJECT

  public:
    // Runs on the search's thread; it should end soon once stop is set.
    using Search = std::function<SaveGameSearch(const std::atomic<bool>& stop)>;

    explicit SaveGameFolderSearch(Search search, QObject* parent = nullptr);
    ~SaveGameFolderSearch() override;
    SaveGameFolderSearch(const SaveGameFolderSearch&) = delete;
    SaveGameFolderSearch& operator=(const SaveGameFolderSearch&) = delete;

    // Starts the search the first time; later calls do nothing.
    void Start();
    bool IsDone() const { return done_; }
    // What it found, newest first; nothing until it is done.
    const std::vector<SaveGameFolder>& Found() const { return found_; }

  signals:
    void Done();

  private:
    struct Shared;

    static void Run(const std::shared_ptr<Shared>& shared);
    void Finish(std::vector<SaveGameFolder> found);

    std::shared_ptr<Shared> shared_;
    bool started_ = false;
    bool done_ = false;
    std::vector<SaveGameFolder> found_;
};

}  // namespace ardvane
