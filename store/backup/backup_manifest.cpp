/*
 * Writes and reads a backup set's manifest, a line-based text: a header, a made line with the
 * set's time, an origin line, one tab-separated file line per backed-up file, and an end line
 * giving the file count. Names are escaped so tabs, line ends and other control bytes never appear
 * raw, and backslashes are doubled. Parsing demands that the text end in a line end and that the
 * end line match the number of file lines, so a manifest cut short anywhere is refused.
 * ReadSetMadeTime reads only the first bytes, enough for the head.
 */
#include "store/backup/backup_manifest.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <limits>
#include <string>
#include <utility>

#include "store/regular_file.h"

namespace ardvane {
namespace {

// The first version had no origin line.
constexpr std::string_view kFirstHeader = "ardvane backup set 1";
constexpr std::string_view kHeader = "ardvane backup set 2";
constexpr std::string_view kMadeKey = "made ";
constexpr std::string_view kOriginKey = "origin ";
constexpr std::string_view kFileKey = "file";
constexpr std::string_view kEndKey = "end ";
constexpr char kSeparator = '\t';
constexpr std::string_view kHexDigits = "0123456789ABCDEF";
// Enough for the header and the made line.
constexpr std::size_t kHeadSize = 128;

bool IsControlByte(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F;
}

// A backslash becomes two and each control byte becomes \x and two uppercase hex digits, e.g. a
// tab (9) gives \x09; bytes from 0x80 up pass unchanged, so names that are not valid text still
// come back byte for byte.
void AppendEscaped(std::string& text, std::string_view bytes) {
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\\') {
            text += "\\\\";
        } else if (IsControlByte(byte)) {
            text += "\\x";
            text += kHexDigits[byte >> 4];
            text += kHexDigits[byte & 0xF];
        } else {
            text += c;
        }
    }
}

std::optional<int> HexDigitValue(char digit) {
    const std::size_t at = kHexDigits.find(digit);
    // Only uppercase digits are found, matching what AppendEscaped writes, so "\x0a" is refused.
    return at == std::string_view::npos ? std::nullopt : std::optional<int>(static_cast<int>(at));
}

// The byte that the escape at the start of text stands for, and the escape's length.
std::optional<std::pair<char, std::size_t>> LeadingEscape(std::string_view text) {
    if (text.starts_with("\\\\")) {
        return std::pair{'\\', std::size_t{2}};
    }
    // Any other backslash sequence, or one cut short such as a lone trailing backslash, is
    // refused, and Unescaped then fails for the whole field.
    if (text.size() < 4 || !text.starts_with("\\x")) {
        return std::nullopt;
    }
    const auto high = HexDigitValue(text[2]);
    const auto low = HexDigitValue(text[3]);
    if (!high || !low) {
        return std::nullopt;
    }
    // For example "\x1F" gives 1 << 4 | 15 = 31.
    return std::pair{static_cast<char>(*high << 4 | *low), std::size_t{4}};
}

std::optional<std::string> Unescaped(std::string_view text) {
    std::string bytes;
    while (!text.empty()) {
        if (text.front() != '\\') {
            bytes += text.front();
            text.remove_prefix(1);
            continue;
        }
        const auto escape = LeadingEscape(text);
        if (!escape) {
            return std::nullopt;
        }
        bytes += escape->first;
        text.remove_prefix(escape->second);
    }
    return bytes;
}

void AppendTime(std::string& text, TimeStamp time) {
    char buffer[48];
    // Nanoseconds are zero-padded to nine digits so ParseTime can demand exactly nine after the
    // dot: Seconds 12 and Nanoseconds 5 give "12.000000005".
    std::snprintf(buffer, sizeof buffer, "%lld.%09lld", static_cast<long long>(time.Seconds),
                  static_cast<long long>(time.Nanoseconds));
    text += buffer;
}

// The whole text as a number, nothing else around it.
std::optional<std::int64_t> WholeNumber(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars takes no leading plus or blanks; the end check turns away trailing text such as
    // "12x".
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<TimeStamp> ParseTime(std::string_view text) {
    const std::size_t dot = text.find('.');
    // Exactly nine characters after the dot, not starting with a minus, so nanoseconds stay
    // between 0 and 999999999; the seconds may still be negative.
    if (dot == std::string_view::npos || text.size() - dot - 1 != 9 || text[dot + 1] == '-') {
        return std::nullopt;
    }
    const auto seconds = WholeNumber(text.substr(0, dot));
    const auto nanoseconds = WholeNumber(text.substr(dot + 1));
    if (!seconds || !nanoseconds) {
        return std::nullopt;
    }
    return TimeStamp{*seconds, *nanoseconds};
}

// Always at least one part: "a\tb" gives "a" and "b", text without the separator gives itself, and
// a trailing separator gives an empty last part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t end = text.find(separator); end != std::string_view::npos;
         end = text.find(separator)) {
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.push_back(text);
    return parts;
}

// The lines that end in a line end; text after the last one is cut off.
std::vector<std::string_view> WholeLines(std::string_view text) {
    std::vector<std::string_view> lines = Split(text, '\n');
    // Split's last part is the text after the last newline, empty when the text ends in one, so
    // dropping it keeps only finished lines.
    lines.pop_back();
    return lines;
}

// Unknown is listed so the word "unknown" maps back to it.
constexpr std::array<BackupOrigin, 4> kOrigins{BackupOrigin::Unknown, BackupOrigin::WindowSave,
                                               BackupOrigin::Set, BackupOrigin::Restore};

