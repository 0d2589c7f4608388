/*
 * Turns a drag of a measured room's corners into new values for the marks those corners name.
 * Corner movements are projected onto the group's number axes and gathered as one amount per
 * reference. Each reference is then split into signed marks, each mark's current value is shifted,
 * and the results go into a copy of the job as overrides. Both gathering stages refuse when one
 * number is asked for two different results. The preview runs the same reshape, then solves the
 * copy and builds a plan from it.
 */
#include "plan/edit/al_edit.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "geom/exact.hpp"
#include "plan/build.hpp"
#include "plan/titles.hpp"
#include "plan/writers.hpp"
#include "solve/flight.hpp"
#include "solve/solve.hpp"
#include "units/length.hpp"

namespace plan::al_edit {

namespace {

using geom::exact::clamp64;
using geom::exact::i128;
using geom::exact::sat_add;
using geom::exact::sat_sub;

// The amount a plan movement `d` changes the numbers growing along `u` by.
std::int64_t along(View d, std::pair<std::int64_t, std::int64_t> u) {
  // Products are taken in 128 bits and clamped before the saturating sum, so huge coordinates pin
  // at the limits instead of wrapping. With `u` (-1, 0), a `d` of (16, 5) gives -16.
  return sat_add(clamp64(i128{d.x} * u.first), clamp64(i128{d.y} * u.second));
}

struct Move {
  const job::Ref* ref = nullptr;
  job::Axis axis = job::Axis::x;
  std::int64_t amount = 0;
};

std::unexpected<Refusal> refuse(Refused reason, std::string_view words = {}) {
  return std::unexpected(Refusal{reason, std::string(words)});
}

// The room shape and its group, when the room is a measured room standing in a measured group.
std::optional<std::pair<const Group*, const RoomShape*>> measured_shape(const Plan& plan,
                                                                        std::string_view room) {
  // The first shape with the id decides, and a drawn or merged mark on either the shape or its
  // group rules it out. The returned pointers point into `plan`, so they last only as long as it
  // does.
  for (const Group& group : plan.groups) {
    for (const RoomShape& shape : group.rooms) {
      if (shape.id != room) continue;
      const bool drawn = shape.measured_by.has_value() || group.kind.tag == GroupKind::Tag::Drawn;
      const bool merged = shape.merged.has_value() || group.kind.tag == GroupKind::Tag::Merged;
      if (drawn || merged) return std::nullopt;
      return std::pair{&group, &shape};
    }
  }
  return std::nullopt;
}

const job::Section* section_by_id(const std::vector<job::Section>& sections, std::string_view id) {
  for (const job::Section& s : sections) {
    if (s.id == id) return &s;
  }
  return nullptr;
}

const job::Mark* mark_by_id(const job::Section& section, std::string_view id) {
  for (const job::Mark& m : section.marks) {
    if (m.id == id) return &m;
  }
  return nullptr;
}

const job::Origin* origin_by_id(const job::Section& section, std::string_view id) {
  for (const job::Origin& o : section.origins) {
    if (o.id == id) return &o;
  }
  return nullptr;
}

bool uses(const std::vector<job::Corner>& corners, std::string_view mark) {
  for (const job::Corner& c : corners) {
    for (const job::Ref* ref : {&c.x, &c.y}) {
      for (const std::string& id : ref_ids(*ref)) {
        if (id == mark) return true;
      }
    }
  }
  return false;
}

}  // namespace

std::expected<Signed, std::string> marks_of(const std::vector<job::Section>& sections,
                                            std::string_view section, std::string_view origin,
                                            const job::Ref& ref, job::Axis axis) {
  Signed out;
  const job::Section* s = section_by_id(sections, section);
  for (std::string& id : ref_ids(ref)) {
    const job::Mark* mark = s ? mark_by_id(*s, id) : nullptr;
    // A missing section lands here too, reporting the first id. Past this line `s` can't be null,
    // which the lookups below rely on.
    if (!mark) return std::unexpected(std::move(id));
    int sign = 1;
    // If either origin is unknown the sign stays +1. Otherwise only the growth direction on the
    // asked axis counts: with the group growing right and the mark's origin growing left, a move
    // of +16 changes the mark by -16.
    if (const job::Origin* group_origin = origin_by_id(*s, origin)) {
      if (const job::Origin* from = origin_by_id(*s, mark->origin)) {
        const bool same = axis == job::Axis::x ? from->grows_x == group_origin->grows_x
                                               : from->grows_y == group_origin->grows_y;
        sign = same ? 1 : -1;
      }
    }
    out.emplace_back(std::move(id), sign);
  }
  return out;
}

std::vector<std::string> others_using(const job::Section& section, std::string_view mark,
                                      std::string_view room) {
  std::vector<std::string> out;
  for (const job::Room& r : section.rooms) {
    const std::string_view key = job::room_key(r);
    // An empty `room` therefore leaves out no room that has a key.
    if (key == room) continue;
    bool found = uses(r.corners, mark);
    if (!found && r.closets) {
      for (const job::Closet& closet : *r.closets) found = found || uses(closet.corners, mark);
    }
    if (found) out.emplace_back(key);
  }
  return out;
}

std::expected<job::Job, Refusal> measured_reshape(const job::Job& job, const Plan& plan,
                                                  std::string_view room,
                                                  const std::vector<View>& corners) {
  if (job.is_locked(room)) return refuse(Refused::Locked);
  const auto found = measured_shape(plan, room);
  if (!found) return refuse(Refused::NotMovable);
  const auto [group, shape] = *found;
  const auto at = job.room_index(room);
  // The index comes from the job while the shape came from the plan, so both positions are checked
  // before use.
  if (!at || at->first >= job.sections.size() ||
      at->second >= job.sections[at->first].rooms.size()) {
    return refuse(Refused::NotMovable);
  }
  const job::Section& section = job.sections[at->first];
  const job::Room& measured = section.rooms[at->second];
  // Corners are paired by position below, so the request, the outline and the job's corners must
  // all have the same length.
  if (corners.size() != shape->outline.size() || corners.size() != measured.corners.size()) {
    return refuse(Refused::NumbersRefuse, kCornerCount);
  }

  // Which references move, on which axis and by how much. A corner that stays on an axis adds
  // nothing, even when another corner on the same number moves.
  std::vector<Move> moves;
  // Returns false when the same reference on the same axis was already given another amount.
  // Corners 1 and 2 both on mx1, moved by 16 and 32, conflict; moved by 16 and 0 they leave one
  // move of 16, and both follow it. The stored pointer refers into `job`, which outlives the list.
  const auto add_move = [&](const job::Ref& ref, job::Axis axis, std::int64_t amount) -> bool {
    for (const Move& m : moves) {
      // References are compared as whole values, so a plain mx1 and a list holding just mx1 count
      // as two moves. Their clash is caught later, mark by mark.
      if (m.axis == axis && *m.ref == ref) return m.amount == amount;
    }
    moves.push_back(Move{&ref, axis, amount});
    return true;
  };
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const View d{sat_sub(corners[i].x, shape->outline[i].x),
                 sat_sub(corners[i].y, shape->outline[i].y)};
    // Amounts are in the direction the group's numbers grow, not in plan directions, which is what
    // marks_of expects its signs to be applied to.
    const std::int64_t a = along(d, group->zero.x_axis);
    const std::int64_t b = along(d, group->zero.y_axis);
    if (a != 0 && !add_move(measured.corners[i].x, job::Axis::x, a)) {
      return refuse(Refused::NumbersRefuse, kMoveTogether);
    }
    if (b != 0 && !add_move(measured.corners[i].y, job::Axis::y, b)) {
      return refuse(Refused::NumbersRefuse, kMoveTogether);
    }
  }

