/*
 * Carries out one change to a room's notes record: the edit variant is visited and its payload
 * moved into the matching field or list. Small helpers hold the shared rules, which are
 * bounds-checked list access, making the appliances or fixtures record on first use, and keeping
 * the words of an Other pick. A count of 0 has two meanings here: a listed entry keeps its old
 * count, while a fixed appliance or fixture slot is cleared. The last two functions serve the
 * count rows, one wording a total and the other working out a step.
 */
#include "grimsell/panels/room_edit.hpp"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

namespace grimsell::noted {

namespace {

// The list's entry at `index`, or none past its end.
template <class T>
T* room_edit_at(std::vector<T>& list, std::size_t index) {
  // The pointer is into the vector's own storage, so it holds only until the list grows or
  // shrinks.
  return index < list.size() ? &list[index] : nullptr;
}

// Later entries move down by one, so an index held for one of them names a different entry
// afterwards.
template <class T>
void room_edit_remove(std::vector<T>& list, std::size_t index) {
  if (index < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

// The record, an empty one put in first when the room has none.
template <class T>
T& room_edit_made(std::optional<T>& record) {
  if (!record) record.emplace();
  return *record;
}

// Asking for the list puts the chosen record in, even when the caller then finds no entry at its
// index.
std::vector<job::details::Named>& room_edit_others(job::details::RoomDetails& d, bool fixture) {
  return fixture ? room_edit_made(d.fixtures).other : room_edit_made(d.appliances).other;
}

// Hands back the optional itself, so a caller can clear the slot as well as set it. Dryer shares
// the final return with a value outside the enumerators.
std::optional<job::details::Count>& room_edit_fixed(job::details::Appliances& a,
                                                    job::details::Appliance which) {
  using job::details::Appliance;
  switch (which) {
  case Appliance::Oven: return a.oven;
  case Appliance::Refrigerator: return a.refrigerator;
  case Appliance::Washer: return a.washer;
  case Appliance::Dryer: break;
  }
  return a.dryer;
}

std::optional<job::details::Count>& room_edit_fixed(job::details::Fixtures& f,
                                                    job::details::Fixture which) {
  using job::details::Fixture;
  switch (which) {
  case Fixture::Toilet: return f.toilet;
  case Fixture::PedestalSink: return f.pedestal_sink;
  case Fixture::LaundryTub: return f.laundry_tub;
  case Fixture::FloorDrain: break;
  }
  return f.floor_drain;
}

// A count set on a listed entry: a count that reads as none (0) leaves it as it was.
void room_edit_count(job::details::Count& count, std::uint32_t n) {
  // 150 is stored as 99; 0 gives no value, so the old count stays.
  if (const auto c = job::details::Count::of(n)) count = *c;
}

// Picking the Other kind while it is already Other keeps its words; anything else replaces it.
template <class Kind>
void room_edit_pick(std::optional<Kind>& current, std::optional<Kind>&& picked) {
  // Both sides must hold a value before their kinds are compared. An empty pick goes on to the
  // assignment and clears the field.
  if (picked && current && picked->kind == Kind::Kind::other && current->kind == Kind::Kind::other)
    return;
  current = std::move(picked);
}

}  // namespace

// Uses the edit up: strings are moved out of it, so apply it once and copy it first if it is
// needed again.
void RoomEdit::apply(job::details::RoomDetails& d) && {
  using job::details::Count;
  std::visit(
      [&d](auto&& e) {
        using E = std::decay_t<decltype(e)>;
        // `e` is a reference, so without the decay above none of these comparisons would match.
        if constexpr (std::is_same_v<E, AddVent>) {
          d.vents.push_back(job::details::Vent::new_vent());
        } else if constexpr (std::is_same_v<E, VentCount>) {
          if (auto* vent = room_edit_at(d.vents, e.index)) room_edit_count(vent->count, e.count);
        } else if constexpr (std::is_same_v<E, VentSize>) {
          if (auto* vent = room_edit_at(d.vents, e.index)) vent->size = std::move(e.size);
        } else if constexpr (std::is_same_v<E, RemoveVent>) {
          room_edit_remove(d.vents, e.index);
        } else if constexpr (std::is_same_v<E, ApplianceCount>) {
          // Assigns the optional straight from `Count::of`, so 0 clears the slot, unlike the
          // listed counts.
          room_edit_fixed(room_edit_made(d.appliances), e.which) = Count::of(e.count);
        } else if constexpr (std::is_same_v<E, Dishwasher>) {
          room_edit_made(d.appliances).dishwasher = e.noted;
        } else if constexpr (std::is_same_v<E, FixtureCount>) {
          room_edit_fixed(room_edit_made(d.fixtures), e.which) = Count::of(e.count);
        } else if constexpr (std::is_same_v<E, AddOther>) {
          room_edit_others(d, e.fixture).push_back(job::details::Named{});
        } else if constexpr (std::is_same_v<E, OtherName>) {
          if (auto* other = room_edit_at(room_edit_others(d, e.fixture), e.index))
            other->name = std::move(e.name);
        } else if constexpr (std::is_same_v<E, OtherCount>) {
          if (auto* other = room_edit_at(room_edit_others(d, e.fixture), e.index))
            room_edit_count(other->count, e.count);
        } else if constexpr (std::is_same_v<E, RemoveOther>) {
          room_edit_remove(room_edit_others(d, e.fixture), e.index);
        } else if constexpr (std::is_same_v<E, SetSubfloor>) {
          room_edit_pick(d.subfloor, std::move(e.subfloor));
        } else if constexpr (std::is_same_v<E, SubfloorWords>) {
          // Goes round `room_edit_pick`, which would keep the old words; any earlier kind becomes
          // Other.
          d.subfloor = job::subfloor::Subfloor::other(std::move(e.words));
        } else if constexpr (std::is_same_v<E, AddProblem>) {
          d.subfloor_problems.push_back(job::subfloor::SubfloorProblem{e.kind, {}, {}});
        } else if constexpr (std::is_same_v<E, ProblemWhere>) {
          if (auto* p = room_edit_at(d.subfloor_problems, e.index)) p->where = std::move(e.where);
        } else if constexpr (std::is_same_v<E, ProblemWords>) {
          if (auto* p = room_edit_at(d.subfloor_problems, e.index)) p->words = std::move(e.words);
        } else if constexpr (std::is_same_v<E, RemoveProblem>) {
          room_edit_remove(d.subfloor_problems, e.index);
        } else if constexpr (std::is_same_v<E, SetWallBase>) {
          room_edit_pick(d.wall_base, std::move(e.wall_base));
        } else if constexpr (std::is_same_v<E, WallBaseWords>) {
          d.wall_base = job::subfloor::WallBase::other(std::move(e.words));
        } else if constexpr (std::is_same_v<E, AddBuiltIn>) {
          d.built_ins.push_back(job::subfloor::BuiltIn{std::move(e.kind), Count{}, std::nullopt});
        } else if constexpr (std::is_same_v<E, BuiltInCount>) {
          if (auto* b = room_edit_at(d.built_ins, e.index)) room_edit_count(b->count, e.count);
        } else if constexpr (std::is_same_v<E, BuiltInName>) {
          // Naming replaces the kind: a vanity named "Hutch" becomes an Other entry.
          if (auto* b = room_edit_at(d.built_ins, e.index))
            b->what = job::subfloor::BuiltInKind::other(std::move(e.name));
        } else if constexpr (std::is_same_v<E, BuiltInBase>) {
          if (auto* b = room_edit_at(d.built_ins, e.index)) b->base = e.base;
        } else {
          // A new alternative in the variant with no branch above stops the build here instead of
          // being treated as a removal.
          static_assert(std::is_same_v<E, RemoveBuiltIn>);
          room_edit_remove(d.built_ins, e.index);
        }
      },
      std::move(edit));
}

std::string total_words(std::uint32_t count) {
  return count == 0 ? std::string("none") : std::to_string(count);
}

std::optional<std::uint32_t> stepped(std::uint32_t count, std::uint32_t minimum, bool up) {
  constexpr std::uint32_t most = 99;
  if (up) {
    if (count >= most) return std::nullopt;
    return count + 1;
  }
  // Tested before the subtraction, so a count of 0 cannot wrap round.
  if (count <= minimum) return std::nullopt;
  // A count already above the cap comes back to it: 150 stepped down gives 99, not 149.
  return std::min(count - 1, most);
}

}  // namespace grimsell::noted
