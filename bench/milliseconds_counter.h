#pragma once

#include <benchmark/benchmark.h>

namespace ardvane::bench {

// Reports seconds under the counter name, in milliseconds.
inline void SetMilliseconds(benchmark::State& state, const char* name, double seconds) {
    state.counters[name] = seconds * 1e3;
}

}  // namespace ardvane::bench
