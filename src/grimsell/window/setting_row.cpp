// One of the 24 setting rows of the settings pane: a tick box, the two thickness units or a
// typed value at the right; the label at the left with, under it, the typed text's preview or
// where the value comes from (with Reset), and the help text while the field has the keyboard.
#include "app/look.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/recorder.hpp"
#include "grimsell/ui/value_field.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/window/setting_parsers.hpp"
#include "grimsell/window/viewer.hpp"

#include <imgui.h>

#include <array>
#include <optional>
#include <string>
#include <variant>

#include <fmt/core.h>

namespace grimsell {

namespace {

using job::settings::Key;
using job::settings::ThicknessUnit;
using job::settings::Value;

// The controls of every row are this wide (points).
constexpr float setting_row_control_w = 96.0f;

// Pushes the style's installed font for the life of the scope; without installed fonts (a test
// that installs none) the toolkit's current font serves.
class SettingRowFont {
public:
  SettingRowFont(const controls::Kit& kit, const app::theme::Font& style) {
    if (kit.installed != nullptr && !kit.installed->fonts.baked.empty()) {
      ImGui::PushFont(kit.installed->fonts.nearest(style.family, style.size).font);
      pushed_ = true;
    }
  }
  ~SettingRowFont() {
    if (pushed_) ImGui::PopFont();
  }
  SettingRowFont(const SettingRowFont&) = delete;
  SettingRowFont& operator=(const SettingRowFont&) = delete;

private:
  bool pushed_ = false;
};

// A note line under the label in the small style, wrapping in the label's part: the row has
// set where, short of the control beside it.
void setting_row_note(const controls::Kit& kit, app::theme::Rgba colour, std::string_view words) {
  const SettingRowFont font(kit, kit.look.type_ramp.small);
  ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(colour));
  ui::text(words, false);
  ImGui::PopStyleColor();
}

// Where the row's value comes from, with Reset where going back changes something: whether Reset
// was clicked.
bool setting_row_origin(const controls::Kit& kit, bool shop, Key key, const settings::Row& row) {
  const app::theme::Palette& p = kit.palette;
  const char* tag = nullptr;
  app::theme::Rgba colour = p.accent;
  std::string tag_tip, reset_tip;
  const std::string fallback = row.fallback.words();
  if (shop && row.own) {
    tag = "Shop";
    tag_tip = fmt::format("The shop's default. Built in: {}.", fallback);
    reset_tip = fmt::format("Go back to the built-in {}", fallback);
  } else if (!shop && row.own) {
    tag = "This job";
    tag_tip = fmt::format("This job's own. The shop's default is {}.", fallback);
    reset_tip = fmt::format("Go back to the shop's {}: this job follows it again", fallback);
  } else if (!shop && row.shop_set) {
    tag = "Shop";
    colour = p.muted;
    tag_tip = fmt::format("The shop's default (built in: {}). Change it on Shop defaults.",
                          key.default_value().words());
  }
  if (tag == nullptr) return false;

  const SettingRowFont font(kit, kit.look.type_ramp.small);
  ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(colour));
  ImGui::TextUnformatted(tag);
  ImGui::PopStyleColor();
  ui::note(ui::Role::Text, tag);
  ui::last_item().tip(tag_tip);
  if (reset_tip.empty()) return false;

  ImGui::SameLine(0.0f, kit.zoom.px(kit.look.space_3));
  ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(p.accent));
  ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0, 0, 0, 0));
  ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ImVec4(0, 0, 0, 0));
  ImGui::PushStyleColor(ImGuiCol_ButtonActive, ImVec4(0, 0, 0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(0, 0));
  const bool clicked = ImGui::Button("Reset");
  ImGui::PopStyleVar();
  ImGui::PopStyleColor(4);
  ui::note(ui::Role::Button, "Reset");
  ui::last_item().tip(reset_tip);
  return clicked;
}

settings::TabWay setting_row_tab(field::Tab tab) {
  switch (tab) {
  case field::Tab::Forward: return settings::TabWay::Forward;
  case field::Tab::Backward: return settings::TabWay::Backward;
  case field::Tab::None: break;
  }
  return settings::TabWay::None;
}

}  // namespace

std::pair<settings::Got, bool> Viewer::settings_row(const controls::Kit& kit, bool shop, Key key,
                                                    const settings::Row& row,
                                                    const field::FieldId& id, bool focused) {
  settings::Got got;
  bool reset = false;
  const std::string label(settings::label(key));
  const std::string_view help = settings::help(key);
  const float high = kit.look.control_h;
  const bool typed_row =
      row.value.kind() != Value::Kind::Flag && row.value.kind() != Value::Kind::Unit;
  // The rows' controls share names ("On", "Inches"): each row's ids are its own.
  const ui::IdScope scope(ui::Id::of("setting-row", label));

  const auto body = [&] {
    if (const bool* on = std::get_if<bool>(&row.value.v)) {
      bool ticked = *on;
      const char* words = ticked ? "On" : "Off";
      const ui::Response box = controls::tick_box_named(kit, ticked, words, high, words);
      box.tip(help);
      if (box.changed) got.value = Value::flag(ticked);
    } else if (const ThicknessUnit* unit = std::get_if<ThicknessUnit>(&row.value.v)) {
      const std::string inches_tip = fmt::format("Show thicknesses in {}", "inches");
      const std::string mm_tip = fmt::format("Show thicknesses in {}", "millimetres");
      const std::array segs{
          controls::Seg{.label = "Inches",
                        .name = "Inches",
                        .tip = inches_tip,
                        .off_reason = {},
                        .enabled = true},
          controls::Seg{
              .label = "mm", .name = "mm", .tip = mm_tip, .off_reason = {}, .enabled = true}};
      const std::size_t current = *unit == ThicknessUnit::inches ? 0 : 1;
      const controls::SegStyle style{&kit.look.type_ramp.body, kit.look.stroke_control,
                                     kit.palette.field_border};
      const std::optional<std::size_t> picked =
          controls::segmented_in(kit, segs, current, setting_row_control_w, high, style);
      if (picked && *picked != current)
        got.value = Value::unit(*picked == 0 ? ThicknessUnit::inches : ThicknessUnit::mm);
    } else {
      const auto read = [key](std::string_view text) -> field::Read<Value> {
        std::expected<Value, std::string> value = settings::parse_setting(key, text);
        if (!value) return std::unexpected(std::move(value.error()));
        return field::Accepted<Value>{*value, value->words()};
      };
      const field::FieldOut<Value> out = field::value_field(
          kit, id, row.value.words(), field::Size{setting_row_control_w, high, true}, read);
      out.widget.tip(help);
      got.typed = out.typed;
      got.refusal = out.why;
      got.preview = out.preview;
      got.tab = setting_row_tab(out.tab);
      // Typing the value already in force applies nothing.
      if (out.value && !(*out.value == row.value)) got.value = out.value;
    }
  };
  const auto under = [&] {
    const float gap = kit.zoom.px(2.0f);
    if (got.preview) {
      ImGui::Dummy({0.0f, gap});
      setting_row_note(kit, kit.palette.muted, *got.preview);
    } else if (!got.typed && !(typed_row && focused)) {
      ImGui::Dummy({0.0f, gap});
      reset = setting_row_origin(kit, shop, key, row);
    }
    if (typed_row && focused) {
      ImGui::Dummy({0.0f, gap});
      setting_row_note(kit, kit.palette.muted, help);
    }
  };
  controls::row(kit, label.c_str(), setting_row_control_w, help, body, under);
  return {std::move(got), reset};
}

}  // namespace grimsell
