/*
 * Decides whether the room plan goes on one sheet or is split over two to be drawn larger.
 * room_prep_by lays out the whole plan first, and if its scale is too small it tries up to three
 * balanced splits and keeps the best pair that beats the single sheet. The layout is a callback,
 * which room_prep fills with sheet_prep_at, so the choice rests only on the scales that come back.
 */
#include "report/room_prep.hpp"

#include <algorithm>
#include <limits>
#include <type_traits>
#include <variant>

#include "geom/exact.hpp"
#include "plan/marks/draw_ranks.hpp"
#include "plan/sheet.hpp"
#include "report/pattern.hpp"

namespace report::draw {

namespace {

constexpr std::string_view filled_left_off =
    "Numbers filled in on screen are left off: they weren't measured.";

Key key_of(const plan::Group& g) { return {g.section, g.id}; }

// Each side is held within 64 bits, so the product is at most 2^126 and fits.
__int128 room_prep_area_of(const plan::Group& g) {
  const std::int64_t w = geom::exact::sat_sub(g.bounds.second.x, g.bounds.first.x);
  const std::int64_t h = geom::exact::sat_sub(g.bounds.second.y, g.bounds.first.y);
  return static_cast<__int128>(w) * static_cast<__int128>(h);
}

}  // namespace

// A larger result means a smaller drawing. A fraction of 1/8 gives 12 * 8 / 1 = 96 and 3/32 gives
// 128. A zero numerator ranks with a drawing not to scale, as the worst there is, and avoids
// dividing by zero.
std::int64_t scale_measure(const Fit& fit) {
  return std::visit(
      [](const auto& s) -> std::int64_t {
        using S = std::decay_t<decltype(s)>;
        if constexpr (std::is_same_v<S, Fit::Fraction>) {
          if (s.numerator == 0) return std::numeric_limits<std::int64_t>::max();
          return geom::exact::sat_mul(12, s.denominator) / s.numerator;
        } else if constexpr (std::is_same_v<S, Fit::NotToScale>) {
          return std::numeric_limits<std::int64_t>::max();
        } else {
          return s.inches;
        }
      },
      fit.scale);
}

// Copies the plan and drops the other groups, so everything else in it still describes the whole
// plan.
plan::Plan part(const plan::Plan& plan, std::span<const Key> keys) {
  plan::Plan out = plan;
  std::erase_if(out.groups, [&](const plan::Group& g) {
    return std::find(keys.begin(), keys.end(), key_of(g)) == keys.end();
  });
  return out;
}

// Returns up to three places to cut, the one with the smallest larger side first. Areas 1, 2 and 7
// give sides of 1 and 9 or 3 and 7, so the result is 2, then 1. Equal cuts go to the earlier
// place.
std::vector<std::size_t> balanced_splits(std::span<const __int128> areas) {
  const std::size_t n = areas.size();
  if (n < 2) return {};
  __int128 total = 0;
  for (__int128 a : areas) total = geom::exact::add_sat128(total, a);
  std::vector<std::pair<__int128, std::size_t>> cuts;
  __int128 first = 0;
  for (std::size_t k = 1; k < n; ++k) {
    first = geom::exact::add_sat128(first, areas[k - 1]);
    cuts.emplace_back(std::max(first, geom::exact::sub_sat128(total, first)), k);
  }
  std::sort(cuts.begin(), cuts.end());
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < cuts.size() && i < 3; ++i) out.push_back(cuts[i].second);
  return out;
}

std::vector<RoomPrep> room_prep_by(const job::Job& job, const plan::Plan& plan,
                                   plan::draw::Mode mode, const SheetAt& sheet) {
  std::vector<std::string> notes = report::notes(plan);
  if (mode != plan::draw::Mode::Walls && plan::draw::filled_count(plan) > 0) {
    notes.emplace_back(filled_left_off);
  }
  const RoomTable table = rows(plan);
  std::vector<RoomPrep> pages;
  pages.push_back(sheet(plan, notes, table));
  const std::int64_t whole = scale_measure(pages[0].fit.fit);

  std::vector<Key> keys;
  std::vector<__int128> areas;
  // Groups with the same key are summed into one area, so a split can't part them. Keys keep the
  // order in which they first appear, and areas runs parallel to them.
  for (const plan::Group& g : plan.groups) {
    const Key k = key_of(g);
    const auto at = std::find(keys.begin(), keys.end(), k);
    if (at == keys.end()) {
      keys.push_back(k);
      areas.push_back(room_prep_area_of(g));
    } else {
      __int128& sum = areas[static_cast<std::size_t>(at - keys.begin())];
      sum = geom::exact::add_sat128(sum, room_prep_area_of(g));
    }
  }
  // At 120 or less the single sheet is kept: 1/8 stays at 96, while 3/32 at 128 goes on to the
  // splits.
  if (whole < 121 || keys.size() < 2 || !plan::flows(job, plan.groups)) return pages;

  std::vector<std::string> first_notes = notes;
  first_notes.emplace_back(table_on_page_two);
  std::optional<std::int64_t> best;
  std::vector<RoomPrep> pair;
  for (const std::size_t k : balanced_splits(areas)) {
    const std::span<const Key> all(keys);
    // The first sheet goes without the table and says so in its notes; the second carries the
    // table of the whole plan, not just of its own rooms.
    RoomPrep one = sheet(part(plan, all.first(k)), first_notes, std::nullopt);
    RoomPrep two = sheet(part(plan, all.subspan(k)), notes, table);
    const std::int64_t worse = std::max(scale_measure(one.fit.fit), scale_measure(two.fit.fit));
    // A pair is judged by its smaller-drawn sheet and must strictly beat the single sheet. On a
    // tie between pairs the earlier, better balanced one stays.
    if (worse < whole && (!best || worse < *best)) {
      best = worse;
      pair.clear();
      pair.push_back(std::move(one));
      pair.push_back(std::move(two));
    }
  }
  return best ? std::move(pair) : std::move(pages);
}

std::vector<RoomPrep> room_prep(const Ctx& ctx, const job::Job& job, const plan::Plan& plan,
                                plan::draw::Mode mode,
                                const std::optional<pattern::PatternGrid>& pattern) {
  return room_prep_by(job, plan, mode,
                      [&](const plan::Plan& p, const std::vector<std::string>& notes,
                          std::optional<RoomTable> rows) {
                        return sheet_prep_at(ctx, job, p, mode, notes, std::move(rows), pattern);
                      });
}

}  // namespace report::draw
