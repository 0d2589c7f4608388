/*
 * Measures, lays out and paints the kit's controls on Dear ImGui. The hand-painted ones share one
 * path: measure the words, build a box at the cursor, reserve it with ItemSize, and only if
 * ItemAdd accepts it run ButtonBehavior and paint; then they note the item and wrap its response.
 * Sizes from the theme are points and go through the kit's zoom to become pixels. A labelled row
 * is a sequence: row_begin, the body's pair and the label's pair, then row_end last, which reads
 * the bottom that row_label_end stored. The body's measured size is kept between frames in the
 * window's state storage, so its placement follows a change one frame later.
 */
#include "grimsell/ui/controls.hpp"

#include "grimsell/ui/cursor.hpp"
#include "grimsell/ui/events.hpp"
#include "grimsell/ui/fact_sizes.hpp"
#include "grimsell/ui/painter.hpp"
#include "grimsell/ui/text.hpp"
#include "grimsell/ui/wrap.hpp"

#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace grimsell::controls {

namespace {

// A token radius as the kit paints it: whole points, halves away from zero, 0 to 255.
float controls_radius(const Kit& kit, float radius) { return kit.zoom.px(ui::corner(radius)); }

// Reads the toolkit's last item, so it has to run before another item is submitted. The click is
// put in from the caller's own ButtonBehavior result.
ui::Response controls_response(bool clicked) {
  ui::Response r = ui::last_item();
  r.clicked = clicked;
  return r;
}

}  // namespace

// The size returned is in pixels and is worked out from the style, not from the baked font picked
// as nearest, so text drawn with the pair may be scaled from the size the font was baked at. With
// no installed fonts both parts come from the toolkit's current font, which keeps measuring and
// drawing in agreement.
KitFont font_of(const Kit& kit, const app::theme::Font& style) {
  if (kit.installed == nullptr || kit.installed->fonts.baked.empty())
    return {ImGui::GetFont(), ImGui::GetFontSize()};
  return {kit.installed->fonts.nearest(style.family, style.size).font,
          ui::toolkit_size(style.family, kit.zoom.px(style.size))};
}

// `most` is in pixels, because the measure handed to cut_to_fit is text_w.
std::string fit_words(const KitFont& f, std::string_view words, float most) {
  return cut_to_fit(words, most, [&](std::string_view s) { return text_w(f, s); });
}

// Width in pixels on unwrapped lines, not rounded to whole pixels. The early return matters for an
// empty view with null data: given a null end, the toolkit would look for a terminator from the
// start pointer.
float text_w(const KitFont& f, std::string_view words) {
  if (words.empty()) return 0.0f;
  return f.font->CalcTextSizeA(f.size, FLT_MAX, 0.0f, words.data(), words.data() + words.size()).x;
}

// Only the font is pushed, not the computed size, so the words come out at the pushed font's own
// size. words_room pushes the same way; change both together or the room kept will not match the
// words drawn.
void words(const Kit& kit, const app::theme::Font& style, app::theme::Rgba colour,
           std::string_view text, bool wrap) {
  const KitFont font = font_of(kit, style);
  if (font.font != nullptr) ImGui::PushFont(font.font);
  ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(colour));
  ui::text(text, wrap);
  ImGui::PopStyleColor();
  if (font.font != nullptr) ImGui::PopFont();
}

// Takes up the room that `words` would fill, without drawing anything. The text is measured with
// the same font and wrap place, then a Dummy of that size moves the layout on.
void words_room(const Kit& kit, const app::theme::Font& style, std::string_view text, bool wrap) {
  const KitFont font = font_of(kit, style);
  if (font.font != nullptr) ImGui::PushFont(font.font);
  // A wrap place of 0 means the right edge of the window's content. It has to be in force before
  // the text is broken into lines below.
  if (wrap) ImGui::PushTextWrapPos(0.0f);
  // Measured as `ui::text` lays the words out: broken at the wrap place in force.
  const std::string lines = ui::wrapped_here(text);
  // Empty text still takes one line's height, with no width, so what follows does not jump up when
  // the words are missing.
  const ImVec2 size = text.empty() ? ImVec2(0.0f, ImGui::GetTextLineHeight())
                                   : ImGui::CalcTextSize(lines.data(), lines.data() + lines.size());
  if (wrap) ImGui::PopTextWrapPos();
  ImGui::Dummy(size);
  if (font.font != nullptr) ImGui::PopFont();
}

// True when the toolkit's keyboard focus is on this item and its highlight is showing, so a ring
// does not appear for someone working with the mouse. NavId is 0 when nothing has the focus; the
// test for 0 keeps an item without an id from matching that.
bool keyed(ImGuiID id) {
  const ImGuiContext& g = *GImGui;
  return id != 0 && g.NavId == id && !g.NavDisableHighlight;
}

