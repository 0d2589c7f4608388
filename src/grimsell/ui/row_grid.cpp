/*
 * Places rows that touch by taking back the spacing added after the row before. row_space and
 * seg_row_noted share one order: flush_under_row pulls the cursor up, the row is placed with
 * `space-2` as its spacing, and row_ended stores where the cursor came to stand and the gap. The
 * record is kept per window, so a row and what follows it meet only in the same window and frame.
 */
#include "grimsell/ui/row_grid.hpp"

#include "grimsell/ui/look.hpp"
#include "grimsell/ui/memory.hpp"

#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

namespace grimsell::controls {

namespace {

// The record's key: the layout area's toolkit id, salted with our words.
std::string row_grid_key() {
  // The id goes into the key as raw bytes. Groups and scopes inside one window share its record.
  const ImGuiID area = ImGui::GetCurrentWindow()->ID;
  return ui::Memory::key("properties row end",
                         std::string_view(reinterpret_cast<const char*>(&area), sizeof area));
}

std::uint64_t row_grid_pass() { return static_cast<std::uint64_t>(ImGui::GetFrameCount()); }

// Advances the cursor by `pixels` (negative: up), the move rounded to 1/32 point.
void row_grid_advance(const Kit& kit, float pixels) {
  // With two pixels to the point, -17.1 pixels is -8.55 points, which rounds to -8.5625 and moves
  // the cursor by -17.125 pixels.
  const float moved = kit.zoom.px(to_32nds(kit.zoom.pt(pixels)));
  if (moved == 0.0f) return;
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ImGui::SetCursorScreenPos({at.x, at.y + moved});
}

// The toolkit's smallest height of a control that takes the pointer, in points.
float row_grid_interactive(const Kit& kit) { return kit.zoom.pt(ImGui::GetFrameHeight()); }

}  // namespace

std::optional<RowEnd> row_end_record() {
  if (const RowEnd* kept = ui::memory().get<RowEnd>(row_grid_key())) return *kept;
  return std::nullopt;
}

std::optional<RowEnd> row_ended_here() {
  const std::optional<RowEnd> end = row_end_record();
  // A record from an earlier frame fails on `pass`, so a row that is no longer drawn pulls nothing
  // up. The negated comparison also turns away a gap that isn't a number.
  if (!end || !(end->gap > 0.0f) || end->pass != row_grid_pass()) return std::nullopt;
  // Only the height is compared, to a hundredth of a pixel; a sideways move of the cursor still
  // counts as here.
  if (!(std::fabs(ImGui::GetCursorScreenPos().y - end->y) < 0.01f)) return std::nullopt;
  return end;
}

// 0.1 points is 3.2 thirty-seconds, rounded to 3: 0.09375.
float to_32nds(float points) { return std::round(points * 32.0f) / 32.0f; }

void row_ended(const Kit& kit, float bottom) {
  if (!(kit.look.space_2 > 0.0f)) return;
  const float y = ImGui::GetCursorScreenPos().y;
  // Has to run after ItemSize has moved the cursor: with the bottom edge at 100 and a spacing of 8
  // the cursor stands at 108, and the gap kept is 8.
  ui::memory().set(row_grid_key(), RowEnd{row_grid_pass(), y, y - bottom});
}

void flush_under_row(const Kit& kit) {
  // The move takes the cursor off the recorded height, so a second call before the next row does
  // nothing.
  if (const std::optional<RowEnd> end = row_ended_here()) row_grid_advance(kit, -end->gap);
}

void field_under_rule(const Kit& kit, float row_height, float field_height) {
  if (!row_ended_here()) return;
  // A 22 point field after a 34 point row moves up 6 points; a field taller than the row stays
  // where it is.
  const float up = std::max((row_height - field_height) / 2.0f, 0.0f);
  row_grid_advance(kit, -kit.zoom.px(up));
}

RowSpace row_space(const Kit& kit, Sense sense, std::string_view name, float width, float height) {
  flush_under_row(kit);
  ImGuiWindow& window = *ImGui::GetCurrentWindow();
  // Seeded with the top of the id stack, so the same name under another scope is another row.
  const ImGuiID id = ImHashData(name.data(), name.size(), window.IDStack.back());
  // The toolkit lets go of a pressed control whose id no one asked for in the frame before; its
  // own ids say so as they are made (GetID), an id made here must say it itself, or a press held
  // past its first frame is dropped and its release clicks nothing.
  ImGui::KeepAliveID(id);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const ImVec2 size(kit.zoom.px(width), kit.zoom.px(height));
  const ImRect box(at, {at.x + size.x, at.y + size.y});
  const ImVec2 spacing = ImGui::GetStyle().ItemSpacing;
  // ItemSize adds this spacing below the row, so it must be pushed first; it is the gap that
  // row_ended measures.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {spacing.x, kit.zoom.px(kit.look.space_2)});
  ImGui::ItemSize(size);
  bool clicked = false;
  // A clipped row keeps its height but can't be clicked. A Hover row never reaches ButtonBehavior,
  // so it claims no press.
  if (ImGui::ItemAdd(box, id) && sense == Sense::Click) {
    bool hovered = false, held = false;
    clicked = ImGui::ButtonBehavior(box, id, &hovered, &held);
  }
  ImGui::PopStyleVar();
  RowSpace out{box.Min, box.Max, ui::last_item()};
  out.response.clicked = clicked;
  row_ended(kit, box.Max.y);
  return out;
}

void props_rule(const Kit& kit, ImVec2 min, ImVec2 max) {
  const float w = kit.zoom.px(kit.palette.stroke_rule);
  // `y` is the middle of the line: a rule 2 pixels wide with max.y at 100 gets 99.
  const float y = max.y - w / 2.0f;
  ImGui::GetWindowDrawList()->AddLine({min.x, y}, {max.x, y},
                                      ui::colour_u32(kit.palette.row_border), w);
}

std::optional<std::size_t> seg_row_noted(const Kit& kit, RowWords words,
                                         std::span<const Seg> segments,
                                         std::optional<std::size_t> current) {
  const ui::Zoom z = kit.zoom;
  const app::theme::Type& type = kit.look.type_ramp;
  std::string block(words.label);
  if (!words.note.empty()) {
    block += '\n';
    block += words.note;
  }
  const KitFont small = font_of(kit, type.small);
  const ImVec2 text_px = small.font->CalcTextSizeA(small.size, FLT_MAX, 0.0f, block.data(),
                                                   block.data() + block.size());
  const float wt = z.pt(text_px.x), ht = z.pt(text_px.y);
  const float avail = z.pt(std::max(ImGui::GetContentRegionAvail().x, 0.0f));

  const KitFont strong = font_of(kit, type.strong);
  // A thicker control edge widens the margin: a stroke of 3 gives 14 + 2 = 16, and the extra stops
  // at 8.
  const float margin = 14.0f + std::clamp(kit.palette.stroke_control - 1.0f, 0.0f, 8.0f);
  // Measured in the strong type that `style` hands to segmented_in below, so the fit is judged by
  // the words as drawn.
  float natural = 0;
  for (const Seg& s : segments)
    natural += z.pt(strong.font
                        ->CalcTextSizeA(strong.size, FLT_MAX, 0.0f, s.label.data(),
                                        s.label.data() + s.label.size())
                        .x) +
               2.0f * margin;

  flush_under_row(kit);
  const ImVec2 origin = ImGui::GetCursorScreenPos();
  const float j = std::max(kit.look.control_h_sm, row_grid_interactive(kit));
  const float k = kit.palette.stroke_rule;
  // Words 100 wide and segments 180 wide need 100 + 16 + 180 = 296 points; at 290 the control goes
  // underneath.
  const bool beside = avail >= wt + 16.0f + natural;
  float high = 0, text_top = 0, control_top = 0, control_left = 0;
  if (beside) {
    // Words 30 high, a control of 24 and a rule of 1 give max(38, 32, 34) + 1 = 39, with the words
    // at 4 and the control at 7: both are centred above the rule.
    high = std::max(ht + 8.0f, std::max(j + 8.0f, 34.0f)) + k;
    text_top = (high - k - ht) / 2.0f;
    control_top = (high - k - j) / 2.0f;
    control_left = avail - natural;
  } else {
    // Stacked, there are 4 points above the words, 4 between them and the control, and 8 from the
    // control to the rule.
    high = j + ht + 8.0f + 8.0f + k;
    text_top = 4.0f;
    control_top = ht + 8.0f;
  }

  // The words, one block in `small` and `muted`, noted by the label alone.
  ImGui::SetCursorScreenPos({origin.x, origin.y + z.px(text_top)});
  ImGui::PushFont(small.font);
  ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(kit.palette.muted));
  ImGui::TextUnformatted(block.data(), block.data() + block.size());
  ImGui::PopStyleColor();
  ImGui::PopFont();
  ui::note(ui::Role::Text, words.label);

  ImGui::SetCursorScreenPos({origin.x + z.px(control_left), origin.y + z.px(control_top)});
  const SegStyle style{&type.strong, static_cast<float>(kit.palette.stroke_control),
                       kit.palette.field_border};
  const std::optional<std::size_t> picked = segmented_in(
      kit, segments, current, beside ? std::nullopt : std::optional<float>(avail), j, style);

  const ImVec2 max(origin.x + z.px(avail), origin.y + z.px(high));
  props_rule(kit, origin, max);
  // The words and the control were placed by hand and moved the cursor. Going back to the origin
  // lets one ItemSize claim the whole row; otherwise the next row would start from where the
  // control ended.
  ImGui::SetCursorScreenPos(origin);
  const ImVec2 spacing = ImGui::GetStyle().ItemSpacing;
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {spacing.x, z.px(kit.look.space_2)});
  ImGui::ItemSize({max.x - origin.x, max.y - origin.y});
  ImGui::PopStyleVar();
  row_ended(kit, max.y);
  return picked;
}

}  // namespace grimsell::controls
