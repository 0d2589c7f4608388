// The doorway commands of measured rooms: adding a doorway by a click, resizing and deleting the
// user's own doorways, carpet edges and door codes. Each builds its change on a copy of the job
// and solves the copy in full before it commits, so a committed change always solves.
#include <fmt/core.h>

#include <algorithm>

#include "geom/exact.hpp"
#include "plan/doors.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/opening.hpp"
#include "plan/edit/pick.hpp"
#include "plan/geometry.hpp"
#include "plan/lists.hpp"
#include "plan/move.hpp"
#include "plan/writers.hpp"
#include "solve/doorway.hpp"
#include "solve/solve.hpp"

namespace plan {
namespace {

// Lengths here count sixteenths of an inch: a 30 inch door is 480, and the 128 below is eight
// inches.
constexpr std::int64_t kInch = 16;
constexpr std::int64_t kKeptFree = 128;  // a typed width leaves eight inches of the wall

// The pointer leads into the job passed in, so a write through it changes that copy and not the
// editor's job. Null when either index is past its list.
job::Room* measured_room(job::Job& j, std::pair<std::size_t, std::size_t> at) {
  if (at.first >= j.sections.size() || at.second >= j.sections[at.first].rooms.size())
    return nullptr;
  return &j.sections[at.first].rooms[at.second];
}

// The first shown opening of the plan room that is measured doorway `index`.
const OpeningShape* shown_doorway(const RoomShape& room, std::size_t index) {
  for (const OpeningShape& o : room.openings) {
    // Drawn doors are passed over because `index` counts in the measured room's own list of
    // openings, and a drawn door may carry the same number.
    if (o.door && !o.door->drawn && o.door->index == index) return &o;
  }
  return nullptr;
}

// The user's own doorway `index` of measured room `id` with the length of its wall, or the
// refusal the resizing commands give: Locked, NotMovable for anything missing or unreadable,
// DoorSpotMeasured for a doorway the measure sheet placed.
struct YourDoorway {
  // The two pointers are borrowed, `doorway` from the editor's job, so they must be read before a
  // change is committed. `at` is a plain pair of indices and also serves to find the room in a
  // copy of the job.
  std::pair<std::size_t, std::size_t> at{};
  const job::Opening* doorway = nullptr;
  const solve::SolvedRoom* room = nullptr;
  std::int64_t length = 0;
};

std::expected<YourDoorway, Refused> your_doorway(const Editor& e, std::string_view id,
                                                 std::size_t index) {
  if (e.job.is_locked(id)) return std::unexpected(Refused::Locked);
  const auto at = e.job.room_index(id);
  if (!at) return std::unexpected(Refused::NotMovable);
  const job::Room& room = e.job.sections[at->first].rooms[at->second];
  if (!room.openings || index >= room.openings->size()) return std::unexpected(Refused::NotMovable);
  const job::Opening& doorway = (*room.openings)[index];
  // Tested once the index is known to be good, so a missing doorway gives NotMovable and a
  // measured one DoorSpotMeasured.
  if (!doorway.yours) return std::unexpected(Refused::DoorSpotMeasured);
  const auto found = opening::solved_room(e.job, e.solved, id);
  if (!found) return std::unexpected(Refused::NotMovable);
  const std::vector<solve::Point>& corners = found->room->outline;
  // The wall is a pair of corner numbers from the job, while the corners come from the solved
  // outline, so both numbers are checked against that outline before use.
  if (doorway.wall[0] >= corners.size() || doorway.wall[1] >= corners.size())
    return std::unexpected(Refused::NotMovable);
  const auto length = solve::wall_length(corners[doorway.wall[0]], corners[doorway.wall[1]]);
  if (!length) return std::unexpected(Refused::NotMovable);
  return YourDoorway{*at, &doorway, found->room, length->v};
}

// NoWall when the span [from, from + width) of the shown doorway stands on open floor.
std::optional<Refused> open_floor_under(const Editor& e, std::string_view id, std::size_t index,
                                        std::int64_t from, std::int64_t width) {
  // A room or doorway that the plan doesn't show raises no objection, as there is no shown wall to
  // test.
  const auto shown = pick::room_of(e.plan, id);
  if (!shown) return std::nullopt;
  const OpeningShape* o = shown_doorway(e.plan.groups[shown->first].rooms[shown->second], index);
  if (!o) return std::nullopt;
  return e.wall_behind(shown->first, shown->second, o->wall_start, o->wall_end, from, width);
}

}  // namespace

// The lock is tested before the lookup, so a locked id is refused as Locked even when it names no
// measured room.
std::expected<std::pair<std::size_t, std::size_t>, Refused> Editor::measured(
    std::string_view id) const {
  if (job.is_locked(id)) return std::unexpected(Refused::Locked);
  const auto at = job.room_index(id);
  if (!at) return std::unexpected(Refused::NotMovable);
  return *at;
}

// None means that no spot is recorded for the doorway; set_opening_width_now then counts from the
// wall's first corner.
std::optional<units::Length> Editor::spot_of(std::string_view id, std::size_t index) const {
  for (const job::DoorAt& d : job.placed_doors()) {
    if (d.room == id && d.opening == index) return d.from_corner;
  }
  return std::nullopt;
}

// Compares the span with the other doorways that have a recorded spot on the same wall pair. Spans
// are half open, so doors may touch: with another door at 100, 40 wide, a start of 140 passes and
// 139 overlaps. A room that isn't found or has no openings gives false.
bool Editor::overlaps_placed(std::string_view id, std::size_t index, job::WallPair wall,
                             std::int64_t offset, std::int64_t width) const {
  const auto at = job.room_index(id);
  const auto found = opening::solved_room(job, solved, id);
  if (!at || !found) return false;
  const job::Room& room = job.sections[at->first].rooms[at->second];
  if (!room.openings) return false;
  const std::vector<job::Opening>& openings = *room.openings;
  for (const job::DoorAt& d : job.placed_doors()) {
    // The doorway being changed is left out, or it would nearly always overlap its own old place.
    // A record whose index is past the list is skipped before it is used to index.
    if (d.room != id || d.opening == index || d.opening >= openings.size()) continue;
    const job::Opening& other = openings[d.opening];
    if (other.wall != wall) continue;
    const std::int64_t w = solve::opening_width(other, *found->room, d.opening).v;
    if (offset < geom::exact::sat_add(d.from_corner.v, w) &&
        d.from_corner.v < geom::exact::sat_add(offset, width))
      return true;
  }
  return false;
}

// Solves without storing the result: the editor's own `solved` stays as it is. Whatever the solver
// objects to comes out as DoorDoesntFit, which is why use_edge calls the solver itself to give
// another refusal.
std::expected<solve::Solved, Refused> Editor::solves(const job::Job& j) const {
  auto result = solve::solve_with(j, values());
  if (!result) return std::unexpected(Refused::DoorDoesntFit);
  return *std::move(result);
}

std::expected<std::size_t, Refused> Editor::add_opening(std::string_view id, std::size_t wall,
                                                        std::int64_t clicked) {
  return with_less_doors("Door added.", [&](Editor& e) {
    return e.add_opening_as(id, wall, clicked, std::nullopt, false);
  });
}

// Builds the doorway in two rounds. The first solve gives the room and, with no typed width, the
// door's size; the size then decides the spot, and a second solve checks both. On success the
// result is the doorway's index in the room's openings.
std::expected<std::size_t, Refused> Editor::add_opening_as(std::string_view id, std::size_t wall,
                                                           std::int64_t clicked,
                                                           std::optional<units::Length> width,
                                                           bool doorwall) {
  // A width left out counts as zero here, so then just the click is tested.
  if (too_long({clicked, width.value_or(units::Length{}).v}))
    return std::unexpected(Refused::DoorDoesntFit);
  if (job.is_locked(id)) return std::unexpected(Refused::Locked);
  const auto at = job.room_index(id);
  if (!at) return std::unexpected(Refused::NotMovable);
  const std::size_t n = job.sections[at->first].rooms[at->second].corners.size();
  if (wall >= n) return std::unexpected(Refused::NotMovable);
  const auto shown = pick::room_of(plan, id);
  if (!shown) return std::unexpected(Refused::NotMovable);
  const RoomShape& shape = plan.groups[shown->first].rooms[shown->second];
  // The last wall runs back to the first corner: with four corners, wall 3 goes from corner 3 to
  // corner 0.
  const std::size_t next = (wall + 1) % n;
  // `n` counts the job's corners, but the ends are read from the shown outline, which is checked
  // separately because the two lists may differ in length.
  if (wall >= shape.outline.size() || next >= shape.outline.size())
    return std::unexpected(Refused::NotMovable);
  const View a = shape.outline[wall];
  const View b = shape.outline[next];
  const std::int64_t length = solve::wall_length_or_zero(a.x, a.y, b.x, b.y).v;

  // What the wall already holds: shown openings either way round, with the stretches the room's
  // solved doorways take on it, then windows.
  std::vector<Taken> taken;
  for (const OpeningShape& o : shape.openings) {
    const bool same =
        (o.wall_start == a && o.wall_end == b) || (o.wall_start == b && o.wall_end == a);
    if (!same) continue;
    // The door's own stretch and its closet spans are gathered apart, so an opening without ends
    // still blocks the wall where its closet spans lie.
    if (o.ends) {
      const std::int64_t from = o.from_corner
                                    ? o.from_corner->v
                                    : doors::along_wall(o.wall_start, o.wall_end, o.ends->first);
      taken.emplace_back(from, geom::exact::sat_add(from, o.width.v));
    }
    for (const auto& span : o.closet_spans) taken.push_back(span);
  }
  for (const windows::WindowShape& w : shape.windows) {
    if (w.wall == std::pair{a, b})
      taken.emplace_back(w.from.v, geom::exact::sat_add(w.from.v, w.width.v));
  }

  job::Job copy = job;
  job::Room& room = copy.sections[at->first].rooms[at->second];
  if (!room.openings) room.openings.emplace();
  // Taken before the push, so it is the new doorway's place at the end of the list. Doorways
  // already there keep their numbers, and the placement records that use them stay right.
  const std::size_t index = room.openings->size();
  job::Opening doorway;
  doorway.wall = {wall, next};
  doorway.yours = true;
  if (doorwall) doorway.kind = job::DoorKind::doorwall;
  room.openings->push_back(std::move(doorway));

  auto first = solves(copy);
  if (!first) return std::unexpected(first.error());
  const auto found = opening::solved_room(copy, *first, id);
  if (!found) return std::unexpected(Refused::NotMovable);
  std::int64_t size = 0;
  if (width) {
    // A typed width is cut to whole inches with eight inches of wall left over. On a wall of 1000,
    // 1000 - 128 = 872 holds 54 whole inches, so a typed 960 becomes 864.
    const std::int64_t room_for = geom::exact::clamp64(
        geom::exact::floor_div(geom::exact::sat_sub(length, kKeptFree), kInch) * kInch);
    size = std::min(width->v, room_for);
    room.openings->back().width = units::Length{size}.fmt_sheet();
  } else {
    size = solve::opening_width(room.openings->back(), *found->room, index).v;
  }
  // Also catches walls too short for a typed width: a wall of 130 leaves 2, which is no whole
  // inch, so the size comes out as 0 and is refused.
  if (size < kInch) return std::unexpected(Refused::DoorDoesntFit);

  // The click marks the door's middle, so the start lies half a width before it: a click at 700
  // with a 480 door asks for 460 before inch() is applied. free_spot then settles the start
  // against the stretches in `taken`.
  const std::int64_t wanted = inch(geom::exact::sat_sub(clicked, size / 2));
  const auto spot = free_spot(wanted, size, length, taken);
  if (!spot) return std::unexpected(Refused::DoorDoesntFit);
  if (auto no = wall_behind(shown->first, shown->second, a, b, *spot, size))
    return std::unexpected(*no);
  job::Placement placement = placement_or_new(copy);
  // The record names its doorway by room id and index, which is why delete_opening_now has to
  // renumber these records.
  placement.doors.push_back({std::string(id), index, units::Length{*spot}.fmt_sheet()});
  copy.placement = std::move(placement);

  // The width and the spot were set after the first solve: the doorway is committed only once the
  // rooms solve with both.
  if (auto again = solves(copy); !again) return std::unexpected(again.error());
  change_as(fmt::format("door on {}", room_word(id)), [&](job::Job& w) {
    w.sections = std::move(copy.sections);
    w.placement = std::move(copy.placement);
  });
  // The reach is known only once the change has been made, so this test can't join the checks
  // above.
  if (refused_reach()) return std::unexpected(Refused::DoorDoesntFit);
  return index;
}

std::optional<Refused> Editor::set_opening_width(std::string_view id, std::size_t index,
                                                 units::Length width) {
  return with_less_doors("Door resized.",
                         [&](Editor& e) { return e.set_opening_width_now(id, index, width); });
}

std::optional<Refused> Editor::set_opening_width_now(std::string_view id, std::size_t index,
                                                     units::Length width) {
  const std::int64_t w = width.v;
  // Less than one inch is refused before the doorway is looked up, so a bad width gives
  // DoorDoesntFit even in a locked room.
  if (too_long({w}) || w < kInch) return Refused::DoorDoesntFit;
  const auto yours = your_doorway(*this, id, index);
  if (!yours) return yours.error();
  const auto at = yours->at;
  const std::int64_t old_width = solve::opening_width(*yours->doorway, *yours->room, index).v;
  // A doorway without a recorded spot is taken to start at 0. The change then writes a spot for
  // it, so it has one from here on.
  const std::int64_t old_from = spot_of(id, index).value_or(units::Length{}).v;
  const std::int64_t room_left = geom::exact::sat_sub(yours->length, w);
  // A door as wide as the whole wall still passes, with 0 left and its start at 0.
  if (room_left < 0) return Refused::DoorDoesntFit;

  // Twice the new start keeps the middle where it was; halved toward zero.
  const std::int64_t twice = geom::exact::sat_sub(
      geom::exact::sat_add(geom::exact::sat_add(old_from, old_from), old_width), w);
  // A door at 100, 480 wide, cut to 400: twice is 200 + 480 - 400 = 280, so it starts at 140 and
  // its middle stays at 340. Widened from 400 to 480 at start 0, twice is -80 and the start is
  // held at 0. At the far end room_left holds it, so the middle gives way before the door leaves
  // the wall.
  const std::int64_t from = twice < -1 ? 0 : std::min(twice / 2, room_left);
  // Tested on the start after it was held to the wall, since that is the span written below.
  if (overlaps_placed(id, index, yours->doorway->wall, from, w)) return Refused::DoorDoesntFit;
  if (auto no = open_floor_under(*this, id, index, from, w)) return no;

  job::Job copy = job;
  (*copy.sections[at.first].rooms[at.second].openings)[index].width = width.fmt_sheet();
  // Width and spot are both set before the solve, so the solver sees the doorway as it will be
  // committed.
  opening::set_spot(copy, id, index, units::Length{from});
  if (auto ok = solves(copy); !ok) return ok.error();
  change_as(fmt::format("door width on {}", room_word(id)), [&](job::Job& j) {
    j.sections = std::move(copy.sections);
    j.placement = std::move(copy.placement);
  });
  if (refused_reach()) return Refused::DoorDoesntFit;
  return std::nullopt;
}

// Takes the start as given: unlike set_opening_width, it neither keeps the middle nor shifts the
// door to fit. On a wall of 1000, a 400 door at 600 ends right at the corner and passes, and at
// 601 it is refused. The change goes through plain `change`, with no step name and no note on Less
// doors.
std::optional<Refused> Editor::set_opening_span(std::string_view id, std::size_t index,
                                                std::int64_t offset, units::Length width) {
  if (too_long({offset, width.v})) return Refused::DoorDoesntFit;
  const auto yours = your_doorway(*this, id, index);
  if (!yours) return yours.error();
  const auto at = yours->at;
  if (yours->length < geom::exact::sat_add(offset, width.v) ||
      overlaps_placed(id, index, yours->doorway->wall, offset, width.v))
    return Refused::DoorDoesntFit;
  if (auto no = open_floor_under(*this, id, index, offset, width.v)) return no;

  job::Job copy = job;
  (*copy.sections[at.first].rooms[at.second].openings)[index].width = width.fmt_sheet();
  opening::set_spot(copy, id, index, units::Length{offset});
  // `copy` is still whole here and is emptied by the moves below, so a refusal has to return
  // before them.
  if (auto ok = solves(copy); !ok) return ok.error();
  change([&](job::Job& j) {
    j.sections = std::move(copy.sections);
    j.placement = std::move(copy.placement);
  });
  if (refused_reach()) return Refused::DoorDoesntFit;
  return std::nullopt;
}

std::optional<Refused> Editor::delete_opening(std::string_view id, std::size_t index) {
  return with_less_doors("Door deleted.",
                         [&](Editor& e) { return e.delete_opening_now(id, index); });
}

std::optional<Refused> Editor::delete_opening_now(std::string_view id, std::size_t index) {
  if (job.is_locked(id)) return Refused::Locked;
  const auto at = job.room_index(id);
  if (!at) return Refused::NotMovable;
  job::Job copy = job;
  job::Room* room = measured_room(copy, *at);
  if (!room || !room->openings || index >= room->openings->size()) return Refused::NotMovable;
  // Doorways from the measure sheet can't be deleted. The refusal is MeasuredRoom here, not the
  // DoorSpotMeasured that the resizing commands give.
  if (!(*room->openings)[index].yours) return Refused::MeasuredRoom;
  // Every later doorway drops by one place, so the placement records below must follow in the same
  // change.
  lists::remove_at(room->openings, index);
  if (copy.placement) {
    std::vector<job::PlacedDoor>& doors = copy.placement->doors;
    // The deleted doorway's record goes first and the later ones are renumbered after. The other
    // way round, the next doorway's record would take on `index` and be erased with it. Deleting
    // doorway 1 of four turns the records of 2 and 3 into 1 and 2.
    std::erase_if(doors,
                  [&](const job::PlacedDoor& d) { return d.room == id && d.opening == index; });
    for (job::PlacedDoor& d : doors) {
      if (d.room == id && d.opening > index) --d.opening;
    }
  }
  if (auto ok = solves(copy); !ok) return ok.error();
  change_as(fmt::format("delete door on {}", room_word(id)), [&](job::Job& j) {
    j.sections = std::move(copy.sections);
    j.placement = std::move(copy.placement);
  });
  return std::nullopt;
}

// Ties the doorway to a carpet edge named by `mark`. When the mark is one of the reader's unplaced
// numbers, it is first made into a real mark of the section, and the doorway refers to that;
// otherwise the doorway refers to `mark` as it is.
std::optional<Refused> Editor::use_edge(std::string_view id, std::size_t index,
                                        std::string_view mark) {
  if (job.is_locked(id)) return Refused::Locked;
  const auto at = job.room_index(id);
  if (!at) return Refused::NotMovable;
  const std::vector<opening::EdgeOffer> offers = opening::edge_offers(job, solved, id, index);
  const auto offer =
      std::ranges::find_if(offers, [&](const opening::EdgeOffer& o) { return o.mark == mark; });
  // The mark has to be among the offers for this very doorway; another id is refused even if the
  // section holds it.
  if (offer == offers.end()) return Refused::NotMovable;
  const auto found = opening::solved_room(job, solved, id);
  if (!found) return Refused::NotMovable;
  const job::Room& shown_room = job.sections[at->first].rooms[at->second];
  const job::WallPair wall = (*shown_room.openings)[index].wall;
  const std::vector<solve::Point>& corners = found->room->outline;
  // Two corners with the same x make a wall that runs along y, so the edge is fixed by its x:
  // corners (0, 0) and (0, 500) give axis x.
  const job::Axis axis = corners[wall[0]].x == corners[wall[1]].x ? job::Axis::x : job::Axis::y;

  job::Job copy = job;
  job::Section& section = copy.sections[at->first];
  std::string edge(mark);
  if (copy.reader) {
    job::ReaderNotes& reader = *copy.reader;
    const auto number =
        std::ranges::find_if(reader.unplaced, [&](const job::Unplaced& u) { return u.id == mark; });
    if (number != reader.unplaced.end()) {
      // Copied before the erase, which ends the entry that `number` points to; its id, photo and
      // unsure flag are needed further down.
      const job::Unplaced taken = *number;
      reader.unplaced.erase(number);
      // An unsure number stays listed as unsure after it leaves `unplaced`, and is entered once.
      // It goes in under its old id, before a new one may be chosen below.
      if (taken.unsure && std::ranges::find(reader.unsure, taken.id) == reader.unsure.end())
        reader.unsure.push_back(taken.id);
      // Notes with nothing left in these three lists are dropped whole. `reader` refers into them,
      // so it must not be used past this line.
      if (reader.unsure.empty() && reader.unplaced.empty() && reader.proposals.empty())
        copy.reader.reset();
      // Origins and marks share one name space; a taken id gives the first free "m{}".
      const auto used = [&](std::string_view name) {
        return std::ranges::any_of(section.origins,
                                   [&](const job::Origin& o) { return o.id == name; }) ||
               std::ranges::any_of(section.marks, [&](const job::Mark& m) { return m.id == name; });
      };
      std::string new_id = taken.id;
      // The number's own id is tried first. If that is "m1" and already used, k = 1 gives "m1"
      // again, which is still used, and k = 2 gives "m2" if that is free.
      for (std::uint64_t k = 1; used(new_id); ++k) new_id = fmt::format("m{}", k);
      job::Mark made;
      made.id = new_id;
      made.value = offer->value;
      made.origin = found->room->origin;
      made.axis = axis;
      made.transition = true;
      made.to = offer->code;
      made.photo = taken.photo;
      section.marks.push_back(std::move(made));
      // The doorway must refer to the name the mark was given. With the old id it would point to
      // whichever origin or mark already had that name.
      edge = std::move(new_id);
    }
  }
  job::Room& room = section.rooms[at->second];
  if (room.openings && index < room.openings->size()) {
    job::Opening& doorway = (*room.openings)[index];
    doorway.edge = job::Ref(edge);
    // A door code already set is kept; the offer's code just fills an empty one.
    if (!doorway.to) doorway.to = offer->code;
  }
  // Nothing has reached the editor yet, so an edge that the measured numbers contradict leaves the
  // job and the reader's notes untouched.
  if (!solve::solve_with(copy, values())) return Refused::NumbersRefuse;
  // The notes are handed over together with the sections, so the number leaves `unplaced` in the
  // same step that adds its mark.
  change_as(fmt::format("carpet edge on {}", room_word(id)), [&](job::Job& j) {
    j.sections = std::move(copy.sections);
    j.reader = std::move(copy.reader);
  });
  return std::nullopt;
}

// A code of none clears the door's code. Drawn and measured doors take different paths, but both
// run inside the one named step, and the lock is tested ahead of either.
std::expected<bool, Refused> Editor::set_door_code(const OpeningRef& door,
                                                   std::optional<std::string> code) {
  return step_named(fmt::format("door code on {}", room_word(door.room)),
                    [&](Editor& e) -> std::expected<bool, Refused> {
                      if (e.job.is_locked(door.room)) return std::unexpected(Refused::Locked);
                      // A drawn door past the list isn't refused: the doors go through as
                      // they are.
                      if (door.drawn)
                        return e.drawn_door_edit(
                            door, [&](job::DrawnDoor& d) { d.to = code; }, false);
                      const auto at = e.job.room_index(door.room);
                      if (!at) return std::unexpected(Refused::NotMovable);
                      // Works on a copy like the other commands, so a refusal from the lookup or
                      // the solve leaves the job as it was.
                      job::Job copy = e.job;
                      job::Room* room = measured_room(copy, *at);
                      if (!room || !room->openings || door.index >= room->openings->size())
                        return std::unexpected(Refused::NotMovable);
                      (*room->openings)[door.index].to = std::move(code);
                      // The copy is solved even though just the code differs, which keeps the rule
                      // that what gets committed has been solved.
                      if (auto ok = e.solves(copy); !ok) return std::unexpected(ok.error());
                      return e.change([&](job::Job& j) { j.sections = std::move(copy.sections); });
                    });
}

}  // namespace plan