void ring(ImDrawList& list, ImVec2 min, ImVec2 max, float grow, float radius, float width,
          ImU32 colour) {
  // AddRect centres its stroke on the path, so the path moves out by half the width to leave
  // exactly `grow` clear around the box. With grow 2 and width 2 the path lies 3 out and the
  // stroke covers 2 to 4. The radius grows by the same half width, while a radius of 0 stays
  // square.
  const float out = grow + width / 2.0f;
  list.AddRect({min.x - out, min.y - out}, {max.x + out, max.y + out}, colour,
               radius > 0.0f ? radius + width / 2.0f : 0.0f, ImDrawFlags_None, width);
}

// Scales alpha along with the three colours, rounding to the nearest whole: 255 at 12 percent is
// (3060 + 50) / 100 = 31. A negative percent counts as 0, and results over 255 are held there, so
// 200 at 150 percent gives 255 and does not wrap round in the byte.
app::theme::Rgba at_percent(app::theme::Rgba c, int percent) {
  const auto scaled = [percent](std::uint8_t v) {
    const int p = std::max(percent, 0);
    return static_cast<std::uint8_t>(std::min((v * p + 50) / 100, 255));
  };
  return {scaled(c.r), scaled(c.g), scaled(c.b), scaled(c.a)};
}

// At angle 0 the tip points right, half as wide as it is high: size 12 gives 6 by 12. Since y
// grows downwards, a positive angle turns clockwise on the screen, so a quarter turn points down
// and a half turn points left.
std::array<ImVec2, 3> chevron_points(ImVec2 c, float size, float angle) {
  const float q = size / 4.0f, h = size / 2.0f;
  const float cs = std::cos(angle), sn = std::sin(angle);
  const auto turned = [&](float x, float y) {
    return ImVec2(c.x + x * cs - y * sn, c.y + x * sn + y * cs);
  };
  return {turned(-q, -h), turned(q, 0.0f), turned(-q, h)};
}

// `centre` and `size` are pixels already; only the stroke's 1.75 points are scaled here, so
// callers scale their own measures first.
void chevron(ImDrawList& list, ImU32 colour, ImVec2 centre, float size, float angle,
             ui::Zoom zoom) {
  if ((colour & IM_COL32_A_MASK) == 0) return;
  const std::array<ImVec2, 3> points = chevron_points(centre, size, angle);
  list.AddPolyline(points.data(), 3, colour, ImDrawFlags_None, zoom.px(1.75f));
}

// Draws a downward chevron 10 points across and 5 high in the middle of the given box, the same
// whether the list is open or shut.
void combo_icon(ImDrawList& list, ImVec2 min, ImVec2 max, ImU32 text_colour, bool /*open*/,
                ui::Zoom zoom) {
  if ((text_colour & IM_COL32_A_MASK) == 0) return;
  const ImVec2 c((min.x + max.x) / 2.0f, (min.y + max.y) / 2.0f);
  const float w = zoom.px(5.0f), h = zoom.px(2.5f);
  const ImVec2 points[] = {{c.x + w, c.y - h}, {c.x, c.y + h}, {c.x - w, c.y - h}};
  list.AddPolyline(points, 3, text_colour, ImDrawFlags_None, zoom.px(1.75f));
}

// The id comes from the words, so two chips with equal words in one id scope would share an id;
// ChipLine's form row adds a scope per place for that reason. The size, words plus twice the frame
// padding, is the same sum ChipLine::chip uses to decide when to wrap, so the two must change
// together.
ui::Response chip(const Kit& kit, bool picked, std::string_view text) {
  const app::theme::Palette& p = kit.palette;
  const ui::IdScope scope(ui::Id::of("chip", text));
  const ImGuiStyle& style = ImGui::GetStyle();
  const char* begin = text.data();
  const char* end = begin + text.size();
  const ImVec2 words = ImGui::CalcTextSize(begin, end, false);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const ImVec2 size(words.x + 2 * style.FramePadding.x, words.y + 2 * style.FramePadding.y);
  const ImRect box(at, ImVec2(at.x + size.x, at.y + size.y));
  const ImGuiID id = ImGui::GetID("chip");
  // Passing the padding as the baseline offset lets plain text on the same line sit level with the
  // chip's words.
  ImGui::ItemSize(size, style.FramePadding.y);
  bool clicked = false;
  // ItemAdd is false for a box clipped out of view. The chip is then neither painted nor
  // clickable, but its room is already reserved, so the layout and scroll range stay the same.
  if (ImGui::ItemAdd(box, id)) {
    bool hovered = false, held = false;
    clicked = ImGui::ButtonBehavior(box, id, &hovered, &held);
    // Being picked outranks hover and press. The pressed fill shows only while the pointer is
    // still over the chip, because letting go elsewhere does not click it.
    const ImU32 fill = picked            ? ui::colour_u32(p.accent)
                       : held && hovered ? ImGui::GetColorU32(ImGuiCol_ButtonActive)
                       : hovered         ? ImGui::GetColorU32(ImGuiCol_ButtonHovered)
                                         : ImGui::GetColorU32(ImGuiCol_Button);
    ImGui::RenderNavHighlight(box, id);
    ImGui::RenderFrame(box.Min, box.Max, fill, true, style.FrameRounding);
    if (picked)  // kept while hovered: the edge says which is picked, the fill may not
      ui::stroke_inside(*ImGui::GetWindowDrawList(), box.Min, box.Max, ui::colour_u32(p.accent),
                        style.FrameRounding, kit.zoom.px(p.stroke_control));
    const ImU32 ink = picked ? ui::colour_u32(p.on_accent) : ImGui::GetColorU32(ImGuiCol_Text);
    ImGui::GetWindowDrawList()->AddText(
        ImVec2(at.x + style.FramePadding.x, at.y + style.FramePadding.y), ink, begin, end);
  }
  ui::note(ui::Role::Button, text, picked);
  return controls_response(clicked);
}

