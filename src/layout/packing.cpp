#include "layout/packing.hpp"

#include <algorithm>
#include <limits>

#include "plan/exact.hpp"

namespace layout::packing {

namespace {

using i128 = __int128;
using plan::exact::sat_add;

// Lengths up to this add up, a few thousand at a time, far from saturating.
constexpr std::int64_t reach = std::int64_t{1} << 48;

}  // namespace

Length drop_of(Length packed, const Settings& settings) {
  return settings.repeat.v > 0 ? packed : settings.values.round_cut(packed);
}

Fact fact_of(const nest::Cut& cut) {
  Fact f;
  f.length = cut.length;
  f.width = cut.width;
  f.extent = cut.width;
  f.square = true;
  f.sound = cut.length.v >= 1 && cut.width.v >= 1 && cut.length.v <= reach && cut.width.v <= reach;
  if (!cut.outline) return f;
  const geom::Shape& shape = *cut.outline;
  f.outline = true;
  const std::optional<geom::Box> box = geom::bounds({shape});
  const i128 area = shape.twice_area();
  if (!box || area <= 0 || box->least.x < 0 || box->least.y < 0 || box->greatest.x > cut.width.v ||
      box->greatest.y > cut.length.v) {
    f.sound = false;
    return f;
  }
  f.extent = Length{box->greatest.x - box->least.x};
  f.head = Length{box->least.y};
  f.tail = Length{cut.length.v - box->greatest.y};
  // A rectangle: every corner on the box and the box's whole area, across the cut's whole width.
  bool corners = shape.holes.empty();
  for (const geom::Point p : shape.outer) {
    corners = corners && (p.x == box->least.x || p.x == box->greatest.x) &&
              (p.y == box->least.y || p.y == box->greatest.y);
  }
  f.square = corners && box->least.x == 0 && box->greatest.x == cut.width.v &&
             area == 2 * i128{box->greatest.x - box->least.x} * (box->greatest.y - box->least.y);
  return f;
}

std::vector<bool> lone(std::span<const Fact> facts, const Settings& settings) {
  std::vector<bool> out(facts.size(), false);
  const std::int64_t u = settings.usable().v;
  const nest::Gaps g = nest::gaps_of(settings);
  const std::int64_t gl = g.along.v;
  const std::int64_t step = std::max<std::int64_t>(settings.values.cut_step.v, 1);
  if (u < 1 || u > reach || g.across.v < 0 || g.across.v > reach || gl < 0 || gl > reach ||
      step > reach) {
    return out;
  }
  i128 total = 0;
  for (const Fact& f : facts) {
    if (!f.sound) return out;
    total += i128{f.length.v} + gl + step;
  }
  if (total > reach) return out;

  // The tallest band of the roll's whole width that any drop can leave free: before or after
  // the outline of the cut that sets the drop's length. Every other outline crosses the band.
  std::int64_t band = 0;
  for (const Fact& f : facts) band = std::max({band, f.head.v, f.tail.v});
  // The two shortest cuts that may nest (no wider than the roll), to judge each cut's own drop
  // by the shortest of the others.
  std::int64_t first = std::numeric_limits<std::int64_t>::max(), second = first;
  std::size_t first_at = facts.size();
  for (std::size_t i = 0; i < facts.size(); ++i) {
    if (facts[i].width.v > u) continue;
    if (facts[i].length.v < first) {
      second = first;
      first = facts[i].length.v;
      first_at = i;
    } else if (facts[i].length.v < second) {
      second = facts[i].length.v;
    }
  }
  for (std::size_t i = 0; i < facts.size(); ++i) {
    const Fact& f = facts[i];
    if (f.width.v < u || !f.square) continue;
    // Nothing beside it: it takes the whole width, and every cut has some.
    // Nothing nests into its drop: a cut's rectangle, with the gaps, is longer than the roll its
    // outline leaves free at either end.
    const std::int64_t shortest = i == first_at ? second : first;
    if (shortest != std::numeric_limits<std::int64_t>::max() &&
        i128{shortest} + gl <= std::max(f.head.v, f.tail.v)) {
      continue;
    }
    // It nests nowhere: too wide for any drop, or longer, with the gaps, than any free band.
    if (f.width.v <= u && i128{f.length.v} + gl <= band) continue;
    out[i] = true;
  }
  return out;
}

Length least_roll(std::span<const Fact> facts, const std::vector<bool>& alone,
                  const Settings& settings) {
  const i128 u = settings.usable().v;
  const i128 gl = nest::gaps_of(settings).along.v;
  i128 sum = 0;
  std::size_t longest = facts.size();
  for (std::size_t i = 0; i < facts.size(); ++i) {
    const Fact& f = facts[i];
    if (alone[i]) {
      sum += f.length.v + gl;
      continue;
    }
    // The longest, and of equal ones the first without an outline.
    if (longest == facts.size() || f.length > facts[longest].length ||
        (f.length == facts[longest].length && facts[longest].outline && !f.outline)) {
      longest = i;
    }
  }
  if (longest < facts.size()) {
    const Fact& m = facts[longest];
    sum += m.length.v + gl;
    // With no outline the longest cut takes a whole strip of its drop's length, so a cut too wide
    // for the rest of the width lies in another drop. Only sound cuts are known to block it.
    const bool sound =
        std::all_of(facts.begin(), facts.end(), [](const Fact& f) { return f.sound; });
    if (!m.outline && sound) {
      std::int64_t most = -1;
      for (std::size_t i = 0; i < facts.size(); ++i) {
        if (alone[i] || i == longest) continue;
        const i128 across = std::min(facts[i].width.v, facts[i].extent.v);
        if (across > u - m.width.v) most = std::max(most, facts[i].length.v);
      }
      if (most >= 0) sum += most + gl;
    }
  }
  return Length{plan::exact::clamp64(sum)};
}

Sums nested(std::span<const nest::Cut* const> cuts, std::span<const Fact> facts,
            const Settings& settings, bool by_area) {
  const Length gl = nest::gaps_of(settings).along;
  const std::vector<bool> alone = lone(facts, settings);
  Sums sums;
  auto add = [&](Length length) {
    const Length packed{sat_add(length.v, gl.v)};
    sums.packed = Length{sat_add(sums.packed.v, packed.v)};
    sums.cut = Length{sat_add(sums.cut.v, drop_of(packed, settings).v)};
  };
  std::vector<const nest::Cut*> placed;
  placed.reserve(cuts.size());
  for (std::size_t i = 0; i < cuts.size(); ++i) {
    if (alone[i]) {
      add(cuts[i]->length);
    } else {
      placed.push_back(cuts[i]);
    }
  }
  for (const nest::Bin& bin :
       nest::bins(std::span<const nest::Cut* const>(placed), settings, by_area)) {
    add(bin.length);
  }
  return sums;
}

}  // namespace layout::packing
