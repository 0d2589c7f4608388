// Merging the user's drawn rooms into one new drawn room: the union of their floors (with the
// openings the trial found) becomes the new outline, their holes are kept whole, their doors and
// windows are carried onto the new walls, and their open walls, details, furniture, start, floor
// choice and lock pass to the new room. Everything is built on a copy of the job and lands as one
// undo step; a refusal leaves the job as it was.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstdint>
#include <span>

#include "geom/booleans.hpp"
#include "geom/exact.hpp"
#include "plan/across.hpp"
#include "plan/apart_words.hpp"
#include "plan/box_start.hpp"
#include "plan/carry.hpp"
#include "plan/details.hpp"
#include "plan/doors.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/pick.hpp"
#include "plan/edit/replace_util.hpp"
#include "plan/floors.hpp"
#include "plan/furniture.hpp"
#include "plan/merge.hpp"
#include "solve/drawn.hpp"
#include "units/text.hpp"

namespace plan {

namespace {

using geom::exact::i128;

constexpr std::string_view wall_piece_words =
    "Not merged: these rooms would close round a piece of wall, and Merge leaves a piece of wall "
    "standing inside a room only between two doorways through the same wall. Merge fewer rooms at "
    "once, or leave them as they are.";

// Whether p lies on the side a-b, short of both its ends.
bool editor_merge_drawn_strictly_on(View a, View b, View p) {
  return p != a && p != b && on_line(a, b, p) && p.x >= std::min(a.x, b.x) &&
         p.x <= std::max(a.x, b.x) && p.y >= std::min(a.y, b.y) && p.y <= std::max(a.y, b.y);
}

// The united floor's outer ring without the corners it only runs straight through, except the
// corners the user put on straight walls of the picked rooms. The booleans drop those too, so
// each goes back in wherever a side of the new ring still runs through it.
geom::Ring outline_of(const geom::Ring& outer, const std::vector<const RoomShape*>& rooms) {
  std::vector<geom::Point> keep;
  for (const RoomShape* room : rooms) {
    const std::vector<View>& o = room->outline;
    const std::size_t n = o.size();
    for (std::size_t i = 0; n >= 3 && i < n; ++i) {
      if (on_line(o[(i + n - 1) % n], o[(i + 1) % n], o[i])) keep.push_back({o[i].x, o[i].y});
    }
  }
  geom::Ring ring = merge::straightened(outer, keep);
  for (const geom::Point& k : keep) {
    const View p{k.x, k.y};
    for (std::size_t e = 0; e < ring.size(); ++e) {
      const geom::Point& a = ring[e];
      const geom::Point& b = ring[(e + 1) % ring.size()];
      if (!editor_merge_drawn_strictly_on({a.x, a.y}, {b.x, b.y}, p)) continue;
      ring.insert(ring.begin() + static_cast<std::ptrdiff_t>(e + 1), k);
      break;
    }
  }
  return ring;
}

std::int64_t length_of(const std::string& text) {
  const auto l = units::Length::parse(text);
  return l ? l->v : 0;
}

// One opening re-seated on the new outline where it stood before, or none when no wall of the
// new outline holds it on the same stretch. `typed` is the stored offset on the old wall a-b.
struct Seat {
  job::DrawnDoor door{};
  std::int64_t at = 0;
};
std::optional<Seat> reseat(std::span<const View> outline, const doors::Gap& gap, View a, View b,
                           std::int64_t typed, std::int64_t width) {
  const doors::Seated seated = doors::doors_on(outline, {&gap, 1}, false);
  if (seated.doors.empty()) return std::nullopt;
  Seat out{seated.doors[0], 0};
  const std::int64_t worked_out = length_of(out.door.from_corner);
  out.at = merge::typed_spot(outline, out.door.wall, {a, b}, typed, width, worked_out);
  if (!merge::same_spot(outline, out.door.wall, out.at, width, gap.ends.first, gap.ends.second)) {
    return std::nullopt;
  }
  return out;
}

struct EditorMergeDrawnCarried {
  std::vector<job::DrawnDoor> doors{};
  std::vector<job::Window> windows{};
  std::size_t dropped = 0;
  std::vector<std::pair<std::string, std::size_t>> lost{};  // (room name, windows lost)
};

// The picked room's doors (those that became openings left out) and windows, carried onto the
// new outline; what finds no wall is counted.
void carry_openings(const job::DrawnRoom& record, const RoomShape& room,
                    const merge::Joined& joined, std::span<const View> outline,
                    EditorMergeDrawnCarried& out) {
  const std::vector<View>& old = room.outline;
  const std::size_t n = old.size();
  const auto opened = [&](std::size_t k) {
    return std::any_of(joined.opened.begin(), joined.opened.end(), [&](const merge::Opened& o) {
      return std::find(o.doors.begin(), o.doors.end(), std::pair{room.id, k}) != o.doors.end();
    });
  };
  for (std::size_t k = 0; record.doors && k < record.doors->size(); ++k) {
    if (opened(k)) continue;
    const job::DrawnDoor& door = (*record.doors)[k];
    job::DrawnRoom one = record;
    one.doors = std::vector{door};
    const std::vector<doors::Gap> gaps = doors::drawn_gaps(one, old);
    std::optional<Seat> seat;
    if (!gaps.empty() && gaps[0].hint && gaps[0].hint->first < n) {
      const std::size_t w = gaps[0].hint->first;
      seat = reseat(outline, gaps[0], old[w], old[(w + 1) % n], gaps[0].hint->second.v,
                    gaps[0].width.v);
    }
    if (!seat) {
      ++out.dropped;
      continue;
    }
    seat->door.from_corner =
        seat->at == gaps[0].hint->second.v ? door.from_corner : units::Length{seat->at}.fmt_sheet();
    seat->door.width = door.width;
    out.doors.push_back(std::move(seat->door));
  }
  std::size_t lost = 0;
  for (std::size_t k = 0; record.windows && k < record.windows->size(); ++k) {
    const job::Window& window = (*record.windows)[k];
    const auto lengths = window.lengths();
    if (!lengths || window.wall >= n) {
      ++lost;
      continue;
    }
    const View a = old[window.wall], b = old[(window.wall + 1) % n];
    doors::Gap gap;
    gap.ends = {
        doors::at_wall(a, b, lengths->from_corner.v),
        doors::at_wall(a, b, geom::exact::sat_add(lengths->from_corner.v, lengths->width.v))};
    gap.width = lengths->width;
    const std::optional<Seat> seat =
        reseat(outline, gap, a, b, lengths->from_corner.v, lengths->width.v);
    if (!seat) {
      ++lost;
      continue;
    }
    out.windows.push_back({seat->door.wall,
                           seat->at == lengths->from_corner.v ? window.from_corner
                                                              : units::Length{seat->at}.fmt_sheet(),
                           window.width});
  }
  if (lost > 0) out.lost.emplace_back(room.name, lost);
}

}  // namespace

std::expected<std::string, Refused> Editor::merge_drawn(const std::vector<std::string>& ids,
                                                        const merge::Joined& joined) {
  // The picked rooms, each once, in pick order.
  std::vector<pick::RoomRef> at;
  for (const std::string& id : ids) {
    const auto found = pick::room_of(plan, id);
    if (!found) return std::unexpected(Refused::NotMovable);
    if (std::find(at.begin(), at.end(), *found) == at.end()) at.push_back(*found);
  }
  if (at.size() < 2) return std::unexpected(Refused::SelectTwoOrMore);
  std::vector<const RoomShape*> rooms;
  std::vector<RoomShape> parts;
  for (const auto& [g, r] : at) {
    rooms.push_back(&plan.groups[g].rooms[r]);
    parts.push_back(plan.groups[g].rooms[r]);
  }

  std::vector<geom::Shape> floor;
  for (const RoomShape* room : rooms) {
    for (geom::Shape& s : merge::room_geom(*room)) floor.push_back(std::move(s));
  }
  for (const merge::Opened& o : joined.opened) floor.push_back(o.patch);
  const auto united = geom::union_(floor);
  const std::optional<geom::Shape> piece =
      united ? merge::one_piece(*united) : std::optional<geom::Shape>{};
  if (!piece) return std::unexpected(Refused::DontTouch);

  const merge::HolesKept holes = merge::holes_kept(*piece, parts, joined.strips);
  if (holes.kind == merge::HolesKept::Kind::PartHole) {
    note = merge::hole_reached_words(holes.part);
    return std::unexpected(Refused::WouldMakeHole);
  }
  if (holes.kind == merge::HolesKept::Kind::NewHoles) {
    // Without walls no hole is a piece of wall; a hole wider than a wall both ways is a room left
    // out of the merge.
    const std::int64_t wall = plan.wall.v;
    const bool too_wide =
        wall <= 0 || std::any_of(holes.holes.begin(), holes.holes.end(), [&](const geom::Shape& h) {
          const auto box = geom::bounds({h});
          if (!box) return false;
          const i128 w = i128{box->greatest.x} - box->least.x;
          const i128 d = i128{box->greatest.y} - box->least.y;
          return std::min(w, d) > wall;
        });
    if (!too_wide) note = std::string(wall_piece_words);
    return std::unexpected(Refused::WouldMakeHole);
  }

  const geom::Shape shape{outline_of(piece->outer, rooms), piece->holes};

  std::size_t largest = 0;
  i128 best = merge::twice_size(*rooms[0]);
  for (std::size_t i = 1; i < rooms.size(); ++i) {
    const i128 size = merge::twice_size(*rooms[i]);
    if (size > best) {
      best = size;
      largest = i;
    }
  }
  const RoomShape& big = *rooms[largest];

  std::vector<std::string> by;
  for (const RoomShape* room : rooms) {
    if (!room->measured_by) continue;
    std::string text(units::text::trim(*room->measured_by));
    if (!text.empty() && std::find(by.begin(), by.end(), text) == by.end()) {
      by.push_back(std::move(text));
    }
  }

  job::Job working = job;
  const auto added = add_drawn(working, merge::base_name(job, big),
                               fmt::format("{}", fmt::join(by, ", ")), shape, {}, {}, {});
  if (!added) return std::unexpected(added.error());
  const std::string made = added->id;
  // The outline as stored, which may run the other way round from the union's.
  const std::vector<View> outline = replace::shaped(shape).outline;

  EditorMergeDrawnCarried carried;
  for (const RoomShape* room : rooms) {
    const auto index = job.drawn_index(room->id);
    if (!index || !job.drawn || *index >= job.drawn->size()) continue;
    carry_openings((*job.drawn)[*index], *room, joined, outline, carried);
  }
  const auto record_at = working.drawn_index(made);
  if (!record_at) return std::unexpected(Refused::NotMovable);
  {
    job::DrawnRoom& record = (*working.drawn)[*record_at];
    record.doors = replace::unless_empty(std::move(carried.doors));
    record.windows = replace::unless_empty(std::move(carried.windows));
    record.open = replace::unless_empty(replace::open_walls_on(rooms, outline, rooms));
    if (!solve::solve_drawn(record)) return std::unexpected(Refused::WallsWouldCross);
  }

  std::vector<std::string> picked;
  std::vector<std::pair<std::string, std::string>> named;
  for (const RoomShape* room : rooms) {
    picked.push_back(room->id);
    named.emplace_back(room->id, room->name);
  }

  const details::MergeKeeps keeps = details::merge_keeps(job, named, big.id);
  if (auto gathered = details::gather(working, picked)) {
    gathered->subfloor = keeps.subfloor;
    gathered->wall_base = keeps.wall_base;
    gathered->joists = keeps.joists;
    gathered->planks = keeps.planks;
    details::add_details(working, made, std::move(gathered));
  }

  const std::vector<furniture::Leaving> leaving = furniture::leaving_of(plan.groups, picked);
  furniture::drop_all(working, picked);
  for (const furniture::Leaving& piece_of : leaving) {
    furniture::give(working, made, piece_of, furniture::Frame::drawn(plan.origin));
  }

  const auto [point, on_what] = box_start::start_here(plan, big.id, false);
  if (on_what != box_start::no_start) {
    std::optional<job::box_corner::BoxCorner> box;
    if (on_what < 4) box = static_cast<job::box_corner::BoxCorner>(on_what);
    merge::start_at(working, made, outline, point, box);
  } else if (const std::size_t corner = big.start.value_or(0); corner < big.outline.size()) {
    merge::start_at(working, made, outline, big.outline[corner], std::nullopt);
  }

  const bool lock =
      std::any_of(rooms.begin(), rooms.end(), [](const RoomShape* r) { return r->locked; });
  const std::optional<std::string> floor_words = merge::carry_floor(working, named, big.id, made);

  const auto is_picked = [&](std::string_view id) {
    return std::find(picked.begin(), picked.end(), id) != picked.end();
  };
  for (job::DrawnRoom& other : *working.drawn) {
    if (!other.open || is_picked(other.id)) continue;
    std::vector<job::OpenWall> kept;
    for (job::OpenWall open : *other.open) {
      if (is_picked(open.room)) open.room = made;
      if (std::find(kept.begin(), kept.end(), open) == kept.end()) kept.push_back(std::move(open));
    }
    other.open = std::move(kept);
  }
  for (const std::string& id : picked) merge::drop_drawn(working, id);
  if (lock) {
    if (!working.locked) working.locked.emplace();
    working.locked->push_back(made);
  }

  change_as(fmt::format("merge {}", rooms_word(ids)), [&](job::Job& j) { j = std::move(working); });
  if (refused_reach()) return std::unexpected(Refused::NotMovable);

  std::vector<std::string> words;
  if (floor_words) words.push_back(*floor_words);
  if (keeps.lost) words.push_back(*keeps.lost);
  if (auto dropped = doors::dropped_words(carried.dropped)) words.push_back(std::move(*dropped));
  if (auto lost = merge::lost_windows_words(carried.lost)) words.push_back(std::move(*lost));
  note = words.empty() ? std::nullopt : std::optional(fmt::format("{}", fmt::join(words, " ")));
  return made;
}

}  // namespace plan