// A toolkit button in the accent colours. While disabled it can't report a click, and
// BeginDisabled also fades the pushed colours. The pop count of 4 has to match the colours pushed
// above it, or the style leaks into later controls.
bool primary(const char* label, bool enabled, const app::theme::Palette& p, ImVec2 size) {
  ImGui::PushStyleColor(ImGuiCol_Button, ui::colour(p.accent));
  ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ui::colour(p.accent_hover));
  ImGui::PushStyleColor(ImGuiCol_ButtonActive, ui::colour(p.accent_pressed));
  ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(p.on_accent));
  ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 0.0f);
  ImGui::BeginDisabled(!enabled);
  const bool clicked = ImGui::Button(label, size);
  ImGui::EndDisabled();
  ImGui::PopStyleVar();
  ImGui::PopStyleColor(4);
  ui::note(ui::Role::Button, label);
  return clicked;
}

ui::Response back_button(const Kit& kit, const char* label, float height, app::theme::Rgba colour) {
  const app::theme::Look& look = kit.look;
  const app::theme::Palette& p = kit.palette;
  const ui::Zoom z = kit.zoom;
  const KitFont f = font_of(kit, look.type_ramp.body);
  const std::string_view words(label);
  const float words_w = text_w(f, words);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  // 26 points at the left hold the chevron and its gap, and 8 stay free at the right: words 50
  // pixels wide at zoom 1 make a button 84 wide. The 26 is used again below as the words' left
  // edge, so change both together.
  const ImVec2 size(words_w + z.px(26.0f + 8.0f), z.px(height));
  const ImRect box(at, ImVec2(at.x + size.x, at.y + size.y));
  const ImGuiID id = ImGui::GetID(label);
  ImGui::ItemSize(size);
  bool clicked = false;
  if (ImGui::ItemAdd(box, id)) {
    bool hovered = false, held = false;
    clicked = ImGui::ButtonBehavior(box, id, &hovered, &held);
    ImDrawList& list = *ImGui::GetWindowDrawList();
    const float radius = controls_radius(kit, look.radius_md);
    // The hover wash is 12 percent of the button's own ink, so it suits whatever colour the caller
    // passes.
    if (hovered)
      list.AddRectFilled(box.Min, box.Max, ui::colour_u32(at_percent(colour, 12)), radius);
    if (keyed(id))
      ring(list, box.Min, box.Max, z.px(p.focus_gap), radius, z.px(p.focus_ring),
           ui::colour_u32(p.accent));
    const float cy = (box.Min.y + box.Max.y) / 2.0f;
    const ImU32 ink = ui::colour_u32(colour);
    chevron(list, ink, {box.Min.x + z.px(14.0f), cy}, z.px(12.0f), std::numbers::pi_v<float>, z);
    list.AddText(f.font, f.size, {box.Min.x + z.px(26.0f), cy - f.size / 2.0f}, ink, words.data(),
                 words.data() + words.size());
  }
  ui::note(ui::Role::Button, words);
  return controls_response(clicked);
}

