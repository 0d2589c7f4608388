// Deleting and duplicating drawn rooms. Only rooms the user drew (stair flights drawn as rooms
// included) are deleted or copied: measured rooms come from the measure sheet and stay. A copy
// stands one foot right of and one foot below its source room under the next free number, or at
// the nearest spot from there where it lies on no other room.
#include <fmt/core.h>

#include <algorithm>

#include "geom/exact.hpp"
#include "plan/drawn_points.hpp"
#include "plan/edit.hpp"
#include "plan/edit/editor.hpp"
#include "plan/lists.hpp"
#include "plan/stairs.hpp"
#include "solve/drawn.hpp"

namespace plan {

namespace {

// Whether some merge names the room among its parts.
bool merge_part(const job::Job& job, std::string_view id) {
  if (!job.merges) return false;
  return std::any_of(job.merges->begin(), job.merges->end(), [&](const job::Merge& m) {
    return std::find(m.parts.begin(), m.parts.end(), id) != m.parts.end();
  });
}

std::optional<Refused> delete_refused(const job::Job& job, std::string_view id) {
  if (job.merge_index(id)) return Refused::MergedRoom;
  if (!job.drawn_index(id)) return Refused::MeasuredRoom;
  if (job.is_locked(id)) return Refused::Locked;
  if (merge_part(job, id)) return Refused::PartOfMerge;
  return std::nullopt;
}

bool editor_copy_listed(const std::vector<std::string>& ids, std::string_view id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// One foot right and one foot down the plan: y is stored upward.
constexpr std::int64_t foot = 192;

}  // namespace

pick::Deleted Editor::delete_(const std::vector<std::string>& ids) {
  return with_less_doors("Deleted.", [&ids](Editor& e) {
    pick::Deleted out;
    for (const std::string& id : ids) {
      if (const auto no = delete_refused(e.job, id)) {
        out.refused.emplace_back(id, *no);
      } else {
        out.deleted.push_back(id);
      }
    }
    std::string name = "delete " + e.rooms_word(out.deleted);
    const std::vector<std::string>& gone = out.deleted;
    e.change_as(std::move(name), [&gone](job::Job& j) {
      lists::remove_if(j.drawn,
                       [&](const job::DrawnRoom& r) { return editor_copy_listed(gone, r.id); });
      lists::remove_if(j.starts,
                       [&](const job::Start& s) { return editor_copy_listed(gone, s.room); });
      if (j.layout) {
        std::erase_if(j.layout->rooms,
                      [&](const job::RoomLayout& r) { return editor_copy_listed(gone, r.room); });
        job::reset_if_empty(j.layout);
      }
    });
    return out;
  });
}

std::vector<std::string> Editor::duplicate(const std::vector<std::string>& ids) {
  using geom::exact::sat_add;
  using geom::exact::sat_sub;
  job::Job working = job;
  std::vector<std::string> made;
  for (const std::string& id : ids) {
    const auto at = working.drawn_index(id);
    const auto mine = job.drawn_index(id);
    if (!at || !mine) continue;
    auto corners = drawn_corners(id);
    auto holes = drawn_holes(id);
    // A room whose holes don't read is passed over like one whose corners don't: a copy must
    // not lose them.
    if (!corners || !holes) continue;

    const job::DrawnRoom& source = (*job.drawn)[*mine];
    job::DrawnRoom copy;
    if (source.flight) {
      const std::uint64_t n = stairs::next_stairs(working);
      copy.id = fmt::format("S{}", n);
      copy.name = fmt::format("Stairs {}", n);
    } else {
      const std::uint64_t n = edit::next_number(working);
      copy.id = fmt::format("D{}", n);
      copy.name = fmt::format("Room {}", n);
    }
    const auto shifted = [this](View p) {
      return edit::stored_corner(plan.origin, {sat_add(p.x, foot), sat_add(p.y, foot)});
    };
    for (const View p : *corners) copy.corners.push_back(shifted(p));
    if (!holes->empty()) {
      copy.holes.emplace();
      for (const auto& hole : *holes) {
        std::vector<job::CornerText> texts;
        for (const View p : hole) texts.push_back(shifted(p));
        copy.holes->push_back(std::move(texts));
      }
    }
    copy.measured_by = source.measured_by;
    copy.doors = source.doors;
    copy.flight = source.flight;
    copy.windows = source.windows;
    if (source.details) {
      job::details::RoomDetails details = *source.details;
      details.subfloor_problems.clear();
      copy.details = std::move(details).tidied();
    }
    if (source.furniture) {
      copy.furniture = source.furniture;
      for (job::furniture::Furniture& piece : *copy.furniture) {
        piece.at.x = units::Length{sat_add(piece.at.x.v, foot)};
        piece.at.y = units::Length{sat_sub(piece.at.y.v, foot)};
      }
    }
    if (!solve::solve_drawn(copy)) continue;

    if (!working.drawn) working.drawn.emplace();
    working.drawn->push_back(copy);
    if (working.starts) {
      const auto start = std::find_if(working.starts->begin(), working.starts->end(),
                                      [&](const job::Start& s) { return s.room == id; });
      if (start != working.starts->end()) {
        working.starts->push_back({copy.id, start->corner, start->box_corner});
      }
    }
    if (new_rooms_no_product) {
      if (!working.layout) working.layout.emplace();
      working.layout->start_no_product(copy.id);
    }
    made.push_back(copy.id);
  }
  if (made.empty()) return made;
  change_as("duplicate " + rooms_word(ids), [&](job::Job& j) { j = std::move(working); });
  // Copies that would land past the bound aren't made; `note` says why.
  if (refused_reach()) return {};
  // A copy a foot off its room lies on it: the copies go on together to the nearest clear spot.
  land_made_clear(made);
  return made;
}

}  // namespace plan
