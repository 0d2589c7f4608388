/*
 * Turns one solved room into the shape drawn on the plan. The room's origin decides which axes are
 * flipped, and the solver's points pass through that flip before walls, openings and windows are
 * worked out from them. Override flags come from the job's corners instead, outline first and then
 * each closet, and are matched to walls by side index, so both must keep the same order. Doorways
 * are filled before the openings are made, and their connectors are moved out only afterwards.
 */
#include "plan/room_shape.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "geom/exact.hpp"
#include "plan/geometry.hpp"
#include "plan/titles.hpp"
#include "plan/windows.hpp"
#include "solve/words.hpp"

namespace plan {
namespace {

// The solver's axes turned to the way the room's start point grows: plan y runs down.
struct Axes {
  bool flip_x = false;
  bool flip_y = false;

  View operator()(solve::Point p) const {
    return {flip_x ? geom::exact::sat_neg(p.x) : p.x, flip_y ? geom::exact::sat_neg(p.y) : p.y};
  }
  std::vector<View> operator()(const std::vector<solve::Point>& ps) const {
    std::vector<View> out;
    out.reserve(ps.size());
    for (const solve::Point& p : ps) out.push_back((*this)(p));
    return out;
  }
};

// The origin is searched for only in sections with the solved room's section id, so an equal
// origin id elsewhere doesn't count. An origin growing left and up turns (5, 3) into (-5, -3);
// when none is found, nothing is flipped.
Axes axes_of(const job::Job& job, const solve::SolvedRoom& solved) {
  for (const job::Section& s : job.sections) {
    if (s.id != solved.section) continue;
    for (const job::Origin& o : s.origins) {
      if (o.id == solved.origin) {
        return {o.grows_x == job::GrowsX::left, o.grows_y == job::GrowsY::up};
      }
    }
  }
  return {};
}

bool any_overridden(const job::Job& job, std::string_view section, const job::Ref& ref) {
  for (const std::string& id : ref_ids(ref)) {
    if (job.override_of(section, id)) return true;
  }
  return false;
}

// Whether the side from c to d takes its length from a number an override replaces: the x
// references when they differ, else the y references.
bool side_overridden(const job::Job& job, std::string_view section, const job::Corner& c,
                     const job::Corner& d) {
  // When the x references differ but none is overridden, the test goes on to y, so a side that
  // changes in both directions is flagged by either.
  if (!(c.x == d.x) && (any_overridden(job, section, c.x) || any_overridden(job, section, d.x))) {
    return true;
  }
  if (c.y == d.y) return false;
  return any_overridden(job, section, c.y) || any_overridden(job, section, d.y);
}

// Appends exactly one flag per corner, flag i being the side from corner i to the next, with the
// last side closing the ring. The size of `flags` before a call is therefore the index of that
// ring's first side.
void push_flags(std::vector<bool>& flags, const job::Job& job, std::string_view section,
                const std::vector<job::Corner>& corners) {
  for (std::size_t i = 0; i < corners.size(); ++i) {
    flags.push_back(side_overridden(job, section, corners[i], corners[(i + 1) % corners.size()]));
  }
}

// The walls of one ring, each carrying the flag of the side it was made from; `first` is the
// ring's first side among the flags.
void push_walls(std::vector<Wall>& out, const std::vector<View>& ring,
                const std::vector<bool>& flags, std::size_t first) {
  // The winding is read from the turned ring, because flipping just one axis reverses it.
  std::vector<Wall> made = walls(ring, twice_area(ring) > 0);
  std::size_t next = 0;
  for (std::size_t i = 0; i < ring.size() && next < made.size(); ++i) {
    // A side between two equal points uses up a flag but no wall. In the ring A, B, B, C side 1 is
    // skipped, so the second wall takes the flag of side 2; without this, later walls would carry
    // the wrong flags.
    if (ring[i] == ring[(i + 1) % ring.size()]) continue;
    const std::size_t flag = first + i;
    made[next++].overridden = flag < flags.size() && flags[flag];
  }
  for (Wall& w : made) out.push_back(std::move(w));
}

units::area::Area sat_area(units::area::Area a, units::area::Area b) {
  return {geom::exact::sat_add(a.v, b.v)};
}

}  // namespace

RoomShape room_shape(const job::Job& job, const job::Room& room, const solve::SolvedRoom& solved,
                     const std::vector<PlacedAt>& placed) {
  const Axes axes = axes_of(job, solved);
  RoomShape shape;
  shape.outline = axes(solved.outline);

  std::vector<Doorway> doorways;
  for (const solve::SolvedCloset& c : solved.closets) shape.closets.push_back(axes(c.outline));
  if (room.closets) {
    // Closets are paired by position, and the shorter list sets the limit, so neither is read past
    // its end.
    const std::size_t pairs = std::min(room.closets->size(), solved.closets.size());
    for (std::size_t k = 0; k < pairs; ++k) {
      const job::WallPair& w = (*room.closets)[k].wall;
      doorways.push_back({axes(solved.closets[k].connector),
                          axes(solved.closets[k].outline),
                          {std::size_t(w[0]), std::size_t(w[1])}});
    }
  }

  const std::string shown = shown_name(solved.id, solved.name);
  shape.name = room_name(room);
  // The sheet name is set only when it tells more than the name: first choice is the shown name,
  // then the solver's own name. When all three agree it is left alone.
  if (shape.name != shown) {
    shape.sheet_name = shown;
  } else if (shape.name != solved.name) {
    shape.sheet_name = solved.name;
  }

  std::vector<bool> flags;
  push_flags(flags, job, solved.section, room.corners);
  std::vector<std::size_t> closet_first;
  if (room.closets) {
    for (const job::Closet& c : *room.closets) {
      // With 4 outline corners and closets of 4 and 6 corners, the first sides are at 0 for the
      // outline, then 4 and 8.
      closet_first.push_back(flags.size());
      push_flags(flags, job, solved.section, c.corners);
    }
  }
  push_walls(shape.walls, shape.outline, flags, 0);
  for (std::size_t k = 0; k < shape.closets.size(); ++k) {
    // A solved closet past the job's closets has no flags of its own.
    const std::size_t first = k < closet_first.size() ? closet_first[k] : flags.size();
    // When `first` is the end of the flags, every side index falls past them and the walls are
    // marked as not overridden.
    push_walls(shape.walls, shape.closets[k], flags, first);
  }

  // The id falls back to the room's name. It has to be set before the openings, windows, start
  // corner and lock are looked up, since they all use it.
  shape.id = room.id ? *room.id : room.name;

  shape.area_text = solved.area.fmt();
  shape.label = fmt::format("{} {}", shape.name, shape.area_text);
  shape.perimeter_text = solved.perimeter.fmt_inch();
  shape.less_doors_text = solved.perimeter_less_doors.fmt_inch();
  for (const solve::SolvedCloset& c : solved.closets) {
    // A closet's area text includes its connector when that has a size.
    const units::area::Area a =
        c.connector_size ? sat_area(c.area, c.connector_size->area) : c.area;
    shape.closet_areas.push_back(a.fmt());
  }

  shape.label_at = inside_point_holed(shape.outline, {});
  const __int128 shoelace = twice_area(shape.outline);
  shape.openings = openings(room, solved, shape.outline, doorways, placed, shoelace, shape.id, job);

  const auto listed = windows::placed_windows(job.windows, shape.id);
  shape.windows = windows::windows_on(listed, shape.outline, shoelace > 0);

  for (Doorway& d : doorways) {
    // Empty connectors are dropped, so an index into `connectors` need not match the closet's
    // index.
    if (!d.connector.empty()) shape.connectors.push_back(std::move(d.connector));
  }
  for (const solve::Assumption& a : solved.assumptions) {
    shape.assumptions.push_back(solve::words::assumption_words(job, solved.section, a));
  }

  // A start corner past the end of the outline is ignored, so a start set here is a valid index
  // into it.
  if (const auto k = job.start_of(shape.id); k && *k < shape.outline.size()) {
    shape.start = std::size_t(*k);
  }
  shape.locked = job.is_locked(shape.id);
  shape.area = solved.area;
  shape.sf_hundredths = solved.area.sf_hundredths();

  for (const solve::Nose& nose : solved.noses) {
    const auto [i, j] = nose.corners;
    // Nose corners index the solver's outline; if either is out of range the whole nose is left
    // out.
    if (i < solved.outline.size() && j < solved.outline.size()) {
      shape.noses.emplace_back(axes(solved.outline[i]), axes(solved.outline[j]));
    }
  }
  shape.perimeter = solved.perimeter;
  shape.less_doors = solved.perimeter_less_doors;
  return shape;
}

}  // namespace plan
