// The job window's library pick state as the pick rules and the library picker read it.
#pragma once

#include "grimsell/panels/library_pick.hpp"
#include "grimsell/panels/library_picker_rules.hpp"
#include "job/product.hpp"

namespace grimsell {

class Viewer;

namespace window {
// The product the picker replaces, the one the product editor shows and the floors waiting for a
// product, as the window holds them now.
library_pick::Pick pick_of(const Viewer& viewer);
// The window's lines for the tab's class; none of them for a job that can't be edited.
picker::Lines lines_of(const Viewer& viewer, job::ProductKind tab);
}  // namespace window

}  // namespace grimsell
