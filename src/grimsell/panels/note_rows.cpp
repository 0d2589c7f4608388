/*
 * Draws rows as ImGui items, sized in points and scaled by the kit's zoom, and hands back clicks
 * and counts frame by frame. A row opens, lays the Remove slot and the stepper, takes the caller's
 * content and closes, so row_open and row_close must pair up, as row_field_open and
 * row_field_close do around a field. Link, count, label and placeholder are painted on the draw
 * list over an item that holds their place. What lasts between frames is kept elsewhere: fold
 * states in ui::memory(), typing under the field ids built here.
 */
#include "grimsell/panels/note_rows.hpp"

#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/cursor.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/ui/row_grid.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <string>

#include <fmt/core.h>

namespace grimsell::noted {

namespace {

// The field's offset follows from this height, but the stepper's 2 points above its 24 high
// buttons are written out, so a new height needs that changed too.
constexpr float note_rows_high = 28.0f;  // a row, points
// Only decides when "+" greys; the tip "99 at most" spells the number out again and must change
// with it.
constexpr std::uint32_t note_rows_most = 99;

// Moves the layout down by `points`, rounded to 1/32 point.
void note_rows_down(const controls::Kit& kit, float points) {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ImGui::SetCursorScreenPos({at.x, at.y + kit.zoom.px(controls::to_32nds(points))});
}

// Words painted from `left`, centred on the box's middle height.
void note_rows_words(const controls::KitFont& f, float left, ImVec2 min, ImVec2 max,
                     app::theme::Rgba colour, std::string_view words) {
  const float high =
      f.font->CalcTextSizeA(f.size, FLT_MAX, 0.0f, words.data(), words.data() + words.size()).y;
  // Painting adds no item, so the layout doesn't move. In a box from 0 to 28, words 14 high start
  // at (0 + 28 - 14) / 2 = 7.
  ImGui::GetWindowDrawList()->AddText(f.font, f.size, {left, (min.y + max.y - high) / 2.0f},
                                      ui::colour_u32(colour), words.data(),
                                      words.data() + words.size());
}

// The toolkit's gap between items, in points.
float note_rows_gap(const controls::Kit& kit) {
  // The style holds pixels, so the gap is turned back into points; a caller working in pixels
  // scales it again.
  return kit.zoom.pt(ImGui::GetStyle().ItemSpacing.x);
}

// A stepper's button, `size` pixels, enabled or greyed, noted by `name` with its tip. Its sign
// is centred down the button: the toolkit lays a label out below the frame's padding, and the
// controls' padding is for buttons as tall as the standard control, not for these.
bool note_rows_step(const char* label, ImVec2 size, bool enabled, const std::string& name,
                    std::string_view tip, std::string_view why_not, ui::Zoom zoom) {
  ImGui::BeginDisabled(!enabled);
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {zoom.px(4.0f), 0.0f});
  const bool clicked = ImGui::Button(label, size);
  ImGui::PopStyleVar();
  ui::note(ui::Role::Button, name);
  ui::last_item().tip_or(tip, why_not);
  ImGui::EndDisabled();
  // A greyed button gives false whatever the toolkit reports.
  return clicked && enabled;
}

}  // namespace

bool remove_slot(const controls::Kit& kit, const std::optional<RemoveLink>& remove) {
  const ui::Zoom z = kit.zoom;
  const controls::KitFont small = controls::font_of(kit, kit.look.type_ramp.small);
  constexpr std::string_view word = "Remove";
  const ImVec2 size(controls::text_w(small, word) + z.px(16.0f), z.px(note_rows_high));
  if (!remove) {
    // The same size as the link, so what follows on the row starts at the same x.
    ImGui::Dummy(size);
    return false;
  }
  // This id is the same in each row; the ids row_open pushes keep the links apart.
  const bool clicked = ImGui::InvisibleButton("remove", size);
  ui::note(ui::Role::Button, remove->name);
  const ui::Response r = ui::last_item();
  r.tip(remove->tip);
  const bool hovered = r.hovered;
  if (hovered) ui::set_cursor(ui::Cursor::PointingHand);
  const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
  const app::theme::Rgba colour = hovered ? kit.palette.ink : kit.palette.muted;
  const float right = max.x - z.px(4.0f);
  // The word ends 4 points inside the slot's right edge, which leaves the other 12 of the 16 spare
  // points on its left.
  const float left = right - controls::text_w(small, word);
  note_rows_words(small, left, min, max, colour, word);
  ImDrawList& list = *ImGui::GetWindowDrawList();
  if (hovered) {
    // Half the font size below the middle: with a slot from 0 to 28 and a 12 pixel font, the line
    // is at 20.
    const float under = (min.y + max.y + small.size) / 2.0f;
    list.AddLine({left, under}, {right, under}, ui::colour_u32(colour), z.px(1.0f));
  }
  // Shown only while keyboard navigation is visible, and drawn 2 points in, because rows may touch
  // and share an edge.
  if (ImGui::IsItemFocused() && ImGui::GetIO().NavVisible) {
    const float in = z.px(2.0f);
    list.AddRect({min.x + in, min.y + in}, {max.x - in, max.y - in},
                 ui::colour_u32(kit.palette.accent), z.px(ui::corner(kit.look.radius_md)),
                 ImDrawFlags_None, z.px(kit.palette.focus_ring));
  }
  return clicked;
}