BackupOrigin OriginOfWord(std::string_view word) {
    // Compares word with each origin's word; an unfamiliar word also gives Unknown.
    const auto found = std::ranges::find(kOrigins, word, OriginWord);
    return found == kOrigins.end() ? BackupOrigin::Unknown : *found;
}

std::optional<TimeStamp> ParseHead(const std::vector<std::string_view>& lines) {
    // Looks at the first two lines only, since ReadSetMadeTime passes it the lines of a partial
    // read.
    if (lines.size() < 2 || (lines[0] != kHeader && lines[0] != kFirstHeader) ||
        !lines[1].starts_with(kMadeKey)) {
        return std::nullopt;
    }
    return ParseTime(lines[1].substr(kMadeKey.size()));
}

// The lines before the file lines: the header and the made line, and the origin line after the
// first version.
std::size_t HeadLineCount(const std::vector<std::string_view>& lines) {
    // Called only after ParseHead has passed, so lines holds at least two lines.
    return lines[0] == kFirstHeader ? 2 : 3;
}

// The last line, which says how many files the manifest names: a manifest cut short anywhere
// lacks it.
std::string EndLine(std::size_t fileCount) {
    // For example "end 3" for three files.
    return std::string(kEndKey) + std::to_string(fileCount);
}

std::optional<BackedUpFile> ParseFileLine(std::string_view line) {
    const std::vector<std::string_view> fields = Split(line, kSeparator);
    // The key, three escaped names and the time; a raw tab inside a name would add a field and so
    // is refused.
    if (fields.size() != 5 || fields[0] != kFileKey) {
        return std::nullopt;
    }
    auto storedName = Unescaped(fields[1]);
    auto folder = Unescaped(fields[2]);
    auto fileName = Unescaped(fields[3]);
    const auto modified = ParseTime(fields[4]);
    if (!storedName || !folder || !fileName || !modified) {
        return std::nullopt;
    }
    return BackedUpFile{std::move(*storedName), std::move(*folder), std::move(*fileName),
                        *modified};
}

}  // namespace

std::string_view OriginWord(BackupOrigin origin) {
    switch (origin) {
        case BackupOrigin::WindowSave:
            return "window-save";
        case BackupOrigin::Set:
            return "set";
        case BackupOrigin::Restore:
            return "restore";
        case BackupOrigin::Unknown:
            break;
    }
    return "unknown";
}

std::string ManifestText(const BackupManifest& manifest) {
    std::string text;
    text += kHeader;
    text += '\n';
    text += kMadeKey;
    AppendTime(text, manifest.Made);
    text += '\n';
    text += kOriginKey;
    text += OriginWord(manifest.Origin);
    text += '\n';
    for (const BackedUpFile& file : manifest.Files) {
        text += kFileKey;
        // StoredName, Folder and FileName, in the order ParseFileLine reads them from fields 1 to
        // 3.
        for (const std::string* name : {&file.StoredName, &file.Folder, &file.FileName}) {
            text += kSeparator;
            AppendEscaped(text, *name);
        }
        text += kSeparator;
        AppendTime(text, file.Modified);
        text += '\n';
    }
    text += EndLine(manifest.Files.size());
    text += '\n';
    return text;
}

std::optional<BackupManifest> ParseManifest(std::string_view text) {
    // A last line with no line end means the writing stopped partway.
    if (!text.ends_with('\n')) {
        return std::nullopt;
    }
    const std::vector<std::string_view> lines = WholeLines(text);
    const auto made = ParseHead(lines);
    if (!made) {
        return std::nullopt;
    }
    const std::size_t head = HeadLineCount(lines);
    // The lines between the head and the last are file lines: a second-version manifest of 6 lines
    // has 3 head lines and 2 file lines, so it must end with "end 2".
    if (lines.size() < head + 1 || lines.back() != EndLine(lines.size() - head - 1)) {
        return std::nullopt;
    }
    BackupManifest manifest{*made, {}};
    manifest.Files.reserve(lines.size() - head - 1);
    // A first-version manifest has no origin line, so Origin keeps what BackupManifest{*made, {}}
    // gave it.
    if (head > 2) {
        if (!lines[2].starts_with(kOriginKey)) {
            return std::nullopt;
        }
        // An unfamiliar origin word does not refuse the manifest; it reads as Unknown.
        manifest.Origin = OriginOfWord(lines[2].substr(kOriginKey.size()));
    }
    // Stops before the last line, the end line already checked.
    for (std::size_t index = head; index + 1 < lines.size(); ++index) {
        auto file = ParseFileLine(lines[index]);
        if (!file) {
            return std::nullopt;
        }
        manifest.Files.push_back(std::move(*file));
    }
    return manifest;
}

std::optional<BackupManifest> ReadManifest(const std::string& setFolder) {
    const auto text = ReadRegularFile(setFolder + std::string(kManifestFileName),
                                      std::numeric_limits<std::size_t>::max());
    return text ? ParseManifest(*text) : std::nullopt;
}

std::optional<TimeStamp> ReadSetMadeTime(const std::string& setFolder) {
    // Only kHeadSize bytes are read; WholeLines drops the line cut off at that limit, and
    // ParseHead needs only the first two.
    const auto head = ReadRegularFile(setFolder + std::string(kManifestFileName), kHeadSize);
    return head ? ParseHead(WholeLines(*head)) : std::nullopt;
}

}  // namespace ardvane
