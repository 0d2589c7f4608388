/*
 * Turns a job's appliances into one short phrase, from their total and the dishwasher flag.
 */
#include "grimsell/panels/room_notes.hpp"

#include <fmt/core.h>

namespace grimsell::noted {

std::string appliance_words(const job::details::Appliances& appliances) {
  const std::uint32_t total = appliances.total();
  if (total > 0)
    return appliances.dishwasher ? fmt::format("{}, dishwasher noted", total)
                                 : fmt::format("{}", total);
  // A zero total is not printed as a number.
  return appliances.dishwasher ? "dishwasher noted" : "none";
}

}  // namespace grimsell::noted
