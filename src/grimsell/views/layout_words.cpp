/*
 * Turns a layout's settings and a seam shift into short English text, keeping no state between
 * calls.
 */
#include "grimsell/views/layout_words.hpp"

#include "job/product.hpp"
#include "layout/records.hpp"
#include "units/length.hpp"

namespace grimsell::seams {

std::string roll_words(const layout::Layout& layout) {
  const layout::Settings& s = layout.settings;
  std::string out = s.width.fmt_inch();
  out += " broadloom, ";
  out += s.usable().fmt_inch();
  out += " usable after the edges. ";
  if (s.repeat.v > 0) {
    out += "Cuts round up to whole ";
    out += job::repeat_text(s.repeat);
    out += " repeats.";
  } else {
    out += "Cuts round up to 3\".";
  }
  return out;
}

std::string shift_words(std::int64_t shift) {
  if (shift == 0) return "Not moved";
  const std::string sheet = units::Length{shift}.fmt_sheet();
  // A negative length already brings its minus from fmt_sheet, so only the plus is added: 192
  // gives "+1'0", -16 gives "-0'1".
  return shift > 0 ? "+" + sheet : sheet;
}

}  // namespace grimsell::seams
