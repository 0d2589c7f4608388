/*
 * Works out room shifts and butt places in sixteenths of an inch, returning new values and leaving
 * its inputs as they are. Shifts wrap by one shared width, so a drag can start from the shift read
 * back from the drawn seams. Butts don't wrap: they are clamped between their neighbours.
 */
#include "layout/edits.hpp"

#include <algorithm>
#include <limits>

#include "geom/exact.hpp"
#include "job/overrides.hpp"
#include "layout/way.hpp"
#include "plan/move.hpp"

namespace layout {

namespace {

using geom::exact::sat_add;
using geom::exact::sat_sub;
using plan::inch;

// Butts keep this far from each other and the fill's ends (6 inches), whatever `min_butt` says.
constexpr std::int64_t butt_room = 96;

// The usable width rounded down to whole inches; the usable width is at least an inch.
std::int64_t wrap_width(const Settings& settings) {
  return std::max<std::int64_t>(down16(settings.usable().v), 16);
}

}  // namespace

std::pair<std::optional<job::Axis>, Length> edits_for(const std::optional<job::Layout>& layout,
                                                      std::string_view room) {
  const job::RoomLayout* entry = layout ? layout->room(room) : nullptr;
  if (!entry) return {std::nullopt, Length{0}};
  Length shift{0};
  if (entry->shift) {
    const auto s = job::parse_signed(*entry->shift);
    // A shift that is unreadable or has a part inch counts as 0, but the held way still stands.
    if (s && s->v % 16 == 0) shift = *s;
  }
  return {entry->lay, shift};
}

Length drawn_shift(const RoomLay& room, const Settings& settings) {
  if (room.seams.empty()) return Length{0};
  const bool x = room.way == job::Axis::x;
  std::int64_t c = std::numeric_limits<std::int64_t>::max();
  for (const Seam& s : room.seams) c = std::min(c, x ? s.a.y : s.a.x);
  const geom::Box box = geom::bounds(room.strips).value_or(geom::Box{});
  const std::int64_t m = x ? box.least.y : box.least.x;
  const std::int64_t u = wrap_width(settings);
  // Rounding comes before wrapping: with a width of 2256, a distance of 2250 rounds to 2256 and
  // wraps to 0, not to the width itself.
  return Length{mod(inch(sat_sub(c, m)), u)};
}

Length dragged_shift(Length from, Length drag, const Settings& settings) {
  return Length{sat_add(inch(drag.v), from.v) % wrap_width(settings)};
}

std::optional<std::vector<Length>> dragged_butt(const Fill& fill, std::size_t index, Length drag) {
  if (index >= fill.butts.size()) return std::nullopt;
  std::vector<Length> out = fill.butts;
  // The low limit rounds up and the high one down to whole inches, so clamping can't leave a part
  // inch: after a butt at 1204, 1300 becomes 1312.
  const std::int64_t lo =
      index == 0 ? butt_room : down16(sat_add(sat_add(fill.butts[index - 1].v, butt_room), 15));
  const std::int64_t next = index + 1 < fill.butts.size() ? fill.butts[index + 1].v : fill.length.v;
  const std::int64_t hi = down16(sat_sub(next, butt_room));
  // `std::clamp` is undefined when `lo` exceeds `hi`.
  if (lo <= hi) {
    out[index] = Length{std::clamp(inch(sat_add(fill.butts[index].v, drag.v)), lo, hi)};
  }
  return out;
}

}  // namespace layout
