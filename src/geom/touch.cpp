#include "geom/touch.hpp"

#include <algorithm>

#include "geom/exact.hpp"

namespace geom::touch {
namespace {

using exact::magnitude_of;
using exact::sign128;
using exact::u128;

// The distance from lo to v, lo <= v: always fits 64 bits unsigned.
std::uint64_t offset(std::int64_t lo, std::int64_t v) {
  return static_cast<std::uint64_t>(v) - static_cast<std::uint64_t>(lo);
}

// The sign of (q - p) x (r - p), exact for any 64-bit points: the two products are compared by
// sign and magnitude, and each factor is below 2^64 in magnitude, so each product fits 128 bits
// unsigned.
int orient(Point p, Point q, Point r) {
  const __int128 ax = static_cast<__int128>(q.x) - p.x, ay = static_cast<__int128>(q.y) - p.y;
  const __int128 bx = static_cast<__int128>(r.x) - p.x, by = static_cast<__int128>(r.y) - p.y;
  const int left = sign128(ax) * sign128(by), right = sign128(ay) * sign128(bx);
  if (left != right) return left > right ? 1 : -1;
  if (left == 0) return 0;
  const u128 l = magnitude_of(ax) * magnitude_of(by), r2 = magnitude_of(ay) * magnitude_of(bx);
  if (l == r2) return 0;
  return (l > r2) == (left > 0) ? 1 : -1;
}

// The ring's vertices in a tree of boxes, each box split at the median of its longer side. An
// edge looks only at the vertices of the leaves its own box meets and its line passes through:
// about log n boxes for a short edge wherever the vertices crowd, about sqrt n for one that
// crosses the whole ring.
class Tree {
public:
  explicit Tree(std::span<const Point> ring) : items_(ring.size()) {
    for (std::size_t i = 0; i < ring.size(); ++i) items_[i] = {ring[i], i};
    nodes_.reserve(4 * (ring.size() / leaf + 1));
    nodes_.resize(1);
    build(0, 0, ring.size());
  }

  // Calls f with every vertex of the leaves that the segment from p to q may pass through: a
  // superset of the vertices lying on it.
  template <class F>
  void near_segment(Point p, Point q, F&& f) const {
    const Point lo{std::min(p.x, q.x), std::min(p.y, q.y)},
        hi{std::max(p.x, q.x), std::max(p.y, q.y)};
    std::vector<std::size_t>& stack = stack_;
    stack.assign(1, 0);
    while (!stack.empty()) {
      const Node& node = nodes_[stack.back()];
      stack.pop_back();
      if (node.hi.x < lo.x || node.lo.x > hi.x || node.hi.y < lo.y || node.lo.y > hi.y) continue;
      // A box within the segment's own box (a long edge over many vertices) is skipped when
      // the line leaves all its corners on one side. Short edges seldom gain by the test.
      if (node.lo.x >= lo.x && node.hi.x <= hi.x && node.lo.y >= lo.y && node.hi.y <= hi.y) {
        const int a = orient(p, q, node.lo), b = orient(p, q, {node.hi.x, node.lo.y});
        const int c = orient(p, q, node.hi), d = orient(p, q, {node.lo.x, node.hi.y});
        if ((a > 0 && b > 0 && c > 0 && d > 0) || (a < 0 && b < 0 && c < 0 && d < 0)) continue;
      }
      if (node.left == 0) {
        for (std::size_t i = node.begin; i < node.end; ++i) f(items_[i].index);
        continue;
      }
      stack.push_back(node.left);
      stack.push_back(node.left + 1);
    }
  }

private:
  static constexpr std::size_t leaf = 8;

  struct Node {
    Point lo, hi;           // the box of its vertices
    std::size_t begin = 0;  // its vertices: items_[begin, end)
    std::size_t end = 0;
    std::size_t left = 0;  // children at left and left + 1; 0 for a leaf
  };

  // Fills node `index` over items_[begin, end) and builds the nodes below it.
  void build(std::size_t index, std::size_t begin, std::size_t end) {
    Node node{items_[begin].at, items_[begin].at, begin, end};
    for (std::size_t i = begin; i < end; ++i) {
      const Point p = items_[i].at;
      node.lo = {std::min(node.lo.x, p.x), std::min(node.lo.y, p.y)};
      node.hi = {std::max(node.hi.x, p.x), std::max(node.hi.y, p.y)};
    }
    if (end - begin > leaf) node.left = nodes_.size();
    nodes_[index] = node;
    if (node.left == 0) return;
    nodes_.resize(node.left + 2);
    const bool by_x = offset(node.lo.x, node.hi.x) >= offset(node.lo.y, node.hi.y);
    const std::size_t mid = begin + (end - begin) / 2;
    const auto at = [&](std::size_t i) { return items_.begin() + static_cast<std::ptrdiff_t>(i); };
    std::nth_element(at(begin), at(mid), at(end), [&](const Item& a, const Item& b) {
      return by_x ? a.at.x < b.at.x : a.at.y < b.at.y;
    });
    build(node.left, begin, mid);
    build(node.left + 1, mid, end);
  }

