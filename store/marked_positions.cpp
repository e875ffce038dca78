#include "store/marked_positions.h"

#include <bit>

namespace ardvane {

// The tree reaches up to one position short of a power of two, so that finding the n-th mark
// never steps past its end and needs no test for it.
MarkedPositions::MarkedPositions(int size)
    : tree_(std::bit_ceil(static_cast<std::size_t>(size) + 1), 0) {}

void MarkedPositions::Add(int position, int delta) {
    const int size = static_cast<int>(tree_.size()) - 1;
    for (; position <= size; position += position & -position) {
        tree_[static_cast<std::size_t>(position)] += delta;
    }
    total_ += delta;
}

int MarkedPositions::CountUpTo(int position) const {
    int count = 0;
    for (; position > 0; position -= position & -position) {
        count += tree_[static_cast<std::size_t>(position)];
    }
    return count;
}

// Each step takes the next half or not by masks instead of a branch: the marks make the way
// down unpredictable, and a mispredicted branch at every step costs more than the masks.
int MarkedPositions::NthMarked(int n) const {
    unsigned position = 0;
    for (unsigned step = static_cast<unsigned>(tree_.size()) / 2; step > 0; step /= 2) {
        const int count = tree_[position + step];
        const unsigned take = count < n ? ~0u : 0u;
        position += step & take;
        n -= count & static_cast<int>(take);
    }
    return static_cast<int>(position) + 1;
}

}  // namespace ardvane
