// Stand-ins until the home screen's panels land: plain pieces with the final shapes, so that the
// shell and the Quote view's plan card build and run.
#include "grimsell/home/home_parts.hpp"
#include "grimsell/shell/shell.hpp"
#include "grimsell/ui/controls.hpp"

#include <imgui.h>

#include <algorithm>

namespace grimsell::shell {

bool fresh_press(ui::Key) { return false; }


void Shell::keep_selection(std::int32_t step) {
  const std::vector<const app::jobs::JobRow*> now = shown();
  if (now.empty()) return;
  std::size_t at = 0;
  for (std::size_t i = 0; i < now.size(); ++i)
    if (selected && now[i]->path == *selected)
      at = static_cast<std::size_t>(std::clamp<std::int64_t>(
          static_cast<std::int64_t>(i) + step, 0, static_cast<std::int64_t>(now.size()) - 1));
  selected = now[at]->path;
}

void Shell::ask_delete() {}
void Shell::delete_confirm() {}

}  // namespace grimsell::shell
