/*
 * Draws one hand-painted button over an invisible ImGui button. home_press_size works out the box
 * from the words, the text style and the look, and home_press uses that same box for the hit area,
 * the fill or frame, the focus ring and the centred words, so a caller that lays out by the size
 * gets what is drawn. The item is made before any painting, because the colours depend on whether
 * it is hovered or held in this frame.
 */
#include "grimsell/home/home_press.hpp"

#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/cursor.hpp"
#include "grimsell/ui/look.hpp"

#include <imgui.h>

#include <algorithm>

namespace grimsell::home {

namespace {

const app::theme::Font& home_press_style(const controls::Kit& kit, const HomePress& press) {
  return press.style != nullptr ? *press.style : kit.look.type_ramp.body;
}

}  // namespace

ImVec2 home_press_size(const controls::Kit& kit, const HomePress& press) {
  const ui::Zoom z = kit.zoom;
  const controls::KitFont f = controls::font_of(kit, home_press_style(kit, press));
  const float side = press.look == PressLook::Bare ? kit.look.space_2 : kit.look.space_3;
  // The taller of the standard control and one line of text with its padding wins, so a large text
  // style grows the button instead of spilling out of it.
  return {controls::text_w(f, press.words) + 2.0f * z.px(side),
          std::max(z.px(kit.look.control_h), f.size + 2.0f * z.px(kit.look.space_1))};
}

ui::Response home_press(const controls::Kit& kit, const HomePress& press) {
  const ui::Zoom z = kit.zoom;
  const app::theme::Palette& p = kit.palette;
  const ImVec2 size = home_press_size(kit, press);
  // The id is made from our name for the button, never from words that could be the user's.
  const ui::IdScope scope(ui::Id::of("home press", press.name));
  // Read before the button is made: ImGui moves the cursor past each item, and the painting below
  // needs this corner.
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ImGui::BeginDisabled(!press.enabled);
  const bool clicked = ImGui::InvisibleButton("press", size);
  ImGui::EndDisabled();
  ui::Response r = ui::last_item();
  r.enabled = press.enabled;
  r.clicked = clicked && press.enabled;
  const bool held = ImGui::IsItemActive();

  ImDrawList& list = *ImGui::GetWindowDrawList();
  const ImVec2 end(at.x + size.x, at.y + size.y);
  const float radius = z.px(ui::corner(kit.look.radius_md));
  app::theme::Rgba ink = p.ink;
  switch (press.look) {
  case PressLook::Primary: {
    app::theme::Rgba fill = p.accent;
    // The order matters: a held button is normally hovered too, so testing hover first would hide
    // the pressed fill.
    if (!press.enabled)
      fill = p.subtle;
    else if (held)
      fill = p.accent_pressed;
    else if (r.hovered)
      fill = p.accent_hover;
    list.AddRectFilled(at, end, ui::colour_u32(fill), radius);
    ink = press.enabled ? p.on_accent : p.muted;
    break;
  }
  case PressLook::Plain:
    if (press.enabled && r.hovered) list.AddRectFilled(at, end, ui::colour_u32(p.subtle), radius);
    if (p.stroke_control > 0) {
      // Centred strokes: half a stroke in, so that the edge stays inside the button.
      const float w = z.px(p.stroke_control), in = w / 2.0f;
      list.AddRect({at.x + in, at.y + in}, {end.x - in, end.y - in}, ui::colour_u32(p.border),
                   radius, 0, w);
    }
    ink = press.enabled ? p.ink : p.muted;
    break;
  case PressLook::Bare:
    if (press.enabled && r.hovered) list.AddRectFilled(at, end, ui::colour_u32(p.subtle), radius);
    ink = press.enabled ? p.accent : p.muted;
    break;
  }
  if (press.enabled && controls::keyed(r.id) && p.focus_ring > 0)
    controls::ring(list, at, end, z.px(p.focus_gap), radius, z.px(p.focus_ring),
                   ui::colour_u32(p.accent));
  const controls::KitFont f = controls::font_of(kit, home_press_style(kit, press));
  const float w = controls::text_w(f, press.words);
  // Half of the room left over goes on each side: 60 pixel words in a 100 pixel box start 20
  // pixels in.
  if (!press.words.empty())
    list.AddText(f.font, f.size, {at.x + (size.x - w) / 2.0f, at.y + (size.y - f.size) / 2.0f},
                 ui::colour_u32(ink), press.words.data(), press.words.data() + press.words.size());
  if (press.enabled && r.hovered) ui::set_cursor(ui::Cursor::PointingHand);
  ui::note(ui::Role::Button, press.name);
  return r;
}

}  // namespace grimsell::home
