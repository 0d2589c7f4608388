// The settings pane's "Look" group (text size, dark mode) and its graphics line with the retry.
// The renderers are named from the build's own list, so a build never speaks of one it can't
// start.
#include "app/look.hpp"
#include "app/start_plan.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/hover.hpp"
#include "grimsell/ui/keys.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/window/settings_find.hpp"
#include "grimsell/window/settings_pane.hpp"
#include "grimsell/window/settings_rows.hpp"
#include "grimsell/window/viewer.hpp"

#include <imgui.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace grimsell {

namespace {

// Draws the text size and dark mode rows and the line that tells which graphics are in use, and
// acts on what is clicked there. The text size row only answers with a newly picked size, which
// look_group hands to the viewer. The graphics line gets its renderer list as an argument, so it
// can be drawn for a build other than the running one. Its state lives in the viewer: in_use
// decides whether there is a line at all, and graphics_forgotten whether a retry has already been
// asked for.
constexpr std::string_view settings_look_product = "Vandrel Pro";

// A vertical gap of `points`, rounded to a 32nd of a point.
void settings_look_gap(const controls::Kit& kit, float points) {
  const float rounded = std::round(points * 32.0f) / 32.0f;
  if (rounded > 0.0f) ImGui::Dummy({0.0f, kit.zoom.px(rounded)});
}

// The build's renderers by their shown names, best first: "A", "A and B", "A, B and C" with
// `last` between the last two, or ", then " between every two.
std::string settings_look_renderers(const app::start::Build& build, bool then) {
  std::string out;
  for (std::size_t i = 0; i < build.list.size(); ++i) {
    // With three names and `then` false, the second is joined by ", " and the third, being last,
    // by " and "; with two names the only joint is " and ". An empty list gives an empty text.
    if (i > 0) out += then ? ", then " : (i + 1 == build.list.size() ? " and " : ", ");
    out += build.list[i].display_name();
  }
  return out;
}

std::string settings_look_tip(const app::start::Build& build) {
  // A count of 1 is the only way to front(), so an empty list never reaches it.
  if (build.list.size() == 1)
    return fmt::format(
        "What draws {}'s window. At each start it tries {} and keeps it for next "
        "time.",
        settings_look_product, build.list.front().display_name());
  return fmt::format(
      "What draws {}'s window. At each start it tries {}, and keeps the first that "
      "starts for next time.",
      settings_look_product, settings_look_renderers(build, true));
}

std::string settings_look_again(const app::start::Build& build) {
  if (build.list.size() == 1)
    return fmt::format("The next start tries {} again.", build.list.front().display_name());
  return fmt::format("The next start tries {} again, best first.",
                     settings_look_renderers(build, false));
}

}  // namespace

namespace viewmenu {

// Draws the row and answers with a size only in the frame where another one is picked. It changes
// nothing itself: the caller must store the size, or the old one shows as selected again.
std::optional<app::shop::TextSize> settings_row(const controls::Kit& kit,
                                                app::shop::TextSize size) {
  const app::theme::Look& lk = kit.look;
  controls::words(kit, lk.type_ramp.body, kit.palette.ink, "Text size");
  hover::tip(settings::text_size_help);
  settings_look_gap(kit, lk.space_1);
  // A segment's place here is the number of its TextSize, cast both ways below, so the order of
  // these three must follow the enum's.
  const std::array segs{
      controls::Seg{.label = "Normal",
                    .name = "Normal",
                    .tip = "Everything at its usual size",
                    .off_reason = {},
                    .enabled = true},
      controls::Seg{.label = "Large",
                    .name = "Large",
                    .tip = "Everything 15% bigger: words, buttons, panels and the plan",
                    .off_reason = {},
                    .enabled = true},
      controls::Seg{.label = "Larger",
                    .name = "Larger",
                    .tip = "Everything 30% bigger: words, buttons, panels and the plan",
                    .off_reason = {},
                    .enabled = true}};
  const controls::SegStyle style{&lk.type_ramp.strong, lk.stroke_control, kit.palette.field_border};
  const std::size_t current = static_cast<std::size_t>(size);
  const std::optional<std::size_t> picked = controls::segmented_in(
      kit, segs, current, kit.zoom.pt(ImGui::GetContentRegionAvail().x), lk.control_h, style);
  settings_look_gap(kit, 2.0f);
  controls::words(
      kit, lk.type_ramp.small, kit.palette.muted,
      fmt::format("{}. Also in View, and {} and {}.", settings::text_size_help,
                  ui::shown(ui::typed('=', ui::ctrl)), ui::shown(ui::typed('-', ui::ctrl))));
  // A pick past the last segment, like a click on the size already in use, counts as no pick, so
  // the cast below makes only a listed size.
  if (!picked || *picked == current || *picked >= segs.size()) return std::nullopt;
  return static_cast<app::shop::TextSize>(*picked);
}

}  // namespace viewmenu

void Viewer::graphics_row(const controls::Kit& kit, std::string_view line,
                          std::string_view tip) const {
  controls::words(kit, kit.look.type_ramp.small, kit.palette.muted, line);
  hover::tip(tip);
}

namespace settings {

void look_group(Viewer& viewer, const controls::Kit& kit, bool text_size, bool dark) {
  if (text_size) {
    if (const std::optional<app::shop::TextSize> size =
            viewmenu::settings_row(kit, viewer.text_size))
      viewer.set_text_size(*size);
  }
  // The gap parts the two rows, so a row shown alone gets none.
  if (text_size && dark) settings_look_gap(kit, 8.0f);
  if (dark) dark_row(kit);
}

void graphics_lines(Viewer& viewer, const controls::Kit& kit, const app::start::Build& build) {
  if (!viewer.in_use) return;
  const app::start::InUse& in_use = *viewer.in_use;
  viewer.graphics_row(kit, in_use.line(), settings_look_tip(build));
  // Asked before the fallback check: once a retry has been asked for, its sentence takes the place
  // of the button, so it can't be asked for twice.
  if (viewer.graphics_forgotten) {
    settings_look_gap(kit, kit.look.space_2);
    controls::words(kit, kit.look.type_ramp.small, kit.palette.muted, settings_look_again(build));
    return;
  }
  if (!in_use.fell_back(build)) return;
  settings_look_gap(kit, kit.look.space_2);
  const controls::KitFont body = controls::font_of(kit, kit.look.type_ramp.body);
  if (body.font != nullptr) ImGui::PushFont(body.font);
  const bool clicked =
      ImGui::Button("Retry graphics##settings", {0.0f, kit.zoom.px(kit.look.control_h_sm)});
  if (body.font != nullptr) ImGui::PopFont();
  ui::note(ui::Role::Button, "Retry graphics");
  hover::tip(fmt::format("Try the graphics again, best first, the next time {} starts",
                         settings_look_product));
  if (!clicked) return;
  // With no known file the forgetting is skipped and the retry counts as asked. If forgetting
  // fails, graphics_forgotten stays false, so the button is still there to press again.
  if (in_use.file && !app::start::forget(*in_use.file)) {
    viewer.fail(fmt::format(
        "The graphics {} keeps couldn't be forgotten: it starts with the same ones next time.",
        settings_look_product));
    return;
  }
  viewer.graphics_forgotten = true;
  viewer.message = "Graphics: the next start tries them all again, best first.";
}

void graphics_group(Viewer& viewer, const controls::Kit& kit) {
  graphics_lines(viewer, kit, app::start::this_build());
}

}  // namespace settings

}  // namespace grimsell
