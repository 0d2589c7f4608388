#include "report/tints.hpp"

#include <algorithm>
#include <utility>

#include "geom/booleans.hpp"
#include "geom/cuts.hpp"
#include "layout/records.hpp"

namespace report::seams {

namespace {

// The search gives up after this many acceptances and step-backs in one room; the greedy pass
// then decides, so a room of many mutually touching pieces can't stall the print.
constexpr int step_limit = 20000;

constexpr Tint unset = 0xff;

bool holds(const std::vector<Tint>& tints, const std::vector<std::size_t>& touching, Tint t) {
  return std::ranges::any_of(touching, [&](std::size_t j) { return tints[j] == t; });
}

}  // namespace

bool touch(const geom::Shape& a, const geom::Shape& b) {
  // The box test first: the union is by far the dearer of the two.
  const auto ba = geom::bounds({a});
  const auto bb = geom::bounds({b});
  if (!ba || !bb) return false;
  if (ba->least.x > bb->greatest.x || bb->least.x > ba->greatest.x) return false;
  if (ba->least.y > bb->greatest.y || bb->least.y > ba->greatest.y) return false;
  const auto both = geom::union_({a, b});
  return both && both->size() == 1;
}

std::vector<Tint> room_tints(const std::vector<std::array<Tint, tint_count>>& candidates,
                             const std::vector<std::vector<std::size_t>>& touching) {
  const std::size_t n = candidates.size();
  std::vector<std::size_t> pos(n, 0);
  std::vector<Tint> tints(n, unset);
  std::size_t k = 0;
  bool failed = false;
  for (int steps = 0; k < n && !failed && steps < step_limit; ++steps) {
    bool accepted = false;
    while (pos[k] < tint_count) {
      const Tint t = candidates[k][pos[k]++];
      if (!holds(tints, touching[k], t)) {
        tints[k] = t;
        accepted = true;
        break;
      }
    }
    if (accepted) {
      ++k;
    } else if (k == 0) {
      failed = true;
    } else {
      pos[k] = 0;
      tints[k] = unset;
      --k;
    }
  }
  if (k == n) return tints;

  std::ranges::fill(tints, unset);
  for (std::size_t i = 0; i < n; ++i) {
    const auto& c = candidates[i];
    const auto free =
        std::ranges::find_if(c, [&](Tint t) { return !holds(tints, touching[i], t); });
    tints[i] = free != c.end() ? *free : c[0];
  }
  return tints;
}

std::vector<TintedRing> piece_tints(const layout::Layout& layout) {
  std::vector<TintedRing> out;
  std::vector<std::pair<const geom::Shape*, Tint>> tinted;
  std::size_t before = 0;  // shaped pieces tinted in earlier rooms
  for (const auto& room : layout.rooms) {
    if (!room.at) continue;
    std::vector<const geom::Shape*> shapes;
    for (const auto& piece : room.pieces)
      if (piece.shape) shapes.push_back(&*piece.shape);
    const std::size_t n = shapes.size();

    std::vector<std::array<Tint, tint_count>> candidates(n);
    std::vector<std::vector<std::size_t>> touching(n);
    for (std::size_t i = 0; i < n; ++i) {
      std::array<bool, tint_count> next_door{};
      for (const auto& [shape, tint] : tinted)
        if (!next_door[tint] && touch(*shapes[i], *shape)) next_door[tint] = true;
      for (std::size_t k = 0; k < tint_count; ++k)
        candidates[i][k] = static_cast<Tint>((before + i + k) % tint_count);
      std::ranges::stable_sort(candidates[i], {}, [&](Tint t) { return next_door[t]; });
      for (std::size_t j = 0; j < i; ++j)
        if (touch(*shapes[i], *shapes[j])) touching[i].push_back(j);
    }

    const auto tints = room_tints(candidates, touching);
    for (std::size_t i = 0; i < n; ++i) {
      // Only a shape with holes beyond the booleans' reach fails to cut; it is left unfilled
      // rather than painted over its holes.
      if (auto rings = geom::fill_pieces(*shapes[i])) {
        for (const auto& ring : *rings) {
          TintedRing r{.ring = {}, .tint = tints[i]};
          r.ring.reserve(ring.size());
          for (const auto p : ring) r.ring.push_back(plan::View{p.x, p.y});
          out.push_back(std::move(r));
        }
      }
      tinted.emplace_back(shapes[i], tints[i]);
    }
    before += n;
  }
  return out;
}

}  // namespace report::seams
