// The commands `Viewer::act` hands to other parts of the job window: the customer form, the
// Seams view's reset, the Needs-a-look card, and the room requests and Cut hole of the plan's
// typed entry; and the menus' words and states that come from those parts.
#pragma once

#include "grimsell/shared/acts.hpp"

#include <optional>
#include <string>
#include <vector>

namespace grimsell {
class Viewer;
namespace ui {
class Window;
}
}  // namespace grimsell

namespace grimsell::chrome::waiting {

void add_point(Viewer& v);
void delete_point(Viewer& v);
void edit_customer(Viewer& v);
void cut_hole(Viewer& v, ui::Window& window);
void needs_look(Viewer& v);
void reset_carpet(Viewer& v);
void carpet_on_job(Viewer& v, bool on);

// Where Cut hole stands: why it can't run, and whether the one picked room is a hole box that
// the next Cut hole cuts out.
struct HoleSays {
  std::optional<std::string> off;
  bool cuts_box = false;
};
HoleSays hole_says(const Viewer& v);

// Whether the carpet's pattern grid holds a room.
bool pattern_has_rooms(const Viewer& v);

}  // namespace grimsell::chrome::waiting
