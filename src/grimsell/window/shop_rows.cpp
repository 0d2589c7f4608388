// The shop-side rows of the settings pane that aren't setting keys: the shop's hard-surface
// waste and the update check, each drawn as a labelled row, and what taking their values does.
#include "app/look.hpp"
#include "app/shop.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/value_field.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/window/setting_parsers.hpp"
#include "grimsell/window/settings_find.hpp"
#include "grimsell/window/viewer.hpp"
#include "job/product.hpp"

#include <imgui.h>

#include <optional>
#include <string>

#include <fmt/core.h>

namespace grimsell {

namespace {

// The controls of the pane's rows are this wide (points).
constexpr float shop_rows_control_w = 96.0f;

// A note under a row's label, wrapping in the label's part, 2 points down, in the small style and
// the muted colour.
void shop_rows_note(const controls::Kit& kit, std::string_view words) {
  ImGui::Dummy({0.0f, kit.zoom.px(2.0f)});
  const controls::KitFont small = controls::font_of(kit, kit.look.type_ramp.small);
  ImGui::PushFont(small.font);
  ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(kit.palette.muted));
  // Wrapped where the row wraps its label, short of the control beside it.
  ui::text(words, false);
  ImGui::PopStyleColor();
  ImGui::PopFont();
}

}  // namespace

field::FieldOut<std::optional<std::uint16_t>> Viewer::hard_waste_row(
    const controls::Kit& kit, std::optional<std::uint16_t> waste) {
  const field::FieldId id = field::FieldId::of("shop-row", "hard-waste", "Hard surface waste");
  const std::string shown = waste ? job::waste_text(*waste) : std::string();
  field::FieldOut<std::optional<std::uint16_t>> out;
  const auto body = [&] {
    const auto read = [](std::string_view text) { return settings::hard_waste(text); };
    out = field::value_field(kit, id, shown,
                             field::Size{shop_rows_control_w, kit.look.control_h, true}, read);
    out.widget.tip("Type the extra to order for hard floors, as a percent, like 10");
  };
  const auto under = [&] {
    shop_rows_note(kit, out.preview ? std::string_view(*out.preview)
                                    : "For LVP, laminate, wood and tile. Empty unless you set "
                                      "it: nothing is guessed.");
  };
  controls::row(kit, "Hard surface waste", shop_rows_control_w, settings::hard_waste_help, body,
                under);
  return out;
}

void Viewer::apply_hard_waste(std::optional<std::uint16_t> waste) {
  if (shop_settings.hard_waste_tenths == waste) return;
  job::settings::Settings changed = shop_settings;
  changed.hard_waste_tenths = waste;
  if (!set_shop(changed)) return;
  refresh_layout();
  // A shop file that couldn't be written is said by `set_shop`; it stays on the line.
  if (message_failed) return;
  message = waste ? fmt::format("Shop default: hard surface waste {}", job::waste_text(*waste))
                  : std::string("Shop default: hard surface waste taken off");
}

bool Viewer::updates_row(const controls::Kit& kit, bool on) {
  // "On" and "Off" are names other rows' tick boxes use too.
  const ui::IdScope scope(ui::Id::of("shop-row", "updates"));
  bool toggled = false;
  const auto body = [&] {
    bool ticked = on;
    const char* words = ticked ? "On" : "Off";
    toggled = controls::tick_box_named(kit, ticked, words, kit.look.control_h, words).changed;
  };
  const auto under = [&] {
    shop_rows_note(kit, "Asks the download page at launch. Nothing is installed.");
  };
  controls::row(kit, "Check for updates", shop_rows_control_w, settings::updates_help, body, under);
  return toggled;
}

void Viewer::apply_updates(bool on) {
  if (on == updates_allowed) return;
  updates_allowed = on;
  // Written straight into the shop's settings file, a shared shop store or not: the next
  // launch reads it before it asks for a newer version.
  if (own_folder)
    if (!app::shop::save_updates(*own_folder / "settings.json", on)) {
      fail(
          fmt::format("The update check setting wasn't saved: it holds until {} closes. Check "
                      "the disk has room, then set it again.",
                      "Vandrel Pro"));
      return;
    }
  if (message_failed) return;
  message =
      on ? "Update check on: Vandrel Pro asks for a newer version at launch." : "Update check off.";
}

}  // namespace grimsell
