#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

namespace ardvane::fuzzing {

// The fuzzer's bytes taken apart from the front. A part that runs out comes short or empty and a
// byte past the end is 0, so every input means something and small hand-made seeds stay readable.
class FuzzInput {
  public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : rest_(reinterpret_cast<const char*>(data), size) {}
    explicit FuzzInput(std::string_view bytes) : rest_(bytes) {}

    bool Empty() const { return rest_.empty(); }

    std::uint8_t Byte() {
        if (rest_.empty()) {
            return 0;
        }
        const auto byte = static_cast<std::uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return byte;
    }

    // The bytes up to the next separator or the end; the separator is taken too.
    std::string_view Part(std::string_view separator) {
        const std::size_t end = rest_.find(separator);
        const std::string_view part = rest_.substr(0, end);
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + separator.size());
        return part;
    }

    std::string_view Line() { return Part("\n"); }

    std::string_view Rest() { return std::exchange(rest_, {}); }

  private:
    std::string_view rest_;
};

}  // namespace ardvane::fuzzing
