#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace ardvane {

// The blanks that surround names and values.
inline bool IsIniBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// Feeds the bytes of the file at path to feed, block by block and without a UTF-8 byte order
// mark at its start, until feed returns false. False when the file cannot be read at all.
// Anything but a regular file (a FIFO, a device) counts as missing, so start-up never blocks
// or spins on it; a link to a regular file is followed.
bool FeedIniFile(const std::string& path, const std::function<bool(std::string_view)>& feed);

// The line grammar of an INI file, fed byte by byte: a line whose first non-blank is '[' is a
// section header, its name up to the ']' (a header without ']' is nothing); any other line that
// holds '=' after its first byte is a key line, its key before that '=' and its value after
// it; every other
// line is nothing. The handler hears each part as it arrives and says, at each end, whether to
// go on:
//   void SectionStarts();  void SectionByte(char);  bool SectionEnds(std::size_t line);
//   void KeyStarts();      void KeyByte(char);      bool KeyEnds(std::size_t line)  (true: it
//   wants the value);      void ValueByte(char);    bool ValueEnds()
// Lines count from 1. Names and values come with the blanks around them.
template <typename Handler>
class IniLineScanner {
  public:
    explicit IniLineScanner(Handler& handler) : handler_(handler) {}

    // False once the handler wants nothing more.
    bool Feed(char c) {
        if (c == '\n') {
            return LineEnds();
        }
        switch (part_) {
            case Part::Start:
                return AtLineStart(c);
            case Part::Section:
                return InSection(c);
            case Part::Key:
                return InKey(c);
            case Part::Value:
                handler_.ValueByte(c);
                return true;
            case Part::Rest:
                return true;
        }
        return false;
    }

    // At the end of the file: a value on the last line ends there.
    void Finish() {
        if (part_ == Part::Value) {
            handler_.ValueEnds();
        }
        part_ = Part::Rest;
    }

  private:
    enum class Part { Start, Section, Key, Value, Rest };

    bool LineEnds() {
        const bool goOn = part_ != Part::Value || handler_.ValueEnds();
        part_ = Part::Start;
        ++line_;
        return goOn;
    }

    bool AtLineStart(char c) {
        if (IsIniBlank(c)) {
            return true;
        }
        if (c == '[') {
            handler_.SectionStarts();
            part_ = Part::Section;
        } else {
            // A line's first byte always belongs to its key, even an '='.
            handler_.KeyStarts();
            handler_.KeyByte(c);
            part_ = Part::Key;
        }
        return true;
    }

    bool InSection(char c) {
        if (c != ']') {
            handler_.SectionByte(c);
            return true;
        }
        part_ = Part::Rest;
        return handler_.SectionEnds(line_);
    }

    bool InKey(char c) {
        if (c != '=') {
            handler_.KeyByte(c);
            return true;
        }
        part_ = handler_.KeyEnds(line_) ? Part::Value : Part::Rest;
        return true;
    }

    Handler& handler_;
    Part part_ = Part::Start;
    std::size_t line_ = 1;
};

}  // namespace ardvane
