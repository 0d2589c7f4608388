// The shortest decimal digits that read back to a double, shared by the writers' number form
// and the plain form of the "floating point" words. Internal to the json library.
#pragma once

#include <string>

namespace json::detail {

struct Shortest {
  bool negative = false;
  std::string digits;  // no leading zero (but "0" for zero)
  int point = 0;       // the decimal point stands after this many digits (may be <= 0 or > size)
};

Shortest shortest(double d);

}  // namespace json::detail
