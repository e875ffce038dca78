#include "store/newest_first_order.h"

#include <algorithm>
#include <numeric>

#include "store/marked_positions.h"
#include "store/tie_group_order.h"

namespace ardvane {
namespace {

constexpr int kDigitBits = 11;
constexpr int kDigitPasses = 3;  // 33 bits hold a stamp's 32
constexpr std::uint32_t kDigitMask = (1u << kDigitBits) - 1;

// Indices grouped by stamp, latest stamp first, each group ascending: a stable radix sort of
// the indices by the inverted stamp, eleven bits a pass, which takes a fraction of the time of
// a comparison sort.
std::vector<int> IndicesByStamp(const std::vector<std::uint32_t>& stamps) {
    std::vector<int> indices(stamps.size());
    std::iota(indices.begin(), indices.end(), 0);
    std::vector<int> sorted(stamps.size());
    std::vector<int> starts(std::size_t{1} << kDigitBits);
    for (int pass = 0; pass < kDigitPasses; ++pass) {
        const auto digit = [&](int index) {
            return (~stamps[static_cast<std::size_t>(index)] >> (pass * kDigitBits)) & kDigitMask;
        };
        std::ranges::fill(starts, 0);
        for (const int index : indices) {
            ++starts[digit(index)];
        }
        std::exclusive_scan(starts.begin(), starts.end(), starts.begin(), 0);
        for (const int index : indices) {
            sorted[static_cast<std::size_t>(starts[digit(index)]++)] = index;
        }
        indices.swap(sorted);
    }
    return indices;
}

}  // namespace

// The procedure sorts, so only the order inside each group of equal stamps is open; each
// group is placed by itself, knowing where the later stamps stand.
std::vector<int> NewestFirstOrder(const std::vector<std::uint32_t>& stamps) {
    const std::vector<int> indices = IndicesByStamp(stamps);
    MarkedPositions later(static_cast<int>(stamps.size()));
    std::vector<int> order;
    order.reserve(indices.size());
    std::vector<int> copies;
    for (auto group = indices.begin(); group != indices.end();) {
        const std::uint32_t stamp = stamps[static_cast<std::size_t>(*group)];
        const auto groupEnd = std::find_if(group, indices.end(), [&](int index) {
            return stamps[static_cast<std::size_t>(index)] != stamp;
        });
        copies.clear();
        for (auto it = group; it != groupEnd; ++it) {
            copies.push_back(*it + 1);
        }
        if (copies.size() == 1) {
            order.push_back(*group);
        } else {
            for (const int place : TieGroupOrder(later, copies)) {
                order.push_back(place - 1);
            }
        }
        for (const int place : copies) {
            later.Mark(place);
        }
        group = groupEnd;
    }
    return order;
}

}  // namespace ardvane
