// The stairs commands: placing a drawn flight (drawn or dropped), changing one thing of it, the
// top riser of drawn and measured flights, looking flights up, and where a measured flight goes
// when its group is moved or turned.
#include <fmt/core.h>

#include <algorithm>

#include "geom/exact.hpp"
#include "plan/drawn_points.hpp"
#include "plan/edit.hpp"
#include "plan/edit/editor.hpp"
#include "plan/geometry.hpp"
#include "plan/snap_points.hpp"
#include "plan/stairs.hpp"
#include "plan/writers.hpp"
#include "solve/drawn.hpp"
#include "units/text.hpp"

namespace plan {

namespace {

using geom::exact::clamp64;
using geom::exact::i128;
using geom::exact::sat_abs;
using geom::exact::sat_add;
using geom::exact::sat_sub;

// p moved `by` times the unit step (sx, sy), saturating.
View stepped(View p, std::int64_t by, std::int64_t sx, std::int64_t sy) {
  // The product is taken in 128 bits and clamped before the add, so a huge width or run stops at
  // the 64-bit limit instead of overflowing. set_flight passes signs for sx and sy, so a zero
  // leaves that axis alone.
  return {sat_add(p.x, clamp64(i128{by} * sx)), sat_add(p.y, clamp64(i128{by} * sy))};
}

// The add flag as stored: none when it is the default.
std::optional<bool> flag_stored(bool wanted, bool default_on) {
  // Readers must put the same default back with value_or. With a top riser set the default is on,
  // so on is stored as none and off as false.
  if (wanted == default_on) return std::nullopt;
  return wanted;
}

// set_flight checks a typed count against this before it works out the run; add_flight leaves the
// count to the solver.
constexpr std::uint32_t most_steps = 99;

}  // namespace

// The corners must start with the top edge, 0 to 1, and go on down the steps, 1 to 2, since
// set_flight later reads the width and both directions from them. The room is built and solved
// outside the job, so a refusal leaves the job as it was.
std::expected<std::string, Refused> Editor::add_flight(const std::vector<View>& corners,
                                                       std::uint32_t steps, units::Length tread,
                                                       units::Length riser) {
  if (too_long({tread.v, riser.v}) || too_far(corners))
    return std::unexpected(Refused::FlightNeedsSteps);
  // One number serves both the id and the name, as in S2 and Stairs 2.
  const std::uint64_t n = stairs::next_stairs(job);
  job::DrawnRoom room;
  room.id = fmt::format("S{}", n);
  room.name = fmt::format("Stairs {}", n);
  for (const View p : corners) room.corners.push_back(edit::stored_corner(plan.origin, p));
  // Tread and riser are kept as sheet text, which set_flight reads back through lengths(). With no
  // top riser and no flag, set_riser takes the flag as off.
  room.flight = job::DrawnFlight{.steps = steps,
                                 .tread = tread.fmt_sheet(),
                                 .riser = riser.fmt_sheet(),
                                 .style = job::StairStyle::hollywood,
                                 .top_riser = std::nullopt,
                                 .add_riser = std::nullopt,
                                 .tread_thickness = std::nullopt};
  // The solver keeps a flight of no steps, too many or the wrong run off the plan.
  if (!solve::solve_drawn(room)) return std::unexpected(Refused::FlightNeedsSteps);
  // Copied because the room is moved into the job below, while the id is still needed for the
  // layout entry and the return value.
  std::string id = room.id;
  change_as(fmt::format("place {}", room.name), [&](job::Job& working) {
    if (!working.drawn) working.drawn.emplace();
    working.drawn->push_back(std::move(room));
    // Done inside the same change as the placing, so one undo takes back both. The layout is made
    // only when there is something to put in it.
    if (new_rooms_no_product) {
      if (!working.layout) working.layout.emplace();
      working.layout->start_no_product(id);
    }
  });
  return id;
}

// Size, steps, tread and riser come from the job's settings. For a width of 576, a run of 2080 and
// the origin at 0, the point (1003, 2011) gives a corner at (715, 971), rounded to (720, 976),
// before any snap.
std::expected<std::string, Refused> Editor::drop_flight(View at, std::int64_t reach) {
  const job::settings::Values v = values();
  const std::int64_t w = v.stair_width.v;
  const std::int64_t run = clamp64(i128{v.stair_tread.v} * v.stair_steps);
  const View o = plan.origin;
  // The top-left corner on whole inches from the origin, the flight centred on the point.
  const std::int64_t left = sat_add(o.x, edit::round16(sat_sub(sat_sub(at.x, w / 2), o.x)));
  // Rounds the distance up from the origin, the direction in which measured_flight_placed also
  // writes its y.
  const std::int64_t top = sat_sub(o.y, edit::round16(sat_sub(o.y, sat_sub(at.y, run / 2))));
  // Top edge first, then down the steps: the order set_flight depends on.
  std::vector<View> corners = {{left, top},
                               {sat_add(left, w), top},
                               {sat_add(left, w), sat_add(top, run)},
                               {left, sat_add(top, run)}};
  // The flight is not on the plan yet, so the group index given is one past the last. All corners
  // then move by the same amount, which keeps the run equal to steps times tread.
  const Snap snap = edit::snap_drawn_to(plan, {plan.groups.size(), 0}, corners, 0, 0, reach, {});
  for (View& p : corners) p = {sat_add(p.x, snap.dx), sat_add(p.y, snap.dy)};
  return add_flight(corners, v.stair_steps, v.stair_tread, v.stair_riser);
}

// Works on a copy of the room and reaches change_as only after the last check, so a refused edit
// changes nothing. Whatever the edit, the corners are rebuilt, which also squares up an outline
// that had drifted from its steps and tread.
std::optional<Refused> Editor::set_flight(std::string_view id, const stairs::FlightEdit& edit) {
  if (job.is_locked(id)) return Refused::Locked;
  const auto at = job.drawn_index(id);
  if (!at) return Refused::NotMovable;
  job::DrawnRoom room = (*job.drawn)[*at];
  const auto stored = room.lengths();
  // Three corners are the least that give both directions: old[0] to old[1] across the top, old[1]
  // to old[2] along the steps.
  if (!room.flight || !stored || stored->size() < 3) return Refused::NotMovable;
  std::vector<View> old;
  for (const job::CornerAt& c : *stored) old.push_back(edit::plan_point(plan.origin, c));
  job::DrawnFlight& flight = *room.flight;
  // The top edge runs along one axis, so the larger difference is its length: from (576, 0) to
  // (576, 576) it is 576.
  std::int64_t width =
      std::max(sat_abs(sat_sub(old[1].x, old[0].x)), sat_abs(sat_sub(old[1].y, old[0].y)));

  using E = stairs::FlightEdit;
  std::string word;
  if (const auto* e = std::get_if<E::Rename>(&edit.change)) {
    const std::string_view name = units::text::trim(e->text);
    if (name.empty()) return Refused::NeedsName;
    word = "rename";
    room.name = std::string(name);
  } else if (const auto* e = std::get_if<E::Steps>(&edit.change)) {
    if (e->count < 1 || e->count > most_steps) return Refused::FlightNeedsSteps;
    word = "steps on";
    flight.steps = e->count;
  } else if (const auto* e = std::get_if<E::Width>(&edit.change)) {
    if (too_long({e->length.v}) || e->length.v < 1) return Refused::FlightNeedsSteps;
    word = "width of";
    width = e->length.v;
  } else if (const auto* e = std::get_if<E::Tread>(&edit.change)) {
    if (too_long({e->length.v}) || e->length.v < 1) return Refused::FlightNeedsSteps;
    word = "tread on";
    flight.tread = e->length.fmt_sheet();
  } else if (const auto* e = std::get_if<E::Riser>(&edit.change)) {
    // Zero is allowed here, unlike for width and tread, because the riser plays no part in the
    // rectangle.
    if (too_long({e->length.v}) || e->length.v < 0) return Refused::FlightNeedsSteps;
    word = "riser on";
    flight.riser = e->length.fmt_sheet();
  } else if (const auto* e = std::get_if<E::Style>(&edit.change)) {
    word = "style of";
    flight.style = e->style;
  }
  // Reads the tread back from its text, so one on file that doesn't read is refused here even when
  // the edit was to something else.
  const auto treads = flight.lengths();
  if (!treads) return Refused::FlightNeedsSteps;

  // The rectangle again from corner 0, its directions kept, its run steps times tread.
  const std::int64_t run = clamp64(i128{treads->tread.v} * flight.steps);
  // Only the signs are kept. A flight running left has dx = -1 and dy = 0, so its far corners lie
  // at x minus the run.
  const std::int64_t ex = geom::exact::sign(sat_sub(old[1].x, old[0].x)),
                     ey = geom::exact::sign(sat_sub(old[1].y, old[0].y));
  const std::int64_t dx = geom::exact::sign(sat_sub(old[2].x, old[1].x)),
                     dy = geom::exact::sign(sat_sub(old[2].y, old[1].y));
  const View c1 = stepped(old[0], width, ex, ey);
  const std::vector<View> corners = {old[0], c1, stepped(c1, run, dx, dy),
                                     stepped(old[0], run, dx, dy)};
  room.corners.clear();
  for (const View p : corners) room.corners.push_back(edit::stored_corner(plan.origin, p));
  // Steps, Width and Tread check just their own value; this solves the whole flight, so a bad step
  // count already on file is refused under a change of style too.
  if (!solve::solve_drawn(room)) return Refused::FlightNeedsSteps;
  if (too_far(corners)) return Refused::FlightNeedsSteps;

  // Takes the name from the job, not from the edited copy, so a rename step shows the old name.
  const std::string step = fmt::format("{} {}", word, (*job.drawn)[*at].name);
  change_as(step, [&](job::Job& working) { edit::put(working, id, std::move(room)); });
  return std::nullopt;
}

// Drawn rooms are looked up first, so a drawn flight wins over a measured one with the same id.
std::optional<Refused> Editor::set_riser(std::string_view id, const stairs::TopRiser& change) {
  using T = stairs::TopRiser;
  const std::string step = fmt::format("top riser on {}", room_word(id));
  if (const auto at = job.drawn_index(id)) {
    if (job.is_locked(id)) return Refused::Locked;
    job::DrawnRoom room = (*job.drawn)[*at];
    if (!room.flight) return Refused::NotMovable;
    job::DrawnFlight& flight = *room.flight;
    // The flag in force before the change: the stored one, else on when there is a top riser.
    // Clear leaves it as it is.
    bool wanted = flight.add_riser.value_or(flight.top_riser.has_value());
    if (std::holds_alternative<T::Clear>(change.change)) {
      flight.top_riser.reset();
    } else if (const auto* add = std::get_if<T::Add>(&change.change)) {
      wanted = add->on;
    } else if (const auto* h = std::get_if<T::Height>(&change.change)) {
      if (too_long({h->length.v}) || h->length.v < 1) return Refused::FlightNeedsSteps;
      flight.top_riser = h->length.fmt_sheet();
      wanted = true;
    }
    // Compared with the default after the change: a stored false becomes none once the top riser
    // is cleared, because off is then the default.
    flight.add_riser = flag_stored(wanted, flight.top_riser.has_value());
    change_as(step, [&](job::Job& working) { edit::put(working, id, std::move(room)); });
    return std::nullopt;
  }

  // A measured flight: the first with the id, section by section. Its lock plays no part.
  std::optional<std::pair<std::size_t, std::size_t>> found;
  for (std::size_t s = 0; s < job.sections.size() && !found; ++s) {
    const auto& flights = job.sections[s].flights;
    for (std::size_t f = 0; flights && f < flights->size() && !found; ++f) {
      if ((*flights)[f].id == id) found = std::pair{s, f};
    }
  }
  if (!found) return Refused::NotMovable;
  job::Flight flight = (*job.sections[found->first].flights)[found->second];
  // Here a measured riser turns the default on as well. Add is handled before the riser check
  // below, so the flag can be changed even where a typed height is refused.
  bool wanted = flight.add_riser.value_or(flight.riser || flight.top_riser);
  if (const auto* add = std::get_if<T::Add>(&change.change)) {
    wanted = add->on;
  } else if (flight.riser) {
    return Refused::NumbersRefuse;  // the measured riser wins over a typed one
  } else if (const auto* h = std::get_if<T::Height>(&change.change)) {
    if (too_long({h->length.v}) || h->length.v < 1) return Refused::FlightNeedsSteps;
    flight.top_riser = h->length.fmt_sheet();
    wanted = true;
  } else {
    flight.top_riser.reset();
  }
  flight.add_riser = flag_stored(wanted, flight.riser || flight.top_riser);
  // Writes back just the two fields this command may change. The positions found above must still
  // hold in the working job.
  change_as(fmt::format("top riser on {}", id), [&](job::Job& working) {
    job::Flight& into = (*working.sections[found->first].flights)[found->second];
    into.top_riser = flight.top_riser;
    into.add_riser = flight.add_riser;
  });
  return std::nullopt;
}

// None for an unknown id and for a drawn room that is no flight. Measured flights are found by
// measured_flight instead.
std::optional<job::DrawnFlight> Editor::flight_of(std::string_view id) const {
  const auto at = job.drawn_index(id);
  if (!at) return std::nullopt;
  return (*job.drawn)[*at].flight;
}

// Searches in the same order as set_riser, so with a repeated id both settle on the same flight.
std::optional<job::Flight> Editor::measured_flight(std::string_view id) const {
  for (const job::Section& section : job.sections) {
    if (!section.flights) continue;
    for (const job::Flight& flight : *section.flights) {
      if (flight.id == id) return flight;
    }
  }
  return std::nullopt;
}

// Changes nothing itself: it returns the whole placement with this flight's entry set. The box
// comes from the plan as shown, but the old turn and the other entries come from `in`.
std::expected<job::Placement, Refused> Editor::measured_flight_placed(
    const job::Job& in, std::size_t group, std::int64_t dx, std::int64_t dy, bool turn) const {
  if (group >= plan.groups.size() || !plan.groups[group].measured_flight()) {
    return std::unexpected(Refused::NotMovable);
  }
  const RoomShape& shape = plan.groups[group].rooms.front();

  // Stays 0 when the flight has no placement yet.
  std::uint8_t old_turn = 0;
  for (const job::RoomAt& placed : in.placed_rooms()) {
    if (placed.room == shape.id) {
      old_turn = placed.quarters & 3;
      break;
    }
  }
  View least{dx, dy};
  std::int64_t hw = 0, hh = 0;
  if (const auto box = span(shape.outline)) {
    const auto& [lo, hi] = *box;
    // Half sides, needed for a turn. A box 576 by 2080 has halves 288 and 1040, so its corner
    // moves by (-752, +752), and the new 2080 by 576 box has the same middle.
    hw = sat_sub(hi.x, lo.x) / 2;
    hh = sat_sub(hi.y, lo.y) / 2;
    least = {sat_add(lo.x, dx), sat_add(lo.y, dy)};
  }
  // A quarter turn about the box's middle swaps its sides.
  if (turn) least = {sat_add(least.x, sat_sub(hw, hh)), sat_add(least.y, sat_sub(hh, hw))};

  job::Placement placement = placement_or_new(in);
  // x is stored rightward and y upward from the plan's origin. The turn wraps in quarters: 270
  // degrees and one more give (3 + 1) % 4 = 0.
  job::PlacedRoom placed{shape.id, units::Length{sat_sub(least.x, plan.origin.x)}.fmt_sheet(),
                         units::Length{sat_sub(plan.origin.y, least.y)}.fmt_sheet(),
                         static_cast<std::uint16_t>(((old_turn + (turn ? 1 : 0)) % 4) * 90)};
  // An entry already there is replaced, so repeated moves don't pile up entries for one room.
  const auto same = std::ranges::find(placement.rooms, shape.id, &job::PlacedRoom::room);
  if (same != placement.rooms.end()) {
    *same = std::move(placed);
  } else {
    placement.rooms.push_back(std::move(placed));
  }
  return placement;
}

}  // namespace plan
