// Setting aside the keys a record doesn't know, so that keys another version of the program wrote
// into the shop's files survive this one's rewrites. The settings file uses it for the whole file,
// the product library for each product.
#pragma once

#include "app/keys.hpp"

#include "json/record.hpp"
#include "json/value.hpp"

namespace app::library {

// Scans the object from its first member. A key the record `T` names stays, and its value is read
// as the record reads it: a value the record can't take ends the scan there, leaving the rest for
// the strict read that follows to refuse. A key it doesn't name is taken out (the last member
// moving into its place, as every rewrite of these files does) and appended to the result, and the
// scan goes on at that same place.
template <class T>
json::Object take_unknown(json::Object& object) {
  const json::Fields<T>& fields = json_fields(json::Tag<T>{});
  json::Object unknown;
  std::size_t i = 0;
  while (i < object.size()) {
    json::Member& m = object[i];
    if (fields.names(m.key)) {
      T scratch{};
      if (!fields.read_key(m.key, m.value, scratch)) break;
      ++i;
      continue;
    }
    std::string key = m.key;
    std::optional<json::Value> taken = keys::take_swapping(object, key);
    unknown.push_back(std::move(key), std::move(*taken));
  }
  return unknown;
}

}  // namespace app::library
