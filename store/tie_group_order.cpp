#include "store/tie_group_order.h"

#include <algorithm>
#include <deque>

namespace ardvane {
namespace {

// Seen from one stamp S, every other stamp is later or earlier, and the copies of S move
// exactly as in a list of three values (earlier, S, later): an exchange of two stamps on
// the same side leaves that list as it was. With K later stamps, passes 1..K bring them to
// places 1..K. A pass that does not find a later stamp at its own place fetches the
// rightmost one, which always stands behind place K; call such a pass an event. Event t
// fetches the t-th later stamp behind K counted from the right, and the events come in the
// order of the places in 1..K that hold no later stamp. Copies move only at events:
//  - a copy at the pass's place goes to where the fetched stamp stood;
//  - an earlier stamp at the pass's place sends the rightmost copy there, if that copy
//    stands right of the fetched stamp.
// So the copies right of the current event's place form a row that grows only at its left
// end (a copy joins when the events pass it or when an event carries it there), and an
// event of an earlier stamp turns the row by one: its rightmost copy takes the new
// leftmost place. Passes K+1 onwards keep a copy standing at the pass's place and
// otherwise fetch the rightmost copy. Nothing here walks the passes one by one.
class TieGroupPlacement {
  public:
    explicit TieGroupPlacement(const MarkedPositions& later)
        : later_(later), highs_(later.Total()), lastEvent_(highs_ - later.CountUpTo(highs_)) {}

    std::vector<int> Order(std::span<const int> copies) {
        RunEvents(copies);
        return PassesAfterHighs();
    }

  private:
    // Places left to right: one place, or the places of events first..last (right to left).
    struct Places {
        int first;
        int last;
        bool events;
        int Count() const { return last - first + 1; }
    };

    int EventPlace(int event) const { return later_.NthMarked(highs_ - event + 1); }
    int TailJoinEvent(int place) const { return highs_ - later_.CountUpTo(place) + 1; }
    int HeadEvent(int place) const { return place - later_.CountUpTo(place); }
    void RunEvents(std::span<const int> copies);
    std::vector<int> PassesAfterHighs() const;
    void RunLowEventsBefore(int event);
    void DropRightmostPlaces(int count);
    void Join(int copy, int place);
    std::vector<int> RowCopies() const;
    std::vector<int> RowPlaces() const;

    const MarkedPositions& later_;
    const int highs_;
    const int lastEvent_;
    int nextEvent_ = 1;
    std::deque<Places> rowPlaces_;
    // The row's copies as a circle, recorded as insertions so it can be rebuilt at the end:
    // joined copy k went in at insertAt_[k] of the circle's unrolled list; front_ is where
    // the row starts in that list.
    std::vector<int> joined_;
    std::vector<int> insertAt_;
    int front_ = 0;
};

// The events from nextEvent_ up to event - 1 all meet an earlier stamp: each turns the row
// by one, and after as many turns as the row has copies they stand at the latest events.
void TieGroupPlacement::RunLowEventsBefore(int event) {
    const int turns = event - nextEvent_;
    const int size = static_cast<int>(joined_.size());
    if (turns > 0 && size > 0) {
        const int moved = std::min(turns, size);
        DropRightmostPlaces(moved);
        rowPlaces_.push_front({event - moved, event - 1, true});
        front_ = ((front_ - turns) % size + size) % size;
    }
    nextEvent_ = std::max(nextEvent_, event);
}

void TieGroupPlacement::DropRightmostPlaces(int count) {
    while (count > 0) {
        Places& back = rowPlaces_.back();
        if (back.Count() <= count) {
            count -= back.Count();
            rowPlaces_.pop_back();
        } else {
            back.first += count;
            count = 0;
        }
    }
}

void TieGroupPlacement::Join(int copy, int place) {
    rowPlaces_.push_front({place, place, false});
    joined_.push_back(copy);
    insertAt_.push_back(front_);
}

// Replays the insertions backwards: the last copy takes the free slot it was inserted at.
std::vector<int> TieGroupPlacement::RowCopies() const {
    const int size = static_cast<int>(joined_.size());
    MarkedPositions free(size);
    for (int slot = 1; slot <= size; ++slot) {
        free.Mark(slot);
    }
    std::vector<int> unrolled(static_cast<std::size_t>(size));
    for (int k = size - 1; k >= 0; --k) {
        const int slot = free.NthMarked(insertAt_[static_cast<std::size_t>(k)] + 1);
        unrolled[static_cast<std::size_t>(slot - 1)] = joined_[static_cast<std::size_t>(k)];
        free.Unmark(slot);
    }
    std::vector<int> row;
    row.reserve(unrolled.size());
    for (int k = 0; k < size; ++k) {
        row.push_back(unrolled[static_cast<std::size_t>((front_ + k) % size)]);
    }
    return row;
}

std::vector<int> TieGroupPlacement::RowPlaces() const {
    std::vector<int> places;
    places.reserve(joined_.size());
    for (const Places& run : rowPlaces_) {
        if (!run.events) {
            places.push_back(run.first);
            continue;
        }
        for (int event = run.last; event >= run.first; --event) {
            places.push_back(EventPlace(event));
        }
    }
    return places;
}

// Joins the copies in the order the events reach them: those behind K from the right as
// the events pass them, those in 1..K at their own event.
void TieGroupPlacement::RunEvents(std::span<const int> copies) {
    const int never = lastEvent_ + 2;
    const std::size_t headEnd = static_cast<std::size_t>(
        std::upper_bound(copies.begin(), copies.end(), highs_) - copies.begin());
    std::size_t head = 0;
    std::size_t tail = copies.size();
    while (head < headEnd || tail > headEnd) {
        const int tailEvent = tail > headEnd ? TailJoinEvent(copies[tail - 1]) : never;
        const int headEvent = head < headEnd ? HeadEvent(copies[head]) : never;
        if (tailEvent <= headEvent) {
            RunLowEventsBefore(tailEvent);
            --tail;
            Join(copies[tail], copies[tail]);
        } else {
            RunLowEventsBefore(headEvent);
            Join(copies[head], EventPlace(headEvent));
            nextEvent_ = headEvent + 1;
            ++head;
        }
    }
    RunLowEventsBefore(lastEvent_ + 1);
}

// Passes K+1 onwards: a copy standing at the pass's place stays, else the rightmost comes.
std::vector<int> TieGroupPlacement::PassesAfterHighs() const {
    const std::vector<int> row = RowCopies();
    const std::vector<int> places = RowPlaces();
    std::vector<int> order;
    order.reserve(row.size());
    int pass = highs_ + 1;
    for (std::size_t left = 0, right = row.size(); left < right; ++pass) {
        order.push_back(places[left] == pass ? row[left++] : row[--right]);
    }
    return order;
}

}  // namespace

std::vector<int> TieGroupOrder(const MarkedPositions& later, std::span<const int> copies) {
    return TieGroupPlacement(later).Order(copies);
}

}  // namespace ardvane
