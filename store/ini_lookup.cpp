#include "store/ini_lookup.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <optional>

#include "store/ascii_case.h"
#include "store/regular_file.h"

namespace ardvane {
namespace {

constexpr std::size_t MaxValueLength = 1023;
constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// Compares a name that arrives byte by byte, blanks around it dropped, with a wanted name
// without regard to letter case. Keeps no copy, so a line of any length costs no memory.
class StreamedNameMatch {
  public:
    explicit StreamedNameMatch(std::string_view wanted) : wanted_(wanted) {}

    void Reset() { *this = StreamedNameMatch(wanted_); }

    void Feed(char c) {
        if (IsBlank(c)) {
            FeedBlank(c);
        } else {
            FeedNonBlank(c);
        }
    }

    bool Matches() const { return !mismatch_ && contentEnd_ == wanted_.size(); }

  private:
    bool FitsNext(char c) const {
        return matched_ < wanted_.size() && LowerAscii(wanted_[matched_]) == LowerAscii(c);
    }

    // A blank only counts once a non-blank follows it; until then it may be trailing.
    void FeedBlank(char c) {
        if (matched_ == 0 || mismatch_) {
            return;
        }
        if (FitsNext(c) && !blankDidNotFit_) {
            ++matched_;
        } else {
            blankDidNotFit_ = true;
        }
    }

    void FeedNonBlank(char c) {
        if (mismatch_) {
            return;
        }
        if (blankDidNotFit_ || !FitsNext(c)) {
            mismatch_ = true;
            return;
        }
        contentEnd_ = ++matched_;
    }

    std::string_view wanted_;
    std::size_t matched_ = 0;
    std::size_t contentEnd_ = 0;
    bool blankDidNotFit_ = false;
    bool mismatch_ = false;
};

// A value that arrives byte by byte: blanks around it dropped, cut to MaxValueLength.
class TrimmedValue {
  public:
    void Feed(char c) {
        if (IsBlank(c)) {
            if (!value_.empty() && value_.size() + pendingBlanks_.size() < MaxValueLength) {
                pendingBlanks_.push_back(c);
            }
            return;
        }
        value_ += pendingBlanks_;
        pendingBlanks_.clear();
        if (value_.size() < MaxValueLength) {
            value_.push_back(c);
        }
    }

    const std::string& Text() const { return value_; }

  private:
    std::string value_;
    std::string pendingBlanks_;
};

// Finds one key of one section, fed the file's bytes in order. Only the first section of
// the wanted name is searched and its first line with the wanted key wins; lines before
// any section, lines without "=" and headers without "]" belong to no key.
class IniKeySearch {
  public:
    IniKeySearch(std::string_view section, std::string_view key) : section_(section), key_(key) {}

    // False once the outcome can no longer change.
    bool Feed(char c) {
        switch (line_) {
            case Line::Start:
                return AtLineStart(c);
            case Line::SectionName:
                return InSectionName(c);
            case Line::KeyName:
                return InKeyName(c);
            case Line::Value:
                return InValue(c);
            case Line::Rest:
                return InRest(c);
        }
        return false;
    }

    // The value when the key was found.
    std::optional<std::string> Result() const {
        if (line_ == Line::Value || found_) {
            return value_.Text();
        }
        return std::nullopt;
    }

  private:
    enum class Line { Start, SectionName, KeyName, Value, Rest };

    bool AtLineStart(char c) {
        if (c == '\n' || IsBlank(c)) {
            return true;
        }
        if (c == '[') {
            section_.Reset();
            line_ = Line::SectionName;
        } else {
            key_.Reset();
            key_.Feed(c);
            line_ = Line::KeyName;
        }
        return true;
    }

    bool InSectionName(char c) {
        if (c == '\n') {
            line_ = Line::Start;
        } else if (c == ']') {
            line_ = Line::Rest;
            return EnterSection(section_.Matches());
        } else {
            section_.Feed(c);
        }
        return true;
    }

    bool EnterSection(bool wanted) {
        if (inWantedSection_) {
            return false;
        }
        inWantedSection_ = wanted;
        return true;
    }

    bool InKeyName(char c) {
        if (c == '\n') {
            line_ = Line::Start;
        } else if (c == '=') {
            line_ = inWantedSection_ && key_.Matches() ? Line::Value : Line::Rest;
        } else {
            key_.Feed(c);
        }
        return true;
    }

    bool InValue(char c) {
        if (c == '\n') {
            found_ = true;
            return false;
        }
        value_.Feed(c);
        return true;
    }

    bool InRest(char c) {
        if (c == '\n') {
            line_ = Line::Start;
        }
        return true;
    }

    StreamedNameMatch section_;
    StreamedNameMatch key_;
    TrimmedValue value_;
    Line line_ = Line::Start;
    bool inWantedSection_ = false;
    bool found_ = false;
};

// Feeds the file to the search in blocks; false when it cannot be read at all. Anything but a
// regular file (a FIFO, a device) counts as missing, so start-up never blocks or spins on it.
bool FeedFile(const std::string& path, IniKeySearch& search) {
    const int descriptor = OpenRegularFile(path, O_RDONLY, Links::Follow);
    if (descriptor < 0) {
        return false;
    }
    std::array<char, FileBlockSize> block;
    bool firstBlock = true;
    for (;;) {
        const ssize_t count = ::read(descriptor, block.data(), block.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            break;
        }
        std::string_view bytes(block.data(), static_cast<std::size_t>(count));
        if (firstBlock && bytes.starts_with(Utf8ByteOrderMark)) {
            bytes.remove_prefix(Utf8ByteOrderMark.size());
        }
        firstBlock = false;
        if (!std::ranges::all_of(bytes, [&search](char c) { return search.Feed(c); })) {
            break;
        }
    }
    ::close(descriptor);
    return true;
}

}  // namespace

std::string ReadIniValue(const std::string& path, std::string_view section, std::string_view key,
                         std::string_view fallback) {
    IniKeySearch search(section, key);
    if (!FeedFile(path, search)) {
        return std::string(fallback);
    }
    return search.Result().value_or(std::string(fallback));
}

}  // namespace ardvane
