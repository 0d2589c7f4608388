// Splitting a room in two along a line drawn across it: two new drawn rooms, A and B, take its
// place, each with the doors, windows and furniture that stand in it; A takes the room's details
// and B the subfloor, wall base, joists and planks; both take its floor choice.
#include <fmt/core.h>

#include <algorithm>

#include "geom/cuts.hpp"
#include "plan/carry.hpp"
#include "plan/details.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/replace_util.hpp"
#include "plan/floors.hpp"
#include "plan/furniture.hpp"
#include "plan/window_carry.hpp"

namespace plan {

namespace {

Refused editor_split_refusal(geom::SplitFail fail) {
  switch (fail) {
  case geom::SplitFail::CrossesHole: return Refused::SplitCrossesHole;
  case geom::SplitFail::NotAcross: return Refused::SplitLineNotAcross;
  case geom::SplitFail::NotApart: return Refused::WouldSplitApart;
  case geom::SplitFail::NoLine:
  case geom::SplitFail::NoCut: break;
  }
  return Refused::DontOverlap;
}

// Whether the piece boxed by `b` comes before the one boxed by `a`: higher on the plan, else
// further left.
bool before(const geom::Box& b, const geom::Box& a) {
  if (b.least.y != a.least.y) return b.least.y < a.least.y;
  return b.least.x < a.least.x;
}

// What B keeps of the room's details: the choices that hold for the whole floor, none when
// none of them is set.
std::optional<job::details::RoomDetails> floor_choices(
    const std::optional<job::details::RoomDetails>& all) {
  if (!all) return std::nullopt;
  job::details::RoomDetails out;
  out.subfloor = all->subfloor;
  out.wall_base = all->wall_base;
  out.joists = all->joists;
  out.planks = all->planks;
  if (!out.subfloor && !out.wall_base && !out.joists && !out.planks) return std::nullopt;
  return out;
}

std::expected<std::pair<std::string, std::string>, Refused> split_now(Editor& e,
                                                                      std::string_view id, View a,
                                                                      View b) {
  const Group* group = nullptr;
  const RoomShape* found = nullptr;
  for (const Group& g : e.plan.groups) {
    for (const RoomShape& r : g.rooms) {
      if (r.id != id) continue;
      group = &g;
      found = &r;
      break;
    }
    if (found) break;
  }
  if (!found) return std::unexpected(Refused::NotMovable);
  const RoomShape& room = *found;
  if (room.locked) return std::unexpected(Refused::Locked);
  if (room.flight) return std::unexpected(Refused::StairsNotShaped);
  if (!room.merged && e.job.merge_of(room.id)) return std::unexpected(Refused::PartOfMerge);
  if (replace::unplaced(*group, room)) return std::unexpected(Refused::NotPlacedYet);

  const auto sides = geom::split_chord(merge::room_geom(room), {a.x, a.y}, {b.x, b.y});
  if (!sides) return std::unexpected(editor_split_refusal(sides.error()));
  if (sides->positive.empty() || sides->negative.empty()) {
    return std::unexpected(Refused::DontOverlap);
  }
  const auto first = merge::one_piece(sides->positive);
  const auto second = merge::one_piece(sides->negative);
  if (!first || !second) return std::unexpected(Refused::WouldSplitApart);
  const bool swap = before(*geom::bounds({*second}), *geom::bounds({*first}));
  const geom::Shape& piece_a = swap ? *second : *first;
  const geom::Shape& piece_b = swap ? *first : *second;

  const std::string base = merge::base_name(e.job, room);
  const std::string by = merge::measured_by(room);
  const std::vector<doors::Gap> gaps = doors::gaps_of(room.openings);
  const std::vector<doors::Gap> lights = windows::window_gaps(room.windows);

  job::Job working = e.job;
  const auto made_a = e.add_drawn(working, base + " A", by, piece_a, gaps, lights, {});
  if (!made_a) return std::unexpected(made_a.error());
  std::vector<doors::Gap> rest;
  for (std::size_t i = 0; i < gaps.size(); ++i) {
    if (std::find(made_a->doors.begin(), made_a->doors.end(), i) == made_a->doors.end()) {
      rest.push_back(gaps[i]);
    }
  }
  const auto made_b = e.add_drawn(working, base + " B", by, piece_b, rest, lights, made_a->windows);
  if (!made_b) return std::unexpected(made_b.error());
  const std::string& id_a = made_a->id;
  const std::string& id_b = made_b->id;

  auto details = details::take_details(working, room.id);
  auto keeps = floor_choices(details);
  details::add_details(working, id_a, std::move(details));
  details::add_details(working, id_b, std::move(keeps));

  // Each piece goes to the new room that holds its middle; both rooms keep the plan's own frame,
  // so no piece moves.
  const furniture::Frame frame = furniture::Frame::drawn(e.plan.origin);
  std::vector<furniture::Leaving> leaving = furniture::leaving_of(e.plan.groups, {room.id});
  furniture::drop_all(working, {room.id});
  furniture::give_by_middle(working, std::move(leaving),
                            {furniture::RoomFrame{id_a, replace::shaped(piece_a).outline, frame},
                             furniture::RoomFrame{id_b, replace::shaped(piece_b).outline, frame}},
                            {id_a, frame});

  merge::carry_entry(working, room.id, id_a);
  merge::carry_entry(working, room.id, id_b);
  merge::bake(working, room);

  const std::size_t lost = replace::dropped(room.openings.size(), gaps.size(),
                                            made_a->doors.size() + made_b->doors.size());
  std::pair<std::string, std::string> out{id_a, id_b};
  e.change_as(fmt::format("split {}", room.name), [&](job::Job& j) { j = std::move(working); });
  if (e.refused_reach()) return std::unexpected(Refused::NotMovable);
  e.note = doors::dropped_words(lost);
  return out;
}

}  // namespace

std::expected<std::pair<std::string, std::string>, Refused> Editor::split(std::string_view id,
                                                                          View a, View b) {
  return with_less_doors(
      "Split.", [&](Editor& e) -> std::expected<std::pair<std::string, std::string>, Refused> {
        if (e.too_far({a, b})) return std::unexpected(Refused::SplitLineNotAcross);
        return split_now(e, id, a, b);
      });
}

}  // namespace plan
