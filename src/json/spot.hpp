// Where something stands in a JSON text: its line and its column, both counted from 1, the
// column in characters (a character of several UTF-8 bytes counts once, a tab once). Values and
// errors that didn't come from text stand nowhere: line 0, column 0.
#pragma once

#include <cstdint>

namespace json {

struct Spot {
  std::uint32_t line = 0;
  std::uint32_t column = 0;

  friend bool operator==(const Spot&, const Spot&) = default;
};

}  // namespace json
