/*
 * Turns a job's appliance and fixture counts into a total, a line of words and JSON fields. Both
 * structs work alike: `count_of` maps a kind to its member, and `total` and `words` pass it to the
 * shared templates `summed` and `listed`, which go through the fixed kinds first and the free-form
 * `other` list after. `holds_nothing` and `json_fields` name the members directly, so a new kind
 * has to be added there as well as in the switches.
 */
#include "job/appliances.hpp"

#include <fmt/core.h>

namespace job::details {

namespace {

// The word list of a fixed table and an other list: "{count} {name}" joined with ", ".
template <class Kind, std::size_t N, class Of>
std::optional<std::string> listed(const std::array<Kind, N>& kinds, Of count_of,
                                  const std::vector<Named>& other) {
  std::string out;
  // The separator goes in before a word, and only once something is written, so skipped kinds
  // leave no stray comma: an oven count of 1 and a washer count of 2 give "1 Oven (range), 2
  // Washer".
  auto add = [&out](std::string_view word) {
    if (!out.empty()) out += ", ";
    out += word;
  };
  for (Kind k : kinds) {
    if (std::optional<Count> c = count_of(k))
      add(fmt::format("{} {}", c->value(), display_name(k)));
  }
  for (const Named& n : other) add(n.word());
  // No entries gives nullopt rather than an empty string, so a caller can tell there is nothing to
  // print.
  if (out.empty()) return std::nullopt;
  return out;
}

// Adds the same entries that `listed` writes out, so the number and the words cover the same
// things.
template <class Kind, std::size_t N, class Of>
std::uint32_t summed(const std::array<Kind, N>& kinds, Of count_of,
                     const std::vector<Named>& other) {
  std::uint32_t total = 0;
  for (Kind k : kinds) total = saturating_sum(total, number(count_of(k)));
  for (const Named& n : other) total = saturating_sum(total, n.count.value());
  return total;
}

}  // namespace

std::string_view display_name(Appliance a) {
  switch (a) {
  case Appliance::Oven: return "Oven (range)";
  case Appliance::Refrigerator: return "Refrigerator";
  case Appliance::Washer: return "Washer";
  case Appliance::Dryer: return "Dryer";
  }
  // Reached only by a value outside the cases above; with no `default`, compilers can warn when a
  // new enumerator is left out.
  return "";
}

std::string_view display_name(Fixture f) {
  switch (f) {
  case Fixture::Toilet: return "Toilet";
  case Fixture::PedestalSink: return "Pedestal sink";
  case Fixture::LaundryTub: return "Laundry tub";
  case Fixture::FloorDrain: return "Floor drain";
  }
  return "";
}

std::optional<Count> Appliances::count_of(Appliance a) const {
  switch (a) {
  case Appliance::Oven: return oven;
  case Appliance::Refrigerator: return refrigerator;
  case Appliance::Washer: return washer;
  case Appliance::Dryer: return dryer;
  }
  return std::nullopt;
}

std::uint32_t Appliances::total() const {
  return summed(
      all_appliances, [this](Appliance a) { return count_of(a); }, other);
}

std::optional<std::string> Appliances::words() const {
  return listed(
      all_appliances, [this](Appliance a) { return count_of(a); }, other);
}

// Looks at `dishwasher` too, a yes-or-no flag that `count_of` has no case for: with only a
// dishwasher this is false, though `words` has nothing to list.
bool Appliances::holds_nothing() const {
  return !oven && !refrigerator && !washer && !dryer && !dishwasher && other.empty();
}

std::optional<Count> Fixtures::count_of(Fixture f) const {
  switch (f) {
  case Fixture::Toilet: return toilet;
  case Fixture::PedestalSink: return pedestal_sink;
  case Fixture::LaundryTub: return laundry_tub;
  case Fixture::FloorDrain: return floor_drain;
  }
  return std::nullopt;
}

std::uint32_t Fixtures::total() const {
  return summed(
      all_fixtures, [this](Fixture f) { return count_of(f); }, other);
}

std::optional<std::string> Fixtures::words() const {
  return listed(
      all_fixtures, [this](Fixture f) { return count_of(f); }, other);
}

bool Fixtures::holds_nothing() const {
  return !toilet && !pedestal_sink && !laundry_tub && !floor_drain && other.empty();
}

// The table is built on the first call and shared afterwards. Its keys are separate from the
// display names, so rewording a label leaves stored data readable, while changing a key does not.
const json::Fields<Appliances>& json_fields(json::Tag<Appliances>) {
  static const json::Fields<Appliances> fields{
      "Appliances",
      {
          json::optional("oven", &Appliances::oven).left_off(),
          json::optional("refrigerator", &Appliances::refrigerator).left_off(),
          json::optional("washer", &Appliances::washer).left_off(),
          json::optional("dryer", &Appliances::dryer).left_off(),
          json::flag("dishwasher", &Appliances::dishwasher),
          json::defaulted("other", &Appliances::other).omit_default(),
      }};
  return fields;
}

const json::Fields<Fixtures>& json_fields(json::Tag<Fixtures>) {
  static const json::Fields<Fixtures> fields{
      "Fixtures",
      {
          json::optional("toilet", &Fixtures::toilet).left_off(),
          json::optional("pedestal_sink", &Fixtures::pedestal_sink).left_off(),
          json::optional("laundry_tub", &Fixtures::laundry_tub).left_off(),
          json::optional("floor_drain", &Fixtures::floor_drain).left_off(),
          json::defaulted("other", &Fixtures::other).omit_default(),
      }};
  return fields;
}

}  // namespace job::details
