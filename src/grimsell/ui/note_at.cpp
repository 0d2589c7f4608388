/*
 * Appends an entry to the shared recorder, copying the name its caller only lends.
 */
#include "grimsell/ui/note_at.hpp"

#include <string>

namespace grimsell::ui {

void note_at(Role role, std::string_view name, const Rect& rect) {
  if (recorder == nullptr) return;
  recorder->push_back({std::string(name), rect, role, {}});
}

}  // namespace grimsell::ui
