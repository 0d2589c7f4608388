// One frame of the home screen: the title, the folder poll and its repaint, the keys, the menus
// in the title bar, the top bar, the status line, the command, the boxes, the preview beside the
// list, and last the requests the frame gathered. The panels' contents are drawn by their own
// members; they hand their presses back here, and nothing is carried out while they draw.
#include "app/edition.hpp"
#include "grimsell/home/home_keys.hpp"
#include "grimsell/home/home_menus.hpp"
#include "grimsell/home/home_parts.hpp"
#include "grimsell/home/home_rules.hpp"
#include "grimsell/home/home_screen.hpp"
#include "grimsell/home/jobs_list.hpp"
#include "grimsell/home/jobs_list_words.hpp"
#include "grimsell/shell/home_commands.hpp"
#include "grimsell/shell/shell.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/events.hpp"
#include "grimsell/ui/keyboard_item.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/ui/panels.hpp"
#include "grimsell/window/view_tabs.hpp"

#include <imgui.h>

#include <algorithm>
#include <optional>
#include <utility>

#include <fmt/core.h>

namespace grimsell::shell {

namespace {

// The toolkit's drawing of the menus takes the space their titles need; the row's rest is theirs.
void home_frame_title_bar(const controls::Kit& kit,
                          std::span<const shared::Menu<home::HomeAct>> menus,
                          std::optional<home::HomeAct>& picked, bool& open, bool shut,
                          std::optional<std::size_t> keyed) {
  const ui::Zoom zoom = kit.zoom;
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const ImVec2 room = ImGui::GetContentRegionAvail();
  const float middle = at.y + room.y / 2.0f;
  const float mark = chrome::wordmark_w(kit);
  ImGui::SetCursorScreenPos({at.x, middle - zoom.px(11.0f)});
  chrome::wordmark(kit);
  ImGui::SetCursorScreenPos({at.x + zoom.px(mark + 14.0f), at.y});
  ImGui::BeginChild("menus", {std::max(room.x - zoom.px(mark + 14.0f), 1.0f), room.y}, false,
                    ImGuiWindowFlags_MenuBar | ImGuiWindowFlags_NoScrollbar |
                        ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings);
  open = false;
  // A menu's pick; a command asked by a key before the bar was drawn stands otherwise.
  if (auto entry = shared::menu_bar<home::HomeAct>(kit.look, kit.palette, kit.installed,
                                                   zoom.factor, menus, &open, shut, keyed))
    picked = entry;
  ImGui::EndChild();
  // The rule along the bar's bottom edge, across the row and its margins.
  const float rule = static_cast<float>(kit.palette.stroke_rule);
  const ImVec2 pos = ImGui::GetWindowPos();
  const ImVec2 size = ImGui::GetWindowSize();
  const float bottom = pos.y + size.y - zoom.px(rule) / 2.0f;
  ImGui::GetWindowDrawList()->AddLine({at.x - zoom.px(12.0f), bottom},
                                      {at.x + room.x + zoom.px(12.0f), bottom},
                                      ui::colour_u32(kit.palette.border), zoom.px(rule));
}

// Lends the home screen's drawing this shell's home fields for one call.
home::HomeScreen home_screen(Shell& shell) {
  home::HomeScreen home{
      shell.look,      shell.installed,        shell.rows,           shell.search,
      shell.selected,  shell.focus_search,     shell.folder_missing, shell.folder_problem,
      shell.message,   shell.pick_jobs_folder, shell.new_form_next,  shell.waiting,
      shell.text_size, shell.update_offer,     shell.updates_allowed};
  home.message_done = shell.message && *shell.message == shell.message_done;
  return home;
}

}  // namespace

std::vector<const app::jobs::JobRow*> Shell::shown() const {
  return home::display_order(rows, search);
}
Shell::TopPresses Shell::home_top() { return home_screen(*this).home_top(); }
Shell::BodyAsks Shell::home_body(std::int32_t step) { return home_screen(*this).home_body(step); }
bool Shell::home_status() { return home_screen(*this).home_status(); }

void Shell::home() {
  // 1. The window title, sent only when it changed.
  const std::string title = fmt::format("Jobs \u2014 {}", app::edition::title());
  if (title != last_title) {
    window_->set_title(title);
    last_title = title;
  }
  // 2-3. The folder poll, and the repaint that runs it while the user does nothing.
  look_at_jobs(*this, ImGui::GetTime());
  window_->repaint_after(home::home_rules::look_every);
  folder_opened(*this);

  // 4-5. The keys, and the pick kept on a shown job.
  const home::HomeKeys keys = read_home_keys(home_key_gate(*this));
  if (keys.new_job) new_form();
  if (keys.find) focus_search = true;
  if (keys.ask_delete) ask_delete();
  keep_selection(keys.step);

  const bool light = ui::light_shown(installed);
  const app::theme::Palette& palette = light ? look.light : look.dark;
  const ui::Zoom zoom = installed.zoom;
  const controls::Kit kit{look, palette, zoom, &installed};
  HomeRequests asks;
  asks.open_picked = keys.open;

  // 6-7. The menus, built for this frame, in the title bar after the word mark.
  const std::optional<fs::path> customer_job =
      customer_edit ? std::optional<fs::path>(customer_edit->first) : std::nullopt;
  const std::vector<shared::Menu<home::HomeAct>> menus = home::home_menus(
      {home::home_rules::pick_reasons(rows, selected, customer_job), text_size, !light});
  std::optional<home::HomeAct> act;
  if (keys.quit) act = home::HomeAct::Quit;
  ui::begin_panel(
      ui::Panel::exactly("home title", ui::Side::Top, 32).filled(palette.panel).inside({12, 0}),
      zoom);
  // An open menu takes an Escape and shuts, as the job window's menus do; F10 and Alt with a
  // menu's letter open one.
  const bool shut_menu = home_menu_open && ui::events().take(ui::key(ui::Key::Escape));
  std::optional<std::size_t> keyed;
  if (home_key_gate(*this).keys_on) {
    std::vector<std::string_view> titles;
    for (const shared::Menu<home::HomeAct>& m : menus) titles.push_back(m.title);
    keyed = shared::menu_keyed(titles);
  }
  home_frame_title_bar(kit, menus, act, home_menu_open, shut_menu, keyed);
  ui::end_panel();

  // 8. The top bar.
  ui::begin_panel(ui::Panel::exactly("home top", ui::Side::Top, look.control_h + 2 * look.space_3)
                      .filled(palette.panel)
                      .inside({16, look.space_3}),
                  zoom);
  const TopPresses top = home_top();
  ui::end_panel();
  asks.new_job = top.new_job;
  asks.library = top.library;
  if (top.open) act = home::HomeAct::Open;

  // 9. The status line.
  ui::begin_panel(ui::Panel::exactly("home status", ui::Side::Bottom, 26)
                      .filled(palette.subtle)
                      .inside({12, 0}),
                  zoom);
  if (home_status()) act = home::HomeAct::ShowFolder;
  ui::end_panel();

  // 10-12. The command, then the boxes.
  if (act) carry_out(*this, *act, asks);
  about_box();
  bin_note_box();
  if (deleting) delete_confirm();

  // 13. A customer form open for a job no longer picked closes unsaved.
  if (customer_edit && (!selected || customer_edit->first != *selected)) customer_edit.reset();

  // 14. The picked job's preview beside the list; what it asks is carried out after the panel.
  if (!rows.empty()) {
    const float available = zoom.pt(ImGui::GetMainViewport()->WorkSize.x);
    ui::begin_panel(
        ui::Panel::exactly("home preview", ui::Side::Right, home::home_rules::preview_w(available))
            .filled(palette.panel)
            .inside({20, 16}),
        zoom);
    home::PreviewOut out;
    std::optional<std::pair<fs::path, job::Customer>> shown_job;
    if (const app::jobs::JobRow* row = home::home_rules::picked_row(rows, selected)) {
      // The panel's top margin is 4 points more than its bottom one.
      ImGui::Dummy({0.0f, zoom.px(4.0f)});
      const std::string* sentence = home::waiting_sentence(waiting, row->path);
      customer::CustomerForm* form =
          customer_edit && customer_edit->first == row->path ? &customer_edit->second : nullptr;
      home::preview(kit, home::PreviewIn{*row, sentence, form}, out);
      shown_job.emplace(row->path, row->customer);
    }
    ui::end_panel();
    if (shown_job) {
      if (out.customer) customer_act(*out.customer, shown_job->first, shown_job->second);
      if (out.ask == home::PreviewOut::Ask::Delete) {
        ask_delete();
      } else if (out.ask) {
        open_on_quote = *out.ask == home::PreviewOut::Ask::Quote;
        asks.open = shown_job->first;
      }
    }
  }

  // 15. The list.
  ui::begin_central("home list", palette.plan, {}, zoom);
  ImGui::BeginChild("home scroll", {0.0f, 0.0f}, false, ImGuiWindowFlags_NoBackground);
  const BodyAsks body = home_body(keys.step);
  ImGui::EndChild();
  ui::end_panel();
  if (body.pick) selected = body.pick;
  if (body.open) asks.open = body.open;

  // Tab goes through the bars' and the preview's controls, once the boxes and the customer
  // form's fields have had it; the list's rows keep to Up, Down and Enter.
  if (!ui::modal_open() && !ui::list_open()) {
    static constexpr std::string_view panels[] = {"home top", "home preview", "home status"};
    ui::tab_through(panels);
  }

  // 16-17. The requests, in their order.
  finish_requests(*this, std::move(asks));
}

}  // namespace grimsell::shell
