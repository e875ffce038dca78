/*
 * Lists the section headers and key lines of an INI file. FeedIniFile hands blocks of bytes to an
 * IniLineScanner, which drives the IniNameList handler. The handler gathers each name, trimmed and
 * cut, with its kind and line number. Reading stops once kMaxIniNames names are gathered.
 */
#include "store/ini_names.h"

#include <algorithm>
#include <string_view>

#include "store/ini_scanner.h"

namespace ardvane {
namespace {

// A name that arrives byte by byte, blanks around it dropped, cut to kMaxIniNameLength.
class NameText {
  public:
    void Reset() { *this = NameText(); }

    void Feed(char c) {
        if (IsIniBlank(c)) {
            if (!text_.empty()) {
                // Blanks are held back until a non-blank follows, so trailing blanks never reach
                // the name; leading ones, seen while text_ is empty, are dropped.
                pendingBlanks_.push_back(c);
            }
            return;
        }
        text_ += pendingBlanks_;
        pendingBlanks_.clear();
        text_.push_back(c);
        // Cutting after every byte keeps both strings at most kMaxIniNameLength, so a very long
        // name or run of inner blanks cannot grow memory.
        text_.resize(std::min(text_.size(), kMaxIniNameLength));
        pendingBlanks_.resize(std::min(pendingBlanks_.size(), kMaxIniNameLength));
    }

    const std::string& Text() const { return text_; }

  private:
    std::string text_;
    std::string pendingBlanks_;
};

bool IsComment(std::string_view name) {
    return name.starts_with(';') || name.starts_with('#');
}

class IniNameList {
  public:
    void SectionStarts() { name_.Reset(); }
    void SectionByte(char c) { name_.Feed(c); }
    bool SectionEnds(std::size_t line) { return Add(IniNameKind::Section, line); }

    void KeyStarts() { name_.Reset(); }
    void KeyByte(char c) { name_.Feed(c); }
    bool KeyEnds(std::size_t line) {
        if (!IsComment(name_.Text())) {
            Add(IniNameKind::Key, line);
        }
        // The handler never wants a key's value, so the scanner skips the rest of the line.
        return false;
    }

    void ValueByte(char /*c*/) {}
    bool ValueEnds() { return true; }

    std::vector<IniName> Names() && { return std::move(names_); }
    bool Full() const { return names_.size() >= kMaxIniNames; }

  private:
    bool Add(IniNameKind kind, std::size_t line) {
        if (!Full()) {
            names_.push_back({kind, line, name_.Text()});
        }
        // Returns false once the list is full, which stops the scanner. For example, the 10000th
        // name is still added and then ends the scan.
        return !Full();
    }

    NameText name_;
    std::vector<IniName> names_;
};

}  // namespace

std::vector<IniName> IniNames(const std::string& path) {
    IniNameList list;
    IniLineScanner scanner(list);
    FeedIniFile(path, [&](std::string_view bytes) {
        // KeyEnds ignores a full list, so this check after each block stops reading. The bytes
        // left in that block are still scanned but add nothing.
        return std::ranges::all_of(bytes, [&scanner](char c) { return scanner.Feed(c); }) &&
               !list.Full();
    });
    return std::move(list).Names();
}

}  // namespace ardvane