// `label` is what is drawn, while `name` gives the id and the noted name, so the words can change
// without the box losing its focus or press. The whole width answers a click, words included.
ui::Response tick_box_named(const Kit& kit, bool& ticked, const char* label, float height,
                            const char* name) {
  const app::theme::Look& look = kit.look;
  const app::theme::Palette& p = kit.palette;
  const ui::Zoom z = kit.zoom;
  const KitFont f = font_of(kit, look.type_ramp.body);
  const std::string_view words(label);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const ImVec2 size(text_w(f, words) + z.px(20.0f + look.space_2), z.px(height));
  const ImRect whole(at, ImVec2(at.x + size.x, at.y + size.y));
  const ImGuiID id = ImGui::GetID(name);
  ImGui::ItemSize(size);
  bool flipped = false;
  if (ImGui::ItemAdd(whole, id)) {
    bool hovered = false, held = false;
    flipped = ImGui::ButtonBehavior(whole, id, &hovered, &held);
    // The value flips before the painting below, so the new state shows in the same frame as the
    // click. MarkItemEdited tells the toolkit of the change, as its own checkbox does, so its
    // edited queries work for this item.
    if (flipped) {
      ticked = !ticked;
      ImGui::MarkItemEdited(id);
    }
    ImDrawList& list = *ImGui::GetWindowDrawList();
    // Through the toolkit's alpha, so that a box that can't be used now fades as its other
    // controls do.
    const auto paint = [](app::theme::Rgba c) { return ImGui::GetColorU32(ui::colour(c)); };
    const float cy = (whole.Min.y + whole.Max.y) / 2.0f;
    // The box is 20 points square at the left edge of the item, which puts its centre 10 points
    // in. The words start at 20 plus space_2, the same sum that widened the item above.
    const ImVec2 centre(whole.Min.x + z.px(10.0f), cy);
    const ImVec2 min(centre.x - z.px(10.0f), cy - z.px(10.0f));
    const ImVec2 max(centre.x + z.px(10.0f), cy + z.px(10.0f));
    const float radius = controls_radius(kit, look.radius_md);
    const app::theme::Rgba fill = ticked ? p.accent : p.plan;
    const app::theme::Rgba edge = ticked ? p.accent : hovered ? p.ink : p.field_border;
    list.AddRectFilled(min, max, paint(fill), radius);
    ui::stroke_inside(list, min, max, paint(edge), radius, z.px(p.stroke_control));
    if (ticked) {
      const ImVec2 tick[] = {{centre.x - z.px(6.0f), cy + z.px(0.5f)},
                             {centre.x - z.px(2.0f), cy + z.px(4.5f)},
                             {centre.x + z.px(6.0f), cy - z.px(4.5f)}};
      list.AddPolyline(tick, 3, paint(p.on_accent), ImDrawFlags_None, z.px(2.0f));
    }
    // The ring goes round the box alone, not its words. Its radius is larger by the gap, so its
    // corners run parallel to the box's.
    if (keyed(id))
      ring(list, min, max, z.px(p.focus_gap), controls_radius(kit, look.radius_md + p.focus_gap),
           z.px(p.focus_ring), ui::colour_u32(p.accent));
    list.AddText(f.font, f.size, {whole.Min.x + z.px(20.0f + look.space_2), cy - f.size / 2.0f},
                 paint(p.ink), words.data(), words.data() + words.size());
  }
  ui::note(ui::Role::Check, name, ticked);
  ui::Response r = controls_response(flipped);
  r.changed = flipped;
  return r;
}

namespace {

// The lines the text wraps to at `wrap` pixels, as every wrapped text breaks (ui/wrap.hpp): at
// every line break, between words, a figure kept whole, inside a word only when it is too long
// for a line.
std::vector<std::pair<std::size_t, std::size_t>> controls_lines(const KitFont& f,
                                                                std::string_view text, float wrap) {
  std::vector<std::pair<std::size_t, std::size_t>> out;
  // The offsets come from subtracting pointers, which holds only because wrap_lines returns views
  // into `text` itself. Offsets let the caller colour a line that crosses from the words into the
  // tail.
  for (const std::string_view line : ui::wrap_lines(*f.font, f.size, text, wrap)) {
    const auto from = static_cast<std::size_t>(line.data() - text.data());
    out.emplace_back(from, from + line.size());
  }
  // Empty text counts as one empty line, so a caller that multiplies by the number of lines keeps
  // one line's height.
  if (out.empty()) out.emplace_back(0, 0);
  return out;
}

}  // namespace

// "Walls" with "More" becomes "Walls More", and with ", 2 problems" it becomes "Walls, 2
// problems". The tail's bytes are always the last of the result; fold_heading_tail relies on that
// to find where its colour changes.
std::string fold_text(std::string_view words, std::string_view tail) {
  std::string text(words);
  // A tail that is a word of its own ("More") needs the space a tail of its own punctuation
  // (", 2 problems") brings along.
  const auto word_start = [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
  };
  if (!text.empty() && !tail.empty() && word_start(tail.front())) text += ' ';
  text += tail;
  return text;
}

