/*
 * Lays out a set of choices as equal chips and reports an unpicked one that was clicked, keeping
 * nothing between frames. grid_clicked draws the optional title, measures the labels to settle on
 * one or two columns, then draws the chips row by row. Each goes through pick_grid_chip, which
 * does its own hit test, painting and recorder note. Chip sizes are passed in points and become
 * pixels there.
 */
#include "grimsell/ui/pick_grid.hpp"

#include "grimsell/ui/fact_sizes.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/painter.hpp"
#include "grimsell/ui/recorder.hpp"
#include "grimsell/ui/row_grid.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>

namespace grimsell::ui {

namespace {

// One chip exactly `width` by `height` points where the layout stands, known as `name`: a plain
// button, or picked a solid `accent` one with `on-accent` words and an `accent` edge.
ui::Response pick_grid_chip(const controls::Kit& kit, bool picked, std::string_view label,
                            std::string_view name, float width, float height) {
  const auto draw = [&] {
    const ui::Zoom z = kit.zoom;
    const ImGuiStyle& style = ImGui::GetStyle();
    // Scoped by the label, since the id below is the same word for each chip.
    const ui::IdScope scope(ui::Id::of("sized chip", label));
    const ImGuiID id = ImGui::GetID("chip");
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const ImVec2 size(z.px(width), z.px(height));
    const ImRect box(at, {at.x + size.x, at.y + size.y});
    // Moves the layout on before ItemAdd is asked, so a chip that is clipped away still takes up
    // its place.
    ImGui::ItemSize(size, style.FramePadding.y);
    bool clicked = false;
    if (ImGui::ItemAdd(box, id)) {
      bool hovered = false, held = false;
      clicked = ImGui::ButtonBehavior(box, id, &hovered, &held);
      // The pressed colour needs the pointer still over the chip: a press dragged off it shows the
      // plain fill.
      const ImU32 fill = ImGui::GetColorU32(held && hovered ? ImGuiCol_ButtonActive
                                            : hovered       ? ImGuiCol_ButtonHovered
                                                            : ImGuiCol_Button);
      ImGui::RenderNavHighlight(box, id);
      ImGui::RenderFrame(box.Min, box.Max, fill, true, style.FrameRounding);
      ImDrawList& list = *ImGui::GetWindowDrawList();
      if (picked)
        ui::stroke_inside(list, box.Min, box.Max, ui::colour_u32(kit.palette.accent),
                          style.FrameRounding, z.px(kit.palette.stroke_control));
      // Painted as they are: the toolkit's own label drawing would stop at "##".
      const ImVec2 words = ImGui::CalcTextSize(label.data(), label.data() + label.size());
      // Words wider than the chip are cut at its edges. They start at the left padding then: in a
      // chip 60 wide with padding 8, words 80 wide would centre at 30 - 40 = -10, so 8 is taken.
      const ImVec4 clip(box.Min.x, box.Min.y, box.Max.x, box.Max.y);
      list.AddText(ImGui::GetFont(), ImGui::GetFontSize(),
                   {std::max(box.Min.x + style.FramePadding.x, box.GetCenter().x - words.x / 2.0f),
                    box.GetCenter().y - words.y / 2.0f},
                   ImGui::GetColorU32(ImGuiCol_Text), label.data(), label.data() + label.size(),
                   0.0f, &clip);
    }
    // Outside the test above, so a clipped chip is noted too.
    ui::note(ui::Role::Button, name, picked);
    ui::Response r = ui::last_item();
    r.clicked = clicked;
    return r;
  };
  // `draw` looks up the button colours as it runs, so it has to run inside picked_solid to be
  // painted in them.
  return picked ? controls::picked_solid(kit.palette, draw) : draw();
}

}  // namespace

namespace detail {

std::optional<std::size_t> grid_clicked(const controls::Kit& kit, const GridHead& head,
                                        std::span<const GridChip> chips) {
  const ui::Zoom z = kit.zoom;
  if (head.title) {
    const float gap = z.px(controls::to_32nds(kit.look.space_1));
    const ImVec2 at = ImGui::GetCursorScreenPos();
    ImGui::SetCursorScreenPos({at.x, at.y + gap});
    const controls::KitFont small = controls::font_of(kit, kit.look.type_ramp.small);
    const std::string_view t = *head.title;
    const ImVec2 size =
        small.font->CalcTextSizeA(small.size, FLT_MAX, 0.0f, t.data(), t.data() + t.size());
    const ImVec2 from = ImGui::GetCursorScreenPos();
    ImGui::ItemSize(size);
    if (ImGui::ItemAdd(ImRect(from, {from.x + size.x, from.y + size.y}), 0))
      ImGui::GetWindowDrawList()->AddText(small.font, small.size, from,
                                          ui::colour_u32(kit.palette.muted), t.data(),
                                          t.data() + t.size());
    ui::note(ui::Role::Text, t);
  }
  // An empty grid still shows its title.
  if (chips.empty()) return std::nullopt;

  const float width = z.pt(std::max(ImGui::GetContentRegionAvail().x, 0.0f));
  const float padding = z.pt(ImGui::GetStyle().FramePadding.x);
  std::vector<float> needs;
  needs.reserve(chips.size());
  // A label 50 points wide with padding 6 needs 50 + 12 + 8 = 70.
  for (const GridChip& c : chips)
    needs.push_back(z.pt(ImGui::CalcTextSize(c.label.data(), c.label.data() + c.label.size()).x) +
                    2.0f * padding + 8.0f);
  const std::size_t columns = grid_columns(width, needs);
  const float chip_w = columns == 2 ? grid_column(width) : width;

  std::optional<std::size_t> out;
  const ui::IdScope scope(ui::Id::of("pick grid", head.name));
  ImGui::BeginGroup();
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {z.px(grid_gap), z.px(4.0f)});
  for (std::size_t i = 0; i < chips.size(); ++i) {
    // In two columns chips 0 and 2 start rows and 1 and 3 join them; in one column i % 1 is 0, so
    // none joins.
    if (i % columns != 0) ImGui::SameLine();
    const GridChip& c = chips[i];
    std::string name(head.name);
    name += ": ";
    name += c.label;
    // Keeps two chips with equal labels apart in the toolkit; their recorder names stay equal.
    const ui::IdScope each(ui::Id{"choice", i});
    const ui::Response r = pick_grid_chip(kit, c.picked, c.label, name, chip_w, 28.0f);
    if (!c.tip.empty()) r.tip(c.tip);
    // No early return on a click: the chips after it must still be drawn, and the style and group
    // closed.
    if (r.clicked && !c.picked) out = i;
  }
  ImGui::PopStyleVar();
  ImGui::EndGroup();
  return out;
}

}  // namespace detail

}  // namespace grimsell::ui
