#include "report/fit.hpp"

#include <optional>

#include <fmt/core.h>

namespace report {

namespace {

// Inches of floor per inch of paper, in the order tried (24 is half an inch to the foot).
constexpr std::array<std::int64_t, 13> ratios{24,  32,  48,  64,  96,   128, 160,
                                              192, 256, 384, 768, 1536, 2400};
// Inches of paper per foot, in the order tried.
constexpr std::array<std::pair<std::int64_t, std::int64_t>, 7> fit_fractions{
    {{1, 2}, {3, 8}, {1, 4}, {3, 16}, {1, 8}, {3, 32}, {1, 16}}};

struct Tester {
  const Measure& measure;
  const Boxes& boxes;

  bool fits(std::size_t i, std::int64_t num, std::int64_t den) const {
    const auto [w, h] = measure(i, num, den);
    return w <= boxes[i].first && h <= boxes[i].second;
  }
  // One inch of paper to r inches of floor: 96 px an inch over 16 sixteenths an inch.
  bool fits_ratio(std::size_t i, std::int64_t r) const { return fits(i, 96, 16 * (r < 1 ? 1 : r)); }
};

// The smallest whole ratio at which try i fits, or none; gives up as soon as it can no longer
// beat `best`, the result of an earlier try.
std::optional<std::int64_t> ratio_of(const Tester& t, std::size_t i,
                                     std::optional<std::int64_t> best) {
  if (t.fits_ratio(i, ratios[0])) return ratios[0];
  for (std::size_t k = 1; k < ratios.size(); ++k) {
    if (best && ratios[k - 1] >= *best - 1) return std::nullopt;
    if (!t.fits_ratio(i, ratios[k])) continue;
    std::int64_t lo = ratios[k - 1];  // doesn't fit
    std::int64_t hi = ratios[k];      // fits
    while (hi - lo > 1) {
      if (best && lo >= *best - 1) return std::nullopt;
      const std::int64_t mid = lo + (hi - lo) / 2;
      (t.fits_ratio(i, mid) ? hi : lo) = mid;
    }
    return hi;
  }
  return std::nullopt;
}

}  // namespace

std::string Fit::text() const {
  if (const auto* f = std::get_if<Fraction>(&scale)) {
    return fmt::format("Scale {}/{}\" = 1'0\"", f->numerator, f->denominator);
  }
  if (const auto* o = std::get_if<OneInch>(&scale)) {
    return fmt::format("Scale 1\" = {}'{}\"", o->inches / 12, o->inches % 12);
  }
  return "Not to scale";
}

std::optional<Fitted> fit_to_scale_by(const Measure& measure, const Boxes& boxes) {
  const Tester t{measure, boxes};
  std::optional<std::int64_t> best;
  std::size_t winner = 0;
  for (std::size_t i = 0; i < layout_tries.size(); ++i) {
    const std::optional<std::int64_t> r = ratio_of(t, i, best);
    if (r && (!best || *r < *best)) {
      best = r;
      winner = i;
    }
  }
  if (best) return Fitted{Fit{Fit::OneInch{*best}}, layout_tries[winner]};

  for (const auto& [n, d] : fit_fractions) {
    for (std::size_t i = 0; i < layout_tries.size(); ++i) {
      if (t.fits(i, n, 2 * d)) return Fitted{Fit{Fit::Fraction{n, d}}, layout_tries[i]};
    }
  }
  return std::nullopt;
}

Fitted fit_scale_by(const Measure& measure, const Boxes& boxes) {
  if (std::optional<Fitted> fitted = fit_to_scale_by(measure, boxes)) return *fitted;
  const Tester t{measure, boxes};
  std::size_t winner = 0;
  std::int64_t most = 0;
  for (std::size_t i = 0; i < layout_tries.size(); ++i) {
    std::int64_t lo = 1;  // taken without a probe
    std::int64_t hi = 2048;
    while (hi - lo > 1) {
      const std::int64_t mid = lo + (hi - lo) / 2;
      (t.fits(i, mid, 65536) ? lo : hi) = mid;
    }
    if (lo > most) {
      most = lo;
      winner = i;
    }
  }
  return {Fit{Fit::NotToScale{most, 65536}}, layout_tries[winner]};
}

}  // namespace report
