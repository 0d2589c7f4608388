#include "layout/nest.hpp"

#include <algorithm>
#include <functional>
#include <limits>

#include "geom/exact.hpp"
#include "layout/first_fit.hpp"
#include "layout/pack.hpp"

namespace layout::nest {

namespace {

using i128 = __int128;

thread_local Blocked may_nest_scratch;
using geom::exact::sat_add;

// a * b, held at the top of the 128-bit range (the operands here are never negative).
i128 mul_held(i128 a, i128 b) {
  i128 out = 0;
  return __builtin_mul_overflow(a, b, &out) ? std::numeric_limits<i128>::max() : out;
}

// Whether the cut fits beside the drop's cuts: within the usable width after the gap, with its
// rectangle, grown by the gaps, clear of what the drop holds. Gives the spot when it does.
std::optional<Spot> beside(const Bin& bin, const Cut& cut, Length usable, Gaps g) {
  const std::int64_t x = sat_add(bin.used.v, g.across.v);
  if (sat_add(x, cut.width.v) > usable.v) return std::nullopt;
  const Spot low{bin.used, Length{-g.along.v}};
  const Spot high{Length{sat_add(sat_add(x, cut.width.v), g.across.v)},
                  Length{sat_add(cut.length.v, g.along.v)}};
  if (!bin.clear(low, high)) return std::nullopt;
  return Spot{Length{x}, Length{0}};
}

// Twice the area the drop leaves free, whatever the shapes of its cuts.
i128 free_area(const Bin& bin, Length usable) {
  return mul_held(mul_held(bin.length.v, 2), usable.v) - bin.twice_area;
}

// Too little free area left in the drop for the cut, whatever its shape.
bool too_full(const Bin& bin, const Cut& cut, Length usable) {
  return free_area(bin, usable) < mul_held(mul_held(2, cut.length.v), cut.width.v);
}

// Within the range where widths, gaps and the usable width add up without saturating.
bool small(std::int64_t v) { return v >= 0 && v <= (std::int64_t{1} << 60); }

// Whether the drop may have a spot for the cut, judged by the rectangles it holds from its start
// (a stair cut, a cut laid without an outline, one nested at the start): each blocks every spot
// whose rectangle, grown by the gaps, meets its columns, up to its far end and the gap. When
// they leave no place across at which the cut fits before the drop ends, the spot finder would
// find none; a drop whose first cut fills the width across only in its outline is left to it.
bool may_nest(const Bin& bin, const Cut& cut, Length usable, Gaps g) {
  const i128 w = cut.width.v, len = cut.length.v, ga = g.across.v, gl = g.along.v;
  if (w < 1 || len < 1 || ga < 0 || gl < 0) return true;
  const i128 right = i128{usable.v} - w, top = i128{bin.length.v} - len;
  if (right < 0 || top < 0) return true;
  Blocked& blocked = may_nest_scratch;
  blocked.clear();
  block_columns(bin, w, top, g, blocked);
  return clear_across(blocked, right);
}

}  // namespace

void block_columns(const Bin& bin, i128 width, i128 top, Gaps g, Blocked& blocked) {
  const i128 ga = g.across.v, gl = g.along.v;
  for (const Taken& t : bin.taken) {
    const geom::Shape& shape = t.shape;
    const i128 x0 = t.least.x.v, x1 = t.greatest.x.v, y0 = t.least.y.v, y1 = t.greatest.y.v;
    if (y0 > 0 || y1 + gl <= top || x0 >= x1 || !shape.holes.empty() || shape.outer.size() != 4 ||
        shape.twice_area() != 2 * (x1 - x0) * (y1 - y0)) {
      continue;
    }
    // Across, the spots x with (x - ga, x + width + ga) meeting (x0, x1).
    blocked.emplace_back(x0 - width - ga, x1 + ga);
  }
}

bool clear_across(Blocked& blocked, i128 right) {
  std::sort(blocked.begin(), blocked.end());
  i128 x = 0;
  for (const auto& [lo, hi] : blocked) {
    if (lo >= x) break;
    if (hi > x) x = hi;
  }
  return x <= right;
}

Gaps gaps_of(const Settings& settings) {
  const job::settings::Values& v = settings.values;
  const bool across = settings.gap && v.gap_across;
  const bool along = settings.gap && v.gap_along && settings.repeat.v <= 0;
  return {across ? v.gap_size : Length{0}, along ? v.gap_size : Length{0}};
}

std::vector<Bin> bins(const std::vector<Cut>& cuts, const Settings& settings, bool by_area) {
  std::vector<const Cut*> list;
  list.reserve(cuts.size());
  for (const Cut& cut : cuts) list.push_back(&cut);
  return bins(std::span<const Cut* const>(list), settings, by_area);
}

namespace {

// Where a size's next nesting search may start: every drop below `from` was passed over by its
// last search and, as the changes up to `seen` tell, none of them has taken a cut since. A drop
// passed over stays so until a cut is put into it: its free area, its length and the sizes it
// refused change only then. The cuts of a large job share a few sizes, and each one's search
// used to look again at every drop that had refused its size, which made one packing grow with
// the square of its cuts.
struct Resume {
  Size size;
  std::size_t from = 0;
  std::size_t seen = 0;  // the changes taken into `from`
};

// Working lists of `fill`, kept per thread.
struct Filling {
  std::vector<CutSize> sizes;
  std::vector<unsigned char> holds_fleeting;  // per drop
  FirstFit<std::int64_t> across;
  FirstFit<i128> area;
  std::vector<Resume> resumes;       // one per size that has searched for a spot
  std::vector<std::size_t> changed;  // the drops cuts were put into, in order
};

// The size's resume point, brought up to date with the drops changed since its last search.
Resume& resume_of(Filling& f, Size size) {
  auto it = std::ranges::find_if(f.resumes, [&](const Resume& r) { return r.size == size; });
  if (it == f.resumes.end()) {
    f.resumes.push_back({size, 0, f.changed.size()});
    return f.resumes.back();
  }
  for (; it->seen < f.changed.size(); ++it->seen) {
    it->from = std::min(it->from, f.changed[it->seen]);
  }
  return *it;
}
thread_local Filling filling;

// The drops of `bins`, filled into `out` from its start; drops it holds already are used again
// as new ones. Gives how many there are.
std::size_t fill(std::span<const Cut* const> cuts, const Settings& settings, bool by_area,
                 std::span<const unsigned char> passing, std::vector<Bin>& out) {
  const Length usable = settings.usable();
  const Gaps g = gaps_of(settings);
  Filling& f = filling;
  std::vector<CutSize>& sizes = f.sizes;
  sizes.clear();
  for (const Cut* cut : cuts) sizes.push_back({cut->length, cut->width});

  // The drops with room across for a cut laid beside, and with free area enough to nest one,
  // so that a cut passes over full drops without looking at them. Room across is exact only
  // while no sum can saturate; past that every drop is looked at.
  const bool tame =
      small(usable.v) && small(g.across.v) &&
      std::all_of(cuts.begin(), cuts.end(), [](const Cut* c) { return small(c->width.v); });
  FirstFit<std::int64_t>& across = f.across;
  FirstFit<i128>& area = f.area;
  across.clear();
  area.clear();
  auto refigure = [&](std::size_t at, const Bin& bin) {
    if (tame) across.set(at, bin.apart ? across.closed : usable.v - bin.used.v - g.across.v);
    area.set(at, bin.apart ? area.closed : free_area(bin, usable));
  };

  auto fleeting = [&](std::size_t i) { return i < passing.size() && passing[i] != 0; };
  std::vector<unsigned char>& holds_fleeting = f.holds_fleeting;
  holds_fleeting.clear();
  f.resumes.clear();
  f.changed.clear();
  std::size_t count = 0;
  for (const std::size_t i : pack_order(sizes, by_area)) {
    const Cut& cut = *cuts[i];
    bool placed = false;
    if (!cut.apart) {
      std::size_t at = tame ? across.find(0, cut.width.v) : 0;
      while (at < count) {
        Bin& bin = out[at];
        if (!bin.apart) {
          if (const auto spot = beside(bin, cut, usable, g)) {
            bin.put(i, cut, *spot, false);
            if (fleeting(i)) holds_fleeting[at] = 1;
            refigure(at, bin);
            f.changed.push_back(at);
            placed = true;
            break;
          }
        }
        at = tame ? across.find(at + 1, cut.width.v) : at + 1;
      }
    }
    if (!placed && count > 0 && cut.width <= usable) {
      const Size size{cut.width, cut.length};
      const i128 need = mul_held(mul_held(2, cut.length.v), cut.width.v);
      // The drops below the resume point would be passed over again, exactly as before.
      Resume& resume = resume_of(f, size);
      std::size_t stop = count;  // the drop the cut nests into, else past the last
      for (std::size_t at = area.find(resume.from, need); at != area.none;
           at = area.find(at + 1, need)) {
        Bin& bin = out[at];
        if (bin.apart || bin.length < cut.length || too_full(bin, cut, usable)) continue;
        if (std::find(bin.refused.begin(), bin.refused.end(), size) != bin.refused.end()) continue;
        if (!may_nest(bin, cut, usable, g)) {
          bin.refused.push_back(size);
          continue;
        }
        const bool once = fleeting(i) || (at < holds_fleeting.size() && holds_fleeting[at] != 0);
        if (const auto spot = once ? inner::spot_of(bin, cut, usable, g, settings.repeat)
                                   : spot_known(bin, cut, usable, g, settings.repeat)) {
          bin.put(i, cut, *spot, true);
          if (fleeting(i)) holds_fleeting[at] = 1;
          refigure(at, bin);
          f.changed.push_back(at);
          stop = at;
          placed = true;
          break;
        }
        bin.refused.push_back(size);
      }
      resume.from = stop;
      resume.seen = f.changed.size();
    }
    if (!placed) {
      if (count == out.size()) {
        out.emplace_back();
      } else {
        out[count].reset();
      }
      Bin& bin = out[count++];
      bin.length = cut.length;
      bin.apart = cut.apart;
      bin.put(i, cut, Spot{}, false);
      holds_fleeting.push_back(fleeting(i) ? 1 : 0);
      if (tame) across.push(0);
      area.push(0);
      refigure(count - 1, bin);
    }
  }
  return count;
}

}  // namespace

std::vector<Bin> bins(std::span<const Cut* const> cuts, const Settings& settings, bool by_area,
                      std::span<const unsigned char> passing) {
  std::vector<Bin> out;
  out.reserve(cuts.size());
  fill(cuts, settings, by_area, passing, out);
  return out;
}

std::span<const Bin> bins_again(std::span<const Cut* const> cuts, const Settings& settings,
                                bool by_area, std::span<const unsigned char> passing) {
  thread_local std::vector<Bin> pool;
  const std::size_t count = fill(cuts, settings, by_area, passing, pool);
  return {pool.data(), count};
}

std::vector<Packed> pack_nest(const std::vector<Cut>& cuts, const Settings& settings, bool by_area,
                              Length gap_along) {
  std::vector<Packed> out;
  for (Bin& bin : bins(cuts, settings, by_area)) {
    out.push_back({std::move(bin.cuts), std::move(bin.spots), std::move(bin.nested),
                   Length{sat_add(bin.length.v, gap_along.v)}});
  }
  return out;
}

std::vector<Length> free_lengths(const std::vector<Cut>& cuts, const Settings& settings,
                                 Length width, Length step) {
  const Length usable = settings.usable();
  const Gaps g = gaps_of(settings);
  const std::int64_t unit = std::max<std::int64_t>(step.v, 1);
  std::vector<Length> out;
  if (usable < width) return out;
  for (const Bin& bin : bins(cuts, settings, false)) {
    if (bin.apart) continue;
    std::int64_t lo = 0, hi = bin.length.v / unit;
    if (hi <= 0) continue;
    while (lo < hi) {
      const std::int64_t mid = lo + (hi - lo + 1) / 2;
      const Cut probe{std::nullopt, Length{mid * unit}, width, false};
      const bool fits = beside(bin, probe, usable, g).has_value() ||
                        spot_known(bin, probe, usable, g, settings.repeat).has_value();
      if (fits) {
        lo = mid;
      } else {
        hi = mid - 1;
      }
    }
    if (lo > 0) out.push_back(Length{lo * unit});
  }
  std::sort(out.begin(), out.end(), std::greater<>());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace layout::nest
