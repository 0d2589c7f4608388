// Merges that keep their parts: linking rooms into a stored merge (the merge trial's way for rooms
// that aren't all the user's plain drawn rooms), opening and closing a merge's parts for editing,
// and undoing a merge. The parts never move: a merge is only a record naming them, so linking and
// unmerging move what belongs to the room as a whole (floor choice, details, furniture, windows
// placed on the merged outline) between the parts and the merge.
#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "geom/booleans.hpp"
#include "geom/exact.hpp"
#include "plan/apart_words.hpp"
#include "plan/build.hpp"
#include "plan/carry.hpp"
#include "plan/details.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/pick.hpp"
#include "plan/edit/replace_util.hpp"
#include "plan/floors.hpp"
#include "plan/furniture.hpp"
#include "plan/gaps.hpp"
#include "plan/titles.hpp"

namespace plan {

namespace {

using Pair = std::pair<std::size_t, std::size_t>;

// A window placed on an absorbed merged room, with the wall it stood on and the name to count it
// under when it doesn't fit the new outline.
struct Remembered {
  std::string room{};
  std::pair<View, View> wall{};
  job::PlacedWindow window{};
};

// Adds one lost window to the room's tally, keeping the rooms in the order first met.
void count_lost(std::vector<std::pair<std::string, std::size_t>>& lost, const std::string& room) {
  const auto at =
      std::find_if(lost.begin(), lost.end(), [&](const auto& e) { return e.first == room; });
  if (at != lost.end()) {
    ++at->second;
  } else {
    lost.emplace_back(room, 1);
  }
}

}  // namespace

std::expected<std::string, Refused> Editor::link_merge(const std::vector<std::string>& ids) {
  std::vector<Pair> pairs;
  for (const std::string& id : ids) {
    const auto at = pick::room_of(plan, id);
    if (!at) return std::unexpected(Refused::NotMovable);
    if (std::find(pairs.begin(), pairs.end(), *at) == pairs.end()) pairs.push_back(*at);
  }
  const auto room_at = [&](Pair p) -> const RoomShape& {
    return plan.groups[p.first].rooms[p.second];
  };

  // What is linked, in pick order: a merged room brings all of its parts and is absorbed.
  std::vector<std::string> parts;
  std::vector<std::string> absorbed;
  for (const Pair& p : pairs) {
    const RoomShape& room = room_at(p);
    if (room.flight) return std::unexpected(Refused::StairsNotShaped);
    if (room.merged) {
      absorbed.push_back(room.id);
      parts.insert(parts.end(), room.merged->parts.begin(), room.merged->parts.end());
      continue;
    }
    if (replace::unplaced(plan.groups[p.first], room)) {
      return std::unexpected(Refused::NotPlacedYet);
    }
    if (job.merge_of(room.id)) return std::unexpected(Refused::PartOfMerge);
    parts.push_back(room.id);
  }
  std::vector<std::string> unique;
  for (std::string& id : parts) {
    if (std::find(unique.begin(), unique.end(), id) == unique.end())
      unique.push_back(std::move(id));
  }
  parts = std::move(unique);
  if (parts.size() < 2) return std::unexpected(Refused::SelectTwoOrMore);

  std::vector<RoomShape> linked;
  for (const Pair& p : pairs) linked.push_back(room_at(p));
  const geom::Region region = merge::united_floor(linked);
  const std::optional<geom::Shape> piece = region ? merge::one_piece(*region) : std::nullopt;
  if (!piece) return std::unexpected(Refused::DontTouch);
  const merge::HolesKept holes = merge::holes_kept(*piece, linked, {});
  if (holes.kind == merge::HolesKept::Kind::NewHoles) {
    return std::unexpected(Refused::WouldMakeHole);
  }
  if (holes.kind == merge::HolesKept::Kind::PartHole) {
    note = merge::hole_reached_words(holes.part);
    return std::unexpected(Refused::WouldMakeHole);
  }

  // The largest room names the merge and gives its start; the first of equal rooms wins.
  std::size_t start_room = 0;
  geom::exact::i128 best = merge::twice_size(linked[0]);
  for (std::size_t i = 1; i < linked.size(); ++i) {
    const geom::exact::i128 size = merge::twice_size(linked[i]);
    if (size > best) start_room = i, best = size;
  }
  const RoomShape& largest = linked[start_room];
  std::optional<job::MergeStart> start;
  if (largest.merged) {
    if (const auto at = job.merge_index(largest.id)) start = (*job.merges)[*at].start;
  } else {
    std::size_t corner = 0;
    if (largest.start) {
      corner = *largest.start;
    } else if (const auto zero = pick::measured_corner(plan, pairs[start_room])) {
      corner = *zero;
    }
    start = job::MergeStart{largest.id, corner};
  }
  job::Merge made{merge::next_merge_id(job), largest.name, parts, std::move(start)};

  // Windows placed on an absorbed merged room are carried onto the new outline after the step,
  // from the wall they stood on; one whose wall the outline lacks is lost at once.
  std::vector<Remembered> remembered;
  std::vector<std::pair<std::string, std::size_t>> lost;
  for (const RoomShape& room : linked) {
    if (!room.merged || !job.windows) continue;
    const std::size_t n = room.outline.size();
    for (const job::PlacedWindow& window : *job.windows) {
      if (window.room != room.id) continue;
      if (window.wall < n) {
        const std::size_t w = static_cast<std::size_t>(window.wall);
        remembered.push_back({room.name, {room.outline[w], room.outline[(w + 1) % n]}, window});
      } else {
        count_lost(lost, room.name);
      }
    }
  }

  std::vector<std::string> names;
  std::vector<std::string> linked_ids;
  std::vector<std::pair<std::string, std::string>> named;
  for (const RoomShape& room : linked) {
    names.push_back(room.name);
    linked_ids.push_back(room.id);
    named.emplace_back(room.id, room.name);
  }
  const std::string step = fmt::format("merge {}", names_word(names));

  job::Job working = job;
  const std::optional<std::string> floor_words =
      merge::carry_floor(working, named, largest.id, made.id);
  const details::MergeKeeps keeps = details::merge_keeps(working, named, largest.id);
  std::optional<job::details::RoomDetails> gathered = details::gather(working, linked_ids);
  if (gathered) {
    gathered->subfloor = keeps.subfloor;
    gathered->wall_base = keeps.wall_base;
    gathered->joists = keeps.joists;
    gathered->planks = keeps.planks;
  }
  const std::vector<furniture::Leaving> leaving = furniture::leaving_of(plan.groups, linked_ids);
  furniture::drop_all(working, linked_ids);
  for (const furniture::Leaving& one : leaving) {
    furniture::give(working, made.id, one, furniture::Frame::drawn(plan.origin));
  }
  for (const std::string& id : absorbed) merge::drop_merge(working, id);
  if (!working.merges) working.merges.emplace();
  working.merges->push_back(made);
  details::add_details(working, made.id, std::move(gathered));
  change_as(step, [&](job::Job& j) { j = std::move(working); });
  if (refused_reach()) return std::unexpected(Refused::NotMovable);

  std::vector<View> outline;
  if (const auto at = pick::room_of(plan, made.id)) outline = room_at(*at).outline;
  std::vector<job::PlacedWindow> carried;
  for (const Remembered& r : remembered) {
    if (auto window = merge::carry_window(made.id, r.wall, r.window, outline)) {
      carried.push_back(std::move(*window));
    } else {
      count_lost(lost, r.room);
    }
  }
  if (!carried.empty()) {
    amend([&](job::Job& j) {
      if (!j.windows) j.windows.emplace();
      j.windows->insert(j.windows->end(), carried.begin(), carried.end());
    });
  }

  std::vector<std::string> said;
  for (const std::optional<std::string>& words :
       {floor_words, merge::lost_windows_words(lost), keeps.lost}) {
    if (words) said.push_back(*words);
  }
  note.reset();
  if (!said.empty()) note = fmt::format("{}", fmt::join(said, " "));
  return made.id;
}

std::optional<Refused> Editor::edit_parts(std::string_view id) {
  if (!job.merge_index(id)) return Refused::NotMovable;
  open_merge = std::string(id);
  rebuild();
  return std::nullopt;
}

void Editor::close_parts() {
  if (!open_merge) return;
  open_merge.reset();
  rebuild();
}

std::optional<Refused> Editor::unmerge(std::string_view id) {
  const auto index = job.merge_index(id);
  if (!index) return Refused::NotMovable;
  const std::string step = fmt::format("unmerge {}", room_word(id));
  const std::vector<std::string> parts = (*job.merges)[*index].parts;
  const std::optional<std::string> receiving = details::named_part(job, *index);

  job::Job working = job;
  const std::optional<job::details::RoomDetails> taken = details::take_details(working, id);
  // While the parts are open the plan doesn't show the merged room, and its furniture with it:
  // take the pieces from the plan with the merge closed, so that none is lost.
  const std::vector<furniture::Leaving> leaving =
      furniture::leaving_of((open_merge ? print_plan() : plan).groups, {std::string(id)});
  furniture::drop_all(working, {std::string(id)});
  merge::drop_merge(working, id);
  if (receiving) details::add_details(working, *receiving, taken);
  if (taken && (taken->joists || taken->planks)) {
    // The way the joists run holds for the whole floor, so every part keeps it.
    job::details::RoomDetails joists_only;
    joists_only.joists = taken->joists;
    joists_only.planks = taken->planks;
    for (const std::string& part : parts) {
      if (receiving && part == *receiving) continue;
      details::add_details(working, part, joists_only);
    }
  }
  if (!leaving.empty() && receiving) {
    const Plan after = plan_values(working, solved, std::nullopt, values());
    const std::vector<furniture::RoomFrame> frames = furniture::frames_of(working, after, parts);
    const auto home =
        std::find_if(frames.begin(), frames.end(),
                     [&](const furniture::RoomFrame& f) { return f.id == *receiving; });
    const furniture::Frame fallback =
        home != frames.end() ? home->frame : furniture::Frame::drawn(after.origin);
    furniture::give_by_middle(working, leaving, frames, {*receiving, fallback});
  }
  change_as(step, [&](job::Job& j) { j = std::move(working); });
  if (refused_reach()) return Refused::NotMovable;
  return std::nullopt;
}

}  // namespace plan