  // The new value of every number those moves change.
  std::vector<std::pair<std::string, units::Length>> changes;
  for (const Move& m : moves) {
    // A reference can name several marks, and each of them takes the full amount. An id that is no
    // mark of the section has no value to change, so it refuses the whole reshape.
    auto list = marks_of(job.sections, section.id, group->id, *m.ref, m.axis);
    if (!list) {
      return refuse(Refused::NumbersRefuse,
                    fmt::format("That wall is on the {} start line ({}), so it stays put. Move the "
                                "other end (F flips which end moves when you type), or drag the "
                                "room.",
                                "measured", list.error()));
    }
    for (const auto& [id, sign] : *list) {
      const job::Mark* mark = mark_by_id(section, id);
      if (!mark) return refuse(Refused::NotMovable);
      // An existing override is the starting point, so drags add up: 14'0 overridden to 14'1 and
      // moved 16 sixteenths more becomes 14'2.
      const auto over = job::override_of(job.overrides, section.id, id);
      const auto current = units::Length::from_str(over ? *over : std::string_view(mark->value));
      if (!current) return refuse(Refused::NotMovable);
      const std::int64_t step = sign < 0 ? geom::exact::sat_neg(m.amount) : m.amount;
      const units::Length next{sat_add(current->v, step)};
      const auto same =
          std::ranges::find(changes, id, &std::pair<std::string, units::Length>::first);
      // A mark reached through two references is shifted once, not twice. Both start from the same
      // current value, so equal results mean equal signed steps.
      if (same == changes.end()) {
        changes.emplace_back(id, next);
      } else if (same->second != next) {
        return refuse(Refused::NumbersRefuse, kTwoWays);
      }
    }
  }

