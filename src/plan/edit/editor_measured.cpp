// The editor's end of reshaping measured rooms: the reshaped job of al_edit.hpp committed as one
// step only when it solves, numbers put back, and the numbers a room's corners use read out for
// the inspector.
#include <fmt/core.h>

#include <algorithm>

#include "plan/edit/editor.hpp"
#include "plan/edit/yours.hpp"
#include "plan/lists.hpp"
#include "plan/titles.hpp"
#include "solve/solve.hpp"

namespace plan {

// Works out a whole reshaped job first and hands it to commit_numbers, so a refusal from the
// reshape returns before anything is committed. The note is replaced only when the error brings
// words of its own; otherwise the earlier note stays.
std::optional<Refused> Editor::set_measured_corners(std::string_view room,
                                                    const std::vector<View>& corners) {
  auto reshaped = al_edit::measured_reshape(job, plan, room, corners);
  if (!reshaped) {
    if (!reshaped.error().words.empty()) note = std::move(reshaped.error().words);
    return reshaped.error().reason;
  }
  return commit_numbers(*reshaped, room);
}

// The shared last stage of set_measured_corners and revert_number: bound check, trial solve, then
// one commit. An empty `room` means a number is being put back, which changes the step's name.
std::optional<Refused> Editor::commit_numbers(const job::Job& given, std::string_view room) {
  // Before solving: a number past the bound is refused, not worked out.
  if (past_reach(given)) return Refused::NumbersRefuse;
  const job::settings::Values values = given.values(shop);
  // Only success or failure matters here; the solution itself is not used. On failure the first
  // solver error, if there is one, ends the note.
  if (auto solved = solve::solve_with(given, values); !solved) {
    const std::string first =
        solved.error().empty() ? std::string() : solved.error().front().words();
    note = fmt::format("Not done: the other measured numbers don't fit that. {}", first);
    return Refused::NumbersRefuse;
  }

  // The rooms that share a number whose override changed. A number put back to its measured
  // value leaves no override behind, so it names no room.
  std::vector<std::string> others;
  // This comparison has to come before the commit, while `job` still holds the old overrides. An
  // override with the same value as before is skipped, and a room that uses two changed numbers is
  // listed once.
  if (given.overrides) {
    for (const job::Override& o : *given.overrides) {
      const auto before = job::override_of(job.overrides, o.section, o.mark);
      if (before && *before == o.value) continue;
      for (const job::Section& section : given.sections) {
        if (section.id != o.section) continue;
        for (std::string& key : al_edit::others_using(section, o.mark, room)) {
          if (std::ranges::find(others, key) == others.end()) others.push_back(std::move(key));
        }
        break;
      }
    }
  }

  std::string name = room.empty() ? std::string("put back a measured number")
                                  : fmt::format("a measured number on {}", room_word(room));
  // A commit that returns false is not a refusal: the caller gets nullopt as on success, but no
  // note about sharing rooms.
  if (!commit(given, std::move(name))) return std::nullopt;
  if (!others.empty()) {
    std::string joined;
    for (const std::string& key : others) {
      if (!joined.empty()) joined += ", ";
      joined += key;
    }
    note = fmt::format("Changed a measured number that {} uses too: it changed with it.", joined);
  }
  return std::nullopt;
}

// Drops the override on a copy and sends that through the same checks as a reshape, so putting a
// number back can be refused too when the remaining numbers don't solve with it.
std::optional<Refused> Editor::revert_number(std::string_view section, std::string_view mark) {
  job::Job copy = job;
  lists::remove_if(copy.overrides,
                   [&](const job::Override& o) { return o.section == section && o.mark == mark; });
  return commit_numbers(copy, {});
}

// Collects the mark ids behind the room's corners, closets included, then walks the section's
// marks. The result therefore follows the order of the marks, and an id used by several corners
// doesn't repeat its entry. Marks without an override are left out.
std::vector<al_edit::Changed> Editor::measured_changes(std::string_view room) const {
  std::vector<al_edit::Changed> out;
  const auto at = job.room_index(room);
  if (!at || at->first >= job.sections.size() ||
      at->second >= job.sections[at->first].rooms.size()) {
    return out;
  }
  const job::Section& section = job.sections[at->first];
  const job::Room& measured = section.rooms[at->second];
  std::vector<std::string> ids;
  const auto take = [&](const std::vector<job::Corner>& corners) {
    for (const job::Corner& c : corners) {
      for (std::string& id : ref_ids(c.x)) ids.push_back(std::move(id));
      for (std::string& id : ref_ids(c.y)) ids.push_back(std::move(id));
    }
  };
  take(measured.corners);
  if (measured.closets) {
    for (const job::Closet& closet : *measured.closets) take(closet.corners);
  }
  for (const job::Mark& mark : section.marks) {
    if (std::ranges::find(ids, mark.id) == ids.end()) continue;
    if (const auto over = job::override_of(job.overrides, section.id, mark.id)) {
      out.push_back(
          al_edit::Changed{section.id, mark.id, mark.value, std::string(*over), mark.axis});
    }
  }
  return out;
}

// Drawn rooms are answered from the job, before the plan is searched. For the rest the plan's
// outline is returned, unless the shape has `measured_by` set, is merged or is a flight; those are
// refused, as is an id found nowhere.
std::expected<std::vector<View>, Refused> Editor::shape_corners(std::string_view room) const {
  if (job.drawn_index(room)) return drawn_corners(room);
  for (const Group& group : plan.groups) {
    for (const RoomShape& shape : group.rooms) {
      if (shape.id != room) continue;
      const bool drawn = shape.measured_by.has_value();
      if (drawn || shape.merged || shape.flight) return std::unexpected(Refused::NotMovable);
      return shape.outline;
    }
  }
  return std::unexpected(Refused::NotMovable);
}

}  // namespace plan
