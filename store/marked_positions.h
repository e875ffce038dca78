#pragma once

#include <vector>

namespace ardvane {

// A set of positions 1..size that counts the marks up to a position and finds the n-th
// mark, both in logarithmic time (a binary indexed tree).
class MarkedPositions {
  public:
    explicit MarkedPositions(int size);

    void Mark(int position) { Add(position, 1); }
    void Unmark(int position) { Add(position, -1); }
    int Total() const { return total_; }
    // Marks in 1..position.
    int CountUpTo(int position) const;
    // The position of the n-th mark from the left, 1 <= n <= Total().
    int NthMarked(int n) const;

  private:
    void Add(int position, int delta);

    std::vector<int> tree_;
    int total_ = 0;
};

}  // namespace ardvane
