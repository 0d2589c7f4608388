/*
 * Finds the floor height on each side of a door and puts the difference into words. `door_heights`
 * settles what lies beyond and fills a `DoorHeights`; its `tag`, `level` and `words` then subtract
 * the far side from the near one and pass the result to `step`, so they agree on what counts as
 * level. `door_trims` is a separate path, which compares a room's floor with the door bottom and
 * builds its sentence from `door_called` and `trim_words`.
 */
#include "plan/heights.hpp"

#include <fmt/core.h>
#include <unicode/bytestream.h>
#include <unicode/casemap.h>

#include "geom/exact.hpp"
#include "job/finished_floor.hpp"
#include "plan/plan.hpp"
#include "units/text.hpp"

namespace plan::heights {
namespace {

constexpr const char* kNotMeasured = "NOT MEASURED";

bool metric(ThicknessUnit unit) { return unit == ThicknessUnit::mm; }

// An unknown height gives 0, the same as a floor of no thickness, so callers must rule out unknown
// sides first.
std::int64_t total(const job::heights::Height& h) {
  const job::heights::Floor* f = h.known();
  return f ? f->thickness.v : 0;
}

bool blank(const std::optional<std::string>& s) { return !s || units::text::trim(*s).empty(); }

std::string folded(std::string_view s) { return units::text::lower(units::text::trim(s)); }

}  // namespace

Step DoorHeights::step(units::thick::Thickness difference, ThicknessUnit unit) const {
  const std::int64_t d = difference.v;
  if (d == 0) return {"Level", std::nullopt};
  // The size is shown without its sign, which goes into the direction word. The absolute value
  // saturates because the lowest 64-bit value has no positive counterpart.
  const units::thick::Shown shown =
      units::thick::Thickness{geom::exact::sat_abs(d)}.shown(metric(unit));
  const std::string direction = d > 0 ? "higher" : "lower";
  if (shown.exact) return {shown.text, direction};
  // Comparing with the text for zero follows whatever rounding `shown` applies in this unit. 1/200
  // inch rounds to 0 and is "About level"; 1/100 inch rounds to 1/64 and keeps its direction.
  if (shown.text == units::thick::Thickness{0}.shown(metric(unit)).text)
    return {"About level", std::nullopt};
  return {fmt::format("about {}", shown.text), direction};
}

std::string DoorHeights::tag(ThicknessUnit unit) const {
  if (!here.known() || !there.known()) return kNotMeasured;
  const Step s =
      step(units::thick::Thickness{geom::exact::sat_sub(total(here), total(there))}, unit);
  return s.direction ? fmt::format("{} {}", s.text, *s.direction) : s.text;
}

// True for "About level" too, so the answer can depend on the unit: 1/200 inch is level in inches,
// but is 0.127 mm and shows as a step in millimetres. False also covers an unmeasured side.
bool DoorHeights::level(ThicknessUnit unit) const {
  if (!here.known() || !there.known()) return false;
  return !step(units::thick::Thickness{geom::exact::sat_sub(total(here), total(there))}, unit)
              .direction;
}

std::string DoorHeights::words(ThicknessUnit unit) const {
  // The door's own room comes first, so when both sides are missing only its reason is given.
  if (const auto* missing = here.missing())
    return fmt::format("{} ({})", kNotMeasured, missing->sentence);
  if (const auto* missing = there.missing())
    return fmt::format("{} ({})", kNotMeasured, missing->sentence);
  const Step s =
      step(units::thick::Thickness{geom::exact::sat_sub(total(here), total(there))}, unit);
  if (!s.direction) return fmt::format("{} with {}", s.text, other);
  return fmt::format("{} {} than {}", s.text, *s.direction, other);
}

const RoomShape* room_coded(const std::vector<Group>& groups, std::string_view own,
                            std::string_view code) {
  const std::string wanted = folded(code);
  for (const Group& g : groups) {
    for (const RoomShape& r : g.rooms) {
      // `own` is compared exactly, the code only after folding. A blank code would match a room
      // with a blank name, so `door_heights` checks for that before calling.
      if (r.flight || r.id == own) continue;
      if (folded(r.id) == wanted || folded(r.name) == wanted) return &r;
    }
  }
  return nullptr;
}

DoorHeights door_heights(const std::vector<Group>& groups, const job::Job& job,
                         const RoomShape& room, const OpeningShape& door) {
  DoorHeights out;
  out.here = job::heights::floor_height(job.layout, room.id, room.name);
  const RoomShape* candidate = nullptr;
  if (door.leads_to) {
    // An exact id match, which, unlike `room_coded`, does not pass over stairs or the door's own
    // room.
    for (const Group& g : groups) {
      for (const RoomShape& r : g.rooms) {
        if (!candidate && r.id == *door.leads_to) candidate = &r;
      }
    }
  }
  if (!candidate && !door.exterior && !blank(door.to))
    candidate = room_coded(groups, room.id, *door.to);
  // A room beyond without a floor product still lends its name below, but its height comes from
  // the note at the door and `other_room` stays empty.
  if (candidate && job::heights::floor_product(job.layout, candidate->id)) {
    out.other = candidate->name;
    out.there = job::heights::floor_height(job.layout, candidate->id, candidate->name);
    out.other_room = candidate->id;
    return out;
  }
  // The two arms differ in type, so the result is a new optional; binding it to a const reference
  // keeps it alive to the end of the function.
  const std::optional<job::heights::Noted>& noted =
      door.heights ? door.heights->other_side : std::nullopt;
  if (noted && !blank(noted->words))
    out.other = std::string(units::text::trim(*noted->words));
  else if (candidate)
    out.other = candidate->name;
  else if (door.to)
    out.other = *door.to;
  else
    out.other = "the other side";
  // The label must be settled by now, as the noted floor is described with it.
  if (noted && noted->thickness) {
    out.there = job::heights::Height{job::heights::Floor{
        out.other, {{out.other, noted->thickness->text}}, noted->thickness->value}};
  } else {
    out.there =
        job::heights::Height{job::heights::Height::Missing{"the other side has no thickness"}};
  }
  return out;
}

std::string height_text(units::thick::Thickness t, ThicknessUnit unit) {
  const units::thick::Shown shown = t.shown(metric(unit));
  return shown.exact ? shown.text : fmt::format("about {}", shown.text);
}

std::string upper_first(std::string_view text) {
  if (text.empty()) return {};
  const units::text::Decoded d = units::text::decode(text, 0);
  if (d.c < 0) return std::string(text);
  const std::string_view first = text.substr(0, d.next);
  std::string out;
  icu::StringByteSink<std::string> sink(&out, 4);
  // ICU calls return at once if the code passed in already holds a failure, so it has to start at
  // zero.
  UErrorCode err = U_ZERO_ERROR;
  icu::CaseMap::utf8ToUpper("", 0,
                            icu::StringPiece(first.data(), static_cast<int32_t>(first.size())),
                            sink, nullptr, err);
  if (U_FAILURE(err)) return std::string(text);  // only on exhausted memory
  // The sink has already written the upper-cased first character to `out`; the remaining bytes
  // follow unchanged.
  out.append(text.substr(d.next));
  return out;
}

std::string door_called(const RoomShape& room, const OpeningShape& door) {
  const char* kind = door.kind == job::DoorKind::doorwall ? "doorwall" : "door";
  if (door.exterior && !blank(door.exterior->leads_to))
    return fmt::format("{} {}", upper_first(units::text::trim(*door.exterior->leads_to)), kind);
  return fmt::format("{} {}", room.name, kind);
}

std::string trim_words(std::string_view door, const job::heights::Floor& floor,
                       units::thick::Thickness bottom, ThicknessUnit unit) {
  return fmt::format(
      "{}: {} ({}) is taller than the door bottom clears ({}). The door may need trimming.", door,
      floor.words, height_text(floor.thickness, unit), height_text(bottom, unit));
}

std::vector<Trim> door_trims(const std::vector<Group>& groups, const job::Job& job,
                             ThicknessUnit unit) {
  std::vector<Trim> out;
  for (const Group& g : groups) {
    for (const RoomShape& r : g.rooms) {
      if (r.flight) continue;
      for (std::size_t i = 0; i < r.openings.size(); ++i) {
        const OpeningShape& door = r.openings[i];
        if (!door.exterior || !door.exterior->door_bottom) continue;
        const job::heights::Height h = job::heights::floor_height(job.layout, r.id, r.name);
        const job::heights::Floor* floor = h.known();
        const units::thick::Thickness bottom = door.exterior->door_bottom->value;
        // Compares the thicknesses themselves, not their shown text, so an excess too small to
        // show still counts.
        if (floor && floor->thickness > bottom)
          out.push_back({r.id, trim_words(door_called(r, door), *floor, bottom, unit), i});
      }
    }
  }
  return out;
}

}  // namespace plan::heights
