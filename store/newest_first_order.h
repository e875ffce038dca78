#pragma once

#include <cstdint>
#include <vector>

namespace ardvane {

// The newest-first permutation of time stamps given in the order the folder search
// delivered them: result[k] is the index of the stamp that ends at place k. Ties end in
// exactly the order of the exchange procedure (for i ascending, j from the end down to
// i + 1, exchange when stamp j is strictly later than stamp i), without its n*n/2 steps.
std::vector<int> NewestFirstOrder(const std::vector<std::uint32_t>& stamps);

}  // namespace ardvane
