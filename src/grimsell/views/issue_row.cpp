// The issue row and the fold line under a list, as the job panel, the seams inspector and the
// side cards draw them.
#include "grimsell/views/issue_row.hpp"

#include "grimsell/shared/properties_parts.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/cursor.hpp"
#include "grimsell/ui/look.hpp"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace grimsell::jobpanel {

namespace {

// A row button: its key in the body style and the accent colour, the subtle fill while hovered
// and the ring while it holds the keyboard. Whether it was clicked.
bool issue_row_button(const controls::Kit& kit, std::size_t index, const Action& action,
                      const controls::KitFont& body, ImVec2 at, float wide, bool& over) {
  const ui::Zoom z = kit.zoom;
  const app::theme::Palette& p = kit.palette;
  const ui::IdScope scope(ui::Id{"issue action", index});
  const float high = z.px(kit.look.control_h_sm);
  ImGui::SetCursorScreenPos(at);
  // A zoom or look with no sizes still leaves the toolkit a control to place.
  const bool clicked =
      ImGui::InvisibleButton("action", {std::max(wide, 1.0f), std::max(high, 1.0f)});
  ui::Response r = ui::last_item();
  ui::note(ui::Role::Button, action.label);
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const ImVec2 max{at.x + wide, at.y + high};
  const float radius = z.px(ui::corner(kit.look.radius_md));
  if (r.hovered) {
    list.AddRectFilled(at, max, ui::colour_u32(p.subtle), radius);
    ui::set_cursor(ui::Cursor::PointingHand);
    over = true;
  }
  if (controls::keyed(r.id))
    controls::ring(list, at, max, z.px(p.focus_gap), radius, z.px(p.focus_ring),
                   ui::colour_u32(p.accent));
  const float words_w = controls::text_w(body, action.key);
  list.AddText(body.font, body.size,
               {at.x + (wide - words_w) / 2.0f, at.y + (high - body.size) / 2.0f},
               ui::colour_u32(p.accent), action.key.data(), action.key.data() + action.key.size());
  r.tip(action_tip(action.key));
  return clicked;
}

}  // namespace

RowAsked issue_row(const controls::Kit& kit, std::size_t index, std::string_view heading,
                   std::optional<std::string_view> detail, app::theme::Rgba colour,
                   std::span<const Action> actions) {
  const ui::Zoom z = kit.zoom;
  const app::theme::Palette& p = kit.palette;
  const ui::IdScope scope(ui::Id{"issue row", index});
  const controls::KitFont body = controls::font_of(kit, kit.look.type_ramp.body);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float w = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  const float wrap = z.px(std::max(z.pt(w) - 16.0f, 80.0f));
  const std::vector<std::string> lines =
      two_lines(heading, wrap, [&](std::string_view s) { return controls::text_w(body, s); });
  const float text_h = body.size * static_cast<float>(lines.size());
  const float top_h = std::max(z.pt(text_h) + 8.0f, 28.0f);
  const float small_h = kit.look.control_h_sm;

  // The buttons go beside each other while they fit in the row's width, and a button that
  // doesn't fit beside the one before it starts a line of its own: a narrow panel at a large
  // text size would otherwise cut the last one off at its edge.
  std::vector<ImVec2> places;
  places.reserve(actions.size());
  std::vector<float> wides;
  wides.reserve(actions.size());
  const float left = at.x + z.px(16.0f);
  float x = left;
  float y = at.y + z.px(top_h);
  for (std::size_t i = 0; i < actions.size(); ++i) {
    const float wide = controls::text_w(body, actions[i].key) + z.px(20.0f);
    if (i > 0 && x + wide > at.x + w) {
      x = left;
      y += z.px(small_h + 4.0f);
    }
    places.push_back({x, y});
    wides.push_back(wide);
    x += wide + z.px(8.0f);
  }
  const float button_rows =
      actions.empty() ? 0.0f : z.pt(y - (at.y + z.px(top_h))) + small_h + 4.0f;
  const float high = top_h + button_rows;

  // The buttons go first, so that the pointer on one of them is not on the row.
  RowAsked asked;
  const float text_top = at.y + (z.px(top_h) - text_h) / 2.0f;
  for (std::size_t i = 0; i < actions.size(); ++i) {
    if (issue_row_button(kit, i, actions[i], body, places[i], wides[i], asked.over))
      asked.key = actions[i].key;
  }

  ImGui::SetCursorScreenPos(at);
  const bool clicked = ImGui::InvisibleButton("row", {w, std::max(z.px(high), 1.0f)});
  asked.row = ui::last_item();
  asked.row.clicked = clicked;
  ui::note(actions.empty() ? ui::Role::Text : ui::Role::Button, heading);
  if (asked.row.hovered) asked.over = true;
  asked.row.tip(detail ? *detail : heading);

  ImDrawList& list = *ImGui::GetWindowDrawList();
  const app::theme::Rgba dot = colour == p.muted ? p.lead : p.warn_ink;
  list.AddCircleFilled({at.x + z.px(9.0f), text_top + body.size / 2.0f}, z.px(4.0f),
                       ui::colour_u32(dot));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    list.AddText(body.font, body.size,
                 {at.x + z.px(16.0f), text_top + body.size * static_cast<float>(i)},
                 ui::colour_u32(colour), line.data(), line.data() + line.size());
  }
  return asked;
}

bool fold_line(const controls::Kit& kit, std::string_view words, bool folded) {
  const ui::Zoom z = kit.zoom;
  const app::theme::Palette& p = kit.palette;
  const controls::KitFont body = controls::font_of(kit, kit.look.type_ramp.body);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float h = std::max(z.px(24.0f), 1.0f);
  const float w = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  const bool clicked = ImGui::InvisibleButton("fold line", {w, h});
  const ui::Response r = ui::last_item();
  ui::note(ui::Role::Heading, words, !folded);
  if (r.hovered) ui::set_cursor(ui::Cursor::PointingHand);
  r.tip(folded ? "Show this list" : "Hide this list");
  const ImU32 colour = ui::colour_u32(r.hovered ? p.ink : p.muted);
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const float mid = at.y + h / 2.0f;
  controls::chevron(list, colour, {at.x + z.px(10.0f), mid}, z.px(10.0f),
                    folded ? 0.0f : std::numbers::pi_v<float> / 2.0f, z);
  list.AddText(body.font, body.size, {at.x + z.px(16.0f), mid - body.size / 2.0f}, colour,
               words.data(), words.data() + words.size());
  return clicked;
}

}  // namespace grimsell::jobpanel
