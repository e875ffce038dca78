#pragma once

#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

namespace ardvane::testing {

// The exchange procedure exactly as written, n*n/2 comparisons and all: for i ascending,
// j from the end down to i + 1, exchange when stamp j is strictly later than stamp i.
// Returns where each stamp ends, as NewestFirstOrder does.
inline std::vector<int> ExchangeOrder(std::vector<std::uint32_t> stamps) {
    std::vector<int> order(stamps.size());
    std::iota(order.begin(), order.end(), 0);
    const int count = static_cast<int>(stamps.size());
    for (int i = 0; i < count - 1; ++i) {
        for (int j = count - 1; j > i; --j) {
            if (stamps[j] > stamps[i]) {
                std::swap(stamps[i], stamps[j]);
                std::swap(order[i], order[j]);
            }
        }
    }
    return order;
}

}  // namespace ardvane::testing
