// The start-corner commands: whether a room's start may be set or go on a box corner, and the
// three writes of the start records, one step each. A locked room's start is left as it is,
// silently: callers ask `start_refused` first to tell the user.
#include <fmt/core.h>

#include <algorithm>

#include "plan/box_start.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/pick.hpp"
#include "plan/lists.hpp"

namespace plan {

namespace {

using BoxCorner = job::box_corner::BoxCorner;

const RoomShape* room_with(const Plan& plan, std::string_view id) {
  const auto at = pick::room_of(plan, id);
  return at ? &plan.groups[at->first].rooms[at->second] : nullptr;
}

}  // namespace

std::optional<Refused> Editor::start_refused(std::string_view id) const {
  if (const RoomShape* room = room_with(plan, id)) {
    return room->locked ? std::optional(Refused::Locked) : std::nullopt;
  }
  return job.is_locked(id) ? std::optional(Refused::Locked) : std::nullopt;
}

std::optional<Refused> Editor::box_start_refused(std::string_view id) const {
  if (job.merge_index(id)) return Refused::MergedRoom;
  if (const auto at = job.drawn_index(id)) {
    if ((*job.drawn)[*at].flight) return Refused::StairsNotShaped;
    if (job.merge_of(id) != nullptr) return Refused::PartOfMerge;
    if (job.is_locked(id)) return Refused::Locked;
    if (room_with(plan, id)) return std::nullopt;
    return Refused::NotMovable;
  }
  if (job.room_index(id)) return Refused::MeasuredRoom;
  return Refused::NotMovable;
}

std::optional<Refused> Editor::set_box_start(std::string_view id, BoxCorner corner) {
  if (const auto no = box_start_refused(id)) return no;
  const RoomShape* room = room_with(plan, id);
  if (!room || room->outline.empty()) return Refused::NotMovable;
  // A corner on the box corner's point takes the start itself; else the nearest corner keeps it.
  const View point = *box_start::box_point(room->outline, corner);
  const auto [at, code] =
      box_start::placed(room->outline, point, static_cast<std::uint8_t>(corner));
  write_start(id, at,
              code == box_start::on_corner ? std::nullopt : std::optional<BoxCorner>(corner));
  return std::nullopt;
}

void Editor::write_start(std::string_view id, std::size_t corner, std::optional<BoxCorner> box) {
  if (start_refused(id)) return;
  change_as(fmt::format("start corner on {}", room_word(id)), [&](job::Job& j) {
    if (!j.starts) j.starts.emplace();
    auto& starts = *j.starts;
    const auto first = std::find_if(starts.begin(), starts.end(),
                                    [&](const job::Start& s) { return s.room == id; });
    if (first == starts.end()) {
      starts.push_back({std::string(id), corner, box});
      return;
    }
    first->corner = corner;
    first->box_corner = box;
    const auto keep = static_cast<std::size_t>(first - starts.begin());
    std::size_t k = 0;
    std::erase_if(starts, [&](const job::Start& s) { return k++ != keep && s.room == id; });
  });
}

void Editor::clear_start(std::string_view id) {
  if (start_refused(id)) return;
  change_as(fmt::format("{} on {}", "measured start", room_word(id)), [&](job::Job& j) {
    lists::remove_if(j.starts, [&](const job::Start& s) { return s.room == id; });
  });
}

}  // namespace plan
