#pragma once

#include <cstdio>
#include <cstdlib>

// A broken invariant: names it and where it is checked, then aborts, so that libFuzzer keeps the
// input as a finding and a replay of it fails.
#define FUZZ_CHECK(condition)                                                    \
    do {                                                                         \
        if (!(condition)) {                                                      \
            ::ardvane::fuzzing::BrokenInvariant(#condition, __FILE__, __LINE__); \
        }                                                                        \
    } while (false)

namespace ardvane::fuzzing {

[[noreturn]] inline void BrokenInvariant(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: broken invariant: %s\n", file, line, condition);
    std::abort();
}

}  // namespace ardvane::fuzzing
