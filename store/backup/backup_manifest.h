#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/time_stamp.h"

namespace ardvane {

// One savegame kept in a backup set.
struct BackedUpFile {
    std::string StoredName;  // its name in the set
    std::string Folder;      // the savegame folder it came from, ending in '/' (bytes)
    std::string FileName;    // its name in that folder (bytes)
    TimeStamp Modified;      // its modification time, which the copy keeps

    bool operator==(const BackedUpFile&) const = default;
};

// What made a backup set: a Save in the window, ardvane-cli's set or its restore. Sets made
// before their manifests said so are Unknown.
enum class BackupOrigin { Unknown, WindowSave, Set, Restore };

// The origin's word in a manifest and in ardvane-cli's JSON: "window-save", "set", "restore",
// "unknown".
std::string_view OriginWord(BackupOrigin origin);

// What a backup set holds, when it was made and what made it.
struct BackupManifest {
    TimeStamp Made;
    std::vector<BackedUpFile> Files;
    BackupOrigin Origin = BackupOrigin::Unknown;

    bool operator==(const BackupManifest&) const = default;
};

// The manifest's name in the set's folder. No savegame name ends like it.
inline constexpr std::string_view kManifestFileName = "manifest.txt";

// Lines of text: a header, "made <seconds>.<nanoseconds>", "origin <word>", one line per file
// ("file", stored name, folder, file name and modification time, separated by tabs), and
// "end <files>". Names are bytes; a backslash, a tab, a line end and every other control byte
// are written as escapes ("\\", "\xHH"), so any name fits on its line.
std::string ManifestText(const BackupManifest& manifest);

// Nothing when the text is not a whole manifest (one cut short included). A manifest of the
// first version, without the origin line, is read with the origin Unknown; an origin word this
// version does not know is Unknown too.
std::optional<BackupManifest> ParseManifest(std::string_view text);

// The manifest of the set in setFolder (ending in '/'); nothing when it has no readable one.
std::optional<BackupManifest> ReadManifest(const std::string& setFolder);

// Only when the set was made, from the manifest's first lines: cheap for sets of any size.
std::optional<TimeStamp> ReadSetMadeTime(const std::string& setFolder);

}  // namespace ardvane
