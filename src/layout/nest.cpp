#include "layout/nest.hpp"

#include <algorithm>
#include <functional>
#include <limits>

#include "layout/pack.hpp"
#include "plan/exact.hpp"

namespace layout::nest {

namespace {

using i128 = __int128;
using plan::exact::sat_add;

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

// Too little free area left in the drop for the cut, whatever its shape.
bool too_full(const Bin& bin, const Cut& cut, Length usable) {
  const i128 free = mul_held(mul_held(bin.length.v, 2), usable.v) - bin.twice_area;
  return free < mul_held(mul_held(2, cut.length.v), cut.width.v);
}

}  // namespace

Gaps gaps_of(const Settings& settings) {
  const job::settings::Values& v = settings.values;
  const bool across = settings.gap && v.gap_across;
  const bool along = settings.gap && v.gap_along && settings.repeat.v <= 0;
  return {across ? v.gap_size : Length{0}, along ? v.gap_size : Length{0}};
}

std::vector<Bin> bins(const std::vector<Cut>& cuts, const Settings& settings, bool by_area) {
  const Length usable = settings.usable();
  const Gaps g = gaps_of(settings);
  std::vector<CutSize> sizes;
  sizes.reserve(cuts.size());
  for (const Cut& cut : cuts) sizes.push_back({cut.length, cut.width});

  std::vector<Bin> out;
  for (const std::size_t i : pack_order(sizes, by_area)) {
    const Cut& cut = cuts[i];
    bool placed = false;
    if (!cut.apart) {
      for (Bin& bin : out) {
        if (bin.apart) continue;
        if (const auto spot = beside(bin, cut, usable, g)) {
          bin.put(i, cut, *spot, false);
          placed = true;
          break;
        }
      }
    }
    if (!placed && !out.empty() && cut.width <= usable) {
      const Size size{cut.width, cut.length};
      for (Bin& bin : out) {
        if (bin.apart || bin.length < cut.length || too_full(bin, cut, usable)) continue;
        if (std::find(bin.refused.begin(), bin.refused.end(), size) != bin.refused.end()) continue;
        if (const auto spot = spot_known(bin, cut, usable, g, settings.repeat)) {
          bin.put(i, cut, *spot, true);
          placed = true;
          break;
        }
        bin.refused.push_back(size);
      }
    }
    if (!placed) {
      Bin& bin = out.emplace_back();
      bin.length = cut.length;
      bin.apart = cut.apart;
      bin.put(i, cut, Spot{}, false);
    }
  }
  return out;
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