bool fold_heading_tail(const Kit& kit, std::string_view words, std::string_view tail,
                       const char* name, bool open, std::string_view tip_shut,
                       std::string_view tip_open) {
  // Only draws the `open` state it is given and reports a click; the caller flips the state. The
  // id comes from `name`, so a tail that changes, such as a count, does not move the focus.
  const app::theme::Look& look = kit.look;
  const app::theme::Palette& p = kit.palette;
  const ui::Zoom z = kit.zoom;
  const KitFont f = font_of(kit, look.type_ramp.strong);
  const std::string text = fold_text(words, tail);
  const float avail = std::max(ImGui::GetContentRegionAvail().x, 0.0f);
  // 24 points at the right are kept clear for the chevron, and the wrap width never drops below 40
  // points. At zoom 1 a row 200 wide wraps at 176, and one 50 wide at 40.
  const float wrap = std::max(avail - z.px(24.0f), z.px(40.0f));
  const auto lines = controls_lines(f, text, wrap);
  const float text_h = f.size * static_cast<float>(lines.size());
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const ImVec2 size(avail, std::max(text_h, z.px(20.0f)));
  const ImRect box(at, ImVec2(at.x + size.x, at.y + size.y));
  const ImGuiID id = ImGui::GetID(name);
  ImGui::ItemSize(size);
  bool clicked = false;
  if (ImGui::ItemAdd(box, id)) {
    bool hovered = false, held = false;
    clicked = ImGui::ButtonBehavior(box, id, &hovered, &held);
    ImDrawList& list = *ImGui::GetWindowDrawList();
    const ImU32 ink = ui::colour_u32(p.ink), warn = ui::colour_u32(p.warn_ink);
    const float cy = (box.Min.y + box.Max.y) / 2.0f;
    float y = cy - text_h / 2.0f;
    // The byte where the tail starts. A joining space added by fold_text falls before it, on the
    // ink side.
    const std::size_t split = text.size() - tail.size();
    for (const auto& [from, to] : lines) {
      float x = box.Min.x;
      // Paints one stretch of the line and moves x past it, so the next stretch carries on where
      // this one ended. An empty or reversed range paints nothing, which the two calls below
      // depend on.
      const auto paint = [&](std::size_t a, std::size_t b, ImU32 colour) {
        if (a >= b) return;
        const char* s = text.data() + a;
        const char* e = text.data() + b;
        list.AddText(f.font, f.size, {x, y}, colour, s, e);
        x += f.font->CalcTextSizeA(f.size, FLT_MAX, 0.0f, s, e).x;
      };
      paint(from, std::min(to, split), ink);
      paint(std::max(from, split), to, warn);
      y += f.size;
    }
    chevron(list, ui::colour_u32(hovered ? p.ink : p.muted), {box.Max.x - z.px(8.0f), cy},
            z.px(10.0f), open ? std::numbers::pi_v<float> / 2.0f : 0.0f, z);
    if (keyed(id))
      ring(list, box.Min, box.Max, z.px(2.0f + p.focus_gap), controls_radius(kit, look.radius_md),
           z.px(p.focus_ring), ui::colour_u32(p.accent));
  }
  ui::note(ui::Role::Heading, name, open);
  const std::string_view tip = open ? tip_open : tip_shut;
  if (!tip.empty()) controls_response(clicked).tip(tip);
  return clicked;
}

// ---- The labelled row ----

RowPlace row_begin(const Kit& kit, const char* label, float body_width) {
  // `body_width` is in points, while the positions and sizes stored here are pixels. A row 300
  // wide with a body of 120 at zoom 1 puts the body's left at 180 and the label's right at 164,
  // after a gap of 16. The cursor is not moved. The id comes from the label, so rows with the same
  // label in one id scope would share a kept body size.
  RowPlace place;
  place.at = ImGui::GetCursorScreenPos();
  place.width = std::max(ImGui::GetContentRegionAvail().x, 0.0f);
  const float body = kit.zoom.px(body_width);
  place.body_left = place.at.x + place.width - body;
  place.label_right = place.at.x + std::max(place.width - body - kit.zoom.px(16.0f), 0.0f);
  place.high = kit.zoom.px(kit.look.control_h);
  // Starts at the row's top, so a row that draws no label still gets the control's height in
  // row_end.
  place.label_bottom = place.at.y;
  place.id = ImGui::GetID(label);
  place.zoom = kit.zoom;
  return place;
}

namespace {

// Where a row's body found itself last frame: its size, kept under the row's id.
ImGuiID controls_body_key(ImGuiID id, int which) { return ImHashData(&which, sizeof which, id); }

}  // namespace

// Reads the size row_body_end kept, or the nominal width and height the first time. With a row 300
// wide and 24 high, a body measured at 90 by 20 starts 210 across and 2 down. Begin and end must
// run in the same window, since the storage belongs to the window.
void row_body_begin(const RowPlace& place) {
  ImGuiStorage& kept = *ImGui::GetStateStorage();
  const float w =
      kept.GetFloat(controls_body_key(place.id, 0), place.at.x + place.width - place.body_left);
  const float h = kept.GetFloat(controls_body_key(place.id, 1), place.high);
  // Hugging the right edge and centred in the row, by what the body measured last frame: the
  // toolkit lays out only left to right.
  ImGui::SetCursorScreenPos({place.at.x + place.width - w, place.at.y + (place.high - h) / 2.0f});
  ImGui::BeginGroup();
}

// After EndGroup the last item is the whole group, so its rectangle is the body's real size, ready
// for the next frame.
void row_body_end(const RowPlace& place) {
  ImGui::EndGroup();
  const ImVec2 size = ImGui::GetItemRectSize();
  ImGuiStorage& kept = *ImGui::GetStateStorage();
  // The fallback of -1 can't equal a real size, so the first frame always stores; later frames
  // write only when the body changed.
  if (kept.GetFloat(controls_body_key(place.id, 0), -1.0f) != size.x ||
      kept.GetFloat(controls_body_key(place.id, 1), -1.0f) != size.y) {
    kept.SetFloat(controls_body_key(place.id, 0), size.x);
    kept.SetFloat(controls_body_key(place.id, 1), size.y);
  }
}

