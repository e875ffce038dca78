#pragma once

#include <time.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <functional>
#include <numeric>
#include <vector>

namespace ardvane::bench {

// The seconds that running action takes.
template <typename Action>
double SecondsOf(Action&& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The seconds of CPU time the calling thread has taken so far, in the system's calls as well.
inline double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The figures of one measured side, one per round: its seconds, or its ratios to another
// side. Medians and percentiles keep a busy machine's outliers from tilting a figure.
class Samples {
  public:
    void Add(double figure) { figures_.push_back(figure); }
    std::size_t Count() const { return figures_.size(); }
    double operator[](std::size_t round) const { return figures_[round]; }
    double Last() const { return figures_.back(); }

    // The figure that share of the others lie below (nearest rank); 0 without figures.
    double Percentile(double share) const {
        if (figures_.empty()) {
            return 0.0;
        }
        std::vector<double> sorted = figures_;
        std::ranges::sort(sorted);
        const auto rank = static_cast<std::size_t>(std::lround(share * (sorted.size() - 1)));
        return sorted[rank];
    }
    double Median() const { return Percentile(0.5); }

  private:
    std::vector<double> figures_;
};

// One side's time over another's, taken round by round so that the machine's slow and fast
// spells cancel: the median of those ratios and the 10th to 90th percentile around it.
struct RatioRange {
    double median;
    double low;
    double high;
};

inline RatioRange RatioOf(const Samples& side, const Samples& base) {
    Samples ratios;
    for (std::size_t round = 0; round < std::min(side.Count(), base.Count()); ++round) {
        ratios.Add(side[round] / base[round]);
    }
    return {ratios.Median(), ratios.Percentile(0.1), ratios.Percentile(0.9)};
}

// Runs the sides of one measurement one after another, each round in the next of all their
// orders, so that every side runs before every other one equally often (over a multiple of
// N! rounds) and none always finds the caches warmed by another. Each side's time is taken
// on the wall clock and in the thread's CPU time: the CPU time leaves out the waits for a
// core, which make most of the noise on a machine busy with other work.
template <std::size_t N>
class TakingTurns {
  public:
    TakingTurns() { std::iota(order_.begin(), order_.end(), std::size_t{0}); }

    template <typename... Sides>
    requires(sizeof...(Sides) == N) void Run(Sides&&... sides) {
        const std::array<std::function<void()>, N> all = {std::ref(sides)...};
        for (const std::size_t side : order_) {
            const double cpuStart = ThreadCpuSeconds();
            wall[side].Add(SecondsOf(all[side]));
            cpu[side].Add(ThreadCpuSeconds() - cpuStart);
        }
        std::ranges::next_permutation(order_);
    }

    std::array<Samples, N> wall;
    std::array<Samples, N> cpu;

  private:
    std::array<std::size_t, N> order_;
};

// Runs two sides of a round one after the other, the first going first in one round and the
// second in the next, so that neither always finds the file system as the other left it. Unlike
// TakingTurns it times nothing: each side times its own part and does untimed work besides.
class InTurn {
  public:
    template <typename First, typename Second>
    void Run(First&& first, Second&& second) {
        if (firstGoesFirst_) {
            first();
            second();
        } else {
            second();
            first();
        }
        firstGoesFirst_ = !firstGoesFirst_;
    }

  private:
    bool firstGoesFirst_ = true;
};

}  // namespace ardvane::bench
