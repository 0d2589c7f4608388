// The inspector's frame for a kit: the cards for the pick drawn top to bottom, then the frame's
// requests carried out. What `Viewer::inspector` runs, apart for the tests that ask which card
// showed.
#pragma once

#include "grimsell/panels/inspector_rules.hpp"

namespace grimsell {
class Viewer;
namespace controls {
struct Kit;
}
}  // namespace grimsell

namespace grimsell::inspect {

Shown panel(Viewer& viewer, const controls::Kit& kit);

}  // namespace grimsell::inspect
