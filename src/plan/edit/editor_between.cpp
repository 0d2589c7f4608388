// The card about the door between two rooms, built from the current plan and a merge trial of
// the two rooms, and opening the door by merging them.
#include <algorithm>

#include "geom/exact.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/pick.hpp"

namespace plan {

using geom::exact::sign;

// Builds the card in stages: the opening must be an inner door onto another room, then the merge
// trial fills in the outcome. An empty result means there is no card at all, while a merge the
// trial refuses still gives one, with the refusal as its outcome.
std::optional<between::Between> Editor::door_between(std::string_view id,
                                                     std::size_t opening) const {
  const auto here = pick::room_of(plan, id);
  if (!here) return std::nullopt;
  const RoomShape& room = plan.groups[here->first].rooms[here->second];
  if (opening >= room.openings.size()) return std::nullopt;
  const OpeningShape& door = room.openings[opening];
  const std::int64_t wall = plan.wall.v;
  if (!door.door || !door.across || wall <= 0 || door.exterior || room.flight || !door.leads_to)
    return std::nullopt;
  const auto there = pick::room_of(plan, *door.leads_to);
  if (!there) return std::nullopt;
  const RoomShape& other = plan.groups[there->first].rooms[there->second];
  if (other.id == room.id || other.flight || !door.ends) return std::nullopt;

  // The span moved across the wall, away from the room, onto the other room's side.
  const auto [ix, iy] = door.inward;
  // Exactly one axis may be set: (0, 0) gives no direction and a diagonal has no single axis to
  // shift along.
  if ((ix != 0) == (iy != 0)) return std::nullopt;
  const auto moved = [&](View p) {
    // Inward points into this room, so the sign is flipped to step out of it: inward (0, 1) with a
    // wall of 72 moves y from 0 to -72.
    const std::int64_t by =
        geom::exact::clamp64(geom::exact::i128{-sign(ix != 0 ? ix : iy)} * wall);
    return ix != 0 ? View{geom::exact::sat_add(p.x, by), p.y}
                   : View{p.x, geom::exact::sat_add(p.y, by)};
  };
  const std::pair<View, View> span{moved(door.ends->first), moved(door.ends->second)};

  between::Between card;
  card.both = std::ranges::any_of(other.openings, [&](const OpeningShape& o) {
    if (!o.door || !o.ends) return false;
    // The other room may hold the same span from its other end, so both orders match.
    return *o.ends == span || (o.ends->first == span.second && o.ends->second == span.first);
  });
  // Ids and names swap together, by place in the plan, so the card reads the same from either side
  // of the door.
  const bool here_first = *here < *there;
  card.ids = here_first ? std::array{room.id, other.id} : std::array{other.id, room.id};
  card.names = here_first ? std::array{room.name, other.name} : std::array{other.name, room.name};
  card.width = units::Length{std::min(door.width.v, door.wall_length.v)};
  card.wall = units::Length{wall};
  // Stands only if the trial refuses; otherwise the trial's own figure replaces it below.
  card.floor =
      units::area::Area{geom::exact::clamp64(geom::exact::i128{card.width.v} * wall)}.fmt();
  card.kind = door.kind;

  const auto tried = merge_tried({card.ids[0], card.ids[1]});
  if (!tried) {
    card.outcome = between::Refusal{tried.error().sentence, tried.error().refused};
  } else {
    // Matched by the door's own index, since `opening` also counts openings that are not doors.
    const auto opens_this = [&](const merge::OpenedDoors& entry) {
      return std::ranges::any_of(entry.first, [&](const std::pair<std::string, std::size_t>& d) {
        return d.first == room.id && d.second == door.door->index;
      });
    };
    const auto entry = std::ranges::find_if(tried->opened, opens_this);
    if (entry == tried->opened.end()) return std::nullopt;
    geom::exact::i128 twice = entry->second;
    if (tried->opened.size() > 1) {
      twice = 0;
      for (const merge::OpenedDoors& e : tried->opened)
        twice = geom::exact::add_sat128(twice, e.second);
    }
    // Entries hold doubled areas and are halved once, after summing: 3 and 3 give 3, where halving
    // each first would give 2.
    const auto half = geom::exact::fit64(twice / 2);
    card.floor = units::area::Area{half.value_or(geom::exact::most)}.fmt();
    card.outcome = between::Offer{tried->area, tried->note, tried->opened.size()};
  }
  return card;
}

std::expected<std::string, Refused> Editor::open_door(std::string_view id, std::size_t opening) {
  const auto card = door_between(id, opening);
  if (!card) return std::unexpected(Refused::NotMovable);
  // A card with a refusal still gets here, and merge then gives its own answer.
  return merge({card->ids[0], card->ids[1]});
}

}  // namespace plan
