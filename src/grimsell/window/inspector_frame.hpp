// The inspector's frame for a kit: the cards for the pick drawn top to bottom from what the job
// window holds, then the frame's requests carried out on it. What `Viewer::inspector` runs, apart
// for the tests that ask which card showed.
#pragma once

#include "grimsell/panels/inspector.hpp"

#include <cstddef>

namespace grimsell {
class Viewer;
namespace controls {
struct Kit;
}
namespace ui {
class Window;
}
}  // namespace grimsell

namespace grimsell::window {

inspect::Shown panel(Viewer& viewer, const controls::Kit& kit);

// The card of the one picked room at (`group`, `room`) of the window's plan, drawn from what the
// window holds; its requests go into `asks` and are not carried out.
void room_card(Viewer& viewer, const controls::Kit& kit, std::size_t group, std::size_t room,
               inspect::Asks& asks);

// Carries out the frame's requests in their fixed order.
void carry_out(Viewer& viewer, ui::Window* window, inspect::Asks asks);

}  // namespace grimsell::window
