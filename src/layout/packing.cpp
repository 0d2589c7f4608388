#include "layout/packing.hpp"

#include <algorithm>
#include <cassert>
#include <limits>

#include "geom/exact.hpp"

namespace layout::packing {

namespace {

using i128 = __int128;
using geom::exact::sat_add;

// The stretches along (y0, y1) over which the outline covers the whole width 0 to `width`,
// merged and ascending, into `bands`. Between two heights where some ring has a corner, a
// cross-section is all of the width exactly when it meets two edges, both upright, at 0 and at
// `width`. Every roll question reads this of each of its cuts, so the lists are the thread's own.
void full_bands(const geom::Shape& shape, std::int64_t width,
                std::vector<std::pair<std::int64_t, std::int64_t>>& bands) {
  thread_local std::vector<std::int64_t> ys;
  ys.clear();
  bands.clear();
  geom::each_ring(shape, [&](const geom::Ring& ring) {
    for (const geom::Point p : ring) ys.push_back(p.y);
  });
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  for (std::size_t i = 0; i + 1 < ys.size(); ++i) {
    const i128 mid2 = i128{ys[i]} + ys[i + 1];
    int crossings = 0;
    bool at_left = false, at_right = false, upright = true;
    geom::each_ring(shape, [&](const geom::Ring& ring) {
      for (std::size_t k = 0; k < ring.size(); ++k) {
        const geom::Point p = ring[k], q = ring[k + 1 == ring.size() ? 0 : k + 1];
        if ((2 * i128{p.y} < mid2) == (2 * i128{q.y} < mid2)) continue;
        ++crossings;
        upright = upright && p.x == q.x;
        at_left = at_left || (p.x == q.x && p.x == 0);
        at_right = at_right || (p.x == q.x && p.x == width);
      }
    });
    if (crossings != 2 || !upright || !at_left || !at_right) continue;
    if (!bands.empty() && bands.back().second == ys[i]) {
      bands.back().second = ys[i + 1];
    } else {
      bands.emplace_back(ys[i], ys[i + 1]);
    }
  }
}

// Whether the cut may ever nest into the drop, as far as the rectangles standing at the drop's
// start tell (they stay, and block whole columns up to their far ends): some place across must
// be clear of them before the drop, at most `longest` long, ends.
bool columns_allow(const nest::Bin& bin, const Fact& cut, i128 longest, const Settings& settings) {
  const nest::Gaps g = nest::gaps_of(settings);
  const i128 w = cut.width.v, len = cut.length.v;
  const i128 right = i128{settings.usable().v} - w, top = longest - len;
  if (right < 0 || top < 0) return false;
  nest::Blocked blocked;
  nest::block_columns(bin, w, top, g, blocked);
  return nest::clear_across(blocked, right);
}

// Whether a cut `length` long may nest into the drop of a cut that fills the whole width: only
// where that one's outline leaves part of the width free.
bool spare_allows(const Fact& whole, std::int64_t length, std::int64_t gl) {
  if (!whole.outline) return false;
  return i128{length} + gl <= whole.spare_ends.v ||
         i128{length} + 2 * i128{gl} <= whole.spare_gap.v;
}

}  // namespace

Length drop_of(Length packed, const Settings& settings) {
  return settings.repeat.v > 0 ? packed : settings.values.round_cut(packed);
}

Fact fact_of(const nest::Cut& cut) {
  Fact f;
  f.length = cut.length;
  f.width = cut.width;
  f.extent = cut.width;
  f.sound = cut.length.v >= 1 && cut.width.v >= 1 && cut.length.v <= reach && cut.width.v <= reach;
  if (!cut.outline) return f;
  const geom::Shape& shape = *cut.outline;
  f.outline = true;
  const std::optional<geom::Box> box = geom::bounds_of(shape);
  const i128 area = shape.twice_area();
  if (!box || area <= 0 || box->least.x < 0 || box->least.y < 0 || box->greatest.x > cut.width.v ||
      box->greatest.y > cut.length.v) {
    f.sound = false;
    return f;
  }
  f.extent = Length{box->greatest.x - box->least.x};
  f.head = Length{box->least.y};
  f.tail = Length{cut.length.v - box->greatest.y};
  // Where the outline fills the whole width nothing can nest; the rest of the drop's length is
  // spare, at its ends and between such stretches.
  thread_local std::vector<std::pair<std::int64_t, std::int64_t>> bands;
  full_bands(shape, cut.width.v, bands);
  if (bands.empty()) {
    f.spare_ends = cut.length;
    return f;
  }
  f.spare_ends = Length{std::max(bands.front().first, cut.length.v - bands.back().second)};
  for (std::size_t i = 0; i + 1 < bands.size(); ++i) {
    f.spare_gap = std::max(f.spare_gap, Length{bands[i + 1].first - bands[i].second});
  }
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
    if (f.width.v < u) continue;
    // Nothing beside it: it takes the whole width, and every cut has some.
    // Nothing nests into its drop: a cut's rectangle, with the gaps, is longer than any stretch
    // of the drop its outline leaves short of the whole width.
    const std::int64_t shortest = i == first_at ? second : first;
    if (shortest != std::numeric_limits<std::int64_t>::max() &&
        (i128{shortest} + gl <= f.spare_ends.v || i128{shortest} + 2 * i128{gl} <= f.spare_gap.v)) {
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
  return Length{geom::exact::clamp64(sum)};
}

Length least_nested(std::span<const nest::Cut* const> cuts, std::span<const Fact> facts,
                    std::span<const unsigned char> early, const Settings& settings, bool by_area) {
  const Length plain = least_roll(facts, lone(facts, settings), settings);
  const i128 u = settings.usable().v;
  const nest::Gaps g = nest::gaps_of(settings);
  const std::int64_t gl = g.along.v;
  if (!std::all_of(facts.begin(), facts.end(), [](const Fact& f) { return f.sound; }) ||
      g.across.v < 0 || gl < 0 || u < 1 || u > reach) {
    return plain;
  }
  std::vector<CutSize> sizes;
  sizes.reserve(cuts.size());
  for (const nest::Cut* cut : cuts) sizes.push_back({cut->length, cut->width});
  const std::vector<std::size_t> order = pack_order(sizes, by_area);
  std::size_t placed = 0;
  for (std::size_t k = 0; k < order.size(); ++k) {
    if (early[order[k]] != 0) placed = k + 1;
  }
  // The cuts placed exactly, in their own order: a drop changes only with the cuts put into it.
  std::vector<std::size_t> first(order.begin(),
                                 order.begin() + static_cast<std::ptrdiff_t>(placed));
  std::sort(first.begin(), first.end());
  std::vector<const nest::Cut*> list;
  for (const std::size_t i : first) list.push_back(cuts[i]);
  const std::vector<nest::Bin> bins =
      nest::bins(std::span<const nest::Cut* const>(list), settings, by_area);

  // The tallest band of the whole width any drop can leave free (see `lone`).
  std::int64_t band = 0;
  for (const Fact& f : facts) band = std::max({band, f.head.v, f.tail.v});
  // How long each drop may grow: by a later cut laid beside the ones in it.
  auto beside_fits = [&](const nest::Bin& bin, const nest::Cut& cut) {
    return !bin.apart && !cut.apart && i128{bin.used.v} + g.across.v + cut.width.v <= u;
  };
  std::vector<i128> longest(bins.size());
  for (std::size_t b = 0; b < bins.size(); ++b) {
    longest[b] = bins[b].length.v;
    for (std::size_t k = placed; k < order.size(); ++k) {
      if (beside_fits(bins[b], *cuts[order[k]])) {
        longest[b] = std::max<i128>(longest[b], cuts[order[k]]->length.v);
      }
    }
  }
  i128 sum = 0;
  for (const nest::Bin& bin : bins) sum += i128{bin.length.v} + gl;
  // The later cuts that fit no drop there is: each is in a drop opened later. One that fills the
  // width and nests nowhere has a drop of its own; of the rest, one that can't nest beside those
  // lies in yet another.
  std::vector<std::size_t> wholes, rest;
  for (std::size_t k = placed; k < order.size(); ++k) {
    const std::size_t i = order[k];
    const nest::Cut& cut = *cuts[i];
    const Fact& f = facts[i];
    bool fits = false;
    for (std::size_t b = 0; b < bins.size() && !fits; ++b) {
      const nest::Bin& bin = bins[b];
      if (bin.apart) continue;
      if (beside_fits(bin, cut)) {
        fits = true;
        break;
      }
      if (f.width.v > u || longest[b] < f.length.v) continue;
      const Fact& opener = facts[first[bin.cuts.front()]];
      if (opener.width.v >= u && !spare_allows(opener, f.length.v, gl)) continue;
      fits = columns_allow(bin, f, longest[b], settings);
    }
    if (fits) continue;
    if (f.width.v >= u && i128{f.length.v} + gl > band) {
      wholes.push_back(i);
      sum += i128{f.length.v} + gl;
    } else {
      rest.push_back(i);
    }
  }
  i128 homeless = -1;
  for (const std::size_t r : rest) {
    const bool beside_a_whole = std::any_of(wholes.begin(), wholes.end(), [&](std::size_t w) {
      return spare_allows(facts[w], facts[r].length.v, gl);
    });
    if (!beside_a_whole) homeless = std::max<i128>(homeless, facts[r].length.v);
  }
  if (homeless >= 0) sum += homeless + gl;
  return std::max(plain, Length{geom::exact::clamp64(sum)});
}

namespace {

// `nested`'s sums, with `drops` giving the drops of the cuts that are placed.
template <typename Drops>
Sums nested_by(std::span<const nest::Cut* const> cuts, const std::vector<bool>& alone,
               const Settings& settings, std::span<const unsigned char> passing, Drops drops) {
  const Length gl = nest::gaps_of(settings).along;
  Sums sums;
  auto add = [&](Length length) {
    const Length packed{sat_add(length.v, gl.v)};
    sums.packed = Length{sat_add(sums.packed.v, packed.v)};
    sums.cut = Length{sat_add(sums.cut.v, drop_of(packed, settings).v)};
  };
  thread_local std::vector<const nest::Cut*> placed;
  thread_local std::vector<unsigned char> fleeting;
  placed.clear();
  fleeting.clear();
  for (std::size_t i = 0; i < cuts.size(); ++i) {
    if (alone[i]) {
      add(cuts[i]->length);
    } else {
      placed.push_back(cuts[i]);
      fleeting.push_back(i < passing.size() ? passing[i] : 0);
    }
  }
  for (const nest::Bin& bin : drops(std::span<const nest::Cut* const>(placed), fleeting)) {
    add(bin.length);
  }
  return sums;
}

}  // namespace

Sums nested(std::span<const nest::Cut* const> cuts, std::span<const Fact> facts,
            const Settings& settings, bool by_area, std::span<const unsigned char> passing) {
  return nested_by(
      cuts, lone(facts, settings), settings, passing,
      [&](std::span<const nest::Cut* const> placed, std::span<const unsigned char> fleeting) {
        return nest::bins_again(placed, settings, by_area, fleeting);
      });
}

Sums nested_kept(std::span<const nest::Cut* const> cuts, std::span<const Fact> facts,
                 const std::vector<bool>& alone, const Settings& settings, bool by_area,
                 std::uint64_t table) {
  assert(alone.size() == facts.size() && "a flag for each cut");
  return nested_by(cuts, alone, settings, {},
                   [&](std::span<const nest::Cut* const> placed, std::span<const unsigned char>) {
                     return nest::bins_kept(placed, settings, by_area, table);
                   });
}

}  // namespace layout::packing
