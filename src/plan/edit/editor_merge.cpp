// The Merge command and its trial. The trial never touches the editor: it merges on a copy of it,
// either into one new drawn room (the user's drawn rooms only) or as a merge that keeps its parts,
// and then compares the copy with the editor, refusing when anything outside the merged rooms
// would change. The command takes the trial's job as one undo step.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstdint>

#include "geom/booleans.hpp"
#include "geom/exact.hpp"
#include "plan/apart_words.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/pick.hpp"
#include "plan/effects.hpp"
#include "plan/floors.hpp"
#include "plan/titles.hpp"

namespace plan {

namespace {

using i128 = __int128;

constexpr std::string_view editor_merge_crossing_words =
    "Not merged: the room these would make has two walls that meet at a point, or cross, and a "
    "room's outline can't. Drag one of the rooms where you want it first, then merge.";

// Where each id's room stands on the plan, counting rooms group by group; none off the plan.
std::optional<std::size_t> position(const Plan& plan, std::string_view id) {
  std::size_t at = 0;
  for (const Group& g : plan.groups) {
    for (const RoomShape& r : g.rooms) {
      if (r.id == id) return at;
      ++at;
    }
  }
  return std::nullopt;
}

// Twice the floor the picked rooms overlap as drawn, as the sentence that says so; none when
// they only touch, or when an id is not on the plan.
std::optional<std::string> overlap_of(const Plan& plan, const std::vector<std::string>& ids) {
  std::vector<pick::RoomRef> taken;
  i128 parts = 0;
  std::vector<geom::Shape> floor;
  for (const std::string& id : ids) {
    const auto at = pick::room_of(plan, id);
    if (!at) return std::nullopt;
    if (std::find(taken.begin(), taken.end(), *at) != taken.end()) continue;
    taken.push_back(*at);
    const RoomShape& room = plan.groups[at->first].rooms[at->second];
    parts = geom::exact::add_sat128(parts, merge::twice_size(room));
    for (geom::Shape& s : merge::room_geom(room)) floor.push_back(std::move(s));
  }
  i128 merged = 0;
  if (const auto united = geom::union_(floor)) {
    for (const geom::Shape& s : *united) merged = geom::exact::add_sat128(merged, s.twice_area());
  }
  if (merged >= parts) return std::nullopt;
  return merge::overlap_words(parts, merged);
}

}  // namespace

std::expected<merge::Tried, merge::TrialRefused> Editor::merge_tried(
    const std::vector<std::string>& ids) const {
  std::vector<std::string> names;
  for (const std::string& id : ids) {
    if (const auto at = pick::room_of(plan, id)) {
      names.push_back(plan.groups[at->first].rooms[at->second].name);
    }
  }
  const std::string step = fmt::format("merge {}", names_word(names));

  std::vector<std::string> sorted = ids;
  if (sorted.size() >= 2) {
    std::vector<std::pair<std::size_t, std::string>> keyed;
    for (std::string& id : sorted) {
      keyed.emplace_back(position(plan, id).value_or(SIZE_MAX), std::move(id));
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) sorted[i] = std::move(keyed[i].second);
  }

  // The copy holds what a command reads and writes, but none of the history: merging on it
  // records at most its own step, and no command run on it adds a Less-doors sentence.
  Editor copy;
  copy.job = job;
  copy.shop = shop;
  copy.solved = solved;
  copy.plan = plan;
  copy.last_saved = last_saved;
  copy.open_merge = open_merge;
  copy.solve_key = solve_key;
  copy.revision = revision;
  copy.plan_revision = plan_revision;
  copy.new_rooms_no_product = new_rooms_no_product;
  copy.busy = true;

  const auto joined = copy.joined(sorted);
  if (!joined) return std::unexpected(merge::TrialRefused{joined.error(), copy.note});
  const std::optional<std::string> overlap = overlap_of(copy.plan, sorted);

  const bool drawn = !sorted.empty() && std::all_of(sorted.begin(), sorted.end(),
                                                    [&](const auto& id) { return copy.yours(id); });
  const auto made = drawn ? copy.merge_drawn(sorted, *joined) : copy.link_merge(sorted);
  if (!made) {
    std::optional<std::string> sentence = copy.note;
    if (made.error() == Refused::WallsWouldCross && !sentence)
      sentence = std::string(editor_merge_crossing_words);
    return std::unexpected(merge::TrialRefused{made.error(), std::move(sentence)});
  }

  std::vector<geom::Shape> patches, ends;
  for (const merge::Opened& o : joined->opened) {
    patches.push_back(o.patch);
    ends.push_back(o.ends.first);
    ends.push_back(o.ends.second);
  }
  const std::vector<effects::Effect> found =
      effects::of(plan, job, copy.plan, copy.job, sorted, *made, patches, ends);
  const auto only_stairs = [this](std::string_view name) {
    bool any = false;
    for (const Group& g : plan.groups) {
      for (const RoomShape& r : g.rooms) {
        if (r.name != name) continue;
        if (!r.flight) return false;
        any = true;
      }
    }
    return any;
  };
  if (auto sentence = effects::refusal(found, only_stairs)) {
    return std::unexpected(merge::TrialRefused{Refused::ChangesOtherRoom, std::move(sentence)});
  }

  std::vector<std::string> words;
  if (copy.note) words.push_back(*copy.note);
  if (auto opened = merge::opened_words(joined->opened)) words.push_back(std::move(*opened));
  if (overlap) words.push_back(*overlap);

  merge::Tried tried;
  tried.room = *made;
  tried.step = step;
  if (const auto at = pick::room_of(copy.plan, *made)) {
    tried.area = copy.plan.groups[at->first].rooms[at->second].area_text;
  }
  for (const merge::Opened& o : joined->opened)
    tried.opened.emplace_back(o.doors, o.patch.twice_area());
  if (!words.empty()) tried.note = fmt::format("{}", fmt::join(words, " "));
  tried.job = std::move(copy.job);
  return tried;
}

std::expected<std::string, Refused> Editor::merge(const std::vector<std::string>& ids) {
  return with_less_doors("Merged.", [&ids](Editor& e) -> std::expected<std::string, Refused> {
    auto tried = e.merge_tried(ids);
    if (!tried) {
      e.note = std::move(tried.error().sentence);
      return std::unexpected(tried.error().refused);
    }
    e.commit(std::move(tried->job), std::move(tried->step));
    e.note = std::move(tried->note);
    return std::move(tried->room);
  });
}

}  // namespace plan
