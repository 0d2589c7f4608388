// What a list's tests compare when rows out of view are left out: the frame drawn as a test
// records it, which draws every row, and as the program draws it.
#pragma once

#include "grimsell/ui/test_harness.hpp"

#include <utility>

namespace grimsell::test_views {

// Two frames, the first recorded, the second not, and what each showed inside `r`: only a frame
// nobody records may leave out what doesn't show.
inline std::pair<ui::testing::VerticesIn, ui::testing::VerticesIn> frames_recorded_and_not(
    ui::testing::Harness& h, const ui::Rect& r) {
  h.frame();
  const ui::testing::VerticesIn recorded = ui::testing::vertices_in(r);
  ui::recorder = nullptr;
  h.frame();
  ui::recorder = &h.drawn;
  return {recorded, ui::testing::vertices_in(r)};
}

}  // namespace grimsell::test_views
