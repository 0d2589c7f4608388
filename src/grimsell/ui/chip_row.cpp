#include "grimsell/ui/chip_row.hpp"

#include "grimsell/ui/look.hpp"

#include <algorithm>
#include <cfloat>
#include <utility>

namespace grimsell::controls {

namespace {

// A row's label column is at least this wide, so chips of rows with short labels line up.
constexpr float chip_row_label_least = 56.0f;
// The label's box, and the least height of a chip.
constexpr float chip_row_high = 24.0f;

}  // namespace

namespace {

// Chips take 6 points across and stand at least 24 high whatever the font; the label's box, when
// there is a label, comes first.
void chip_row_begin(const controls::Kit& kit, std::string_view label, const app::theme::Font& style,
                    app::theme::Rgba colour, float least, float& first_x, float& right, float& x,
                    float& y) {
  const ui::Zoom z = kit.zoom;
  const ImGuiStyle& imgui = ImGui::GetStyle();
  const float pad_y =
      std::max(imgui.FramePadding.y, (z.px(chip_row_high) - ImGui::GetFontSize()) / 2.0f);
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {z.px(6.0f), pad_y});

  const ImVec2 at = ImGui::GetCursorScreenPos();
  right = at.x + std::max(ImGui::GetContentRegionAvail().x, 0.0f);
  ImGui::BeginGroup();
  first_x = at.x;
  if (!label.empty()) {
    const auto [font, size] = controls::font_of(kit, style);
    const float words = controls::text_w({font, size}, label);
    const ImVec2 box(std::max(words + z.px(8.0f), z.px(least)), z.px(chip_row_high));
    ImGui::Dummy(box);
    ui::note(ui::Role::Text, label);
    ImGui::GetWindowDrawList()->AddText(font, size, {at.x, at.y + (box.y - size) / 2.0f},
                                        ui::colour_u32(colour), label.data(),
                                        label.data() + label.size());
    first_x = at.x + box.x + imgui.ItemSpacing.x;
  }
  x = first_x;
  y = at.y;
}

}  // namespace

ChipLine::ChipLine(const controls::Kit& kit, std::string_view label)
    : kit_(kit), scope_(ui::Id::of("chip row", label)) {
  chip_row_begin(kit, label, kit.look.type_ramp.small, kit.palette.muted, chip_row_label_least,
                 first_x_, right_, x_, y_);
}

ChipLine::ChipLine(const controls::Kit& kit, std::string_view label, FormRow row)
    : kit_(kit), scope_(ui::Id{row.id, 0}), placed_(0) {
  chip_row_begin(kit, label, kit.look.type_ramp.body, kit.palette.ink, 0.0f, first_x_, right_, x_,
                 y_);
}

ChipLine::~ChipLine() {
  ImGui::EndGroup();
  ImGui::PopStyleVar();
}

bool ChipLine::chip(bool picked, std::string_view text, std::string_view tip) {
  const ImGuiStyle& style = ImGui::GetStyle();
  const ImVec2 words = ImGui::CalcTextSize(text.data(), text.data() + text.size(), false);
  const ImVec2 size(words.x + 2.0f * style.FramePadding.x, words.y + 2.0f * style.FramePadding.y);
  // A chip that would cross the right edge starts the next line, unless it is the line's first:
  // one wider than the row can only stand alone.
  if (!line_empty_ && x_ + size.x > right_) {
    x_ = first_x_;
    y_ += line_high_ + style.ItemSpacing.y;
    line_high_ = 0;
    line_empty_ = true;
  }
  ImGui::SetCursorScreenPos({x_, y_});
  std::optional<ui::IdScope> place;
  if (placed_) place.emplace(ui::Id{"chip at", (*placed_)++});
  const ui::Response r = controls::chip(kit_, picked, text);
  if (!tip.empty()) r.tip(tip);
  x_ += size.x + style.ItemSpacing.x;
  line_high_ = std::max(line_high_, size.y);
  line_empty_ = false;
  return r.clicked;
}

}  // namespace grimsell::controls
