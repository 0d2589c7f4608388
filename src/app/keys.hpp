// Taking one key out of a JSON object the way the shop's files have always been rewritten: the
// object's last member moves into the gap, so the keys that stood behind it can change places on
// a rewrite. Every reader of folders.json, settings.json, view.json and products.json takes keys
// out this way, so a file keeps the member order other versions of the program give it.
#pragma once

#include "json/value.hpp"

#include <optional>
#include <string_view>

namespace app::keys {

// The value under `key`, taken out of the object; none (and the object as it was) when there is
// no such key.
std::optional<json::Value> take_swapping(json::Object& object, std::string_view key);

}  // namespace app::keys
