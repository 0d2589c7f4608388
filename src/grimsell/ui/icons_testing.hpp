// An icon's point checked against where it should be, shared by the toolkit's icon tests and the
// ribbon's tool icon tests: the strokes are floats, so a point is where it should be within a
// ten-thousandth of the icon box.
#pragma once

#include "grimsell/ui/icons.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace grimsell::ui::testing {

inline ::testing::AssertionResult icon_point_near(ui::Vec got, ui::Vec want) {
  if (std::fabs(got.x - want.x) < 1e-4f && std::fabs(got.y - want.y) < 1e-4f)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << got.x << ", " << got.y << ") is not (" << want.x << ", " << want.y << ")";
}

}  // namespace grimsell::ui::testing
