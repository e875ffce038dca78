#include "store/marked_positions.h"

#include <bit>

namespace ardvane {

MarkedPositions::MarkedPositions(int size) : tree_(static_cast<std::size_t>(size) + 1, 0) {}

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

int MarkedPositions::NthMarked(int n) const {
    const unsigned size = static_cast<unsigned>(tree_.size()) - 1;
    int position = 0;
    for (unsigned step = std::bit_floor(size); step > 0; step /= 2) {
        const unsigned next = static_cast<unsigned>(position) + step;
        if (next <= size && tree_[next] < n) {
            position = static_cast<int>(next);
            n -= tree_[next];
        }
    }
    return position + 1;
}

}  // namespace ardvane
