// The measure sheet page: the photographed sheet the rooms were measured on, as large as it fits
// under the title block, on an upright or a sideways Letter page. `sheet_fit` is the pure choice
// of orientation and box; the page itself is `Ctx::sheet_page`.
#pragma once

#include "report/picture.hpp"

namespace report::draw {

struct SheetFit {
  bool landscape = false;
  Area box{};  // where the picture goes, in whole px
  friend bool operator==(const SheetFit&, const SheetFit&) = default;
};

// The picture fitted into the upright box (36, 134, 744, 848) and the sideways one
// (36, 134, 984, 608); sideways only when that fit covers strictly more area.
SheetFit sheet_fit(PixelSize size);

}  // namespace report::draw
