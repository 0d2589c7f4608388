/*
 * Copies, moves, compares and destroys groups and plans member by member, and answers lookups by
 * id. The lookups scan their list from the front and stop at the first match, so list order
 * decides between duplicates.
 */
#include "plan/plan.hpp"

#include <algorithm>

namespace plan {

Group::Group() = default;
Group::Group(const Group&) = default;
Group::Group(Group&&) noexcept = default;
Group& Group::operator=(const Group&) = default;
Group& Group::operator=(Group&&) noexcept = default;
Group::~Group() = default;
bool operator==(const Group&, const Group&) = default;

bool Group::measured_flight() const {
  // The size test comes first, so an empty group never reads rooms[0].
  return rooms.size() == 1 && rooms[0].flight && !rooms[0].measured_by;
}

Plan::Plan() = default;
Plan::Plan(const Plan&) = default;
Plan::Plan(Plan&&) noexcept = default;
Plan& Plan::operator=(const Plan&) = default;
Plan& Plan::operator=(Plan&&) noexcept = default;
Plan::~Plan() = default;
bool operator==(const Plan&, const Plan&) = default;

std::optional<std::size_t> Plan::other_product(std::string_view id) const {
  for (const auto& [room, product] : other_products) {
    if (room == id) return product;
  }
  return std::nullopt;
}

const HardRoom* Plan::hard_of(std::string_view id) const {
  for (const HardRoom& room : hard) {
    if (room.id == id) return &room;
  }
  return nullptr;
}

bool Plan::carpeted(std::string_view id) const {
  // Any id missing from the list counts as carpeted, even one that names no room.
  return std::find(no_carpet.begin(), no_carpet.end(), id) == no_carpet.end();
}

}  // namespace plan