// Leaves a group and a wrap place open for row_label_end to close. Text drawn between the two
// lands under the label, wraps in the same column and counts towards the label's bottom.
void row_label_begin(const RowPlace& place, const char* label, std::string_view tip) {
  ImGui::SetCursorScreenPos(place.at);
  ImGui::BeginGroup();
  const ImGuiWindow* window = ImGui::GetCurrentWindow();
  // The toolkit wraps at a place local to the window, and at the content's edge for 0.
  const float local = place.label_right - window->Pos.x + window->Scroll.x;
  // The floor is a tiny positive number because a column with no width would otherwise pass 0,
  // which wraps at the content's edge, or a negative number, which turns wrapping off.
  ImGui::PushTextWrapPos(std::max(local, 0.001f));
  const std::string_view words(label);
  // A label on one line sits level with the control; a wrapped one starts at the top.
  const ImVec2 line = ImGui::CalcTextSize(words.data(), words.data() + words.size());
  if (line.x <= place.label_right - place.at.x) {
    // The drop is found in points and snapped to 1/32 of a point: 4.85 becomes 155 / 32 = 4.84375.
    // Words taller than the row give 0, so the label does not rise above the row's top.
    const float down = std::max(place.zoom.pt(place.high - line.y) / 2.0f, 0.0f);
    ImGui::SetCursorScreenPos(
        {place.at.x, place.at.y + place.zoom.px(std::round(down * 32.0f) / 32.0f)});
  }
  const std::string lines = ui::wrapped_here(words);
  // The breaks are already in `lines`, made at the wrap place pushed above. Wrapping is switched
  // off for the drawing so that the toolkit does not break them a second time.
  ImGui::PushTextWrapPos(-1.0f);
  ImGui::TextUnformatted(lines.data(), lines.data() + lines.size());
  ImGui::PopTextWrapPos();
  ui::note(ui::Role::Text, words);
  if (!tip.empty()) hover::tip(tip);
}

// Closes in the reverse order of row_label_begin. The group's rectangle is read at once, while it
// is still the last item.
void row_label_end(RowPlace& place) {
  ImGui::PopTextWrapPos();
  ImGui::EndGroup();
  place.label_bottom = ImGui::GetItemRectMax().y;
}

// The body and the label set the cursor by hand, so one Dummy over the whole row hands the layout
// a single item and puts the cursor under it. A label wrapped to 45 pixels beside a control 24
// high makes the row 45 high.
void row_end(const RowPlace& place) {
  const float bottom = std::max(place.label_bottom, place.at.y + place.high);
  ImGui::SetCursorScreenPos(place.at);
  ImGui::Dummy({place.width, bottom - place.at.y});
}

// ---- The segmented control ----

std::vector<float> segment_widths(std::span<const float> words, std::optional<float> total,
                                  float edge_width) {
  // Works in points. With a total, each segment gets a share by its words plus 8, but at least its
  // words and two margins; a stroke wider than 1 adds its excess to the margin, up to 8. Words of
  // 20 and 40 in a total of 120 get about 44.2 and 75.8; without a total they get 48 and 68. In a
  // total of 60 the least widths, 28 and 48, win and add up to 76, which segmented_in then
  // handles.
  const float margin = (total ? 4.0f : 14.0f) + std::clamp(edge_width - 1.0f, 0.0f, 8.0f);
  float sum = 0;
  for (const float w : words) sum += w + 8.0f;
  std::vector<float> out;
  for (const float w : words) {
    const float least = total ? *total * (w + 8.0f) / std::max(sum, 1.0f) : 0.0f;
    out.push_back(std::max(least, w + 2.0f * margin));
  }
  return out;
}

