// The About box: the program's icon, title, version and maker line, a word on what it is for,
// and on request the notices of the open-source software and fonts built into it.
#include "app/dates.hpp"
#include "app/edition.hpp"
#include "app/icon.hpp"
#include "app/start_log.hpp"
#include "grimsell/shell/shell.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/ui/wrap.hpp"
#include "report/about.hpp"

#include <imgui.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/core.h>

namespace grimsell::shell {

namespace {

constexpr const char* what_for =
    "From a blank page to the work order, for flooring salespeople and estimators. Check every "
    "measurement and cut before it's ordered or installed.";
constexpr const char* built_with =
    "Built with open-source software and fonts, each used under its own license.";

// 20 points less the edge stroke's width beyond 1 point, in whole points.
float about_margin(float stroke) {
  // A stroke of 2 gives 20 - 1 = 19. A stroke of 1 or less keeps the full 20, and from 9 points up
  // the clamp holds the margin at 12.
  return 20.0f - std::round(std::clamp(stroke - 1.0f, 0.0f, 8.0f));
}

// Draws one run of text in its own font and colour and pops both, so the next line starts from the
// caller's style.
void about_box_line(ImFont* font, app::theme::Rgba colour, std::string_view words, bool wrap) {
  ImGui::PushFont(font);
  ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(colour));
  ui::text(words, wrap);
  ImGui::PopStyleColor();
  ImGui::PopFont();
}

}  // namespace

void Shell::about_box() {
  if (!about_open) return;
  // The icons are made on the first frame the box is open and then kept. If that fails,
  // about_icons stays empty, so the next frame tries again and this one is drawn without an icon.
  if (!about_icons && make_texture) {
    // Both or neither: a box with one icon would show the wrong one's place.
    const auto small = app::icon::rgba(app::icon::small_png());
    const auto full = app::icon::rgba(app::icon::large_png());
    if (small && full) {
      auto small_texture = make_texture("icon-small", *small);
      auto full_texture = make_texture("icon-full", *full);
      if (small_texture && full_texture)
        about_icons = std::pair{std::move(*small_texture), std::move(*full_texture)};
    }
  }
  const ui::Zoom zoom = installed.zoom;
  const app::theme::Palette& p = ui::shown_palette(look, installed);
  const float width = about_licenses ? 640.0f : 440.0f;

  // ImGui reads these colours and sizes when the popup begins, so they are popped right after
  // begin_box. The pops come before the early return, since a hidden box must leave the style
  // stacks balanced too.
  ImGui::PushStyleColor(ImGuiCol_PopupBg, ui::colour(p.panel));
  ImGui::PushStyleColor(ImGuiCol_Border, ui::colour(p.border));
  ImGui::PushStyleVar(ImGuiStyleVar_PopupBorderSize, zoom.px(look.stroke_rule));
  ImGui::PushStyleVar(ImGuiStyleVar_PopupRounding, zoom.px(ui::corner(look.radius_card)));
  const bool shown = ui::begin_box("about", {width, about_margin(look.stroke_rule)}, zoom);
  ImGui::PopStyleVar(2);
  ImGui::PopStyleColor(2);
  // The return skips end_box, which is called only for a box that was begun.
  if (!shown) return;

  if (about_icons) {
    const ui::Texture& full = about_icons->second;
    ImGui::Image(reinterpret_cast<ImTextureID>(full.id), ImVec2(zoom.px(64), zoom.px(64)));
    ImGui::SameLine(0.0f, zoom.px(ui::gap(look.space_3)));
  }
  // The group makes the title and version one item beside the icon. Without it the version would
  // drop back to the left margin, below the icon.
  ImGui::BeginGroup();
  about_box_line(installed.heading, p.ink, app::edition::title(), false);
  about_box_line(installed.body, p.muted, fmt::format("Version {}", app::start::long_version()),
                 false);
  ImGui::EndGroup();
  ImGui::Dummy(ImVec2(0, zoom.px(ui::gap(look.space_2))));

  // The year of the maker line: the date the program took for today, else the clock's.
  const std::string date = today ? *today
                                 : app::utc_date(static_cast<std::uint64_t>(
                                       std::chrono::duration_cast<std::chrono::seconds>(
                                           std::chrono::system_clock::now().time_since_epoch())
                                           .count()));
  about_box_line(installed.body, p.ink, report::about::copyright(date), false);
  about_box_line(installed.body, p.ink, what_for, true);
  about_box_line(installed.small, p.muted, built_with, true);
  if (about_licenses) {
    ImGui::Dummy(ImVec2(0, zoom.px(ui::gap(look.space_2))));
    const std::string notices = report::about::notices();
    ImGui::PushFont(installed.small);
    // The height is measured with the small font already pushed, as the text is drawn in it, and
    // with the scrollbar's width taken off. The list is then as tall as its text, up to 380
    // points, and scrolls beyond that.
    const float tall = ui::wrapped_size(notices, ImGui::GetContentRegionAvail().x -
                                                     ImGui::GetStyle().ScrollbarSize)
                           .y;
    ImGui::BeginChild("notices", ImVec2(0, std::min(tall, zoom.px(380))));
    ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(p.ink));
    // The wrap position is set only while wrapped_here breaks the lines. The text is then drawn
    // with those breaks and no wrapping of ImGui's own, which lets ImGui skip the lines out of
    // view in a long text.
    ImGui::PushTextWrapPos(0.0f);
    const std::string lines = ui::wrapped_here(notices);
    ImGui::PopTextWrapPos();
    ImGui::TextUnformatted(lines.data(), lines.data() + lines.size());
    ImGui::PopStyleColor();
    ImGui::EndChild();
    ImGui::PopFont();
  }
  ImGui::Dummy(ImVec2(0, zoom.px(ui::gap(look.space_3))));

  const std::string tip =
      about_licenses
          ? std::string("Hide the list of licenses")
          : fmt::format("Show the licenses of the free software inside {}", app::edition::title());
  const char* const buttons[] = {about_licenses ? "Hide the licenses" : "Third-party licenses",
                                 "Close"};
  const bool enter = ui::box_row_keys(buttons);
  // The button call stands left of the || so that it runs on every frame. With enter first, the
  // button wouldn't be drawn on the frame Enter is pressed.
  const bool toggle = controls::primary(buttons[0], true, p) || enter;
  hover::tip(tip);
  ImGui::SameLine();
  const bool close = ui::button("Close");
  hover::tip_key("Close this", "Esc");

  const bool closing = close || ui::box_dismissed();
  ui::end_box(closing);
  // The flags change only after the box has ended, so one frame never mixes both layouts, and a
  // toggle shows its new width on the next frame. Closing wins over a toggle in the same frame,
  // and it hides the licenses so that the box reopens at 440 points.
  if (closing) {
    about_open = false;
    about_licenses = false;
  } else if (toggle) {
    about_licenses = !about_licenses;
  }
}

}  // namespace grimsell::shell
