/*
 * Tidies, counts and words the notes of a room, and looks up or edits the notes kept in a list by
 * room id. RoomDetails holds the rules for what counts as empty; PlacedDetails carries the same
 * nine notes and borrows those rules by copying itself into a RoomDetails. Edits go through
 * edit_placed_details, which removes the edited record once it is empty and the list once no
 * record is left. The two field tables at the end set the JSON names, their order and what may be
 * left out.
 */
#include "job/details.hpp"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "units/text.hpp"

namespace job::details {

namespace {

// The trimmed view points into s, so a new string is built from it before s is replaced. Equal
// sizes mean nothing was cut, and the copy is skipped.
void trim_in_place(std::string& s) {
  std::string_view t = units::text::trim(s);
  if (t.size() != s.size()) s = std::string(t);
}

// An absent group and a present one without content count the same, so callers need not tidy
// before asking.
template <class Group>
bool group_holds_nothing(const std::optional<Group>& g) {
  return !g || g->holds_nothing();
}

}  // namespace

// Uses up the object it is called on; a caller that still needs the original must call it on a
// copy.
std::optional<RoomDetails> RoomDetails::tidied() && {
  if (appliances) {
    // An entry whose name trims to nothing stays in the list with its count; only a group that
    // holds nothing as a whole is dropped.
    for (Named& n : appliances->other) trim_in_place(n.name);
    if (appliances->holds_nothing()) appliances.reset();
  }
  if (fixtures) {
    for (Named& n : fixtures->other) trim_in_place(n.name);
    if (fixtures->holds_nothing()) fixtures.reset();
  }
  for (subfloor::SubfloorProblem& p : subfloor_problems) p = std::move(p).tidied();
  // Only the kind "other" has its text trimmed. If nothing remains, the subfloor still stays, with
  // an empty text, and so keeps the room from counting as empty.
  if (subfloor && subfloor->kind == subfloor::Subfloor::Kind::other) trim_in_place(subfloor->text);
  if (wall_base && wall_base->kind == subfloor::WallBase::Kind::other) {
    trim_in_place(wall_base->text);
  }
  for (subfloor::BuiltIn& b : built_ins) {
    if (b.what.kind == subfloor::BuiltInKind::Kind::other) trim_in_place(b.what.text);
  }
  if (is_empty()) return std::nullopt;
  // The move is needed because *this is an lvalue even in this overload; without it every list
  // would be copied.
  return std::move(*this);
}

bool RoomDetails::listed_empty() const {
  return vents.empty() && group_holds_nothing(appliances) && group_holds_nothing(fixtures) &&
         !subfloor && subfloor_problems.empty() && !wall_base && built_ins.empty();
}

bool RoomDetails::is_empty() const { return listed_empty() && !joists && !planks; }

// Adds the counts of the entries, not the number of entries: twenty entries of 99 give 1980.
std::uint32_t RoomDetails::vent_total() const {
  std::uint32_t total = 0;
  for (const Vent& v : vents) total = saturating_sum(total, v.count.value());
  return total;
}

std::uint32_t RoomDetails::appliance_total() const { return appliances ? appliances->total() : 0; }

std::uint32_t RoomDetails::fixture_total() const { return fixtures ? fixtures->total() : 0; }

std::uint32_t RoomDetails::built_in_total() const {
  std::uint32_t total = 0;
  for (const subfloor::BuiltIn& b : built_ins) total = saturating_sum(total, b.count.value());
  return total;
}

std::string RoomDetails::subfloor_words() const {
  return subfloor ? subfloor->words() : std::string("Not known");
}

std::optional<std::string> RoomDetails::vents_words() const {
  if (vents.empty()) return std::nullopt;
  // Grouped by the two measures, in order of first appearance, shown with the first vent's
  // text: a room rarely has more than a handful of vents, so a linear search is fine.
  struct Group {
    // Points into the vents list, which does not change during this call. It also fixes the
    // spelling shown: "4x10" followed by "4 x 10" is shown as "4x10".
    const VentSize* first;
    std::uint32_t count;
  };
  std::vector<Group> groups;
  for (const Vent& v : vents) {
    auto same = std::find_if(groups.begin(), groups.end(), [&v](const Group& g) {
      // Compares measures, not text, and keeps their order, so 4x10 and 10x4 stay two groups.
      return g.first->across == v.size.across && g.first->long_ == v.size.long_;
    });
    if (same != groups.end()) {
      same->count = saturating_sum(same->count, v.count.value());
    } else {
      groups.push_back(Group{&v.size, v.count.value()});
    }
  }
  const std::uint32_t total = vent_total();
  const std::string_view word = total == 1 ? "vent" : "vents";
  // At least one group exists here, because an empty vents list has already returned. A single
  // group needs no breakdown, so its size follows the total directly.
  if (groups.size() == 1) return fmt::format("{} {} at {}", total, word, groups[0].first->text);
  std::string pieces;
  // For 4x12, 4x10, 4x12 with one vent each, the third raises the first group to 2, and 4x12 stays
  // in front.
  for (const Group& g : groups) {
    if (!pieces.empty()) pieces += ", ";
    pieces += fmt::format("{} at {}", g.count, g.first->text);
  }
  return fmt::format("{} {}: {}", total, word, pieces);
}

PlacedDetails PlacedDetails::for_room(std::string room) {
  PlacedDetails p;
  p.room = std::move(room);
  return p;
}

RoomDetails PlacedDetails::details() const {
  // The values are matched by position, so they must follow the order in which RoomDetails
  // declares its fields. A note added there also needs a place here, in set_details and in both
  // field tables.
  return RoomDetails{vents,     appliances, fixtures, subfloor, subfloor_problems,
                     wall_base, built_ins,  joists,   planks};
}

void PlacedDetails::set_details(std::optional<RoomDetails> d) {
  // None becomes an empty RoomDetails, so the assignments below clear all nine notes without a
  // separate branch.
  RoomDetails notes = d ? std::move(*d) : RoomDetails{};
  vents = std::move(notes.vents);
  appliances = std::move(notes.appliances);
  fixtures = std::move(notes.fixtures);
  subfloor = std::move(notes.subfloor);
  subfloor_problems = std::move(notes.subfloor_problems);
  wall_base = std::move(notes.wall_base);
  built_ins = std::move(notes.built_ins);
  joists = notes.joists;
  planks = notes.planks;
}

// The thickness is tested first, which spares the copy made by details() when one is set.
bool PlacedDetails::is_empty() const { return !tread_thickness && details().is_empty(); }

// An absent list and an unknown room both give a null pointer. With duplicate ids the earliest
// record wins, the same one that edit_placed_details changes.
const PlacedDetails* placed_details(const std::optional<std::vector<PlacedDetails>>& list,
                                    std::string_view room) {
  if (!list) return nullptr;
  for (const PlacedDetails& p : *list) {
    if (p.room == room) return &p;
  }
  return nullptr;
}

// The reference handed to change is good only during that call, since the record may be erased
// right after it.
void edit_placed_details(std::optional<std::vector<PlacedDetails>>& list, std::string_view room,
                         const std::function<void(PlacedDetails&)>& change) {
  if (!list) list.emplace();
  auto at = std::find_if(list->begin(), list->end(),
                         [room](const PlacedDetails& p) { return p.room == room; });
  if (at == list->end()) {
    list->push_back(PlacedDetails::for_room(std::string(room)));
    // Appending may move the whole list to new storage, so the position has to be taken again.
    at = list->end() - 1;
  }
  change(*at);
  // Also takes back a record appended above when change put nothing in it. After the erase the
  // iterator is no longer valid, so only the list itself is used from here.
  if (at->is_empty()) list->erase(at);
  if (list->empty()) list.reset();
}

// The table is built on the first call and shared afterwards. Its order matters for reading too:
// in an array such as [[], null, {"toilet": 1}] the third value is the fixtures.
const json::Fields<RoomDetails>& json_fields(json::Tag<RoomDetails>) {
  static const json::Fields<RoomDetails> fields{
      "RoomDetails",
      {
          json::defaulted("vents", &RoomDetails::vents).omit_default(),
          json::optional("appliances", &RoomDetails::appliances).left_off(),
          json::optional("fixtures", &RoomDetails::fixtures).left_off(),
          json::optional("subfloor", &RoomDetails::subfloor).left_off(),
          json::defaulted("subfloor_problems", &RoomDetails::subfloor_problems).omit_default(),
          json::optional("wall_base", &RoomDetails::wall_base).left_off(),
          json::defaulted("built_ins", &RoomDetails::built_ins).omit_default(),
          json::optional("joists", &RoomDetails::joists).left_off(),
          json::optional("planks", &RoomDetails::planks).left_off(),
      }};
  return fields;
}

// The room comes first and is the one required field, so the array ["r2"] is already a full
// record.
const json::Fields<PlacedDetails>& json_fields(json::Tag<PlacedDetails>) {
  static const json::Fields<PlacedDetails> fields{
      "PlacedDetails",
      {
          json::required("room", &PlacedDetails::room),
          json::optional("tread_thickness", &PlacedDetails::tread_thickness).left_off(),
          json::defaulted("vents", &PlacedDetails::vents).omit_default(),
          json::optional("appliances", &PlacedDetails::appliances).left_off(),
          json::optional("fixtures", &PlacedDetails::fixtures).left_off(),
          json::optional("subfloor", &PlacedDetails::subfloor).left_off(),
          json::defaulted("subfloor_problems", &PlacedDetails::subfloor_problems).omit_default(),
          json::optional("wall_base", &PlacedDetails::wall_base).left_off(),
          json::defaulted("built_ins", &PlacedDetails::built_ins).omit_default(),
          json::optional("joists", &PlacedDetails::joists).left_off(),
          json::optional("planks", &PlacedDetails::planks).left_off(),
      }};
  return fields;
}

}  // namespace job::details