std::optional<std::size_t> segmented_in(const Kit& kit, std::span<const Seg> segments,
                                        std::optional<std::size_t> current,
                                        std::optional<float> total, float height,
                                        const SegStyle& style) {
  // The frame further down takes its bounds from the first and last boxes, so there must be at
  // least one.
  if (segments.empty()) return std::nullopt;
  const app::theme::Palette& p = kit.palette;
  const ui::Zoom z = kit.zoom;
  const KitFont f =
      style.text ? font_of(kit, *style.text) : KitFont{ImGui::GetFont(), ImGui::GetFontSize()};
  // The joined names form the id scope, so a change of label keeps the ids while a change of the
  // set makes new ones. The line break keeps "ab" and "c" apart from "a" and "bc".
  std::string names;
  std::vector<float> words;
  for (const Seg& s : segments) {
    words.push_back(z.pt(text_w(f, s.label)));
    names += s.name;
    names += '\n';
  }
  std::vector<float> widths = segment_widths(words, total, style.edge_width);
  // A row too narrow for every segment's words on one line, even with the least margins, shares
  // its width by the words' widths and wraps each segment's words inside it, the row growing
  // taller: every choice stays in reach inside the row.
  std::vector<std::vector<std::string_view>> wrapped(segments.size());
  float tall = height;
  if (total) {
    float need = 0, natural = 0;
    for (std::size_t i = 0; i < segments.size(); ++i) {
      need += widths[i];
      natural += words[i] + 8.0f;
    }
    // The half point absorbs rounding, since shares that exactly fill the row can add up to
    // slightly more than the total. Words of 20 and 40 in a total of 60 need 76, so the widths
    // become about 22.1 and 37.9 and the words wrap at about 14.1 and 29.9.
    if (need > *total + 0.5f) {
      // Has to stay equal to the margin segment_widths uses when there is a total, or the wrap
      // widths would not fit the test above.
      const float margin = 4.0f + std::clamp(style.edge_width - 1.0f, 0.0f, 8.0f);
      for (std::size_t i = 0; i < segments.size(); ++i) {
        widths[i] = *total * (words[i] + 8.0f) / std::max(natural, 1.0f);
        wrapped[i] = ui::wrap_lines(*f.font, f.size, segments[i].label,
                                    z.px(std::max(widths[i] - 2.0f * margin, 1.0f)));
        tall = std::max(tall, z.pt(f.size) * static_cast<float>(wrapped[i].size()) + 8.0f);
      }
    }
  }
  const ui::IdScope scope(ui::Id::of("segmented", names));

  ImDrawList& list = *ImGui::GetWindowDrawList();
  // The frame's fill goes on the layer under the segments, once their row is known.
  ImDrawListSplitter layers;
  layers.Split(&list, 2);
  layers.SetCurrentChannel(&list, 1);
  const float seg_radius = z.px(std::clamp(std::trunc(kit.look.radius_md), 0.0f, 255.0f));
  const float high = z.px(tall);
  std::optional<std::size_t> picked;
  std::vector<ImRect> placed;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const Seg& s = segments[i];
    if (i > 0) ImGui::SameLine(0.0f, 0.0f);
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const ImVec2 size(z.px(widths[i]), high);
    const ImRect box(at, ImVec2(at.x + size.x, at.y + size.y));
    // The index makes the id, so segments with equal names stay apart. The scope is popped
    // straight after, so it does not reach the notes and tips below.
    ImGui::PushID(static_cast<int>(i));
    const ImGuiID id = ImGui::GetID("segment");
    ImGui::PopID();
    ImGui::BeginDisabled(!s.enabled);
    ImGui::ItemSize(size);
    bool clicked = false;
    if (ImGui::ItemAdd(box, id)) {
      bool hovered = false, held = false;
      clicked = ImGui::ButtonBehavior(box, id, &hovered, &held);
      const bool is_current = current == i;
      if (is_current) {
        // The fill is rounded only where the segment meets the end of the frame: with three
        // segments the first is round at the left, the middle square and the last round at the
        // right. A single segment is round all over.
        const ImDrawFlags corners = segments.size() == 1       ? ImDrawFlags_RoundCornersAll
                                    : i == 0                   ? ImDrawFlags_RoundCornersLeft
                                    : i + 1 == segments.size() ? ImDrawFlags_RoundCornersRight
                                                               : ImDrawFlags_RoundCornersNone;
        list.AddRectFilled(box.Min, box.Max, ui::colour_u32(p.accent), seg_radius, corners);
      }
      const ImU32 ink = ui::colour_u32(is_current ? p.on_accent : p.ink);
      if (wrapped[i].empty()) {
        const float text_w = z.px(words[i]);
        list.AddText(
            f.font, f.size,
            {(box.Min.x + box.Max.x - text_w) / 2.0f, (box.Min.y + box.Max.y - f.size) / 2.0f}, ink,
            s.label.data(), s.label.data() + s.label.size());
      } else {
        // The lines centred as one block, each across the segment.
        float y = (box.Min.y + box.Max.y - f.size * static_cast<float>(wrapped[i].size())) / 2.0f;
        for (const std::string_view line : wrapped[i]) {
          const float line_w = text_w(f, line);
          list.AddText(f.font, f.size, {(box.Min.x + box.Max.x - line_w) / 2.0f, y}, ink,
                       line.data(), line.data() + line.size());
          y += f.size;
        }
      }
      if (keyed(id))
        ring(list, box.Min, box.Max, z.px(p.focus_gap), seg_radius, z.px(p.focus_ring),
             ui::colour_u32(p.accent));
    }
    ImGui::EndDisabled();
    ui::note(ui::Role::Button, s.name, current == i);
    const ui::Response r = ui::last_item();
    // A segment that is off shows its reason, and its ordinary tip is held back even when no
    // reason is given.
    if (!s.enabled && !s.off_reason.empty())
      hover::attach(r.id, r.rect, r.hovered, s.off_reason);
    else if (s.enabled && !s.tip.empty())
      r.tip(s.tip);
    // A click on the current segment is reported too, so a caller that wants only changes has to
    // compare.
    if (clicked && s.enabled) picked = i;
    placed.push_back(box);
  }
  const ImVec2 min(std::min(placed.front().Min.x, placed.back().Min.x),
                   std::min(placed.front().Min.y, placed.back().Min.y));
  const ImVec2 max(std::max(placed.front().Max.x, placed.back().Max.x),
                   std::max(placed.front().Max.y, placed.back().Max.y));
  const float frame_radius = controls_radius(kit, kit.look.radius_md);
  layers.SetCurrentChannel(&list, 0);
  list.AddRectFilled(min, max, ui::colour_u32(p.plan), frame_radius);
  // Merging puts the frame's fill beneath the segments. The dividers and the border come after it
  // so that they lie on top of both. The only early return is before the split, so the layers are
  // always joined again.
  layers.Merge(&list);
  const float edge = z.px(style.edge_width);
  const ImU32 edge_colour = ui::colour_u32(style.edge);
  if ((edge_colour & IM_COL32_A_MASK) != 0) {
    for (std::size_t k = 1; k < placed.size(); ++k) {
      // Leaves out the dividers on both sides of the current segment, whose fill already marks
      // those edges. With four segments and the second current, only the line before the fourth is
      // drawn.
      if (current == k || current == k - 1) continue;
      const float x = placed[k].Min.x;
      list.AddLine({x, min.y + z.px(6.0f)}, {x, max.y - z.px(6.0f)}, edge_colour, edge);
    }
    ui::stroke_inside(list, min, max, edge_colour, frame_radius, edge);
  }
  return picked;
}

}  // namespace grimsell::controls

