/*
 * Puts a plan together in one vector of groups that passes from step to step, each adding groups
 * or rewriting those already there, until it is moved into the finished `Plan`. `plan_values` runs
 * the steps, and the helpers before it each fill in one aspect of the groups: rooms, run marks,
 * kinds and centres, pins, doorway depths. Later steps read what earlier ones wrote, so their
 * order matters. `plan_layout` stands apart: it reduces a layout record to what the plan depends
 * on and shares no state with the build.
 */
#include "plan/build.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "geom/exact.hpp"
#include "job/checks.hpp"
#include "plan/across.hpp"
#include "plan/drawn.hpp"
#include "plan/furniture.hpp"
#include "plan/geometry.hpp"
#include "plan/merge.hpp"
#include "plan/pins.hpp"
#include "plan/place.hpp"
#include "plan/room_shape.hpp"
#include "plan/sheet.hpp"
#include "plan/stairs.hpp"
#include "plan/totals.hpp"
#include "solve/doorway.hpp"
#include "solve/drawn.hpp"
#include "solve/pairs.hpp"
#include "solve/placement.hpp"

namespace plan {

namespace {

// Rooms come from the pairs that `solve::room_pairs` accepts, so a job room without a pair adds
// nothing. The group is chosen by the solved room's section and origin, and several rooms can
// share one.
void add_measured_rooms(std::vector<Group>& groups, const job::Job& job,
                        const solve::Solved& solved, const std::vector<job::DoorAt>& doors) {
  for (const solve::RoomPair& pair : solve::room_pairs(job, solved)) {
    std::vector<PlacedAt> placed;
    for (const job::DoorAt& d : doors) {
      if (d.section == pair.section && d.room_index == pair.room)
        placed.emplace_back(d.opening, d.from_corner);
    }
    const solve::SolvedRoom& sr = solved.rooms[pair.solved];
    RoomShape shape = room_shape(job, job.sections[pair.section].rooms[pair.room], sr, placed);
    const std::size_t g = group_for(groups, job.sections, sr.section, sr.origin);
    groups[g].rooms.push_back(std::move(shape));
  }
}

// The first match wins, so the order of the tests is the precedence: a mark that is overridden,
// filled and approximate counts as overridden.
MarkKind kind_of(const job::Job& job, const job::Section& section, const job::Mark& mark) {
  if (job.override_of(section.id, mark.id)) return MarkKind::Overridden;
  if (mark.filled) return MarkKind::Filled;
  if (mark.transition) return MarkKind::Transition;
  if (mark.on) return MarkKind::On;
  if (mark.approx) return MarkKind::Approx;
  return MarkKind::Plain;
}

// Each mark whose value parses becomes a run in the group of its section and origin, even when no
// room counts from that origin. A value such as "abc" is skipped.
void add_run_marks(std::vector<Group>& groups, const job::Job& job) {
  for (const job::Section& section : job.sections) {
    for (const job::Mark& mark : section.marks) {
      const auto length = units::Length::parse(mark.value);
      if (!length) continue;
      // A mark may name an origin that the section doesn't list. It then counts as growing right
      // and down, so its value keeps its sign.
      const auto origin = std::find_if(section.origins.begin(), section.origins.end(),
                                       [&](const job::Origin& o) { return o.id == mark.origin; });
      const bool left = origin != section.origins.end() && origin->grows_x == job::GrowsX::left;
      const bool up = origin != section.origins.end() && origin->grows_y == job::GrowsY::up;
      const bool flip = mark.axis == job::Axis::x ? left : up;

      RunMark run;
      run.mark = mark.id;
      // Plan x grows right and plan y down, so a run from an origin growing the other way is
      // negated: 3'0 along x is 576 units, and becomes -576 where x grows left. The label keeps
      // the unsigned length.
      run.value = flip ? units::Length{geom::exact::sat_neg(length->v)} : *length;
      // A filled mark shows its parsed length in inches, not its stored text: 5'0 1/4 reads 5'0,
      // while the run's value keeps the quarter inch.
      run.label = mark.filled ? length->fmt_inch() : mark.value;
      if (mark.to) run.label += " " + *mark.to;
      if (mark.on) run.label += " on";
      if (mark.approx) run.label += " ISH";
      run.text = fmt::format("{} {}", mark.axis == job::Axis::x ? "X" : "Y", run.label);
      run.axis = mark.axis;
      run.plan_axis = mark.axis;
      run.kind = kind_of(job, section, mark);
      const std::size_t g = group_for(groups, job.sections, section.id, mark.origin);
      groups[g].marks.push_back(std::move(run));
    }
  }
}

void set_kinds(std::vector<Group>& groups, const job::Job& job,
               const std::vector<job::OriginAt>& origins) {
  const auto frame = job.frame();
  for (Group& g : groups) {
    std::vector<View> all;
    for (const RoomShape& room : g.rooms) {
      const std::vector<View> p = points(room);
      all.insert(all.end(), p.begin(), p.end());
    }
    // The zero point counts towards the centre, and it also keeps the list from being empty for a
    // group with marks but no rooms, as `sp` is dereferenced without a check.
    all.push_back(g.zero.at);
    const auto sp = span(all);
    g.centre = {geom::exact::mid(sp->first.x, sp->second.x),
                geom::exact::mid(sp->first.y, sp->second.y)};

    // Being the frame comes first, even for an origin that also has a stored placement. A group
    // that is neither keeps the kind it already had.
    if (frame && frame->section == g.section && frame->origin == g.id) {
      g.kind = GroupKind{GroupKind::Tag::Frame, 0};
    } else {
      const auto at = std::find_if(origins.begin(), origins.end(), [&](const job::OriginAt& o) {
        return o.section == g.section && o.origin == g.id;
      });
      if (at != origins.end()) g.kind = GroupKind{GroupKind::Tag::Placed, at->quarters};
    }
  }
}

void set_pins_and_steps(std::vector<Group>& groups, const job::settings::Values& values) {
  for (Group& g : groups) {
    // Every pin is worked out from the group as it stands before any is written.
    std::vector<std::pair<Pin, bool>> pins;
    pins.reserve(g.marks.size());
    for (const RunMark& m : g.marks) pins.push_back(pin_of(g, m));
    for (std::size_t i = 0; i < g.marks.size(); ++i) {
      g.marks[i].pin = std::move(pins[i].first);
      g.marks[i].pin_flag = pins[i].second;
    }
    for (RoomShape& room : g.rooms) {
      if (room.flight) room.flight->cut_step = values.cut_step;
    }
  }
}

// An opening gets a depth of its own only when it has no carpet edge and isn't flush. With
// `values.flush` on, an opening to " VP " gets none; with it off, it gets its `depth` and text. An
// opening with no `to` is never flush.
void set_own_depths(std::vector<Group>& groups, const job::settings::Values& values) {
  for (Group& g : groups) {
    for (RoomShape& room : g.rooms) {
      for (OpeningShape& o : room.openings) {
        const bool flush =
            values.flush && o.to && solve::flush_to(std::string_view(*o.to)).has_value();
        if (o.has_edge || flush) {
          o.own_depth.reset();
        } else {
          o.own_depth.emplace(o.depth, o.depth_text);
        }
      }
    }
  }
}

}  // namespace

Plan plan_values(const job::Job& job, const solve::Solved& solved,
                 const std::optional<std::string>& editing, const job::settings::Values& values) {
  // The copy is made only when there are overrides to apply.
  std::optional<job::Job> copy;
  // `working` refers to this copy when there is one, so the copy has to last until the function
  // returns.
  if (job.overrides) copy.emplace(job.with_overrides());
  const job::Job& working = copy ? *copy : job;
  // One check gives the placed doors, origins and rooms.
  const job::PlacementCheck check = job::placement_check(working);

  std::vector<Group> groups;
  add_measured_rooms(groups, working, solved, check.doors);
  add_run_marks(groups, working);
  for (Group& g : groups) add_starts_from(g, std::nullopt);
  set_kinds(groups, working, check.origins);

  const solve::DrawnRooms drawn = solve::drawn_rooms_with(working, values);

  // Taken before the flights are appended, so this count marks where the groups of measured rooms
  // and run marks end.
  const std::size_t measured = groups.size();
  for (const solve::SolvedFlight& f : solved.flights) {
    const bool placed = std::any_of(check.rooms.begin(), check.rooms.end(),
                                    [&](const job::RoomAt& r) { return r.room == f.id; });
    // Only flights without a stored place get their group here, at 0, 0 for now; `place_groups`
    // runs afterwards.
    if (!placed) groups.push_back(stairs::measured_flight_group(working, f, std::nullopt, 0, 0));
  }

  // Both jobs go in, with overrides and without: under a stored placement, an override that moves
  // walls must not shift the plan's origin.
  PlaceInputs in{working,        job,         values,      measured,
                 solved.flights, drawn.rooms, check.rooms, check.origins};
  in.doors = &check.doors;
  in.flight_group = [&](const solve::SolvedFlight& f, const job::RoomAt* at, View origin) {
    return stairs::measured_flight_group(
        working, f, at ? std::optional<job::RoomAt>(*at) : std::nullopt, origin.x, origin.y);
  };
  const View origin = place_groups(groups, in);

  Plan plan;
  plan.merge_problems = merge::take_out(working, groups, editing);
  if (editing) plan.open_merge = merge::open_merge(working, groups, *editing);
  furniture::put_in(working, groups, origin);
  // Pins are worked out from a group's final contents, so this follows placement, merges and
  // furniture, which can all change the groups.
  set_pins_and_steps(groups, values);
  set_own_depths(groups, values);
  mark_across(groups, values.wall);

  // `groups` is given up here. The totals below are filled from `plan`, so they need this move
  // done first.
  plan.groups = std::move(groups);
  plan.origin = origin;
  plan.drawn_problems = drawn.problems;
  plan.wall = values.wall;
  fill_totals(plan, working, solved.flights, values);
  plan.placement_problems = solve::placement_problems(working, solved, check);
  return plan;
}

// No record gives none, but a record whose entries all drop out still gives a record, and the two
// compare as different. Entries keep their order.
std::optional<job::Layout> plan_layout(const std::optional<job::Layout>& layout) {
  if (!layout) return std::nullopt;
  job::Layout read = *layout;
  read.roll.reset();
  read.gap.reset();
  read.rooms.clear();
  for (const job::RoomLayout& entry : layout->rooms) {
    // Every lookup takes a room's first entry: a later one for the same room is never read.
    if (layout->room(entry.room) != &entry) continue;
    job::RoomLayout kept = entry;
    // The lay counts only in the totals of a hard floor.
    const std::optional<std::size_t> product = layout->room_product_index(entry.room);
    // The lay is also dropped when the room has no product or its index is past the end of the
    // list; the bounds test has to come before the lookup.
    if (!product || *product >= layout->products.size() || !layout->products[*product].is_boxed())
      kept.lay.reset();
    kept.shift.reset();
    kept.fills.clear();
    kept.split.reset();
    kept.pattern.reset();
    // An entry with nothing set reads as none.
    if (!kept.unset()) read.rooms.push_back(std::move(kept));
  }
  return read;
}

}  // namespace plan
