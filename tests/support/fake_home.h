/*
 * Keeps a home folder and a folder outside it as two temporary folders, both removed with the
 * object. Path turns a test's "~/" or "@/" path into a real one, and Short turns a real path back.
 * The fixture writers (savegames, texts, links, folders, FIFOs) make the parent folders first, so
 * a test can name a deep path directly.
 */
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "tests/support/file_bytes.h"
#include "tests/support/fixture_times.h"
#include "tests/support/game_savegames.h"
#include "tests/support/temp_folder.h"

namespace ardvane::testing {

// A home folder made up for a test, and a folder outside it. In the paths a test gives, "~/"
// stands for the home folder and "@/" for the folder outside; in texts written into files,
// "{home}" and "{outside}" do.
class FakeHome {
  public:
    static constexpr std::time_t kDefaultTime = 1'600'000'000;

    const std::string& Home() const { return home_.Path(); }
    const std::string& Outside() const { return outside_.Path(); }

    std::string Path(const std::string& path) const {
        // Any other path comes back unchanged: "~/a.sav" becomes the home folder plus "a.sav", and
        // "/etc/x" stays "/etc/x".
        if (path.starts_with("~/")) {
            return home_.Folder() + path.substr(2);
        }
        if (path.starts_with("@/")) {
            return outside_.Folder() + path.substr(2);
        }
        return path;
    }

    // The path in the terms a test uses: "~/..." or "@/...".
    std::string Short(const std::string& path) const {
        // Folder() ends in '/', so Home() itself, which has no final '/', is returned unshortened.
        if (path.starts_with(home_.Folder())) {
            return "~/" + path.substr(home_.Folder().size());
        }
        if (path.starts_with(outside_.Folder())) {
            return "@/" + path.substr(outside_.Folder().size());
        }
        return path;
    }

    void SaveGame(const std::string& path, SaveGameKind kind = SaveGameKind::Game,
                  std::time_t modified = kDefaultTime) const {
        PutSaveGameFile(Path(path), kind, modified);
    }

    void Text(const std::string& path, std::string text) const {
        // The parent is already a real absolute path, and Folder accepts it because Path leaves a
        // path without a "~/" or "@/" prefix unchanged.
        Folder(std::filesystem::path(Path(path)).parent_path().string());
        // The marks are replaced after the parent folder exists and before writing, so the file
        // holds the real folder paths.
        Replace(text, "{home}", Home());
        Replace(text, "{outside}", Outside());
        if (!WriteFile(Path(path), text)) {
            throw std::runtime_error("cannot write " + path);
        }
    }

    void Link(const std::string& path, const std::string& target) const {
        Folder(std::filesystem::path(Path(path)).parent_path().string());
        // The target is translated too, so the link holds a real path. A failure throws
        // std::filesystem::filesystem_error, for example when something is already at path.
        std::filesystem::create_symlink(Path(target), Path(path));
    }

    // Makes every missing folder on the way, and does nothing when the folder already exists.
    void Folder(const std::string& path) const { std::filesystem::create_directories(Path(path)); }

    void Fifo(const std::string& path) const {
        Folder(std::filesystem::path(Path(path)).parent_path().string());
        if (mkfifo(Path(path).c_str(), 0600) != 0) {
            throw std::runtime_error("cannot make the FIFO " + path);
        }
    }

  private:
    static void Replace(std::string& text, const std::string& mark, const std::string& by) {
        // Each search resumes past the inserted text, so a replacement that contains the mark is
        // never replaced again. For example, "{home}/x" with home "/tmp/h" becomes "/tmp/h/x", and
        // the next search starts at 6.
        for (std::size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + by.size())) {
            text.replace(at, mark.size(), by);
        }
    }

    TempFolder home_;
    TempFolder outside_;
};

}  // namespace ardvane::testing
