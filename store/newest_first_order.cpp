#include "store/newest_first_order.h"

#include <algorithm>

#include "store/marked_positions.h"
#include "store/tie_group_order.h"

namespace ardvane {
namespace {

// Indices grouped by stamp, latest stamp first, each group ascending. Sorting packed keys
// (inverted stamp above index) is much faster than sorting indices through a comparison.
std::vector<int> IndicesByStamp(const std::vector<std::uint32_t>& stamps) {
    std::vector<std::uint64_t> keys;
    keys.reserve(stamps.size());
    for (std::size_t index = 0; index < stamps.size(); ++index) {
        keys.push_back(std::uint64_t{~stamps[index]} << 32 | index);
    }
    std::sort(keys.begin(), keys.end());
    std::vector<int> indices;
    indices.reserve(keys.size());
    for (const std::uint64_t key : keys) {
        indices.push_back(static_cast<int>(key & 0xFFFFFFFFu));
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
