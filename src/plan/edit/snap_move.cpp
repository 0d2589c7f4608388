/*
 * Turns the move asked for a set of dragged groups into the delta they land on and the guides,
 * shared walls, kind and names that explain it. Each axis has its own pick: the snapper's answer
 * fills it first, a nearer standing wall facing the same way can take it over, and with `stop` the
 * `over::` steps may shorten or drop it. The kind, guides and names come last, once the delta is
 * final. A free move and a door-facing-door snap return before the picks.
 */
#include "plan/edit/snap_move.hpp"

#include <algorithm>
#include <array>
#include <limits>

#include "geom/exact.hpp"
#include "plan/edit/pick_moves.hpp"
#include "plan/line_up.hpp"
#include "plan/move.hpp"
#include "plan/over.hpp"
#include "plan/over_clear.hpp"
#include "plan/snap.hpp"
#include "plan/snap_kind.hpp"

namespace plan::line_up {
namespace {

using geom::exact::clamp64;
using geom::exact::i128;
using geom::exact::sat_add;
using geom::exact::sat_neg;
using geom::exact::sat_sub;
using Segment = std::pair<View, View>;
using RoomAt = std::optional<std::pair<std::size_t, std::size_t>>;

// Walls further apart along their line than this (8 ft) are not lined up.
constexpr i128 along_limit = 1536;
// The distance of a snap that leaves its axis where the free move already was.
constexpr std::uint64_t in_place = std::numeric_limits<std::uint64_t>::max();

// How an axis got its value. (`None` would meet the X11 macro of that name.)
enum class State : std::uint8_t { Snapped, LinedUp, Unset };

// One axis's answer so far. Read `state` first: a later step that gives the axis up only sets it
// to Unset and leaves the other fields as they were. `extra` is kept apart from `value` because
// clearing may shorten it.
struct AxisPick {
  State state = State::Unset;
  std::size_t group = 0;  // the lined-up room
  std::size_t room = 0;
  std::int64_t line = 0;   // the lined-up wall's line
  std::uint64_t dist = 0;  // how far the pick moved the axis from the asked delta
  std::int64_t value = 0;  // the axis's delta
  std::int64_t extra = 0;  // added to `value` for the final delta
  bool has_extra = false;
  std::optional<SnapKind> kind{};
};

std::uint64_t distance(std::int64_t a, std::int64_t b) {
  const i128 d = i128{a} - b;
  return static_cast<std::uint64_t>(d < 0 ? -d : d);
}

std::int64_t times(std::int64_t side, std::int64_t t) { return side < 0 ? sat_neg(t) : t; }

bool wall_shared(const AxisPick& p) {
  return p.state == State::Snapped && p.kind == SnapKind::SharedWall;
}

bool snap_move_listed(const std::vector<std::size_t>& groups, std::size_t g) {
  return std::find(groups.begin(), groups.end(), g) != groups.end();
}

// x picks line up vertical walls, y picks horizontal ones.
std::uint8_t axis_of(std::size_t a) { return a == 0 ? vertical : horizontal; }

Segment piece(std::uint8_t axis, std::int64_t line, std::int64_t from, std::int64_t to) {
  return axis == vertical ? Segment{View{line, from}, View{line, to}}
                          : Segment{View{from, line}, View{to, line}};
}

bool is_along(const Segment& s, std::uint8_t axis) {
  return axis == vertical ? s.first.x == s.second.x : s.first.y == s.second.y;
}

void add_once(std::vector<Segment>& list, const Segment& s) {
  if (std::find(list.begin(), list.end(), s) == list.end()) list.push_back(s);
}

std::optional<std::string> name_of(const Plan& plan, RoomAt at) {
  if (!at || at->first >= plan.groups.size()) return std::nullopt;
  const auto& rooms = plan.groups[at->first].rooms;
  if (at->second >= rooms.size()) return std::nullopt;
  return rooms[at->second].name;
}

// The standing room with a wall on the line that overlaps the moved span the most; the first
// such room on a tie (also when no moved wall lies on the line).
RoomAt room_on_line(const Plan& plan, const std::vector<std::size_t>& groups, std::uint8_t axis,
                    std::int64_t line, std::int64_t from, std::int64_t to) {
  RoomAt best;
  i128 most = 0;
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    if (snap_move_listed(groups, g)) continue;
    const auto& rooms = plan.groups[g].rooms;
    for (std::size_t r = 0; r < rooms.size(); ++r)
      for (const Square& s : squares(rooms[r], {0, 0})) {
        if (s.axis != axis || s.at != line) continue;
        const i128 overlap =
            from < to ? std::max<i128>(0, i128{std::min(s.to, to)} - std::max(s.from, from)) : 0;
        // `!best` takes the first room with a wall on the line even at overlap 0, and only a
        // strictly larger overlap replaces it: overlaps 0, 40, 40 give the second room. A caller
        // with no moved wall on the line passes `from` above `to`, which counts as 0.
        if (!best || overlap > most) best = std::pair{g, r}, most = overlap;
      }
  }
  return best;
}

}  // namespace

