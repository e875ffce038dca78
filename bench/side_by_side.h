#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace ardvane::bench {

// The seconds that running action takes.
template <typename Action>
double SecondsOf(Action&& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The times of one measured side, one per benchmark iteration. The median keeps a busy
// machine's outliers from tilting a ratio.
class Samples {
  public:
    void Add(double seconds) { seconds_.push_back(seconds); }

    double Median() const {
        std::vector<double> sorted = seconds_;
        std::ranges::sort(sorted);
        return sorted.empty() ? 0.0 : sorted[sorted.size() / 2];
    }

  private:
    std::vector<double> seconds_;
};

// Runs the two sides of one measurement, swapping which goes first on every call, so
// neither always finds the caches warmed by the other.
class AlternatingPair {
  public:
    // The store side's seconds.
    template <typename StoreSide, typename LoopSide>
    double Run(StoreSide&& storeSide, LoopSide&& loopSide) {
        double storeSeconds = 0;
        if (storeFirst_) {
            storeSeconds = SecondsOf(storeSide);
            loop.Add(SecondsOf(loopSide));
        } else {
            loop.Add(SecondsOf(loopSide));
            storeSeconds = SecondsOf(storeSide);
        }
        store.Add(storeSeconds);
        storeFirst_ = !storeFirst_;
        return storeSeconds;
    }

    double Ratio() const { return store.Median() / loop.Median(); }

    Samples store;
    Samples loop;

  private:
    bool storeFirst_ = true;
};

}  // namespace ardvane::bench
