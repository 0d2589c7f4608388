// Thresholds and floor heights written on one picked door: a drawn room's door goes through the
// room's own solve, a measured room's doorway is committed as it is (neither record enters the
// solver).
#include <fmt/core.h>

#include "plan/edit/editor.hpp"

namespace plan {
namespace {

// A stored kind "door" says nothing an absent one doesn't: a threshold edit drops it.
void forget_plain_kind(std::optional<job::DoorKind>& kind) {
  if (kind == job::DoorKind::door) kind.reset();
}

}  // namespace

std::expected<bool, Refused> Editor::drawn_door_edit(
    const OpeningRef& door, const std::function<void(job::DrawnDoor&)>& edit, bool must_exist) {
  if (job.is_locked(door.room)) return std::unexpected(Refused::Locked);
  const auto at = job.drawn_index(door.room);
  if (!at) return std::unexpected(Refused::NotMovable);
  auto points = drawn_corners(door.room);
  if (!points) return std::unexpected(Refused::NotMovable);
  const job::DrawnRoom& room = (*job.drawn)[*at];
  const std::vector<job::DrawnDoor> before = room.doors.value_or(std::vector<job::DrawnDoor>{});
  if (must_exist && door.index >= before.size()) return std::unexpected(Refused::NotMovable);
  std::vector<job::DrawnDoor> doors = before;
  if (door.index < doors.size()) edit(doors[door.index]);
  const std::uint64_t was = revision;
  if (auto no = edit_doors(room, std::move(doors), before, *points)) return std::unexpected(*no);
  return revision != was;
}

std::expected<bool, Refused> Editor::set_threshold(const OpeningRef& door,
                                                   const door_fields::ThresholdChange& change) {
  return step_named(
      fmt::format("threshold on {}", room_word(door.room)),
      [&](Editor& e) -> std::expected<bool, Refused> {
        bool had = false;
        const auto write = [&](std::optional<job::Threshold>& exterior,
                               std::optional<job::DoorKind>& kind) {
          had = exterior.has_value();
          if (exterior) door_fields::apply(*exterior, change);
          forget_plain_kind(kind);
        };
        std::expected<bool, Refused> recorded = false;
        if (door.drawn) {
          recorded = e.drawn_door_edit(door, [&](job::DrawnDoor& d) { write(d.exterior, d.kind); });
        } else {
          const auto at = e.measured(door.room);
          if (!at) return std::unexpected(at.error());
          job::Job copy = e.job;
          auto& openings = copy.sections[at->first].rooms[at->second].openings;
          if (!openings || door.index >= openings->size())
            return std::unexpected(Refused::NotMovable);
          job::Opening& o = (*openings)[door.index];
          write(o.exterior, o.kind);
          recorded = e.change([&](job::Job& j) { j.sections = std::move(copy.sections); });
        }
        if (!recorded) return recorded;
        // A door with no threshold is not an exterior door: the panel offers it no threshold, and
        // the answer says so even when the kind was tidied away above.
        if (!had) return std::unexpected(Refused::NotMovable);
        return recorded;
      });
}

std::expected<bool, Refused> Editor::set_heights(const OpeningRef& door,
                                                 const door_fields::HeightsChange& change) {
  return step_named(fmt::format("heights on {}", room_word(door.room)),
                    [&](Editor& e) -> std::expected<bool, Refused> {
                      if (door.drawn) {
                        return e.drawn_door_edit(door, [&](job::DrawnDoor& d) {
                          d.heights = door_fields::apply(std::move(d.heights), change);
                        });
                      }
                      const auto at = e.measured(door.room);
                      if (!at) return std::unexpected(at.error());
                      job::Job copy = e.job;
                      auto& openings = copy.sections[at->first].rooms[at->second].openings;
                      if (!openings || door.index >= openings->size())
                        return std::unexpected(Refused::NotMovable);
                      job::Opening& o = (*openings)[door.index];
                      o.heights = door_fields::apply(std::move(o.heights), change);
                      return e.change([&](job::Job& j) { j.sections = std::move(copy.sections); });
                    });
}

}  // namespace plan
