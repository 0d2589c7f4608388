// The two room-details commands of the properties panel. A merged room's details are edited on
// the merged room, never on its parts; tread thicknesses belong to flights alone.
#include <fmt/core.h>

#include "plan/details.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/pick.hpp"

namespace plan {

// The edit runs on a separate `RoomDetails` value, which is tidied and then put back as one named
// change. The refusals for an unknown room, a flight or a part of a merge come before `edit` is
// called, so the callback does not run for them.
std::expected<bool, Refused> Editor::set_details(
    std::string_view room, const std::function<void(job::details::RoomDetails&)>& edit) {
  const std::optional<pick::RoomRef> at = pick::room_of(plan, room);
  if (!at) return std::unexpected(Refused::NotMovable);
  const RoomShape& shape = plan.groups[at->first].rooms[at->second];
  if (shape.flight) return std::unexpected(Refused::NotMovable);
  // The merged room itself gets past this test because its own shape has `merged` set; a part's
  // shape does not.
  if (!shape.merged && job.merge_of(room)) return std::unexpected(Refused::PartOfMerge);
  job::details::RoomDetails details = details::room_details(job, room);
  edit(details);
  std::optional<job::details::RoomDetails> tidied = std::move(details).tidied();
  // The answer is kept in a variable because `refused_reach` has to be asked after the change and
  // before returning.
  const bool recorded =
      change_as(fmt::format("details on {}", room_word(room)),
                [&](job::Job& working) { details::put_details(working, room, std::move(tidied)); });
  // A vent past the bound: `note` says why.
  if (refused_reach()) return std::unexpected(Refused::NotMovable);
  return recorded;
}

// Looks among the drawn rooms first, then among the flights of the measured sections. An empty
// `thickness` is written through as it is, which clears the stored one.
std::expected<bool, Refused> Editor::set_tread_thickness(std::string_view room,
                                                         std::optional<job::Thick> thickness) {
  if (const auto d = job.drawn_index(room)) {
    const job::DrawnRoom& drawn = (*job.drawn)[*d];
    if (!drawn.flight) return std::unexpected(Refused::NotMovable);
    // The index was found in `job` and is used again on `working`, so both must list the drawn
    // rooms in the same order.
    return change_as(fmt::format("tread thickness on {}", drawn.name), [&](job::Job& working) {
      (*working.drawn)[*d].flight->tread_thickness = std::move(thickness);
    });
  }
  for (const job::Section& section : job.sections) {
    if (!section.flights) continue;
    for (const job::Flight& flight : *section.flights) {
      if (flight.id != room) continue;
      return change_as(fmt::format("tread thickness on {}", room), [&](job::Job& working) {
        working.edit_placed_details(room, [&](job::details::PlacedDetails& placed) {
          placed.tread_thickness = std::move(thickness);
        });
      });
    }
  }
  // Reached when the id is neither a drawn room nor a flight in any section, so a measured room
  // that is no flight ends here.
  return std::unexpected(Refused::NotMovable);
}

}  // namespace plan
