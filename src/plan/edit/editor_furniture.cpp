// The furniture commands of the plan editor, and the part of the room move and turn steps that
// carries drawn rooms' and merges' pieces along. Measured rooms' pieces need no carrying: their
// frame is their group's, which the plan moves and turns with the group.
#include <algorithm>

#include "geom/exact.hpp"
#include "plan/build.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/pick.hpp"
#include "plan/furniture.hpp"
#include "plan/lists.hpp"
#include "units/text.hpp"

namespace plan {

namespace {

using furniture::Frame;
using furniture::FurnitureRef;
using geom::exact::sat_add;
using geom::exact::sat_neg;
using geom::exact::sat_sub;
using job::furniture::Furniture;

// Null when no group shows the room. The pointer leads into the given plan's own lists, so it
// mustn't outlive that plan or a rebuild of it.
const RoomShape* first_room(const Plan& plan, std::string_view id) {
  for (const Group& g : plan.groups) {
    for (const RoomShape& r : g.rooms) {
      if (r.id == id) return &r;
    }
  }
  return nullptr;
}

// One quarter takes (x, y) to (-y, x): (3, 1) goes to (-1, 3), which is clockwise to the eye since
// plan y runs downward. Only the low two bits of q count, so 4 turns nothing and 5 turns once.
View quarter_turned(View p, std::uint8_t q) {
  for (std::uint8_t k = 0; k < (q & 3); ++k) p = {sat_neg(p.y), p.x};
  return p;
}

// Takes the record at the reference out of its list, removing the list when it empties.
void remove_at(job::Job& j, const FurnitureRef& at) {
  // A drawn room holds its own list, while the pieces of measured rooms and merges share the job's
  // one list. The same index means different records in the two, so the flag has to be settled
  // first.
  if (at.drawn) {
    const auto d = j.drawn_index(at.room);
    if (d) lists::remove_at((*j.drawn)[*d].furniture, at.index);
    return;
  }
  lists::remove_at(j.furniture, at.index);
}

// Appends the record to the room's list (created when absent): its new index.
std::uint64_t append_to(job::Job& j, std::string_view room, bool drawn, Furniture record) {
  // The caller must know that the drawn room exists, as its index is dereferenced unchecked.
  if (drawn) {
    auto& list = (*j.drawn)[*j.drawn_index(room)].furniture;
    if (!list) list.emplace();
    list->push_back(std::move(record));
    return list->size() - 1;
  }
  if (!j.furniture) j.furniture.emplace();
  // The shared list mixes the rooms, so the record is stamped with its room's id, and the index
  // returned counts every room's records, not just this room's.
  j.furniture->push_back(record.placed(room));
  return j.furniture->size() - 1;
}

// The merged room itself isn't a part and may hold furniture; only the rooms it was made from
// count here.
bool part_of_merge(const job::Job& j, const RoomShape& room) {
  return !room.merged && j.merge_of(room.id) != nullptr;
}

// The sums stop at the 64-bit limits instead of wrapping, so a huge size can't put the far corner
// before the near one.
View box_end(View from, std::int64_t across, std::int64_t down) {
  return {sat_add(from.x, across), sat_add(from.y, down)};
}

}  // namespace

// Gives a copy of the record, or nothing when the reference no longer fits. The other commands
// lean on this to turn away stale references before they change the job.
std::optional<Furniture> Editor::furniture(const FurnitureRef& at) const {
  if (at.drawn) {
    const auto d = job.drawn_index(at.room);
    if (!d) return std::nullopt;
    const auto& list = (*job.drawn)[*d].furniture;
    if (!list || at.index >= list->size()) return std::nullopt;
    return (*list)[at.index];
  }
  if (!job.furniture || at.index >= job.furniture->size()) return std::nullopt;
  const job::furniture::PlacedFurniture& placed = (*job.furniture)[at.index];
  // A deletion shifts later records down, so an index in range may now belong to another room.
  // Comparing the ids catches that; another piece of the same room can't be told apart.
  if (placed.room != at.room) return std::nullopt;
  return placed.piece();
}

// Reads the plan, not the job: the piece's box as it now lies in plan coordinates, with the frame
// that turns such boxes back into stored records.
std::optional<std::pair<Frame, furniture::FurnitureShape>> Editor::furniture_now(
    const FurnitureRef& at) const {
  const auto where = furniture::furniture_at(plan.groups, at);
  if (!where) return std::nullopt;
  const Group& g = plan.groups[where->group];
  const RoomShape& room = g.rooms[where->room];
  return std::pair{furniture::frame_of(job, g, room, plan.origin), room.furniture[where->piece]};
}

// Replaces the record where it stands, so the reference stays good. The check at the top is what
// allows the unchecked list accesses inside the change.
std::optional<Refused> Editor::put_furniture(const FurnitureRef& at, Furniture record,
                                             std::optional<std::string> name) {
  if (!furniture(at)) return Refused::NotMovable;
  change_as(std::move(name), [&](job::Job& j) {
    if (at.drawn) {
      (*(*j.drawn)[*j.drawn_index(at.room)].furniture)[at.index] = std::move(record);
    } else {
      (*j.furniture)[at.index] = record.placed(at.room);
    }
  });
  // Asked only once the change has been run, so a refusal here comes later than those that leave
  // before change_as is called.
  if (refused_reach()) return Refused::NotMovable;
  return std::nullopt;
}

// The point given is the middle of the new piece, in plan coordinates. All refusals but the last
// come before the job is touched.
std::expected<FurnitureRef, Refused> Editor::add_furniture(std::size_t group, std::size_t room,
                                                           View at, std::string_view name,
                                                           units::Length width,
                                                           units::Length depth) {
  if (group >= plan.groups.size() || room >= plan.groups[group].rooms.size())
    return std::unexpected(Refused::NotMovable);
  if (too_long({width.v, depth.v})) return std::unexpected(Refused::NotMovable);
  const Group& g = plan.groups[group];
  const RoomShape& shape = g.rooms[room];
  if (shape.flight) return std::unexpected(Refused::StairsNotShaped);
  if (part_of_merge(job, shape)) return std::unexpected(Refused::PartOfMerge);
  const Frame frame = furniture::frame_of(job, g, shape, plan.origin);
  // The corner is what gets snapped, not the middle. A click at (1000, 1000) with a 1344 by 576
  // piece gives (328, 712), or 20.5 and 44.5 inches at 16 units each, and lands on (336, 720).
  const View corner = frame.inch({sat_sub(at.x, width.v / 2), sat_sub(at.y, depth.v / 2)});
  const Furniture fresh{std::string(name),
                        job::furniture::Size::of(width),
                        job::furniture::Size::of(depth),
                        {},
                        job::furniture::Turned::no};
  Furniture record = frame.put(fresh, corner, box_end(corner, width.v, depth.v), false);
  std::string step = units::text::lower(name) + " in " + shape.name;
  const bool drawn = shape.measured_by && !shape.merged;
  // Without this check append_to would dereference a missing index.
  if (drawn && !job.drawn_index(shape.id)) return std::unexpected(Refused::NotMovable);
  // The index is a placeholder until the record has been appended inside the change.
  FurnitureRef made{shape.id, 0, drawn};
  change_as(std::move(step),
            [&](job::Job& j) { made.index = append_to(j, shape.id, drawn, std::move(record)); });
  if (refused_reach()) return std::unexpected(Refused::NotMovable);
  return made;
}

// Stores a piece with the plan box from a to b under the room that holds the box's middle, moving
// the record between lists when that room is a new one. Callers must go on with the returned
// reference, as the old one may no longer fit.
std::expected<FurnitureRef, Refused> Editor::rehome(const FurnitureRef& at, Furniture record,
                                                    View a, View b, bool plan_turned,
                                                    std::string name) {
  const auto now = furniture_now(at);
  if (!now) return std::unexpected(Refused::NotMovable);
  const View middle{geom::exact::mid(a.x, b.x), geom::exact::mid(a.y, b.y)};
  std::optional<pick::RoomRef> home;
  for (const pick::RoomRef& r : pick::rooms_at(plan, middle)) {
    const RoomShape& shape = plan.groups[r.first].rooms[r.second];
    // Stairs and parts of a merge can't hold furniture, so the search goes on to the next room
    // under the point.
    if (shape.flight || part_of_merge(job, shape)) continue;
    home = r;
    break;
  }
  const RoomShape* shape = home ? &plan.groups[home->first].rooms[home->second] : nullptr;
  // With no room under the middle the piece stays filed where it was, even if it now stands
  // outside that room.
  if (!shape || shape->id == at.room) {
    if (const auto no = put_furniture(at, now->first.put(record, a, b, plan_turned), name))
      return std::unexpected(*no);
    return at;
  }
  // The same plan box reads differently in each room's frame, so the record has to be written anew
  // in the new home's.
  const Frame frame = furniture::frame_of(job, plan.groups[home->first], *shape, plan.origin);
  Furniture moved = frame.put(record, a, b, plan_turned);
  const std::string id = shape->id;
  const bool drawn = furniture::is_drawn(job, id);
  FurnitureRef made{id, 0, drawn};
  change_as(std::move(name), [&](job::Job& j) {
    // Removing comes first: when both rooms use the shared list, an index taken before the removal
    // would be one too high. Doing both in one change keeps the move a single undo step.
    remove_at(j, at);
    made.index = append_to(j, id, drawn, std::move(moved));
  });
  if (refused_reach()) return std::unexpected(Refused::NotMovable);
  return made;
}

std::expected<FurnitureRef, Refused> Editor::move_furniture(const FurnitureRef& at, std::int64_t x,
                                                            std::int64_t y) {
  const auto record = furniture(at);
  const auto now = furniture_now(at);
  if (!record || !now) return std::unexpected(Refused::NotMovable);
  const furniture::FurnitureShape& f = now->second;
  const View a{x, y};
  // The size comes from the box on the plan, not from width and depth, so a turned piece keeps its
  // extent.
  const View b = box_end(a, sat_sub(f.max.x, f.min.x), sat_sub(f.max.y, f.min.y));
  return rehome(at, *record, a, b, f.turned, "move " + furniture::word(*record));
}

std::expected<FurnitureRef, Refused> Editor::size_furniture(const FurnitureRef& at, View fixed,
                                                            View dragged) {
  const auto record = furniture(at);
  const auto now = furniture_now(at);
  if (!record || !now) return std::unexpected(Refused::NotMovable);
  // Each side is held between 96 units (6 inches) and most_size, measured from the fixed corner. A
  // drag back past that corner therefore gives the least size and never a flipped box.
  const auto held = [](std::int64_t from, std::int64_t to) {
    return std::clamp(to, sat_add(from, 96), sat_add(from, job::furniture::most_size));
  };
  const View end{held(fixed.x, dragged.x), held(fixed.y, dragged.y)};
  auto across = job::furniture::Size::of(units::Length{sat_sub(end.x, fixed.x)});
  auto down = job::furniture::Size::of(units::Length{sat_sub(end.y, fixed.y)});
  const bool turned = now->second.turned;
  // Across and down are plan directions, but width and depth belong to the piece unturned. A
  // turned piece dragged to 96 across and 480 down is stored as 480 wide and 96 deep.
  if (turned) std::swap(across, down);
  Furniture sized = *record;
  sized.width = std::move(across);
  sized.depth = std::move(down);
  return rehome(at, std::move(sized), fixed, end, turned, "size " + furniture::word(*record));
}

// Typed sizes aren't held to the grip's limits. The box grows from its least corner, and the piece
// stays with its room even if its middle leaves it.
std::optional<Refused> Editor::set_furniture_size(const FurnitureRef& at,
                                                  job::furniture::Size width,
                                                  job::furniture::Size depth) {
  const auto record = furniture(at);
  const auto now = furniture_now(at);
  if (!record || !now) return Refused::NotMovable;
  const auto& [frame, f] = *now;
  const std::int64_t across = f.turned ? depth.length.v : width.length.v;
  const std::int64_t down = f.turned ? width.length.v : depth.length.v;
  Furniture sized = *record;
  sized.width = std::move(width);
  sized.depth = std::move(depth);
  return put_furniture(at, frame.put(sized, f.min, box_end(f.min, across, down), f.turned),
                       "size " + furniture::word(*record));
}

std::optional<Refused> Editor::turn_furniture(const FurnitureRef& at) {
  const auto record = furniture(at);
  const auto now = furniture_now(at);
  if (!record || !now) return Refused::NotMovable;
  const auto& [frame, f] = *now;
  const std::int64_t w = sat_sub(f.max.x, f.min.x);
  const std::int64_t h = sat_sub(f.max.y, f.min.y);
  // Shifting by half the difference keeps the middle still: 1344 by 576 at (0, 0) moves to (384,
  // -384) and becomes 576 by 1344. Both halves round toward zero, so an odd difference also comes
  // back exactly on the next turn.
  const View min = box_end(f.min, sat_sub(w, h) / 2, sat_sub(h, w) / 2);
  return put_furniture(at, frame.put(*record, min, box_end(min, h, w), !f.turned),
                       "turn " + furniture::word(*record));
}

std::optional<Refused> Editor::name_furniture(const FurnitureRef& at, std::string_view text) {
  const auto record = furniture(at);
  if (!record) return Refused::NotMovable;
  const std::string_view name = units::text::trim(text);
  if (name.empty()) return Refused::NeedsName;
  Furniture renamed = *record;
  renamed.name = std::string(name);
  // The step is named by the old name, which is the one the user saw before renaming.
  return put_furniture(at, std::move(renamed), "rename " + furniture::word(*record));
}

std::optional<Refused> Editor::delete_furniture(const FurnitureRef& at) {
  const auto record = furniture(at);
  if (!record) return Refused::NotMovable;
  change_as("remove " + furniture::word(*record), [&](job::Job& j) { remove_at(j, at); });
  return std::nullopt;
}

// Call this once the rooms have their new place in the given job but while plan still shows the
// old one: the shift is found by comparing the two. Quarters must be the turn the rooms were
// given.
void Editor::furniture_follows(job::Job& in, const std::vector<std::string>& ids,
                               std::uint8_t quarters) const {
  std::vector<std::string> kept;
  for (const std::string& id : ids) {
    if (!in.drawn_index(id) && !in.merge_index(id)) continue;
    if (furniture::written(in, id).empty()) continue;
    kept.push_back(id);
  }
  // Building the second plan is the costly part, so it is skipped when no piece needs carrying.
  if (kept.empty()) return;
  const Plan after = plan_values(in, solved, open_merge, values());
  // Stored spots are measured from the drawn origin, which may itself shift when rooms move, so
  // pieces are read in the old frame and written in the new.
  const Frame old_frame = Frame::drawn(plan.origin);
  const Frame new_frame = Frame::drawn(after.origin);
  for (const std::string& id : kept) {
    const RoomShape* was = first_room(plan, id);
    const RoomShape* now = first_room(after, id);
    if (!was || !now) continue;
    const auto offset = furniture::rigid(was->outline, now->outline, quarters);
    // When the new outline isn't the old one turned and shifted, no single offset fits and the
    // room's pieces keep their stored spots.
    if (!offset) continue;
    const auto map = [&](View p) {
      const View t = quarter_turned(p, quarters);
      return View{sat_add(t.x, offset->x), sat_add(t.y, offset->y)};
    };
    // After an odd number of quarters the box's across and down have changed places.
    const bool swap = (quarters & 1) != 0;
    const auto carry = [&](const Furniture& piece) {
      return furniture::mapped(piece, old_frame, new_frame, map, swap);
    };
    if (furniture::is_drawn(in, id)) {
      for (Furniture& piece : *(*in.drawn)[*in.drawn_index(id)].furniture) piece = carry(piece);
    } else {
      for (job::furniture::PlacedFurniture& placed : *in.furniture) {
        // The shared list holds other rooms' pieces too; those must stay as they are.
        if (placed.room == id) placed = carry(placed.piece()).placed(id);
      }
    }
  }
}

}  // namespace plan
