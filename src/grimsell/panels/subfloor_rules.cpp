/*
 * Decides from the job and the room details alone whether noted floor words mention 9x9 tile, and
 * words the heading tails that count problems and missing bases.
 */
#include "grimsell/panels/subfloor_rules.hpp"

#include "job/job.hpp"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

namespace grimsell::subfloor {

namespace {

bool subfloor_rules_has_9x9(std::string_view text) {
  std::string lower(text);
  // Only A to Z are changed, so other bytes pass as they are: "9X9" matches and "9 x 9" doesn't.
  std::ranges::transform(lower, lower.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return lower.find("9x9") != std::string::npos;
}

}  // namespace

bool asbestos_in(const job::Job& job, std::string_view room) {
  std::vector<std::string_view> names;
  // A merge is tried first and stands for its parts; otherwise the name is taken as one room.
  // Names without a measured room are skipped.
  if (const auto m = job.merge_index(room))
    for (const std::string& part : job.merges->at(*m).parts) names.push_back(part);
  else
    names.push_back(room);
  for (const std::string_view name : names) {
    const auto at = job.room_index(name);
    if (!at) continue;
    const job::Room& measured = job.sections.at(at->first).rooms.at(at->second);
    if (!measured.floor) continue;
    if (std::ranges::any_of(*measured.floor, subfloor_rules_has_9x9)) return true;
  }
  return false;
}

std::string problems_tail(std::size_t problems) {
  if (problems == 0) return {};
  if (problems == 1) return ", 1 problem";
  return fmt::format(", {} problems", problems);
}

std::string bases_tail(const job::details::RoomDetails& details) {
  const auto m = std::ranges::count_if(details.built_ins,
                                       [](const job::subfloor::BuiltIn& b) { return !b.base; });
  if (m == 0) return {};
  // With a single built-in the count would say nothing, so it is left out.
  if (m == 1) return details.built_ins.size() == 1 ? ", base not noted" : ", 1 base not noted";
  return fmt::format(", {} bases not noted", m);
}

}  // namespace grimsell::subfloor
