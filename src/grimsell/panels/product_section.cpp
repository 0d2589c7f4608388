// One product row of the job view, drawn (product_section.hpp).
#include "grimsell/panels/product_section.hpp"

#include "grimsell/panels/product_row_words.hpp"
#include "grimsell/panels/right_panel_parts.hpp"
#include "grimsell/shared/job_panel_kit.hpp"
#include "grimsell/shared/product_swatch.hpp"
#include "grimsell/ui/controls.hpp"

#include <imgui.h>

namespace grimsell {

// The row only draws and reports. It changes no product, and the returned ask tells the caller
// whether Edit or the change link was clicked.
product::RowAsk product::product_section(const controls::Kit& kit, const job::Product& product,
                                         std::size_t index, const FloorCounts& counts,
                                         units::Length roll, const job::settings::Values& values,
                                         const std::optional<job::Layout>& record) {
  const ui::Zoom z = kit.zoom;
  const app::theme::Type& type = kit.look.type_ramp;
  const app::theme::Palette& p = kit.palette;
  // A carpet without a readable roll width of its own takes the job's roll if it is first in the
  // list, and the one from the settings if it comes later.
  const product::RowWords words = product::row_words(
      product, {index, counts, roll, values.roll, values.hard_waste_tenths, record});

  // The position is read before Dummy moves the cursor on. Dummy reserves the square, and the
  // swatch is then painted into it through the draw list.
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float side = z.px(44.0f);
  ImGui::Dummy({side, side});
  shared::product_swatch(*ImGui::GetWindowDrawList(), ui::Rect{{at.x, at.y}, {side, side}},
                         product::row_colour(p, product, index, record), product.is_boxed(), p,
                         z.px(kit.look.radius_md), z);
  ImGui::SameLine(0.0f, z.px(kit.look.space_2));

  product::RowAsk ask;
  const float group_x = ImGui::GetCursorScreenPos().x;
  const float right = group_x + ImGui::GetContentRegionAvail().x;
  ImGui::BeginGroup();
  controls::words(kit, type.strong, words.name_muted ? p.muted : p.ink, words.name);
  if (words.unpicked) controls::words(kit, type.body, p.muted, *words.unpicked);
  if (words.maker) controls::words(kit, type.body, p.ink, *words.maker);
  controls::words(kit, type.body, p.muted, words.detail);
  for (const std::string& warning : words.warnings)
    controls::words(kit, type.small, p.warn_ink, warning);
  if (words.repeat) controls::words(kit, type.small, p.muted, *words.repeat);
  ask.edit = shared::link(kit, "Edit", "Edit product", words.edit_tip);
  // The change link goes under Edit when it doesn't fit beside it, and under the swatch too when
  // it doesn't fit beside that either.
  const float gap = z.px(kit.look.space_2);
  const float change_w = shared::link_w(kit, words.change);
  const bool in_group = group_x + change_w <= right;
  // The last item must still be the Edit link here, as ending the group first would make the group
  // the last item. A link that fits beside Edit also fits the group, so SameLine never comes
  // before the early EndGroup.
  if (ImGui::GetItemRectMax().x + gap + change_w <= right) ImGui::SameLine(0.0f, gap);
  // Exactly one of the two EndGroup calls runs. With the group at 60, the right edge at 360 and a
  // link 320 wide, 380 is past the edge, so the group ends first and the link starts under the
  // swatch.
  if (!in_group) ImGui::EndGroup();
  ask.change = shared::link(kit, words.change, words.change, words.change_tip);
  if (in_group) ImGui::EndGroup();
  return ask;
}

}  // namespace grimsell
