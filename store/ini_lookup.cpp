#include "store/ini_lookup.h"

#include <algorithm>
#include <cstddef>

#include "store/ascii_case.h"
#include "store/ini_scanner.h"

namespace ardvane {
namespace {

constexpr std::size_t kMaxValueLength = 1023;

// Compares a name that arrives byte by byte, blanks around it dropped, with a wanted name
// without regard to letter case. Keeps no copy, so a line of any length costs no memory.
class StreamedNameMatch {
  public:
    explicit StreamedNameMatch(std::string_view wanted) : wanted_(wanted) {}

    void Reset() { *this = StreamedNameMatch(wanted_); }

    void Feed(char c) {
        if (IsIniBlank(c)) {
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

// A value that arrives byte by byte: blanks around it dropped, cut to kMaxValueLength.
class TrimmedValue {
  public:
    void Feed(char c) {
        if (IsIniBlank(c)) {
            if (!value_.empty() && value_.size() + pendingBlanks_.size() < kMaxValueLength) {
                pendingBlanks_.push_back(c);
            }
            return;
        }
        value_ += pendingBlanks_;
        pendingBlanks_.clear();
        if (value_.size() < kMaxValueLength) {
            value_.push_back(c);
        }
    }

    const std::string& Text() const { return value_; }

  private:
    std::string value_;
    std::string pendingBlanks_;
};

// Finds one key of one section, told the parts of the file's lines in order. Only the first
// section of the wanted name is searched and its first line with the wanted key wins.
class IniKeySearch {
  public:
    IniKeySearch(std::string_view section, std::string_view key) : section_(section), key_(key) {}

    void SectionStarts() { section_.Reset(); }
    void SectionByte(char c) { section_.Feed(c); }
    bool SectionEnds(std::size_t /*line*/) {
        if (inWantedSection_) {
            return false;
        }
        inWantedSection_ = section_.Matches();
        return true;
    }

    void KeyStarts() { key_.Reset(); }
    void KeyByte(char c) { key_.Feed(c); }
    bool KeyEnds(std::size_t /*line*/) const { return inWantedSection_ && key_.Matches(); }

    void ValueByte(char c) { value_.Feed(c); }
    bool ValueEnds() {
        found_ = true;
        return false;
    }

    // The value when the key was found.
    std::optional<std::string> Result() const {
        return found_ ? std::optional(value_.Text()) : std::nullopt;
    }

  private:
    StreamedNameMatch section_;
    StreamedNameMatch key_;
    TrimmedValue value_;
    bool inWantedSection_ = false;
    bool found_ = false;
};

}  // namespace

std::optional<std::string> FindIniValue(const std::string& path, std::string_view section,
                                        std::string_view key) {
    IniKeySearch search(section, key);
    IniLineScanner scanner(search);
    const bool read = FeedIniFile(path, [&scanner](std::string_view bytes) {
        return std::ranges::all_of(bytes, [&scanner](char c) { return scanner.Feed(c); });
    });
    if (!read) {
        return std::nullopt;
    }
    scanner.Finish();
    return search.Result();
}

std::string ReadIniValue(const std::string& path, std::string_view section, std::string_view key,
                         std::string_view fallback) {
    return FindIniValue(path, section, key).value_or(std::string(fallback));
}

}  // namespace ardvane
