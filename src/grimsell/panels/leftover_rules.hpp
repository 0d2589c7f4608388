// The leftover wall card's three facts, kept apart from its drawing: the wall's length along it,
// its thickness across it and the floor taking it out adds. Why a wall stays, and the sentences
// that say so, are the plan's (plan/edit/leftover.hpp).
#pragma once

#include <string>

namespace plan::leftover {
struct Leftover;
}

namespace grimsell::leftover {

struct LeftoverFacts {
  std::string length;     // sheet form: "10'0"
  std::string thickness;  // with its marks: "4 1/2\""
  std::string adds;       // square feet: "3.75 SF"
  friend bool operator==(const LeftoverFacts&, const LeftoverFacts&) = default;
};

// The facts of the wall; the extents and their product saturate.
LeftoverFacts leftover_rows(const plan::leftover::Leftover& wall);

}  // namespace grimsell::leftover
