/*
 * Takes one member out of a JSON object by emptying the object into a vector, moving the last
 * member into the gap and building the object again from the rest.
 */
#include "app/keys.hpp"

#include <string>
#include <utility>
#include <vector>

namespace app::keys {

std::optional<json::Value> take_swapping(json::Object& object, std::string_view key) {
  std::vector<std::pair<std::string, json::Value>> members;
  std::optional<std::size_t> at;
  for (auto& m : object) {
    if (m.key == key) at = members.size();
    members.emplace_back(std::move(m.key), std::move(m.value));
  }
  if (!at) {
    // The loop above moved every member out, so the object must be refilled even when nothing is
    // taken.
    json::Object same;
    for (auto& [k, v] : members) same.push_back(std::move(k), std::move(v));
    object = std::move(same);
    return std::nullopt;
  }
  json::Value taken = std::move(members[*at].second);
  // When the taken member is itself the last, `pop_back` alone removes it and a move onto itself
  // is avoided.
  if (*at + 1 != members.size()) members[*at] = std::move(members.back());
  members.pop_back();
  json::Object rest;
  for (auto& [k, v] : members) rest.push_back(std::move(k), std::move(v));
  object = std::move(rest);
  return taken;
}

}  // namespace app::keys
