// The 9x9 tile note: nine-inch-square floor tile may hold asbestos, so a job that mentions 9x9
// in the places listed by `of` carries a warning. Worked out from the job each time; nothing
// is stored.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "job/drawn.hpp"
#include "job/section.hpp"
#include "json/value.hpp"

namespace job::asbestos {

struct Asbestos {
  // Measured rooms whose floor words mention 9x9, in job order, each name once.
  std::vector<std::string> room_names;
  // 9x9 is mentioned somewhere other than a measured room's floor words.
  bool elsewhere = false;

  // "9x9 tile (asbestos) noted on the job." or "...noted on the job: Hall, Bath."
  std::string words() const;

  friend bool operator==(const Asbestos&, const Asbestos&) = default;
};

// The text holds "9x9" once its ASCII capitals are lowered (9X9 and 19x9 count; 9 x 9 and the
// multiplication sign don't).
bool has(std::string_view text);

// Some text inside the value (a string, an object key, at any depth) has 9x9.
bool in_value(const json::Value& value);

// `Job::asbestos`: searches the measured rooms' floor words, the openings' and marks' `to`, the
// drawn doors' `to`, the job's header and its notes, and nothing else. None when nothing is
// found.
std::optional<Asbestos> of(const std::vector<Section>& sections,
                           const std::optional<std::vector<DrawnRoom>>& drawn,
                           const std::optional<json::Value>& header,
                           const std::optional<std::vector<std::string>>& notes);

}  // namespace job::asbestos
