/*
 * Builds the lists behind the pick grids: an entry holds a label, the value it gives, whether it
 * is picked, and a tip. Nothing is kept between calls; the picked entry is worked out from the
 * argument, so a list has to be built again once the stored value changes. Short tables supply the
 * entries whose tip can be made from the label, and entries with a tip of their own are written
 * out by hand. In lists over an optional value, the last entry carries std::nullopt and is picked
 * when nothing is stored.
 */
#include "grimsell/panels/choice_lists.hpp"

#include <array>
#include <string_view>

namespace grimsell::subfloor {

namespace {

// Lowers only A to Z and leaves other bytes alone, so UTF-8 text passes through whole and the
// locale has no say: "OSB" gives "osb".
std::string choice_lists_lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// One table row. The label is a view of a literal, which lets the tables be constexpr; it is
// copied into a std::string when a choice is made from it.
template <class Kind>
struct choice_lists_named {
  std::string_view label;
  Kind kind;
};

}  // namespace

// The label is used as it stands, so two rows with the same label get the same grid name: "Vanity"
// gives "Vanity base" both times.
std::string built_in_base_name(std::string_view row_label) {
  std::string out(row_label);
  out += " base";
  return out;
}

std::vector<ui::Choice<std::optional<job::subfloor::Subfloor>>> subfloor_choices(
    const std::optional<job::subfloor::Subfloor>& stored) {
  using job::subfloor::Subfloor;
  using K = Subfloor::Kind;
  // The kinds whose tip is a fixed phrase plus the lowered label. A new row here gets its tip from
  // the loop below and comes before "Existing floor stays".
  static constexpr std::array<choice_lists_named<K>, 5> plain{
      {{"Concrete", K::concrete},
       {"Plywood", K::plywood},
       {"OSB", K::osb},
       {"Plank boards", K::plank_boards},
       {"Particleboard", K::particleboard}}};
  // Compares the kind alone, so a stored other("sleepers") still lights "Other". Testing `stored`
  // first keeps an empty optional from being read.
  const auto is = [&](K k) { return stored && stored->kind == k; };
  std::vector<ui::Choice<std::optional<Subfloor>>> out;
  for (const auto& [label, kind] : plain)
    out.push_back({std::string(label), Subfloor::named(kind), is(kind),
                   "The floor goes down on " + choice_lists_lower(label)});
  out.push_back({"Existing floor stays", Subfloor::named(K::existing_floor), is(K::existing_floor),
                 "The floor there now stays: the new floor goes over it"});
  // This entry's value has empty words, not the stored ones, so it tells that the kind is other
  // and nothing about what was typed.
  out.push_back(
      {"Other", Subfloor::other({}), is(K::other), "Something else: say what under the choices"});
  out.push_back({"Not known", std::nullopt, !stored, "Nobody has looked at the subfloor yet"});
  return out;
}

std::vector<ui::Choice<std::optional<job::subfloor::WallBase>>> wall_base_choices(
    const std::optional<job::subfloor::WallBase>& stored) {
  using job::subfloor::WallBase;
  using K = WallBase::Kind;
  static constexpr std::array<choice_lists_named<K>, 3> plain{
      {{"Wood", K::wood}, {"Vinyl or rubber cove", K::cove}, {"Ceramic tile", K::ceramic_tile}}};
  // The same test as for subfloors: the kind decides, whatever words come with it, and nothing
  // stored matches no kind.
  const auto is = [&](K k) { return stored && stored->kind == k; };
  std::vector<ui::Choice<std::optional<WallBase>>> out;
  for (const auto& [label, kind] : plain)
    out.push_back({std::string(label), WallBase::named(kind), is(kind),
                   "The base there now: " + choice_lists_lower(label)});
  // "None" is a stored answer, that the walls have no base. It must stay apart from "Not noted"
  // below, which stores nothing.
  out.push_back({"None", WallBase::named(K::none), is(K::none), "There's no base on the walls"});
  out.push_back(
      {"Other", WallBase::other({}), is(K::other), "Something else: say what under the choices"});
  out.push_back({"Not noted", std::nullopt, !stored, "Nobody has noted the wall base yet"});
  return out;
}

std::vector<ui::Choice<std::optional<job::subfloor::BuiltInBase>>> built_in_base_choices(
    std::optional<job::subfloor::BuiltInBase> stored) {
  using job::subfloor::BuiltInBase;
  // An empty optional compares unequal to a plain value, so with nothing stored the first two are
  // unlit and only "Not noted" is picked.
  return {
      {"Cabinet base", BuiltInBase::cabinet, stored == BuiltInBase::cabinet,
       "A cabinet base to the floor: it takes shoe molding"},
      {"Furniture style", BuiltInBase::furniture, stored == BuiltInBase::furniture,
       "Legs or detailed trim at the floor: no shoe molding"},
      {"Not noted", std::nullopt, !stored, "Nobody has noted its base yet"},
  };
}

std::vector<ui::Choice<job::subfloor::ProblemKind>> problem_choices() {
  using K = job::subfloor::ProblemKind;
  // "Other" can sit in the table here because a problem's kind is a bare enum value with no words
  // to carry.
  static constexpr std::array<choice_lists_named<K>, 7> kinds{{
      {"Cracks", K::cracks},
      {"Uneven, needs leveling", K::uneven},
      {"Moisture", K::moisture},
      {"Squeaks", K::squeaks},
      {"Soft spots or rot", K::soft_spots},
      {"Old adhesive or paint", K::old_adhesive},
      {"Other", K::other},
  }};
  std::vector<ui::Choice<K>> out;
  // Picked is false throughout: the list adds a new problem, so there is no stored value to show.
  for (const auto& [label, kind] : kinds)
    out.push_back({std::string(label), kind, false, "Add a problem: " + choice_lists_lower(label)});
  return out;
}

std::vector<ui::Choice<job::subfloor::BuiltInKind>> built_in_choices() {
  using job::subfloor::BuiltInKind;
  using K = BuiltInKind::Kind;
  static constexpr std::array<choice_lists_named<K>, 3> kinds{
      {{"Vanity", K::vanity}, {"Kitchen island", K::kitchen_island}, {"Cabinets", K::cabinets}}};
  std::vector<ui::Choice<BuiltInKind>> out;
  for (const auto& [label, kind] : kinds)
    out.push_back({std::string(label), BuiltInKind::named(kind), false,
                   "Add a " + choice_lists_lower(label)});
  // Kept out of the table because its value comes from other() with empty words, and its tip asks
  // for a name.
  out.push_back({"Other", BuiltInKind::other({}), false, "Something else: name it after"});
  return out;
}

std::vector<ui::Choice<std::optional<job::joists::Install>>> install_choices(
    std::optional<job::joists::Install> stored) {
  using I = job::joists::Install;
  // Compared as optionals, so an empty `stored` lights "Not set" and nothing else.
  return {
      {"Floating", I::floating, stored == I::floating,
       "Floats on its underlayment: locks together, not fastened down"},
      {"Nail-down", I::nail_down, stored == I::nail_down,
       "Nailed through the subfloor: the planks go across the joists"},
      {"Staple-down", I::staple_down, stored == I::staple_down,
       "Stapled through the subfloor: the planks go across the joists"},
      {"Glue-down", I::glue_down, stored == I::glue_down, "Glued to the subfloor"},
      {"Not set", std::nullopt, !stored, "Nobody has said how it goes down yet"},
  };
}

}  // namespace grimsell::subfloor

