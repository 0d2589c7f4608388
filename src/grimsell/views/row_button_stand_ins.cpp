// A plain row button until the job panel's row kit comes: the label as a push button, announced
// by its key.
#include "grimsell/views/row_button.hpp"

#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/recorder.hpp"
#include "grimsell/ui/widgets.hpp"

#include <imgui.h>

#include <string>

namespace grimsell::jobpanel {

bool row_button(const controls::Kit&, std::string_view label, std::string_view key) {
  const ui::IdScope scope(ui::Id::of("row button", key));
  const std::string shown = std::string(label) + "###row";
  const bool clicked = ImGui::Button(shown.c_str());
  ui::note(ui::Role::Button, key);
  return clicked;
}

}  // namespace grimsell::jobpanel
