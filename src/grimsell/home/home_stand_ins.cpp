// Stand-in until the getting-started guide lands: three buttons.
#include "app/edition.hpp"
#include "app/recover.hpp"
#include "grimsell/shell/autosave.hpp"
#include "grimsell/shell/shell.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/window/viewer.hpp"

#include <imgui.h>

#include <algorithm>
#include <chrono>
#include <system_error>

#include <fmt/core.h>

namespace grimsell::guide {

int Guide::show(const app::theme::Type&, bool sample_found) {
  // The toolkit aborts when a window is first made under an open modal (the job window's
  // recovery prompt on a first start): the guide waits until the box is answered.
  if (ui::modal_open()) return 0;
  ImGui::SetNextWindowPos({60, 60});
  ImGui::Begin("Getting started", nullptr,
               ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_AlwaysAutoResize);
  int answer = 0;
  if (ui::button("Skip")) answer = 1;
  if (ui::button("Done")) answer = 2;
  if (sample_found && ui::button("Open a sample job")) answer = 3;
  ImGui::End();
  return answer;
}

}  // namespace grimsell::guide