namespace grimsell::joists {

// The words stay in a fixed order and only the axes turn with north: at 90 degrees "North-south"
// is paired with the plan's x axis.
std::vector<std::pair<std::string, job::Axis>> ways(job::North north) {
  using job::joists::Compass;
  return {{"North-south", job::joists::axis_of(Compass::NorthSouth, north.degrees)},
          {"East-west", job::joists::axis_of(Compass::EastWest, north.degrees)}};
}

std::vector<ui::Choice<job::joists::Joists>> joists_choices(
    std::optional<job::North> north, std::optional<job::joists::Joists> answer) {
  using job::joists::Joists;
  // Without a north the compass words would mean nothing, so the plan's own directions stand in, y
  // before x.
  const std::vector<std::pair<std::string, job::Axis>> two =
      north ? ways(*north)
            : std::vector<std::pair<std::string, job::Axis>>{{"Up-down on the plan", job::Axis::y},
                                                             {"Across the plan", job::Axis::x}};
  std::vector<ui::Choice<Joists>> out;
  for (const auto& [label, axis] : two) {
    // The answer is kept as a plan axis, not a compass way, so a change of north changes the words
    // and not the answer. A stored Joists::x lights "Across the plan" with no north and
    // "North-south" with north at 90.
    const Joists value = axis == job::Axis::x ? Joists::x : Joists::y;
    out.push_back({label, value, answer == value,
                   axis == job::Axis::x ? "The joists run across the plan"
                                        : "The joists run up and down the plan"});
  }
  // Not knowing is a value of its own here. An empty `answer` differs from Joists::unknown and
  // lights none of the three.
  out.push_back({"Don't know yet", Joists::unknown, answer == Joists::unknown,
                 "Nobody knows yet: Needs a look and the work order's Check box keep asking"});
  return out;
}

// Takes a plain value, not an optional, so there is no unset entry.
std::vector<ui::Choice<job::joists::Planks>> planks_choices(job::joists::Planks planks) {
  using job::joists::Planks;
  return {
      {"Across the joists", Planks::across, planks == Planks::across,
       "The usual way: across the joists"},
      {"Along the joists", Planks::along, planks == Planks::along,
       "Run the planks the same way as the joists (the work order says so)"},
  };
}

}  // namespace grimsell::joists
