// The paper text styles tests and benchmarks draw with, without loading the design tokens: the
// sizes of the built-in look, so measured texts come out as on a printed page.
#pragma once

#include "report/ctx.hpp"

namespace report::draw::testing {

inline Look paper_look() {
  using F = fonts::Face;
  Look look;
  look.paper_title = {F::bold, 22, 0};
  look.paper_small = {F::regular, 13, 0};
  look.paper_label = {F::regular, 14, 0};
  look.mark = {F::semibold, 13, 0};
  look.room_name = {F::bold, 16, 0};
  look.room_sf = {F::regular, 13, 0};
  look.paper_body = {F::regular, 14.5f, 0};
  look.dimension = {F::semibold, 15, 0};
  look.start = {F::semibold, 13, 0};
  return look;
}

}  // namespace report::draw::testing
