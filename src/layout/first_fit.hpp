// First fit over a growing list of rows or drops without scanning them all: each slot keeps one
// figure (the room it has left), and `find` gives the first slot at or after a place whose figure
// reaches a need, in logarithmic time. The packers place each cut into the first row or drop
// with room for it; a long room laid across gives hundreds of full drops, and scanning every one
// of them for every cut made a packing grow with the square of the room's length.
//
// It only narrows the scan: a packer still checks each slot it is given in full and asks again
// from the next one when the check fails, so the slot taken is the one a plain scan would take,
// as long as a slot that passes the check always has a figure reaching the need.
#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

namespace layout {

template <typename T>
class FirstFit {
public:
  static constexpr std::size_t none = std::numeric_limits<std::size_t>::max();
  // The figure of a slot that takes nothing.
  static constexpr T closed = std::numeric_limits<T>::lowest();

  std::size_t size() const { return count_; }

  // Takes no slot, keeping the storage.
  void clear() {
    std::fill(tree_.begin(), tree_.end(), closed);
    count_ = 0;
  }

  // Appends a slot at the end.
  void push(T figure) {
    if (count_ == width_) grow();
    set(count_++, figure);
  }

  // Takes the last slot away (size() above 0).
  void pop() {
    set(count_ - 1, closed);
    --count_;
  }

  // Slot `i`'s figure (i below size()).
  T figure(std::size_t i) const { return tree_[i + width_]; }

  // Sets slot `i`'s figure (i below size()).
  void set(std::size_t i, T figure) {
    std::size_t at = i + width_;
    tree_[at] = figure;
    for (at /= 2; at >= 1; at /= 2) {
      const T l = tree_[2 * at], r = tree_[2 * at + 1];
      const T m = l < r ? r : l;
      if (tree_[at] == m) break;
      tree_[at] = m;
    }
  }

  // The first slot at or after `from` whose figure is at least `need`, or `none`.
  std::size_t find(std::size_t from, T need) const {
    if (from >= count_) return none;
    std::size_t at = from + width_;
    while (tree_[at] < need) {
      // On to the subtree just right of this one: up while this is a right child.
      while (at & 1) at /= 2;
      if (at == 0) return none;
      ++at;
    }
    while (at < width_) {
      at *= 2;
      if (tree_[at] < need) ++at;
    }
    return at - width_ < count_ ? at - width_ : none;
  }

private:
  void grow() {
    const std::size_t wider = width_ == 0 ? 16 : 2 * width_;
    std::vector<T> tree(2 * wider, closed);
    for (std::size_t i = 0; i < count_; ++i) tree[wider + i] = tree_[width_ + i];
    for (std::size_t at = wider - 1; at >= 1; --at) {
      tree[at] = tree[2 * at] < tree[2 * at + 1] ? tree[2 * at + 1] : tree[2 * at];
    }
    tree_ = std::move(tree);
    width_ = wider;
  }

  std::vector<T> tree_{};  // a max tree: node i over nodes 2i and 2i + 1, leaves from `width_`
  std::size_t width_ = 0;
  std::size_t count_ = 0;
};

}  // namespace layout