  job::Job copy = job;
  // Besides the overrides, this is the only part of the copy that can differ from the job, even
  // when no corner moved.
  if (!job.placement) copy.placement = placement_or_new(job);
  std::vector<job::Override> overrides = copy.overrides.value_or(std::vector<job::Override>{});
  for (const auto& [id, next] : changes) {
    // Exactly zero is accepted. From 14'0, which is 2688 sixteenths, a move of -2688 writes 0'0
    // while -2689 is refused; the half-edited copy is then dropped.
    if (next.v < 0) return refuse(Refused::NumbersRefuse, kPastStart);
    const job::Mark* mark = mark_by_id(section, id);
    const auto own = units::Length::from_str(mark->value);
    // A mark whose own text doesn't read can still get here through a readable override; it counts
    // as different, so its override is kept.
    const bool differs = !(own && *own == next);
    // Old entries go first, even when the value is back to the measured one, so each changed mark
    // ends with at most one override. The section is compared as well, because another section may
    // use the same mark id.
    std::erase_if(overrides,
                  [&](const job::Override& o) { return o.section == section.id && o.mark == id; });
    if (differs) overrides.push_back(job::Override{section.id, id, next.fmt_sheet()});
  }
  // An empty list is stored as no list at all, so a job dragged back to its measured numbers
  // compares equal to one that never had overrides.
  if (overrides.empty()) {
    copy.overrides.reset();
  } else {
    copy.overrides = std::move(overrides);
  }
  return copy;
}

std::optional<Plan> measured_reshaped(const job::Job& job, const Plan& plan, std::string_view room,
                                      const std::vector<View>& corners,
                                      const job::settings::Values& values) {
  auto reshaped = measured_reshape(job, plan, room, corners);
  // The refusal's reason and sentence are dropped here; a caller that has to show them needs
  // measured_reshape.
  if (!reshaped) return std::nullopt;
  auto solved = solve::solve_with(*reshaped, values);
  if (!solved) return std::nullopt;
  // As the editor's rebuild does: the stairs are solved on their own, whatever the rooms do.
  solved->flights = solve::solve_flights_with(*reshaped, values);
  return plan_values(*reshaped, *solved, std::nullopt, values);
}

}  // namespace plan::al_edit