  struct Item {
    Point at;
    std::size_t index;  // in the ring
  };

  std::vector<Item> items_;
  std::vector<Node> nodes_;
  mutable std::vector<std::size_t> stack_;  // reused by every lookup; a tree serves one call
};

// The position of v along the segment from p, for ordering points that lie on it.
std::pair<std::uint64_t, std::uint64_t> along(Point p, Point v) {
  const auto gap = [](std::int64_t a, std::int64_t b) {
    return a < b ? offset(a, b) : offset(b, a);
  };
  return {gap(p.x, v.x), gap(p.y, v.y)};
}

}  // namespace

bool strictly_inside(Point p, Point q, Point v) {
  if (v == p || v == q) return false;
  if (v.x < std::min(p.x, q.x) || v.x > std::max(p.x, q.x) || v.y < std::min(p.y, q.y) ||
      v.y > std::max(p.y, q.y)) {
    return false;
  }
  return orient(p, q, v) == 0;
}

std::vector<std::pair<std::size_t, std::size_t>> on_edges(std::span<const Point> ring) {
  std::vector<std::pair<std::size_t, std::size_t>> out;
  if (ring.size() < 3) return out;
  const auto test = [&](std::size_t i, std::size_t j) {
    if (strictly_inside(ring[i], ring[(i + 1) % ring.size()], ring[j])) out.emplace_back(i, j);
  };
  // A small ring is quicker tested whole than through a tree.
  if (ring.size() <= 32) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
      for (std::size_t j = 0; j < ring.size(); ++j) test(i, j);
    }
    return out;
  }
  const Tree tree(ring);
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const Point p = ring[i], q = ring[(i + 1) % ring.size()];
    if (p != q) tree.near_segment(p, q, [&](std::size_t j) { test(i, j); });
  }
  return out;
}

std::vector<Ring> loops(const Ring& ring) {
  // Make every touch a repeated vertex: each point lying inside an edge is added to that edge,
  // in order along it.
  std::vector<std::pair<std::size_t, std::size_t>> touches = on_edges(ring);
  Ring full;
  if (touches.empty()) {
    full = ring;
  } else {
    std::sort(touches.begin(), touches.end(), [&](const auto& a, const auto& b) {
      if (a.first != b.first) return a.first < b.first;
      return along(ring[a.first], ring[a.second]) < along(ring[b.first], ring[b.second]);
    });
    full.reserve(ring.size() + touches.size());
    std::size_t t = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
      full.push_back(ring[i]);
      for (; t < touches.size() && touches[t].first == i; ++t) {
        const Point v = ring[touches[t].second];
        if (full.back() != v) full.push_back(v);
      }
    }
  }

  // Number the distinct points; a ring that meets no point twice is whole.
  std::vector<Point> distinct = full;
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  if (distinct.size() == full.size()) return {std::move(full)};

  // Walk the ring keeping the points since the last cut; meeting a point again closes the
  // loop from its first visit.
  constexpr std::size_t absent = static_cast<std::size_t>(-1);
  std::vector<std::size_t> at(distinct.size(), absent);  // where each point is on the walk
  std::vector<std::size_t> ids;                          // the walk's points by number
  std::vector<Ring> out;
  Ring walk;
  for (Point p : full) {
    const auto id = static_cast<std::size_t>(std::lower_bound(distinct.begin(), distinct.end(), p) -
                                             distinct.begin());
    if (at[id] == absent) {
      at[id] = walk.size();
      walk.push_back(p);
      ids.push_back(id);
      continue;
    }
    const std::size_t start = at[id];
    out.emplace_back(walk.begin() + static_cast<std::ptrdiff_t>(start), walk.end());
    for (std::size_t k = start + 1; k < ids.size(); ++k) at[ids[k]] = absent;
    walk.resize(start + 1);
    ids.resize(start + 1);
  }
  out.push_back(std::move(walk));
  return out;
}

}  // namespace geom::touch
