/*
 * Pulls the values of "prefix:" and "game_path:" lines out of a Lutris YAML file without a YAML
 * parser. LutrisGamePaths cuts the text at newlines, and PathOnLine matches each trimmed line
 * against the keys. ValueOf then reads the rest as plain, single-quoted or double-quoted by its
 * first character, the last of these resolving escapes through AppendYamlEscape. Values that
 * cannot be read, or are empty, are skipped.
 */
#include "store/lutris_game_config.h"

#include <array>
#include <optional>

#include "store/launcher_config_text.h"

namespace ardvane {
namespace {

constexpr std::array<std::string_view, 2> kPathKeys{"prefix:", "game_path:"};
// A plain value ends where " #" starts a comment.
std::string PlainValue(std::string_view value) {
    // Without " #", find gives npos and substr keeps the whole value; a '#' with no space before
    // it stays part of the value, as in "a#b".
    const std::size_t comment = value.find(" #");
    return std::string(Trimmed(value.substr(0, comment)));
}

// '' stands for one quote; nothing else is escaped.
std::optional<std::string> SingleQuoted(std::string_view value) {
    std::string text;
    // Starts after the opening quote at index 0. A single quote closes the value, and anything
    // after it on the line is ignored.
    for (std::size_t at = 1; at < value.size(); ++at) {
        if (value[at] != '\'') {
            text += value[at];
        } else if (at + 1 < value.size() && value[at + 1] == '\'') {
            text += '\'';
            ++at;
        } else {
            return text;
        }
    }
    return std::nullopt;
}

// A "\x", "\u" or "\U" escape at value[at] (the letter), its digits after it; at moves to the
// last digit.
std::optional<char32_t> CodePointEscape(std::string_view value, std::size_t& at) {
    const std::size_t digits = value[at] == 'x' ? 2 : value[at] == 'u' ? 4 : 8;
    const auto codePoint = HexValue(value.substr(at + 1, digits));
    if (!codePoint || at + digits >= value.size() || *codePoint > 0x10FFFF) {
        return std::nullopt;
    }
    at += digits;
    return codePoint;
}

// The escape at value[at] (after the backslash) appended to text; false when it is none.
bool AppendYamlEscape(std::string_view value, std::size_t& at, std::string& text) {
    const char letter = value[at];
    if (letter == 'x' || letter == 'u' || letter == 'U') {
        const auto codePoint = CodePointEscape(value, at);
        if (codePoint) {
            AppendUtf8(text, *codePoint);
        }
        return codePoint.has_value();
    }
    constexpr std::string_view kLetters = "\\\"/t ";
    constexpr std::string_view kBytes = "\\\"/\t ";
    const std::size_t which = kLetters.find(letter);
    if (which != std::string_view::npos) {
        text += kBytes[which];
    }
    return which != std::string_view::npos;
}

std::optional<std::string> DoubleQuoted(std::string_view value) {
    std::string text;
    for (std::size_t at = 1; at < value.size(); ++at) {
        if (value[at] == '"') {
            return text;
        }
        if (value[at] != '\\') {
            text += value[at];
        } else if (++at >= value.size() || !AppendYamlEscape(value, at, text)) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<std::string> ValueOf(std::string_view value) {
    if (value.empty()) {
        return std::nullopt;
    }
    if (value.front() == '\'') {
        return SingleQuoted(value);
    }
    if (value.front() == '"') {
        return DoubleQuoted(value);
    }
    return PlainValue(value);
}

std::optional<std::string> PathOnLine(std::string_view line) {
    const std::string_view content = Trimmed(line);
    for (const std::string_view key : kPathKeys) {
        if (content.starts_with(key)) {
            return ValueOf(Trimmed(content.substr(key.size())));
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::string> LutrisGamePaths(std::string_view yaml) {
    std::vector<std::string> paths;
    while (!yaml.empty()) {
        const std::size_t end = yaml.find('\n');
        const auto path = PathOnLine(yaml.substr(0, end));
        if (path && !path->empty()) {
            paths.push_back(*path);
        }
        yaml.remove_prefix(end == std::string_view::npos ? yaml.size() : end + 1);
    }
    return paths;
}

}  // namespace ardvane
