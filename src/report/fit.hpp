// The scale a plan drawing is printed at, how it reads in words, and how it is chosen: the
// largest standard scale (one inch of paper to whole inches of floor, then the architect's
// fractions) at which the drawing fits one of the three page layouts a room plan page tries.
// Pure arithmetic over the caller's measuring function; never fails.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace report {

struct Fit {
  // numerator / denominator of an inch of paper to a foot of floor.
  struct Fraction {
    std::int64_t numerator = 1;
    std::int64_t denominator = 1;
    friend bool operator==(const Fraction&, const Fraction&) = default;
  };
  // No standard scale would do: numerator / denominator px per sixteenth of an inch, the
  // denominator always 65536.
  struct NotToScale {
    std::int64_t numerator = 1;
    std::int64_t denominator = 65536;
    friend bool operator==(const NotToScale&, const NotToScale&) = default;
  };
  // One inch of paper is `inches` of floor.
  struct OneInch {
    std::int64_t inches = 24;
    friend bool operator==(const OneInch&, const OneInch&) = default;
  };

  std::variant<Fraction, NotToScale, OneInch> scale{OneInch{}};

  // "Scale 3/16\" = 1'0\"", "Not to scale", "Scale 1\" = 13'4\"".
  std::string text() const;
  friend bool operator==(const Fit&, const Fit&) = default;
};

// One way to lay out a room plan page.
struct Layout {
  bool landscape = false;
  bool table_beside = false;  // the room table right of the drawing rather than under it
  friend bool operator==(const Layout&, const Layout&) = default;
};

// The three layouts in the order tried: upright with the table under the drawing, on its side
// with the table beside it, on its side with the table under it.
inline constexpr std::array<Layout, 3> layout_tries{Layout{false, false}, Layout{true, true},
                                                    Layout{true, false}};

// A drawing's width and height (in the same units as the boxes) for try `i` at the drawing
// factor num / den px per sixteenth of an inch of floor.
using Measure = std::function<std::pair<std::int64_t, std::int64_t>(std::size_t i, std::int64_t num,
                                                                    std::int64_t den)>;

// The box each try's drawing may fill: width and height.
using Boxes = std::array<std::pair<std::int64_t, std::int64_t>, 3>;

struct Fitted {
  Fit fit{};
  Layout layout{};
  friend bool operator==(const Fitted&, const Fitted&) = default;
};

// The smallest whole ratio (inches of floor per inch of paper, 24 to 2400) at which some try
// fits, the earlier try on a tie; else the first fraction of an inch per foot that fits, tries
// in order; else the largest not-to-scale factor n / 65536 (n below 2048) of any try. Relies
// on a smaller factor never giving a larger drawing.
Fitted fit_scale_by(const Measure& measure, const Boxes& boxes);
// The same but for its last resort: none where no whole ratio and no fraction fits.
std::optional<Fitted> fit_to_scale_by(const Measure& measure, const Boxes& boxes);

}  // namespace report
