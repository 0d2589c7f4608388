/*
 * Turns one move on the plan into a changed copy of the job's placement record. Each writer first
 * refuses bad indexes and things that can't be moved, then writes lengths as sheet text, and
 * passes one list of the copy through `write_entry`. `with_room` goes through `with_origin` for a
 * Free group and carries on from its result, so both entries land in the same record.
 */
#include "plan/writers.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "geom/exact.hpp"
#include "units/length.hpp"

namespace plan {

namespace {

std::string writers_sheet(std::int64_t v) { return units::Length{v}.fmt_sheet(); }

// Masking before multiplying keeps the result at 0, 90, 180 or 270: 7 turns become 3, so 270.
std::uint16_t degrees(std::uint8_t turns) { return static_cast<std::uint16_t>((turns & 3) * 90); }

// Replaces the first entry that `same` matches with `entry` (or drops it when there is no entry
// to write), removes every later match, and appends `entry` when nothing matched.
template <class Entry, class Same>
void write_entry(std::vector<Entry>& list, std::optional<Entry> entry, Same same) {
  // With keys a, b, a in the list, an entry for a leaves the new a, then b; no entry leaves b
  // alone.
  bool matched = false;
  std::vector<Entry> kept;
  kept.reserve(list.size() + 1);
  for (Entry& e : list) {
    if (!same(e)) {
      kept.push_back(std::move(e));
    } else if (!matched) {
      matched = true;
      // `entry` is moved out here while later items are still to be compared, so `same` must not
      // read its key from `entry`.
      if (entry) kept.push_back(std::move(*entry));
    }
  }
  // After a match `entry` still counts as set though its content has gone, so `matched` has to be
  // tested too.
  if (!matched && entry) kept.push_back(std::move(*entry));
  list = std::move(kept);
}

}  // namespace

job::Placement placement_or_new(const job::Job& job) {
  if (job.placement) return *job.placement;
  job::Placement fresh;
  // The ids are copied into strings that the record owns. A job without a frame leaves the default
  // one.
  if (const std::optional<job::FrameIds> f = job.frame())
    fresh.frame = job::OriginId{std::string(f->section), std::string(f->origin)};
  return fresh;
}

std::expected<job::Placement, Refused> with_origin(const job::Job& job, const Plan& plan,
                                                   std::size_t group, std::int64_t x,
                                                   std::int64_t y, std::uint8_t turns) {
  if (group >= plan.groups.size()) return std::unexpected(Refused::NotMovable);
  const Group& g = plan.groups[group];
  using Tag = GroupKind::Tag;
  // Tested before the general kind check, which would answer NotMovable for the frame too.
  if (g.kind.tag == Tag::Frame) return std::unexpected(Refused::StartPointAnchors);
  if (g.kind.tag != Tag::Placed && g.kind.tag != Tag::Free)
    return std::unexpected(Refused::NotMovable);
  // A measured flight standing alone is placed by its own command, as a room.
  if (g.measured_flight()) return std::unexpected(Refused::NotMovable);

  // The operands for y are swapped to count upward: with the plan's origin at (100, 200), the
  // point (740, 392) gives 640 and -192.
  job::PlacedOrigin entry{g.section, g.id, writers_sheet(geom::exact::sat_sub(x, plan.origin.x)),
                          writers_sheet(geom::exact::sat_sub(plan.origin.y, y)), degrees(turns)};
  job::Placement out = placement_or_new(job);
  write_entry(out.origins, std::optional(std::move(entry)), [&](const job::PlacedOrigin& e) {
    return e.section == g.section && e.origin == g.id;
  });
  return out;
}

std::expected<job::Placement, Refused> with_room(const job::Job& job, const Plan& plan,
                                                 std::size_t group, std::int64_t x, std::int64_t y,
                                                 std::uint8_t turns) {
  if (group >= plan.groups.size() || !plan.groups[group].alone)
    return std::unexpected(Refused::NotMovable);
  const Group& g = plan.groups[group];
  const Alone& alone = *g.alone;

  job::Placement out;
  // A zero point of (292, 8) under a plan origin of (100, 200) is stored as 192 right and 192 up.
  // The turn asked for goes to the room; the origin gets 0.
  if (g.kind.tag == GroupKind::Tag::Free) {
    // The section's origin has no stored place yet: fix it where it was laid out, so the room's
    // spot is counted from a point that stays.
    std::expected<job::Placement, Refused> placed =
        with_origin(job, plan, group, alone.zero.x, alone.zero.y, 0);
    if (!placed) return placed;
    out = std::move(*placed);
  } else {
    out = placement_or_new(job);
  }

  // Left empty for a room at rest, which makes `write_entry` remove its entries.
  std::optional<job::PlacedRoom> entry;
  // The spot is already relative, so the plan's origin isn't subtracted; y only changes sign.
  if (x != 0 || y != 0 || (turns & 3) != 0)
    entry = job::PlacedRoom{alone.room, writers_sheet(x), writers_sheet(geom::exact::sat_neg(y)),
                            degrees(turns)};
  write_entry(out.rooms, std::move(entry),
              [&](const job::PlacedRoom& e) { return e.room == alone.room; });
  return out;
}

std::expected<job::Placement, Refused> door_moved(const job::Job& job, const Plan& plan,
                                                  RoomRef door, std::size_t opening,
                                                  std::int64_t offset) {
  const auto [group, room] = door;
  // The order matters: each index is checked before the next test uses it.
  if (group >= plan.groups.size() || room >= plan.groups[group].rooms.size() ||
      opening >= plan.groups[group].rooms[room].openings.size())
    return std::unexpected(Refused::NotMovable);
  const RoomShape& shape = plan.groups[group].rooms[room];
  const OpeningShape& o = shape.openings[opening];
  if (o.spot_measured) return std::unexpected(Refused::DoorSpotMeasured);

  job::PlacedDoor entry;
  std::int64_t distance = offset;
  if (o.door) {
    if (o.door->drawn) return std::unexpected(Refused::NotMovable);
    entry.room = o.door->room;
    entry.opening = o.door->index;
    // An offset of 160 on the shown wall with a carried 32 is stored as 192.
    distance = geom::exact::sat_add(offset, o.door->offset);
  } else {
    entry.room = shape.id;
    entry.opening = opening;
  }
  entry.from_corner = writers_sheet(distance);

  job::Placement out = placement_or_new(job);
  // Copies of the key, because `entry` is moved from before the last comparison.
  const std::string key_room = entry.room;
  const std::uint64_t key_opening = entry.opening;
  write_entry(out.doors, std::optional(std::move(entry)), [&](const job::PlacedDoor& e) {
    return e.room == key_room && e.opening == key_opening;
  });
  return out;
}

}  // namespace plan
