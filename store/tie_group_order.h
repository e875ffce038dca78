#pragma once

#include <span>
#include <vector>

#include "store/marked_positions.h"

namespace ardvane {

// The order in which the exchange procedure leaves the copies of one stamp. later marks
// the places (from 1) of every stamp later than this one; copies are the places of the
// copies, ascending. The result lists those places as the copies end, first to last.
std::vector<int> TieGroupOrder(const MarkedPositions& later, std::span<const int> copies);

}  // namespace ardvane
