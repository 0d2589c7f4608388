/*
 * Looks for the text 9x9 in a job and builds the note about it. `has` scans one string, `in_value`
 * applies it throughout a JSON tree, and `of` runs both over the job's records. Floor words yield
 * room names, while a hit in the other searched places only sets one flag; `words` turns the
 * result into a sentence.
 */
#include "job/asbestos.hpp"

#include <algorithm>

#include <fmt/core.h>

namespace job::asbestos {

namespace {

bool has_optional(const std::optional<std::string>& text) { return text && has(*text); }

}  // namespace

std::string Asbestos::words() const {
  constexpr std::string_view where = "noted on the job";
  // Without names the note rests on `elsewhere` alone. When there are names, the flag changes
  // nothing in the sentence.
  if (room_names.empty()) return fmt::format("9x9 tile (asbestos) {}.", where);
  std::string names;
  for (const std::string& n : room_names) {
    if (!names.empty()) names += ", ";
    names += n;
  }
  return fmt::format("9x9 tile (asbestos) {}: {}.", where, names);
}

bool has(std::string_view text) {
  if (text.size() < 3) return false;
  // Adding to i, not subtracting from the unsigned size, keeps the bound from wrapping. In "19x9"
  // the match comes at i = 1.
  for (std::size_t i = 0; i + 3 <= text.size(); ++i) {
    const char middle = text[i + 1];
    if (text[i] == '9' && (middle == 'x' || middle == 'X') && text[i + 2] == '9') return true;
  }
  return false;
}

bool in_value(const json::Value& value) {
  // Walked with an explicit stack: a header built in code is not bound by the reader's depth
  // limit, and the answer doesn't depend on the order of the walk.
  std::vector<const json::Value*> pending{&value};
  while (!pending.empty()) {
    // The stack holds pointers into `value`, not copies, so the tree must stay unchanged during
    // the walk.
    const json::Value* v = pending.back();
    pending.pop_back();
    switch (v->kind()) {
    case json::Value::Kind::String:
      if (has(v->as_string())) return true;
      break;
    case json::Value::Kind::Array:
      for (const json::Value& e : v->as_array()) pending.push_back(&e);
      break;
    case json::Value::Kind::Object:
      for (const json::Member& m : v->as_object()) {
        // A key is tested here because only values go on the stack.
        if (has(m.key)) return true;
        pending.push_back(&m.value);
      }
      break;
    default: break;
    }
  }
  return false;
}

std::optional<Asbestos> of(const std::vector<Section>& sections,
                           const std::optional<std::vector<DrawnRoom>>& drawn,
                           const std::optional<json::Value>& header,
                           const std::optional<std::vector<std::string>>& notes) {
  Asbestos found;
  for (const Section& section : sections) {
    for (const Room& room : section.rooms) {
      if (room.floor && std::any_of(room.floor->begin(), room.floor->end(),
                                    [](const std::string& w) { return has(w); })) {
        // The search covers names from earlier sections too, so a "Hall" in two sections is listed
        // once, at its first place.
        if (std::find(found.room_names.begin(), found.room_names.end(), room.name) ==
            found.room_names.end()) {
          found.room_names.push_back(room.name);
        }
      }
      if (room.openings) {
        for (const Opening& o : *room.openings) {
          if (has_optional(o.to)) found.elsewhere = true;
        }
      }
    }
    for (const Mark& mark : section.marks) {
      if (has_optional(mark.to)) found.elsewhere = true;
    }
  }
  if (drawn) {
    for (const DrawnRoom& room : *drawn) {
      if (!room.doors) continue;
      for (const DrawnDoor& door : *room.doors) {
        if (has_optional(door.to)) found.elsewhere = true;
      }
    }
  }
  // The header is searched even when the flag is already set; a second hit changes nothing.
  if (header && in_value(*header)) found.elsewhere = true;
  if (notes &&
      std::any_of(notes->begin(), notes->end(), [](const std::string& n) { return has(n); })) {
    found.elsewhere = true;
  }
  // A returned note therefore has at least one room name or the flag set.
  if (found.room_names.empty() && !found.elsewhere) return std::nullopt;
  return found;
}

}  // namespace job::asbestos