std::optional<std::uint32_t> stepper(const controls::Kit& kit, std::string_view label,
                                     std::uint32_t count, std::uint32_t minimum) {
  const ui::Zoom z = kit.zoom;
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float between = z.px(2.0f);
  // Across, the parts add up to the box: 28 + 2 + 30 + 2 + 28 = 90 points.
  const ImVec2 button(z.px(28.0f), z.px(24.0f));
  std::optional<std::uint32_t> out;
  ImGui::BeginGroup();
  ImGui::SetCursorScreenPos({at.x, at.y + z.px(2.0f)});
  // U+2212, the minus sign.
  if (note_rows_step("\xe2\x88\x92##fewer", button, count > minimum,
                     fmt::format("{}: one fewer", label), "One fewer", "None to take off", z))
    out = stepped(count, minimum, false);
  ImGui::SameLine(0.0f, between);
  ImGui::Dummy({z.px(30.0f), button.y});
  const std::string count_text = std::to_string(count);
  // The number is only painted, so the blank item under it is what the recorder gets, with the
  // label to tell rows apart.
  ui::note(ui::Role::Text, fmt::format("{}: {}", label, count_text));
  {
    const controls::KitFont body = controls::font_of(kit, kit.look.type_ramp.body);
    const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
    const float wide = controls::text_w(body, count_text);
    note_rows_words(body, (min.x + max.x - wide) / 2.0f, min, max,
                    count == 0 ? kit.palette.muted : kit.palette.ink, count_text);
  }
  ImGui::SameLine(0.0f, between);
  if (note_rows_step("+##more", button, count < note_rows_most, fmt::format("{}: one more", label),
                     "One more", "99 at most", z))
    out = stepped(count, minimum, true);
  // Back to the start for a blank item of the full 90 by 28, so the group has the row's height and
  // not just that of the lowered buttons.
  ImGui::SetCursorScreenPos(at);
  ImGui::Dummy({z.px(90.0f), z.px(note_rows_high)});
  ImGui::EndGroup();
  return out;
}

void row_label(const controls::Kit& kit, app::theme::Rgba colour, std::string_view text) {
  const ui::Zoom z = kit.zoom;
  // Pixels here, unlike row_field_open, which works in points. When space is short the 40 point
  // minimum wins and the label may run past the row.
  const float wide =
      std::max(ImGui::GetContentRegionAvail().x - z.px(note_rows_gap(kit)), z.px(40.0f));
  ImGui::Dummy({wide, z.px(note_rows_high)});
  ui::note(ui::Role::Text, text);
  const controls::KitFont small = controls::font_of(kit, kit.look.type_ramp.small);
  const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
  // Neither wrapped nor shortened: a text wider than its item is painted on beyond it.
  note_rows_words(small, min.x, min, max, colour, text);
}