namespace grimsell::field {

// Turns the words into a layout of one run and passes it on, so both forms measure, paint and copy
// the same way.
bool copyable(const controls::Kit& kit, const app::theme::Font& style, app::theme::Rgba colour,
              std::string_view shown, std::string_view plain, ui::Id id) {
  return copyable(kit, app::theme::Font::job(style, shown, colour), plain, id);
}

// `shown` is what is painted and `plain` is what a click puts on the clipboard; the two may
// differ. The inner id is a fixed word, so the caller's `id` is what keeps two of these apart in
// one scope.
bool copyable(const controls::Kit& kit, const app::theme::LayoutJob& shown, std::string_view plain,
              ui::Id id) {
  std::string words;
  for (const app::theme::Section& s : shown.sections) words += s.text;
  // Without installed fonts (a test that installs none) the runs are one text in the toolkit's
  // current font and colour.
  const bool installed = kit.installed != nullptr && !kit.installed->fonts.baked.empty();
  const ImVec2 size = installed ? ui::measure(kit.installed->fonts, shown, kit.zoom)
                                : ImGui::CalcTextSize(words.data(), words.data() + words.size());
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const ImRect box(at, ImVec2(at.x + size.x, at.y + size.y));
  const ui::IdScope scope(id);
  const ImGuiID gid = ImGui::GetID("copyable");
  ImGui::ItemSize(size);
  bool clicked = false;
  if (ImGui::ItemAdd(box, gid)) {
    bool hovered = false, held = false;
    clicked = ImGui::ButtonBehavior(box, gid, &hovered, &held);
    ImDrawList& list = *ImGui::GetWindowDrawList();
    if (installed)
      ui::paint(list, kit.installed->fonts, at, shown, kit.zoom);
    else
      list.AddText(at, ImGui::GetColorU32(ImGuiCol_Text), words.data(),
                   words.data() + words.size());
    if (controls::keyed(gid))
      controls::ring(list, box.Min, box.Max, kit.zoom.px(kit.palette.focus_gap), 0.0f,
                     kit.zoom.px(kit.palette.focus_ring), ui::colour_u32(kit.palette.accent));
    // The window system offers no copy shape; the hand says a click does something.
    if (hovered) ui::set_cursor(ui::Cursor::PointingHand);
  }
  ui::note(ui::Role::Button, words);
  const ui::Response r = controls::controls_response(clicked);
  std::string tip = "Copy ";
  tip += plain;
  tip += ", to paste it into your quote";
  r.tip(tip);
  // The clipboard call needs a terminated string, which a view does not promise, hence the copy.
  if (clicked) ImGui::SetClipboardText(std::string(plain).c_str());
  return clicked;
}

}  // namespace grimsell::field

namespace grimsell::controls {

// Follows the toolkit's own rule for combos: only when this returns true does the caller fill the
// list and call ImGui::EndCombo.
bool combo_begin(const char* id, const char* shown, ui::Zoom zoom) {
  // Taken before the box: once its popup opens, the popup is the window being drawn.
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const ImVec2 at = ImGui::GetCursorScreenPos();
  // Read before BeginCombo, which uses up a width set for the next item; asked for afterwards, the
  // width could be another one and the chevron would miss the box.
  const float width = ImGui::CalcItemWidth(), high = ImGui::GetFrameHeight();
  const ImU32 ink = ImGui::GetColorU32(ImGuiCol_Text);
  const bool open = ImGui::BeginCombo(id, shown, ImGuiComboFlags_NoArrowButton);
  const float side = std::min(high, width);
  combo_icon(list, {at.x + width - side, at.y}, {at.x + width, at.y + high}, ink, open, zoom);
  // An Escape shuts the open list and does nothing else: the screens leave it to the list.
  if (open && ui::take_key(ImGuiKey_Escape)) ImGui::CloseCurrentPopup();
  // Still true in the frame where Escape shuts the list, because the popup has begun and the
  // caller still has to end it.
  return open;
}

}  // namespace grimsell::controls
