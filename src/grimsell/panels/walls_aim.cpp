/*
 * Works out where the next click or the typed entry would land and returns it as one optional Aim.
 * aim_of takes the first path that fits: a start while there are no walls, then a pair typed
 * across and down, then a typed length, then the pointer. A typed run keeps its exact length and
 * just notes what its end meets, while a pointer run goes through square_run and is then handed to
 * lined_up. Sums on coordinates stop at the 64-bit limits instead of wrapping, and Aim::label
 * turns the finished aim into words.
 */
#include "grimsell/panels/walls_aim.hpp"

#include "units/text.hpp"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

namespace grimsell::walls {

namespace {

using plan::walls_::Run;

constexpr std::int64_t aim_max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t aim_min = std::numeric_limits<std::int64_t>::min();

// A sum overflows only when both numbers have the same sign, so the sign of `b` alone tells which
// limit was passed.
std::int64_t aim_add(std::int64_t a, std::int64_t b) {
  std::int64_t r = 0;
  if (!__builtin_add_overflow(a, b, &r)) return r;
  return b > 0 ? aim_max : aim_min;
}

// Taking away a negative `b` moves upwards, so the limit goes by the opposite sign from aim_add.
std::int64_t aim_sub(std::int64_t a, std::int64_t b) {
  std::int64_t r = 0;
  if (!__builtin_sub_overflow(a, b, &r)) return r;
  return b < 0 ? aim_max : aim_min;
}

// The lowest value has no positive counterpart in 64 bits and negating it is undefined, so it
// gives aim_max, one short of the true magnitude.
std::int64_t aim_abs(std::int64_t v) { return v == aim_min ? aim_max : (v < 0 ? -v : v); }

// The words for a wall from `from` to `to` running into another room.
std::optional<std::string> aim_into(const plan::walls_::Walls& walls, geom::Point from,
                                    geom::Point to) {
  if (auto into = walls.runs_into(from, to))
    return fmt::format("runs into {}", plan::walls_::room_or_wall(into->name, into->gap));
  return std::nullopt;
}

std::optional<shared::Way> aim_pointer_way(const Run& run, std::int64_t reach) {
  const std::int64_t ax = aim_abs(run.dx.v), ay = aim_abs(run.dy.v);
  const std::int64_t r = aim_abs(reach);
  // A pointer within the reach of the last corner on both axes gives no way, so a small tremble
  // there can't turn a typed wall.
  if ((run.dx.v == 0 && run.dy.v == 0) || (ax <= r && ay <= r)) return std::nullopt;
  if (ax < ay) return run.dy.v > 0 ? shared::Way::Down : shared::Way::Up;
  // A tie lands here and goes across: 40 right and 40 down gives Right. `dx` can't be zero by now,
  // as `ax` is at least `ay` and one of them isn't zero.
  return run.dx.v <= 0 ? shared::Way::Left : shared::Way::Right;
}

Run aim_way_run(shared::Way way, std::int64_t length) {
  switch (way) {
  case shared::Way::Right: return {units::Length{length}, units::Length{0}};
  case shared::Way::Left: return {units::Length{-length}, units::Length{0}};
  case shared::Way::Up: return {units::Length{0}, units::Length{-length}};
  case shared::Way::Down: break;
  }
  return {units::Length{0}, units::Length{length}};
}

}  // namespace

std::string Aim::label() const {
  if (!run) {
    if (words) return *words;
    return on_wall ? on_wall->words() : std::string("Start here");
  }
  // From here the order of the returns is the ranking: the first thing that applies is named and
  // the rest are dropped, so moving a line changes what the user reads.
  std::string text = run->shown_len().fmt_sheet();
  if (run->dx.v != 0 && run->dy.v != 0) text = fmt::format("{} ({})", text, run->words());
  if (words) return fmt::format("{}, {}", text, *words);
  if (closes) return text + ", closes on the start";
  if (on_wall) return fmt::format("{}, {}", text, on_wall->corner_words());
  if (!lined.empty()) return fmt::format("{}, lined up {}", text, lined.front().label);
  return text;
}

// Two layers to check before use: an empty optional means nothing was typed, and an expected
// without a value means the text couldn't be read. Callers therefore test `typed && *typed`.
std::optional<std::expected<units::Length, std::string>> typed_len(std::string_view text) {
  const std::string_view trimmed = units::text::trim(text);
  if (trimmed.empty()) return std::nullopt;
  return units::Length::parse_typed(trimmed, false);
}

std::expected<Run, std::string> pair_run(const shared::Pair& pair, std::optional<Run> pointer) {
  std::int64_t across = 0, down = 0;
  for (const auto& [text, part] :
       {std::pair{&pair.across, &across}, std::pair{&pair.down, &down}}) {
    // A blank part stays zero. The across text is read first, so its error is the one returned
    // when both are bad.
    if (auto typed = typed_len(*text)) {
      if (!*typed) return std::unexpected(typed->error());
      *part = (*typed)->v;
    }
  }
  std::optional<shared::Way> pointer_across, pointer_down;
  if (pointer) {
    if (pointer->dx.v != 0)
      pointer_across = pointer->dx.v > 0 ? shared::Way::Right : shared::Way::Left;
    if (pointer->dy.v != 0) pointer_down = pointer->dy.v > 0 ? shared::Way::Down : shared::Way::Up;
  }
  // A zero part needs no way, so a wall typed only down never asks about across. A picked way
  // beats the pointer's.
  if (across != 0) {
    const std::optional<shared::Way> way = pair.across_way ? pair.across_way : pointer_across;
    if (!way) return std::unexpected("Pick which way across: the left or right arrow.");
    if (*way == shared::Way::Left) across = -across;
  }
  if (down != 0) {
    const std::optional<shared::Way> way = pair.down_way ? pair.down_way : pointer_down;
    if (!way) return std::unexpected("Pick which way down: the up or down arrow.");
    if (*way == shared::Way::Up) down = -down;
  }
  return Run{units::Length{across}, units::Length{down}};
}

std::int64_t to_step(std::int64_t v, std::int64_t step) {
  if (step <= 1) return v;
  // Worked in 128 bits, since the magnitude of aim_min and the doubled remainder can pass 64. For
  // -40 at a step of 16, `below` is 32, twice the remainder 8 reaches 16, so it becomes 48 and
  // returns as -48.
  const __int128 m = v < 0 ? -static_cast<__int128>(v) : static_cast<__int128>(v);
  const __int128 below = m / step * step;
  const __int128 r = std::min<__int128>(2 * (m - below) >= step ? below + step : below, aim_max);
  return static_cast<std::int64_t>(v < 0 ? -r : r);
}

Run square_run(std::int64_t dx, std::int64_t dy, bool square, std::int64_t step,
               std::int64_t reach) {
  if (square) {
    if (aim_abs(dx) >= aim_abs(dy))
      dy = 0;
    else
      dx = 0;
  }
  // Rounding comes before the reach test, so the parts compared with the reach are the rounded
  // ones.
  dx = to_step(dx, step);
  dy = to_step(dy, step);
  const std::int64_t r = aim_abs(reach);
  if (aim_abs(dy) <= r && aim_abs(dx) > aim_abs(dy))
    dy = 0;
  else if (aim_abs(dx) <= r && aim_abs(dy) > aim_abs(dx))
    dx = 0;
  return {units::Length{dx}, units::Length{dy}};
}

std::optional<Aim> aim_of(const AimFrom& from) {
  const shared::WallDraw& draw = from.draw;
  const plan::walls_::Near near(from.others);
  std::vector<Target> own;
  if (draw.walls) {
    const std::vector<geom::Point>& corners = draw.walls->corners;
    // The loop stops short of the last corner, because the next wall begins there.
    own.push_back({"with the start", Line{corners.front(), std::nullopt}, 0});
    for (std::size_t i = 1; i + 1 < corners.size(); ++i)
      own.push_back({fmt::format("with corner {}", i + 1), Line{corners[i], std::nullopt}, 0});
  }
  // Finding the other rooms' free faces is the costly part (each face is tested against every
  // room), and only lining up needs them: a typed wall looks at corners alone.
  const auto targets = [&] {
    std::vector<Target> all = own;
    if (from.targets) {
      all.insert(all.end(), from.targets->begin(), from.targets->end());
    } else {
      for (Target& t : line_targets(from.others, from.corners)) all.push_back(std::move(t));
    }
    return all;
  };

  // Before the start: where the start would go.
  if (!draw.walls) {
    if (!from.pointer) return std::nullopt;
    const geom::Point p = from.pointer->first;
    const auto wall = plan::walls_::on_wall(from.others, near, p, from.reach, from.step);
    if (!wall) {
      geom::Point at{to_step(p.x, from.step), to_step(p.y, from.step)};
      Aim aim;
      aim.lined = lined_up(targets(), from.reach, at, true, true);
      aim.point = at;
      if (auto in = plan::walls_::inside(from.others, near, at)) aim.words = in->label();
      return aim;
    }
    Aim aim;
    aim.point = wall->spot;
    // With a wall under the pointer, a typed length means the distance along that wall. If it
    // can't be read or at_distance gives nothing, the start stays at the spot the pointer found.
    if (!draw.way && !draw.pair)
      if (auto typed = typed_len(draw.typed); typed && *typed)
        if (auto along = wall->at_distance(**typed)) aim.point = *along;
    aim.on_wall = *wall;
    return aim;
  }

  // After the start: where the next wall would end, from the last corner.
  const plan::walls_::Walls& walls = *draw.walls;
  const geom::Point start = walls.corners.front();
  const geom::Point last = walls.corners.back();
  std::optional<Run> pointer_run;
  if (from.pointer)
    pointer_run = Run{units::Length{aim_sub(from.pointer->first.x, last.x)},
                      units::Length{aim_sub(last.y, from.pointer->first.y)}};
  const auto typed_aim = [&](Run run) {
    // `y` is subtracted because a run's `dy` counts down: from (1920, 0), 1536 down ends at (1920,
    // -1536).
    const geom::Point end{aim_add(last.x, run.dx.v), aim_sub(last.y, run.dy.v)};
    Aim aim;
    aim.point = end;
    aim.run = run;
    // Exact matches only: moving the end to line up would change the length the user typed.
    for (const Target& t : own)
      if (t.line.a == end) aim.lined.push_back({t.label, end});
    for (const auto& corner : from.corners)
      if (corner.second == end) aim.lined.push_back({corner_target(corner).label, end});
    if (auto under = plan::walls_::wall_under(from.others, near, end)) aim.on_wall = *under;
    aim.words = aim_into(walls, last, end);
    aim.closes = end == start;
    aim.typed = true;
    return aim;
  };
  if (draw.pair) {
    const auto run = pair_run(*draw.pair, pointer_run);
    // An unfinished pair gives no aim at all; it doesn't fall back to the pointer.
    if (!run || (run->dx.v == 0 && run->dy.v == 0)) return std::nullopt;
    return typed_aim(*run);
  }
  // Blank, unreadable or below-one text falls through to the pointer. A good length without a way
  // stops here with no aim.
  if (auto typed = typed_len(draw.typed); typed && *typed && (*typed)->v >= 1) {
    std::optional<shared::Way> way = draw.way;
    if (!way && pointer_run) way = aim_pointer_way(*pointer_run, from.reach);
    if (!way) return std::nullopt;
    return typed_aim(aim_way_run(*way, (*typed)->v));
  }
  if (!pointer_run) return std::nullopt;
  const Run run =
      square_run(pointer_run->dx.v, pointer_run->dy.v, from.pointer->second, from.step, from.reach);
  geom::Point end{aim_add(last.x, run.dx.v), aim_sub(last.y, run.dy.v)};
  Aim aim;
  aim.lined = lined_up(targets(), from.reach, end, run.dx.v != 0, run.dy.v != 0);
  // Tested after lining up, on the final end, so a wall without length is never offered.
  if (end == last) return std::nullopt;
  aim.point = end;
  // Measured again from `end` so that the run agrees with the point that is returned.
  aim.run = Run{units::Length{aim_sub(end.x, last.x)}, units::Length{aim_sub(last.y, end.y)}};
  if (auto under = plan::walls_::wall_under(from.others, near, end)) aim.on_wall = *under;
  aim.words = aim_into(walls, last, end);
  aim.closes = end == start;
  return aim;
}

}  // namespace grimsell::walls