namespace detail {

// Leaves a group and two pushed ids open for row_close to end in the same frame. Labels must
// differ between rows under one parent id, or their buttons share ids.
RowOut row_open(const controls::Kit& kit, std::string_view label, std::uint32_t count,
                std::uint32_t minimum, const std::optional<RemoveLink>& remove) {
  // Ids of our own per row: the label's bytes hashed, never read by the toolkit.
  const ui::Id id = ui::Id::of("noted row", label);
  ImGui::PushID(id.fixed);
  // The toolkit takes an int, so the hash's upper half is folded onto its lower one by xor and
  // both still count.
  ImGui::PushID(static_cast<int>(static_cast<std::uint32_t>(id.n ^ (id.n >> 32))));
  ImGui::BeginGroup();
  RowOut out;
  out.removed = remove_slot(kit, remove);
  ImGui::SameLine();
  out.count = stepper(kit, label, count, minimum);
  // Keeps the caller's content on this row instead of starting a new line.
  ImGui::SameLine();
  return out;
}

void row_close() {
  // Undoes row_open's three openings in reverse order.
  ImGui::EndGroup();
  ImGui::PopID();
  ImGui::PopID();
}

// Called among value_field's arguments, so the cursor is already moved when the field is drawn. A
// 26 high field in a 28 high row goes down by 1 point.
field::Size row_field_open(const controls::Kit& kit) {
  const ui::Zoom z = kit.zoom;
  const float wide = std::max(z.pt(ImGui::GetContentRegionAvail().x) - note_rows_gap(kit), 56.0f);
  constexpr float high = 26.0f;
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ImGui::SetCursorScreenPos({at.x, at.y + z.px((note_rows_high - high) / 2.0f)});
  return field::Size{wide, high, false};
}

void row_field_close(const controls::Kit& kit, const field::FieldId& id, const ui::Response& field,
                     std::string_view shown, bool refused, std::string_view placeholder,
                     std::string_view hint) {
  // Painted over the finished field and never part of its text. It gives way to a value, a refusal
  // or the keyboard, so it can't cover what is typed or refused.
  if (!placeholder.empty() && shown.empty() && !refused && !field::has_keyboard(id)) {
    const controls::KitFont small = controls::font_of(kit, kit.look.type_ramp.small);
    const ImVec2 min(field.rect.min.x, field.rect.min.y);
    const ImVec2 max(min.x + field.rect.size.x, min.y + field.rect.size.y);
    note_rows_words(small, min.x + kit.zoom.px(12.0f), min, max, kit.palette.muted, placeholder);
  }
  if (!hint.empty()) field.tip(hint);
}

}  // namespace detail

// Key "door" with index 2 makes "door:2" within the room. Typing therefore belongs to a position,
// not to the thing shown there, which is why a removal needs forget_rows.
field::FieldId row_field_id(std::string_view room, std::string_view key, std::size_t index,
                            std::string_view name) {
  return field::FieldId::of("room-noted", ui::Memory::key(room, fmt::format("{}:{}", key, index)),
                            name);
}

// Takes `from` but not `count`, and does nothing when `from` is not below it. Removing row 1 of 3
// needs from 1 and count 3, the count before the removal: rows 1 and 2 are forgotten, row 0 keeps
// its typing.
void forget_rows(std::string_view room, std::string_view key, std::size_t from, std::size_t count) {
  for (std::size_t i = from; i < count; ++i) field::forget(row_field_id(room, key, i));
}

// The label is also the toolkit's id, so two buttons with one label need different ids pushed
// around them.
bool add_button(const controls::Kit& kit, const char* label, std::string_view name,
                std::string_view tip) {
  note_rows_down(kit, kit.look.space_1);
  const bool clicked = ImGui::Button(label);
  ui::note(ui::Role::Button, name);
  ui::last_item().tip(tip);
  return clicked;
}

bool heading_tail(const controls::Kit& kit, std::string_view room, const Heading& heading,
                  bool open_by_default) {
  ui::Memory& memory = ui::memory();
  // Room and title both go into the key, so folding a group in one room leaves the same group in
  // others alone.
  const std::string key = ui::Memory::key("room-noted-open", ui::Memory::key(room, heading.title));
  bool open = memory.get_or(key, open_by_default);
  controls::flush_under_row(kit);
  note_rows_down(kit, kit.look.space_3);
  std::string lower(heading.title);
  // Only A to Z change; the bytes of other UTF-8 letters pass through whole.
  std::ranges::transform(lower, lower.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  // A string_view need not end in a null, and the heading takes a C string.
  const std::string title(heading.title);
  if (controls::fold_heading_tail(
          kit, fmt::format("{}: {}", heading.title, heading.words), heading.tail, title.c_str(),
          open, fmt::format("Show the room's {}", lower), fmt::format("Fold the {} away", lower))) {
    // Flipped after the heading is drawn with the old state; the new one is stored and returned,
    // so the caller shows or hides the rows in this same frame.
    open = !open;
    memory.set(key, open);
  }
  if (open) note_rows_down(kit, kit.look.space_1);
  return open;
}

}  // namespace grimsell::noted
