// Stand-ins until the home screen's panels land: plain pieces with the final shapes, so that the
// shell and the Quote view's plan card build and run.
#include "grimsell/home/home_parts.hpp"
#include "grimsell/shell/shell.hpp"
#include "grimsell/ui/controls.hpp"

#include <imgui.h>

#include <algorithm>

namespace grimsell::shell {

bool fresh_press(ui::Key) { return false; }

void progress(ImDrawList&, const controls::Kit&, app::progress::Step, bool, float, float) {}

void plan_thumb(const controls::Kit&, std::span<const std::vector<plan::View>>, app::theme::Rgba,
                float height) {
  ImGui::Dummy({std::max(1.0f, ImGui::GetContentRegionAvail().x), height});
}

void preview(const controls::Kit&, const PreviewIn& in, PreviewOut&) {
  // A job's title comes from its file: shown as it is, never as a format.
  ImGui::TextUnformatted(in.row.title.c_str());
}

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

std::vector<const app::jobs::JobRow*> Shell::shown() const {
  std::vector<const app::jobs::JobRow*> out;
  for (const app::jobs::JobRow& row : rows)
    if (row.found_by(search)) out.push_back(&row);
  return out;
}

Shell::TopPresses Shell::home_top() { return {}; }
Shell::BodyAsks Shell::home_body(std::int32_t) { return {}; }
bool Shell::home_status() { return false; }
void Shell::customer_act(CustomerAction, const fs::path&, const job::Customer&) {}

}  // namespace grimsell::shell
