/*
 * Draws the pieces of a panel in ImGui: cards, headings, help marks, rows of a label and a value,
 * undo and redo arrows, and a line being typed. A piece typically measures its text, reserves its
 * space as a toolkit item, paints into the window's draw list, notes itself for the recorder and
 * returns a response. Cards wrap whatever is laid out between a begin and an end call; open ones
 * sit on one shared stack, so ends must come in reverse order of begins. Design sizes are in
 * points and pass through `kit.zoom` to become pixels, while measured text and cursor positions
 * are pixels already.
 */
#include "grimsell/ui/fact_kit.hpp"

#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/cursor.hpp"
#include "grimsell/ui/fact_sizes.hpp"
#include "grimsell/ui/fact_values.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/painter.hpp"
#include "grimsell/ui/recorder.hpp"
#include "grimsell/ui/row_grid.hpp"
#include "grimsell/ui/text.hpp"
#include "grimsell/ui/typed_rows.hpp"
#include "grimsell/ui/wrap.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <fmt/core.h>

namespace grimsell {

namespace {

// The null test comes first, as a kit may have no installed fonts. Measuring and painting a value
// both ask this, so they choose the same font path.
bool fact_kit_fonts(const controls::Kit& kit) {
  return kit.installed != nullptr && !kit.installed->fonts.baked.empty();
}

// A value's width (pixels) with tabular digits; in the toolkit's current font without installed
// fonts.
float fact_kit_value_w(const controls::Kit& kit, const app::theme::Font& style,
                       std::string_view text) {
  // Must take the same branch as `fact_kit_value_paint`: callers right-align by subtracting this
  // width, and a width from the other font would shift the text off its edge.
  if (text.empty()) return 0.0f;
  if (fact_kit_fonts(kit))
    return ui::measure(kit.installed->fonts, app::theme::Font::numbers(style, text, {}), kit.zoom)
        .x;
  return controls::text_w(controls::font_of(kit, style), text);
}

// `at` is the top left corner in pixels; nothing is wrapped, clipped or reserved in the layout
// here.
void fact_kit_value_paint(const controls::Kit& kit, ImDrawList& list, const app::theme::Font& style,
                          app::theme::Rgba colour, ImVec2 at, std::string_view text) {
  if (text.empty()) return;
  if (fact_kit_fonts(kit)) {
    ui::paint(list, kit.installed->fonts, at, app::theme::Font::numbers(style, text, colour),
              kit.zoom);
    return;
  }
  const controls::KitFont f = controls::font_of(kit, style);
  list.AddText(f.font, f.size, at, ui::colour_u32(colour), text.data(), text.data() + text.size());
}

// The value's lines when wrapped at `wrap` pixels: at its line breaks, then between words, a word
// longer than the line cut where it must.
std::vector<std::string_view> fact_kit_wrap(const controls::KitFont& f, std::string_view text,
                                            float wrap) {
  // At least one pixel, so that a column squeezed to nothing still gives a usable wrap width. The
  // lines are views into `text`, which must outlive them.
  return ui::wrap_lines(*f.font, f.size, text, std::max(wrap, 1.0f));
}

// Moves the cursor down by `points`, rounded to 1/32 point.
void fact_kit_down(const controls::Kit& kit, float points) {
  const float moved = kit.zoom.px(controls::to_32nds(points));
  if (moved == 0.0f) return;
  const ImVec2 at = ImGui::GetCursorScreenPos();
  // Only the cursor moves: no item is added, so the gap doesn't pick up the toolkit's item spacing
  // as well.
  ImGui::SetCursorScreenPos({at.x, at.y + moved});
}

// Words as one item where the layout stands, wrapped at `wrap` pixels (0: one line), noted by
// the recorder in `role`.
ui::Response fact_kit_words(const controls::Kit& kit, const app::theme::Font& style,
                            app::theme::Rgba colour, std::string_view words, float wrap,
                            ui::Role role) {
  const controls::KitFont f = controls::font_of(kit, style);
  // Broken by our rule and painted unwrapped: the toolkit would break inside a figure.
  const std::string lines = wrap > 0.0f
                                ? ui::joined_lines(ui::wrap_lines(*f.font, f.size, words, wrap))
                                : std::string(words);
  const char* begin = lines.data();
  const char* end = begin + lines.size();
  // Empty words still take one line's height with no width, so a text that comes and goes doesn't
  // make the rows below jump.
  const ImVec2 size = words.empty() ? ImVec2(0.0f, f.size)
                                    : f.font->CalcTextSizeA(f.size, FLT_MAX, 0.0f, begin, end);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ImGui::ItemSize(size);
  // `ItemAdd` is false when the item is clipped away; then nothing is painted, but the space is
  // already taken and the note below is still made.
  if (ImGui::ItemAdd(ImRect(at, {at.x + size.x, at.y + size.y}), 0) && !words.empty())
    ImGui::GetWindowDrawList()->AddText(f.font, f.size, at, ui::colour_u32(colour), begin, end);
  // Notes the words as given, without the line breaks put in for painting.
  ui::note(role, words);
  return ui::last_item();
}

// ---- Cards: the frame goes under the body, painted once the body's height is known ----

struct fact_kit_open_card {
  // Top left corner of the card in pixels, where the frame will start and the layout returns on
  // closing.
  ImVec2 at{};
  float width = 0;
  float bottom_margin = 0;  // pixels
  // The window's right edges from before the card narrowed them, put back on closing.
  float work_right = 0, content_right = 0;
  ImDrawList* list = nullptr;
  ImDrawListSplitter layers;
};

// The innermost open card is at the back. Each one is held by pointer so that its splitter stays
// in place while the vector grows. The stack is static and outlives the frame, so a card left open
// would be closed by some later end call.
std::vector<std::unique_ptr<fact_kit_open_card>>& fact_kit_cards() {
  static std::vector<std::unique_ptr<fact_kit_open_card>> open;
  return open;
}

// Opens a card across the panel with these margins (points) and runs the body's layout inside.
void fact_kit_card_open(const controls::Kit& kit, float left, float top, float right,
                        float bottom) {
  const ui::Zoom z = kit.zoom;
  auto card = std::make_unique<fact_kit_open_card>();
  ImGuiWindow& window = *ImGui::GetCurrentWindow();
  card->at = ImGui::GetCursorScreenPos();
  card->width = std::max(ImGui::GetContentRegionAvail().x, 0.0f);
  card->bottom_margin = z.px(bottom);
  card->work_right = window.WorkRect.Max.x;
  card->content_right = window.ContentRegionRect.Max.x;
  card->list = ImGui::GetWindowDrawList();
  // Two layers, because the frame must lie under the body but its height is known only after the
  // body: the body draws into 1 now, and the frame goes into 0 later.
  card->layers.Split(card->list, 2);
  card->layers.SetCurrentChannel(card->list, 1);
  // The body's width is the card's less its margins: what the body sees as the panel.
  const float inner_right = card->at.x + card->width - z.px(right);
  // A card at x 10 that is 300 pixels wide with a right margin of 12 gives the body a right edge
  // of 298. Both rectangles change because the toolkit takes widths from either one.
  window.WorkRect.Max.x = inner_right;
  window.ContentRegionRect.Max.x = inner_right;
  ImGui::SetCursorScreenPos({card->at.x + z.px(left), card->at.y + z.px(top)});
  // Opened after the cursor has moved inside the margins, since a group starts where the cursor
  // stands. The group turns the whole body into one item whose rectangle gives its height.
  ImGui::BeginGroup();
  fact_kit_cards().push_back(std::move(card));
}

// Closes the card: its rectangle (pixels), with the frame's layer current; the caller paints the
// frame, then `fact_kit_card_done`.
ImRect fact_kit_card_close() {
  ImGui::EndGroup();
  fact_kit_open_card& card = *fact_kit_cards().back();
  // Read straight after `EndGroup`, while the group is still the last item.
  const float body_bottom = ImGui::GetItemRectMax().y;
  ImGuiWindow& window = *ImGui::GetCurrentWindow();
  window.WorkRect.Max.x = card.work_right;
  window.ContentRegionRect.Max.x = card.content_right;
  // With the card's top at 100, the body's end at 180 and a margin of 12, the frame runs from 100
  // to 192. The width is the one taken on opening, however wide the body became.
  const ImRect box(card.at, {card.at.x + card.width, body_bottom + card.bottom_margin});
  card.layers.SetCurrentChannel(card.list, 0);
  return box;
}

void fact_kit_card_done(const ImRect& box) {
  fact_kit_open_card& card = *fact_kit_cards().back();
  // Joins the layers in order, frame below and body above. Painting of the frame has to be
  // finished by now.
  card.layers.Merge(card.list);
  ImGui::SetCursorScreenPos(box.Min);
  // One item over the whole card, so the layout goes on below the bottom margin and not below the
  // body's last line. The `pop_back` that follows destroys what `card` refers to.
  ImGui::Dummy(box.GetSize());
  fact_kit_cards().pop_back();
}

float fact_kit_radius(const controls::Kit& kit) {
  return kit.zoom.px(ui::corner(kit.look.radius_card));
}

}  // namespace

// Only the stroke matters here, as it sets the margins. Pass the same stroke to `card_end`, or the
// ring won't fit the room left for it.
void card_begin(const controls::Kit& kit, const CardFrame& frame) {
  const float m = card_margin(frame.stroke);
  fact_kit_card_open(kit, m, m, m, m);
}

// `across` is used left and right, `down` above and below, both in points. The closing call needs
// neither: the bottom margin waits on the stack.
void card_begin_margins(const controls::Kit& kit, float across, float down) {
  fact_kit_card_open(kit, across, down, across, down);
}

void card_end(const controls::Kit& kit, const CardFrame& frame) {
  const ImRect box = fact_kit_card_close();
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const float radius = fact_kit_radius(kit);
  // Painted between the close and the done call, while the lower layer is current; after the merge
  // it would cover the body.
  list.AddRectFilled(box.Min, box.Max, ui::colour_u32(frame.fill), radius);
  if (frame.stroke > 0.0f)
    ui::stroke_inside(list, box.Min, box.Max, ui::colour_u32(frame.ring), radius,
                      kit.zoom.px(frame.stroke));
  fact_kit_card_done(box);
}

namespace {

// A card whose body leaves room for a bar down its left edge.
void barred_card_begin(const controls::Kit& kit) {
  const float m = card_margin(kit.palette.stroke_rule);
  // The extra 3 points on the left are the width of the bar that `barred_card_end` paints; change
  // the two together.
  fact_kit_card_open(kit, m + 3.0f, m, m, m);
}

// Closes a barred card: the fill, the ring when there is one, and over them the bar.
void barred_card_end(const controls::Kit& kit, app::theme::Rgba fill, const app::theme::Rgba* ring,
                     app::theme::Rgba bar) {
  const ImRect box = fact_kit_card_close();
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const app::theme::Palette& p = kit.palette;
  const float radius = fact_kit_radius(kit);
  list.AddRectFilled(box.Min, box.Max, ui::colour_u32(fill), radius);
  if (ring != nullptr && p.stroke_rule > 0)
    ui::stroke_inside(list, box.Min, box.Max, ui::colour_u32(*ring), radius,
                      kit.zoom.px(p.stroke_rule));
  fact_kit_card_done(box);
  // After the merge the list is whole again, so the bar lands over the fill and the ring. Only its
  // left corners are rounded, to follow the card's own.
  list.AddRectFilled(box.Min, {box.Min.x + kit.zoom.px(3.0f), box.Max.y}, ui::colour_u32(bar),
                     radius, ImDrawFlags_RoundCornersLeft);
}

}  // namespace

void warn_card_begin(const controls::Kit& kit) { barred_card_begin(kit); }

void warn_card_end(const controls::Kit& kit) {
  const app::theme::Palette& p = kit.palette;
  barred_card_end(kit, p.warn_bg, &p.warn_ring, p.warn_bar);
}

void done_card_begin(const controls::Kit& kit) { barred_card_begin(kit); }

// No ring is passed, yet the body was opened with the same margins as a warning's, so both kinds
// of card line up.
void done_card_end(const controls::Kit& kit) {
  const app::theme::Palette& p = kit.palette;
  barred_card_end(kit, p.ok_bg, nullptr, p.ok_ink);
}

void section(const controls::Kit& kit, std::string_view title) {
  controls::flush_under_row(kit);
  fact_kit_down(kit, kit.look.space_3);
  fact_kit_words(kit, kit.look.type_ramp.strong, kit.palette.ink, title, 0.0f, ui::Role::Heading);
  fact_kit_down(kit, kit.look.space_1);
}

void section_help(const controls::Kit& kit, std::string_view title, std::string_view words) {
  const ui::Zoom z = kit.zoom;
  controls::flush_under_row(kit);
  fact_kit_down(kit, kit.look.space_3);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float high = std::max(ImGui::GetFrameHeight(), z.px(20.0f));
  const controls::KitFont strong = controls::font_of(kit, kit.look.type_ramp.strong);
  const float title_w = controls::text_w(strong, title);
  // The title and the mark are each centred in a line `high` tall: at a zoom of 1, in a line of 24
  // pixels, a 14-pixel title starts 5 down and the 20-pixel mark 2 down.
  ImGui::SetCursorScreenPos({at.x, at.y + (high - strong.size) / 2.0f});
  fact_kit_words(kit, kit.look.type_ramp.strong, kit.palette.ink, title, 0.0f, ui::Role::Heading);
  ImGui::SetCursorScreenPos({at.x + title_w + z.px(6.0f), at.y + (high - z.px(20.0f)) / 2.0f});
  help(kit, words);
  ImGui::SetCursorScreenPos(at);
  // The title and the mark each moved the cursor, so it goes back to the start and the line is
  // reserved once as a whole. The 26 points are the gap of 6 and the mark's 20.
  ImGui::ItemSize({title_w + z.px(26.0f), high});
  fact_kit_down(kit, kit.look.space_1);
}

// The words do three jobs: they make the ID, name the mark for the recorder and fill the tip. Two
// marks with the same words in the same ID scope would therefore share an ID.
ui::Response help(const controls::Kit& kit, std::string_view words) {
  const ui::Zoom z = kit.zoom;
  const app::theme::Palette& p = kit.palette;
  const ui::IdScope scope(ui::Id::of("help", words));
  const ImGuiID id = ImGui::GetID("?");
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const ImVec2 size(z.px(20.0f), z.px(20.0f));
  const ImRect box(at, {at.x + size.x, at.y + size.y});
  ImGui::ItemSize(size);
  bool clicked = false;
  // A mark that is clipped away skips both the button test and the painting, and `clicked` stays
  // false.
  if (ImGui::ItemAdd(box, id)) {
    bool hovered = false, held = false;
    clicked = ImGui::ButtonBehavior(box, id, &hovered, &held);
    const bool hot = hovered || controls::keyed(id);
    const ImU32 colour = ui::colour_u32(hot ? p.ink : p.muted);
    ImDrawList& list = *ImGui::GetWindowDrawList();
    const ImVec2 c = box.GetCenter();
    if (hot) list.AddCircleFilled(c, z.px(8.5f), ui::colour_u32(p.subtle), 32);
    list.AddCircle(c, z.px(7.5f), colour, 32, z.px(1.0f));
    ImFont* font = ImGui::GetFont();
    float font_px = z.px(11.0f);
    // With installed fonts, the regular face baked nearest to 11 points is used; otherwise the
    // toolkit's current font is drawn at that size.
    if (fact_kit_fonts(kit)) {
      font = kit.installed->fonts.nearest(report::fonts::Face::regular, 11.0f).font;
      font_px = ui::toolkit_size(report::fonts::Face::regular, z.px(11.0f));
    }
    const ImVec2 mark = font->CalcTextSizeA(font_px, FLT_MAX, 0.0f, "?");
    list.AddText(font, font_px, {c.x - mark.x / 2.0f, c.y + z.px(0.5f) - mark.y / 2.0f}, colour,
                 "?");
    // The window system has no help pointer: the arrow stays.
  }
  ui::note(ui::Role::Button, words);
  ui::Response r = ui::last_item();
  r.clicked = clicked;
  r.tip(words);
  return r;
}

ui::Response help_line(const controls::Kit& kit, std::string_view words) {
  // At least 1, because `fact_kit_words` reads 0 as "don't wrap", and a panel with no room left
  // would turn the help into one long line.
  const float wrap = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  return fact_kit_words(kit, kit.look.type_ramp.small, kit.palette.muted, words, wrap,
                        ui::Role::Text);
}

// The value decides the height: the columns are split first, the value is wrapped to its column,
// and only then is the row reserved and painted. The response returned is the whole row's, kept
// before the value is added as an item of its own.
ui::Response fact_row(const controls::Kit& kit, std::string_view label, std::string_view value) {
  const ui::Zoom z = kit.zoom;
  const app::theme::Type& type = kit.look.type_ramp;
  const float w = z.pt(std::max(ImGui::GetContentRegionAvail().x, 0.0f));
  const controls::KitFont small = controls::font_of(kit, type.small);
  const controls::KitFont body = controls::font_of(kit, type.body);
  const FactColumns columns = fact_columns(w, z.pt(controls::text_w(small, label)));
  const std::vector<std::string_view> lines = fact_kit_wrap(body, value, z.px(columns.value));
  // An empty value counts as one line. Three lines of 14 pixels make 42, so around a middle of 100
  // they start at 79, 93 and 107.
  const float value_h = body.size * static_cast<float>(std::max<std::size_t>(lines.size(), 1));
  const controls::RowSpace row =
      controls::row_space(kit, controls::Sense::Hover, label, w, fact_row_high(z.pt(value_h)));
  ui::note(ui::Role::Text, label);
  const ui::Response answer = row.response;

  ImDrawList& list = *ImGui::GetWindowDrawList();
  const float mid = (row.min.y + row.max.y) / 2.0f;
  if (!label.empty()) {
    // The label is neither wrapped nor shortened; it is cut off at its column's edge so that it
    // can't run into the value.
    const ImVec4 clip(row.min.x, row.min.y, row.min.x + z.px(columns.label), row.max.y);
    list.AddText(small.font, small.size, {row.min.x, mid - small.size / 2.0f},
                 ui::colour_u32(kit.palette.muted), label.data(), label.data() + label.size(), 0.0f,
                 &clip);
  }
  float y = mid - value_h / 2.0f;
  float widest = 0;
  for (const std::string_view line : lines) {
    // Each line is measured by itself, which lets all of them end at the row's right edge whatever
    // their widths.
    const float lw = fact_kit_value_w(kit, type.body, line);
    widest = std::max(widest, lw);
    fact_kit_value_paint(kit, list, type.body, kit.palette.ink, {row.max.x - lw, y}, line);
    y += body.size;
  }
  controls::props_rule(kit, row.min, row.max);
  const float top = mid - value_h / 2.0f;
  // Makes the value's own rectangle the last item before the note about it. ID 0 means it takes no
  // clicks, and without an `ItemSize` the layout doesn't move.
  ImGui::ItemAdd(ImRect({row.max.x - widest, top}, {row.max.x, top + value_h}), 0);
  ui::note(ui::Role::Text, value);
  return answer;
}

// Looks like an input field but behaves as a button: no text is edited here, and the caller acts
// on `clicked`. The whole row takes the click, label included, though only the box changes colour.
ui::Response field_row(const controls::Kit& kit, std::string_view label, std::string_view value) {
  const ui::Zoom z = kit.zoom;
  const app::theme::Type& type = kit.look.type_ramp;
  const app::theme::Palette& p = kit.palette;
  const ImGuiStyle& style = ImGui::GetStyle();
  const float w = z.pt(std::max(ImGui::GetContentRegionAvail().x, 0.0f));
  const float high = std::max(z.pt(ImGui::GetFrameHeight()), 28.0f);
  controls::field_under_rule(kit, high, 26.0f);

  const ui::IdScope scope(ui::Id::of("field-row", label));
  const ImGuiID id = ImGui::GetID("row");
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const ImRect row(at, {at.x + z.px(w), at.y + z.px(high)});
  ImGui::ItemSize(row.GetSize());
  bool clicked = false, hovered = false, held = false;
  if (ImGui::ItemAdd(row, id)) {
    clicked = ImGui::ButtonBehavior(row, id, &hovered, &held);
    ImDrawList& list = *ImGui::GetWindowDrawList();
    const float mid = (row.Min.y + row.Max.y) / 2.0f;
    // The box is 26 points high, 13 on each side of the middle, which fits in the row's minimum of
    // 28.
    const ImRect box({row.Max.x - z.px(field_box_w(w)), mid - z.px(13.0f)},
                     {row.Max.x, mid + z.px(13.0f)});
    const ImU32 fill = ImGui::GetColorU32(held && hovered ? ImGuiCol_FrameBgActive
                                          : hovered       ? ImGuiCol_FrameBgHovered
                                                          : ImGuiCol_FrameBg);
    // Style sizes such as `FrameRounding` are used as they are; the palette's sizes are in points
    // and go through the zoom.
    list.AddRectFilled(box.Min, box.Max, fill, style.FrameRounding);
    if (style.FrameBorderSize > 0.0f)
      ui::stroke_inside(list, box.Min, box.Max, ImGui::GetColorU32(ImGuiCol_Border),
                        style.FrameRounding, style.FrameBorderSize);
    if (controls::keyed(id))
      controls::ring(list, box.Min, box.Max, z.px(p.focus_gap), style.FrameRounding,
                     z.px(p.focus_ring), ui::colour_u32(p.accent));
    if (!label.empty()) {
      const controls::KitFont small = controls::font_of(kit, type.small);
      list.AddText(small.font, small.size, {row.Min.x, mid - small.size / 2.0f},
                   ui::colour_u32(p.muted), label.data(), label.data() + label.size());
    }
    // Leaves 12 points at each end of the box, so a box of 120 pixels at a zoom of 1 has 96 for
    // its text. The floor of 20 points keeps the limit positive in a very narrow box.
    const float most = std::max(box.GetWidth() - z.px(24.0f), z.px(20.0f));
    // Cut with the same measure that places the text below, so the shortened value ends exactly 12
    // points from the right edge.
    const std::string shown = cut_to_fit(
        value, most, [&](std::string_view s) { return fact_kit_value_w(kit, type.body, s); });
    const controls::KitFont body = controls::font_of(kit, type.body);
    const float shown_w = fact_kit_value_w(kit, type.body, shown);
    fact_kit_value_paint(kit, list, type.body, p.ink,
                         {box.Max.x - z.px(12.0f) - shown_w, mid - body.size / 2.0f}, shown);
    if (hovered) ui::set_cursor(ui::Cursor::Text);
  }
  // The recorder is given the label and the full value, even when the box shows a shortened one.
  std::string name(label);
  name += ": ";
  name += value;
  ui::note(ui::Role::Button, name);
  ui::Response r = ui::last_item();
  r.clicked = clicked;
  return r;
}

ui::Response arrow_button(const controls::Kit& kit, float radius, bool undo, bool enabled,
                          std::string_view label) {
  const ui::Zoom z = kit.zoom;
  const app::theme::Palette& p = kit.palette;
  // The ID depends on the direction and not on the label, so changing the label's text doesn't
  // make it another button.
  const ImGuiID id = ImGui::GetID(undo ? "undo arrow" : "redo arrow");
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const ImVec2 size(z.px(36.0f), z.px(36.0f));
  const ImRect box(at, {at.x + size.x, at.y + size.y});
  ImGui::BeginDisabled(!enabled);
  ImGui::ItemSize(size);
  bool clicked = false;
  if (ImGui::ItemAdd(box, id)) {
    bool hovered = false, held = false;
    // While disabled, the button test is skipped: `hovered` and `clicked` stay false, but the item
    // still exists for its note and its tip.
    if (enabled) clicked = ImGui::ButtonBehavior(box, id, &hovered, &held);
    ImDrawList& list = *ImGui::GetWindowDrawList();
    if (enabled && hovered)
      list.AddRectFilled(box.Min, box.Max, ui::colour_u32(p.subtle), z.px(ui::corner(radius)));
    const app::theme::Rgba ink = enabled ? p.ink : controls::at_percent(p.muted, 45);
    if (ink.a != 0) {
      // The arrow's points in its 20-point box, pointing left; redo is its mirror image.
      static const std::array<ImVec2, 4> shaft{{{16, 15.5f}, {16, 11}, {13, 8}, {4.5f, 8}}};
      static const std::array<ImVec2, 3> head{{{8, 4.5f}, {4.5f, 8}, {8, 11.5f}}};
      // Centres the 20-point drawing in the 36-point button, 8 points in from each side. The undo
      // tip at 4.5 lands 12.5 points from the left; mirrored for redo it is 15.5 and lands at
      // 23.5, equally far from the right.
      const ImVec2 corner(box.GetCenter().x - z.px(10.0f), box.GetCenter().y - z.px(10.0f));
      const auto place = [&](ImVec2 q) {
        return ImVec2(corner.x + z.px(undo ? q.x : 20.0f - q.x), corner.y + z.px(q.y));
      };
      std::array<ImVec2, 4> s{};
      std::array<ImVec2, 3> h{};
      std::transform(shaft.begin(), shaft.end(), s.begin(), place);
      std::transform(head.begin(), head.end(), h.begin(), place);
      const ImU32 colour = ui::colour_u32(ink);
      list.AddPolyline(s.data(), static_cast<int>(s.size()), colour, ImDrawFlags_None, z.px(1.6f));
      list.AddPolyline(h.data(), static_cast<int>(h.size()), colour, ImDrawFlags_None, z.px(1.6f));
    }
  }
  ui::note(ui::Role::Button, label);
  ImGui::EndDisabled();
  ui::Response r = ui::last_item();
  r.clicked = clicked;
  // The key is what the label holds in parentheses.
  std::string_view key;
  // "Undo (Ctrl+Z)" gives "Ctrl+Z", and the tip becomes "Undo your last change (Ctrl+Z)". A label
  // without a parenthesis leaves the key empty and the tip without one.
  if (const std::size_t open = label.find('('); open != std::string_view::npos) {
    key = label.substr(open + 1);
    while (!key.empty() && key.back() == ')') key.remove_suffix(1);
  }
  std::string tip(undo ? "Undo your last change" : "Redo the change you undid");
  if (!key.empty()) {
    tip += " (";
    tip += key;
    tip += ')';
  }
  r.tip_or(tip, undo ? "Nothing to undo yet." : "Nothing to redo: undo something first.");
  return r;
}

ui::Response card_words(const controls::Kit& kit, const app::theme::Font& style,
                        app::theme::Rgba colour, std::string_view words, bool wrap, ui::Role role) {
  // 0 asks for a single line, so a wrapped text must never arrive with it, even when no width is
  // left.
  const float width = wrap ? std::max(ImGui::GetContentRegionAvail().x, 1.0f) : 0.0f;
  return fact_kit_words(kit, style, colour, words, width, role);
}

// Shows the label and the typed text, then the caret, then what follows the caret, all on one line
// that is neither wrapped nor cut.
void typing_line(const controls::Kit& kit, std::string_view label, std::string_view typed,
                 std::string_view after) {
  const controls::KitFont f = controls::font_of(kit, kit.look.type_ramp.mark);
  const std::string before = fmt::format("{}: {}", label, typed);
  const float caret_w = kit.zoom.px(1.0f);
  const float before_w = controls::text_w(f, before);
  const float after_w = controls::text_w(f, after);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const ImU32 ink = ui::colour_u32(kit.palette.ink);
  list.AddText(f.font, f.size, at, ink, before.data(), before.data() + before.size());
  // Three caret widths separate the two texts: with 80 pixels before and a caret of 1, the caret
  // goes at 81 and the rest starts at 83. The `Dummy` below reserves the same sum.
  ui::caret(list, {at.x + before_w + caret_w, at.y}, f.size, ink, caret_w);
  if (!after.empty())
    list.AddText(f.font, f.size, {at.x + before_w + 3.0f * caret_w, at.y}, ink, after.data(),
                 after.data() + after.size());
  ImGui::Dummy({before_w + 3.0f * caret_w + after_w, f.size});
  // The caret is noted as a thin bar character between the texts, so the recorded line also tells
  // where it stands.
  ui::note(ui::Role::Text, fmt::format("{}\u258F{}", before, after));
}

// Goes with `fact_value_paint`: given the same kit, style and text, subtracting this width from a
// right edge gives the `at.x` that ends the text there.
float fact_value_w(const controls::Kit& kit, const app::theme::Font& style, std::string_view text) {
  return fact_kit_value_w(kit, style, text);
}

void fact_value_paint(const controls::Kit& kit, ImDrawList& list, const app::theme::Font& style,
                      app::theme::Rgba colour, ImVec2 at, std::string_view text) {
  fact_kit_value_paint(kit, list, style, colour, at, text);
}

}  // namespace grimsell