MoveSnap snap_move_stop(const Plan& plan, const std::vector<std::size_t>& groups, std::int64_t dx,
                        std::int64_t dy, std::int64_t reach, bool free, bool no_wall) {
  return snap_move_as(plan, groups, dx, dy, reach, free, no_wall, true);
}

MoveSnap snap_move_as(const Plan& plan, const std::vector<std::size_t>& groups, std::int64_t dx,
                      std::int64_t dy, std::int64_t reach, bool free, bool no_wall, bool stop) {
  const auto [fx, fy] = free_move(plan, groups.empty() ? 0 : groups.front(), dx, dy);
  const std::array<std::int64_t, 2> asked{dx, dy};
  const std::array<std::int64_t, 2> free_at{fx, fy};
  MoveSnap out;

  // Alt: whole inches, nothing lined up or kept clear.
  if (free) {
    const Tried t = pick::snap_groups_to(plan, groups, dx, dy, reach, true, true, 0);
    out.dx = t.dx;
    out.dy = t.dy;
    return out;
  }

  const std::uint8_t mode = stop ? (no_wall ? 2 : 1) : 0;
  const Tried t = pick::snap_groups_to(plan, groups, dx, dy, reach, false, true, mode);
  // With `stop` the snapper's second answer, if there is one, gives the guides, delta and overall
  // kind. The per-axis flags, extras and kinds below still come from `t` itself.
  const Snap chosen = stop && t.second ? *t.second : Snap{t.guides, t.dx, t.dy, t.kind};
  const std::array<std::int64_t, 2> snapped_at{chosen.dx, chosen.dy};
  const std::array<bool, 2> snapped_flag{t.snapped_x, t.snapped_y};
  const std::array<std::int64_t, 2> snap_extra{t.flush_x, t.flush_y};
  const std::array<std::optional<SnapKind>, 2> snap_kind{t.kind_x, t.kind_y};
  const std::vector<std::size_t>& moved_groups = groups;

  if (chosen.kind == SnapKind::DoorFacingDoor) {
    if (stop && !no_wall) {
      // A spot found here replaces the snap altogether: the result is just a delta, without
      // guides, kind or name.
      if (const auto spot = over::land_clear(plan, moved_groups, {dx, dy}, {chosen.dx, chosen.dy},
                                             {fx, fy}, {})) {
        out.dx = spot->at.x;
        out.dy = spot->at.y;
        return out;
      }
    }
    out.lines = chosen.guides;
    out.dx = chosen.dx;
    out.dy = chosen.dy;
    out.kind = static_cast<std::uint8_t>(SnapKind::DoorFacingDoor);
    if (!chosen.guides.empty())
      out.name = name_of(
          plan, door_room(plan, groups, chosen.guides.front().first, chosen.guides.front().second));
    return out;
  }

  // Each axis starts from what the snapper made of it.
  std::array<AxisPick, 2> pick{};
  std::array<std::optional<AxisPick>, 2> kept_in_place{};
  for (std::size_t a = 0; a < 2 && chosen.kind; ++a) {
    AxisPick s{State::Snapped,
               0,
               0,
               0,
               distance(asked[a], snapped_at[a]),
               snapped_at[a],
               snap_extra[a],
               snap_extra[a] != 0,
               snap_kind[a]};
    // A value equal to the free move doesn't show whether anything snapped, so only the snapper's
    // own flag, and only with `stop`, keeps such an axis. It gets the largest distance, so unless
    // it shares a wall a line-up within reach can take it over; `kept_in_place` remembers it in
    // case that line-up ends on the same value.
    if (snapped_at[a] != free_at[a]) {
      pick[a] = s;
    } else if (stop && snapped_flag[a]) {
      s.dist = in_place;
      pick[a] = s;
      kept_in_place[a] = s;
    }
  }

  // Lining up: a standing wall facing the same way as a moved wall, near it across and along.
  const std::array<bool, 2> locked{stop && wall_shared(pick[0]), stop && wall_shared(pick[1])};
  // Placed at the asked delta, not the snapped one, so distances here and in `AxisPick::dist` are
  // measured from the same point.
  const std::vector<Square> moving = moving_squares(plan, groups, {dx, dy});
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    if (snap_move_listed(groups, g)) continue;
    const auto& rooms = plan.groups[g].rooms;
    for (std::size_t r = 0; r < rooms.size(); ++r)
      for (const Square& o : squares(rooms[r], {0, 0}))
        for (const Square& m : moving) {
          if (o.axis != m.axis || o.side != m.side) continue;
          const std::uint64_t d = distance(o.at, m.at);
          // A negative reach lines nothing up. It is tested before the cast, which would turn it
          // into a huge distance.
          if (reach < 0 || d > static_cast<std::uint64_t>(reach)) continue;
          // The gap along the line, negative when the spans overlap. Spans 0 to 1000 and 2000 to
          // 3000 are 1000 apart and pass; if the second began at 2600, the gap of 1600 would be
          // too far.
          if (i128{std::max(o.from, m.from)} - std::min(o.to, m.to) > along_limit) continue;
          const std::size_t a = o.axis == vertical ? 0 : 1;
          // With `stop` a shared wall is not given up. Otherwise only a strictly nearer wall wins:
          // against a snap that moved the axis by 10, a wall at 9 takes over and one at 10 does
          // not. Among equally near walls the first found stays.
          if (locked[a] || (pick[a].state != State::Unset && d >= pick[a].dist)) continue;
          // `m.at` already includes the asked move, so only the rest is added: asked 100, moved
          // wall at 490 and standing wall at 500 give 110.
          pick[a] = AxisPick{
              State::LinedUp, g,           r, o.at, d, clamp64(i128{asked[a]} + o.at - m.at), 0,
              false,          std::nullopt};
        }
  }
  // Both lead to the same place, so the snap is put back with its own kind and extra, which the
  // line-up doesn't carry.
  for (std::size_t a = 0; a < 2; ++a)
    if (kept_in_place[a] && pick[a].state == State::LinedUp &&
        pick[a].value == kept_in_place[a]->value)
      pick[a] = *kept_in_place[a];

  // Clearing the extras: a wall-thickness shift must not carry rooms onto other rooms.
  const auto value_or_free = [&](std::size_t a) {
    return pick[a].state == State::Unset ? free_at[a] : pick[a].value;
  };
  const View start{value_or_free(0), value_or_free(1)};
  const std::array<std::int64_t, 2> extras{pick[0].state == State::Unset ? 0 : pick[0].extra,
                                           pick[1].state == State::Unset ? 0 : pick[1].extra};
  over::Cleared cleared;
  cleared.step_x = extras[0];
  cleared.step_y = extras[1];
  cleared.moved_x = extras[0] != 0;
  cleared.moved_y = extras[1] != 0;
  const over::Axes shared_flags{wall_shared(pick[0]), wall_shared(pick[1])};
  if (stop)
    cleared = over::clear(plan, moved_groups, start, {fx, fy}, extras[0], extras[1], {dx, dy},
                          reach, no_wall ? shared_flags : over::Axes{});
  const std::array<std::int64_t, 2> step{cleared.step_x, cleared.step_y};
  const std::array<bool, 2> step_kept{cleared.moved_x, cleared.moved_y};
  const std::array<bool, 2> blocked{cleared.blocked_x, cleared.blocked_y};

  // Staying put where the snap alone puts the rooms over others.
  std::array<std::optional<std::int64_t>, 2> stays{};
  if (stop && !no_wall) {
    const View target{blocked[0] ? fx : sat_add(start.x, step[0]),
                      blocked[1] ? fy : sat_add(start.y, step[1])};
    const over::Stay s = over::stay_put(plan, moved_groups, target, {fx, fy}, shared_flags);
    stays = {s.x, s.y};
  }

  std::array<std::int64_t, 2> delta{};
  std::array<std::int64_t, 2> clipped{};
  for (std::size_t a = 0; a < 2; ++a) {
    // A stay's own value goes before the free move. Either way the pick is dropped, so the axis
    // plays no part in the kind or the guides.
    if (stays[a] || blocked[a]) {
      pick[a].state = State::Unset;
      delta[a] = stays[a] ? *stays[a] : free_at[a];
    } else if (pick[a].state != State::Unset) {
      // Needs the full extra, so it comes before the next line overwrites it. An extra of 80 with
      // 50 allowed leaves 30 clipped and a delta of `value` plus 50.
      clipped[a] = sat_sub(pick[a].extra, step[a]);
      pick[a].extra = step[a];
      pick[a].has_extra = step_kept[a];
      delta[a] = sat_add(pick[a].value, pick[a].extra);
    } else {
      delta[a] = free_at[a];
    }
  }

  if (stop && !no_wall) {
    // An axis counts as held when a pick or a stay decided it. If the spot found changes an axis,
    // its pick no longer describes where the rooms are and is dropped.
    const over::Axes held{pick[0].state != State::Unset || stays[0].has_value(),
                          pick[1].state != State::Unset || stays[1].has_value()};
    if (const auto spot =
            over::land_clear(plan, moved_groups, {dx, dy}, {delta[0], delta[1]}, {fx, fy}, held)) {
      delta = {spot->at.x, spot->at.y};
      if (spot->changed_x) pick[0].state = State::Unset;
      if (spot->changed_y) pick[1].state = State::Unset;
    }
  }

  // A snap is lost when its moved wall no longer meets the wall it snapped to.
  const std::vector<Square> landed = moving_squares(plan, groups, {delta[0], delta[1]});
  std::array<bool, 2> lost{};
  for (std::size_t a = 0; a < 2 && stop; ++a) {
    if (pick[a].state != State::Snapped || !snapped_flag[a]) continue;
    std::optional<std::int64_t> apart;
    // How far beyond the moved wall the wall it snapped to should lie: 0 with an extra or on a
    // wall, one wall thickness when shared. Other kinds have no such distance here and are not
    // marked lost.
    if (pick[a].has_extra || pick[a].kind == SnapKind::OnWall)
      apart = 0;
    else if (pick[a].kind == SnapKind::SharedWall)
      apart = plan.wall.v;
    if (!apart) continue;
    // With a thickness of 80, a moved wall at 1000 with side -1 is tested at 920. One wall that
    // still meets its partner is enough to keep the snap.
    lost[a] = std::none_of(landed.begin(), landed.end(), [&](const Square& m) {
      return m.axis == axis_of(a) && shared(plan, groups, m, sat_add(m.at, times(m.side, *apart)));
    });
  }

  const auto live = [&](std::size_t a) { return pick[a].state == State::Snapped && !lost[a]; };
  std::optional<SnapKind> kind;
  // Order of precedence: an extra on either axis, then a shared wall on either, then x's kind,
  // then y's. Lining up is named only when no live snap gave a kind.
  if ((live(0) && pick[0].has_extra) || (live(1) && pick[1].has_extra))
    kind = SnapKind::NoWall;
  else if ((live(0) && pick[0].kind == SnapKind::SharedWall) ||
           (live(1) && pick[1].kind == SnapKind::SharedWall))
    kind = SnapKind::SharedWall;
  else if (live(0) && pick[0].kind)
    kind = pick[0].kind;
  else if (live(1) && pick[1].kind)
    kind = pick[1].kind;
  else if (pick[0].state == State::LinedUp || pick[1].state == State::LinedUp)
    kind = SnapKind::LinedUp;

  // Guides, the moved walls on them and the stretches of wall the rooms will share.
  const std::int64_t wall = plan.wall.v;
  std::array<RoomAt, 2> on_line{};
  for (std::size_t a = 0; a < 2; ++a) {
    const std::uint8_t axis = axis_of(a);
    std::optional<std::int64_t> line;
    std::optional<Segment> as_snapped;
    if (pick[a].state == State::LinedUp) {
      line = pick[a].line;
    } else if (live(a) && pick[a].kind) {
      const auto g = std::find_if(chosen.guides.begin(), chosen.guides.end(),
                                  [&](const Segment& s) { return is_along(s, axis); });
      if (g != chosen.guides.end()) {
        const std::int64_t at = axis == vertical ? g->first.x : g->first.y;
        // A shortened extra leaves the moved wall short of the snapped line by what was cut.
        if (clipped[a] != 0)
          line = sat_sub(at, clipped[a]);
        else
          line = at, as_snapped = *g;
      }
    }
    if (!line) continue;
    // Starts inside out, so `from` stays above `to` if no moved wall lies on the line, which
    // `room_on_line` reads as no overlap.
    std::int64_t from = std::numeric_limits<std::int64_t>::max();
    std::int64_t to = std::numeric_limits<std::int64_t>::min();
    for (const Square& m : landed)
      if (m.axis == axis && m.at == *line) {
        out.moved.push_back(piece(axis, m.at, m.from, m.to));
        from = std::min(from, m.from);
        to = std::max(to, m.to);
      }
    on_line[a] = pick[a].state == State::LinedUp
                     ? RoomAt{std::pair{pick[a].group, pick[a].room}}
                     : room_on_line(plan, groups, axis, *line, from, to);
    const bool shares = !no_wall || (wall_shared(pick[a]) && !pick[a].has_extra);
    if (shares && wall > 0)
      for (const Square& m : landed) {
        if (m.axis != axis) continue;
        const std::int64_t out_at = sat_add(m.at, times(m.side, wall));
        if (m.at != *line && out_at != *line) continue;
        for (std::size_t g = 0; g < plan.groups.size(); ++g) {
          if (snap_move_listed(groups, g)) continue;
          for (const RoomShape& room : plan.groups[g].rooms)
            for (const Square& o : squares(room, {0, 0})) {
              // A partner faces the other way exactly one thickness out. With a wall of 80, a
              // moved wall at 1000 facing +1 over 0 to 500 and a standing one at 1080 facing -1
              // over 300 to 900 share 300 to 500. Spans that only touch share nothing.
              if (o.axis != axis || o.side + m.side != 0 || o.at != out_at) continue;
              const std::int64_t lo = std::max(o.from, m.from), hi = std::min(o.to, m.to);
              if (lo < hi) add_once(out.shared, piece(axis, out_at, lo, hi));
            }
        }
      }
    if (as_snapped) {
      add_once(out.lines, *as_snapped);
    } else {
      const auto [lo, hi] = span_on_line(plan, on_line[a], axis, *line, {from, to});
      if (lo < hi) add_once(out.lines, piece(axis, *line, lo, hi));
    }
  }

  // The words: the room the chip names, the wall-shared room and the gap ahead.
  for (std::size_t a = 0; a < 2; ++a) {
    const State wanted = kind == SnapKind::LinedUp ? State::LinedUp : State::Snapped;
    if (pick[a].state != wanted) continue;
    // This axis kept its shared wall, so the `NoWall` kind comes from the other axis, and the name
    // must too.
    if (kind == SnapKind::NoWall && no_wall && wall_shared(pick[a]) && !pick[a].has_extra) continue;
    // When the extra was cut short and clearing names a stopper, that room is named instead of the
    // one on the line.
    out.name = clipped[a] != 0 && cleared.stopper ? cleared.stopper : name_of(plan, on_line[a]);
    break;
  }
  if (!no_wall)
    for (std::size_t a = 0; a < 2; ++a)
      if (wall_shared(pick[a]) && !pick[a].has_extra) {
        out.shared_name = name_of(plan, on_line[a]);
        break;
      }
  if (kind == SnapKind::NoWall && cleared.ahead &&
      (!out.name || *out.name != cleared.ahead->room)) {
    out.gap_name = cleared.ahead->room;
    out.gap = cleared.ahead->gap;
  }

  out.dx = delta[0];
  out.dy = delta[1];
  out.kind = kind ? static_cast<std::uint8_t>(*kind) : 255;

  // With Ctrl held, say whether letting go would share a wall and land on no room.
  if (stop && no_wall && kind == SnapKind::NoWall) {
    // Runs the same move again with `no_wall` off; that call can't enter this block, so it goes
    // one level deep. Sharing on release needs all three: the shared kind, a stretch really shared
    // and no room landed on.
    const MoveSnap plain = snap_move_as(plan, groups, dx, dy, reach, false, false, stop);
    out.shared_on_release =
        plain.kind == static_cast<std::uint8_t>(SnapKind::SharedWall) && !plain.shared.empty() &&
        over::over_which(over::Scene::of(plan, groups), plain.dx, plain.dy).empty();
  }
  return out;
}

}  // namespace plan::line_up
