// Reading a record from a JSON object while keeping aside the keys it doesn't know, as the shop's
// product library and settings file do so that a newer program's keys survive an older one.
// The record's reader still refuses an unknown key; the refusal carries that key as data, and
// exactly that entry is moved aside before reading again. Each round removes one entry, and a
// refusal whose key isn't an entry of the object (an unknown key inside a nested record, say)
// ends the reading with that refusal, so the loop always ends.
#pragma once

#include <expected>
#include <utility>

#include "json/record.hpp"

namespace job {

template <class T>
struct SetAside {
  T record;
  json::Object kept;  // the entries the record doesn't know, in document order
};

template <class T>
std::expected<SetAside<T>, json::Error> read_setting_aside(json::Value v) {
  SetAside<T> out;
  for (;;) {
    std::expected<T, json::Error> read = json::from_value<T>(v);
    if (read) {
      out.record = std::move(*read);
      return out;
    }
    json::Error& e = read.error();
    if (!e.unknown_key || !v.is_object()) return std::unexpected(std::move(e));
    std::optional<json::Value> taken = v.as_object().remove(*e.unknown_key);
    if (!taken) return std::unexpected(std::move(e));
    out.kept.push_back(std::move(*e.unknown_key), std::move(*taken));
  }
}

}  // namespace job
