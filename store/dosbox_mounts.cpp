/*
 * Pulls the mounted folders out of a DOSBox configuration text. Lines are split at '\n' and
 * trimmed, and section headings switch whether the lines that follow belong to [autoexec]. Each
 * such line is split into words, which MountedFolder reads.
 */
#include "store/dosbox_mounts.h"

#include "store/ascii_case.h"
#include "store/launcher_config_text.h"

namespace ardvane {
namespace {

// The line's words as DOSBox's shell splits them: at blanks, except inside double quotes,
// which are dropped.
std::vector<std::string> WordsOf(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (const char c : line) {
        if (c == '"') {
            // A quote toggles quoting and starts a word even with no letters in it, so "" gives an
            // empty word, and an unclosed quote keeps the rest of the line in one word; mount c
            // "My Games" gives mount, c and My Games.
            quoted = !quoted;
            inWord = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (inWord) {
                words.push_back(std::move(word));
                word.clear();
            }
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) {
        words.push_back(std::move(word));
    }
    return words;
}

// "C" or "c:".
bool IsDrive(const std::string& word) {
    const bool letter =
        !word.empty() && ((word[0] >= 'a' && word[0] <= 'z') || (word[0] >= 'A' && word[0] <= 'Z'));
    return letter && (word.size() == 1 || (word.size() == 2 && word[1] == ':'));
}

// The mounted folder of a "mount" line of the section; empty for any other line.
std::string MountedFolder(std::string_view line) {
    if (line.starts_with('@')) {
        line.remove_prefix(1);
    }
    const std::vector<std::string> words = WordsOf(line);
    // Any words after the folder, such as options, are ignored.
    if (words.size() < 3 || !EqualIgnoringAsciiCase(words[0], "mount") || !IsDrive(words[1])) {
        return {};
    }
    return words[2];
}

bool IsSectionHeading(std::string_view line) {
    return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

}  // namespace

std::vector<std::string> DosBoxMountedFolders(std::string_view conf) {
    std::vector<std::string> folders;
    bool inAutoexec = false;
    while (!conf.empty()) {
        const std::size_t end = conf.find('\n');
        const std::string_view line = Trimmed(conf.substr(0, end));
        // The last line may lack '\n'; npos then consumes the rest.
        conf.remove_prefix(end == std::string_view::npos ? conf.size() : end + 1);
        if (IsSectionHeading(line)) {
            // Any other heading ends the section, and lines before the first heading never count.
            inAutoexec = EqualIgnoringAsciiCase(line, "[autoexec]");
        } else if (inAutoexec) {
            std::string folder = MountedFolder(line);
            // Drops the empty folder that a quoted "" yields.
            if (!folder.empty()) {
                folders.push_back(std::move(folder));
            }
        }
    }
    return folders;
}

}  // namespace ardvane
