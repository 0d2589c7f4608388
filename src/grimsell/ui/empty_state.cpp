/*
 * Lays out the card for an empty place and paints the line drawings it can hold. The card reserves
 * a square, hands it to its drawing, then stacks heading, words and buttons by moving one `y` down
 * in screen pixels; the text helper returns the height it took, which keeps that `y` in step.
 * Lengths of the look are in points and become pixels through the kit's zoom. The drawings keep no
 * state: they turn fractions of their box into positions and add strokes to the draw list. The
 * card needs a current ImGui window, since it submits items as well as painting.
 */
#include "grimsell/ui/empty_state.hpp"

#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/painter.hpp"
#include "grimsell/ui/wrap.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

namespace grimsell::controls {

namespace {

// The box a drawing paints into, and its points as fractions of it.
struct EmptyStateBox {
  ImVec2 min, max;
  float w() const { return max.x - min.x; }
  float h() const { return max.y - min.y; }
  // (0, 0) is the top left corner and (1, 1) the bottom right. In a box from (10, 20) to (110,
  // 70), at(0.5, 0.2) is (60, 30).
  ImVec2 at(float a, float b) const { return {min.x + a * w(), min.y + b * h()}; }
};

void empty_state_line(ImDrawList& list, ImVec2 a, ImVec2 b, ImU32 colour, float width) {
  list.AddLine(a, b, colour, width);
}

// A gap of the look, rounded to 1/32 point, in pixels.
float empty_state_gap(const Kit& kit, float points) {
  // Rounded before the zoom, so the step stays a fraction of a point at any zoom: 8.02 points
  // become 257 / 32 = 8.03125, then pixels.
  return kit.zoom.px(std::round(points * 32.0f) / 32.0f);
}

// The words wrapped at `wrap` pixels, each line centred across `left` to `right` from `top`, in
// one style and colour; noted as one text. Gives the height taken.
float empty_state_words(const Kit& kit, const app::theme::Font& style, app::theme::Rgba colour,
                        std::string_view words, float left, float right, float top) {
  const KitFont f = font_of(kit, style);
  // With no width left, `right` equals `left`; the floor keeps the wrap width positive.
  const float wrap = std::max(right - left, 1.0f);
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const ImU32 ink = ui::colour_u32(colour);
  float y = top, widest = 0;
  if (!words.empty())
    for (const std::string_view line : ui::wrap_lines(*f.font, f.size, words, wrap)) {
      // A string_view need not end in a null, so measuring and drawing are both given the line's
      // end.
      const char* at = line.data();
      const char* line_end = at + line.size();
      // FLT_MAX and 0 turn off ImGui's own limits: the line is already wrapped and is measured
      // whole.
      const float width = f.font->CalcTextSizeA(f.size, FLT_MAX, 0.0f, at, line_end).x;
      widest = std::max(widest, width);
      list.AddText(f.font, f.size, {(left + right - width) / 2.0f, y}, ink, at, line_end);
      y += f.size;
    }
  const float high = y - top;
  // AddText paints without taking room in the layout. The dummy, centred and as wide as the widest
  // line, gives the text its item, so the card's group grows to hold it. Empty words give a dummy
  // of no size.
  ImGui::SetCursorScreenPos({(left + right - widest) / 2.0f, top});
  ImGui::Dummy({widest, high});
  ui::note(ui::Role::Text, words);
  return high;
}

}  // namespace

void room_drawing(ImDrawList& list, ImVec2 min, ImVec2 max, app::theme::Rgba colour, ui::Zoom z) {
  if (colour.a == 0) return;
  const EmptyStateBox b{min, max};
  const ImU32 c = ui::colour_u32(colour);
  // The corners run clockwise from the top left; the L's notch is the part right of 0.62 and above
  // 0.48.
  const ImVec2 outline[] = {b.at(0.12f, 0.20f), b.at(0.62f, 0.20f), b.at(0.62f, 0.48f),
                            b.at(0.88f, 0.48f), b.at(0.88f, 0.84f), b.at(0.12f, 0.84f)};
  list.AddPolyline(outline, 6, c, ImDrawFlags_Closed, z.px(1.5f));
  // The radius follows the width alone: 5 pixels in a box 100 wide, whatever its height. With 0
  // segments ImGui picks a count to suit the radius.
  list.AddCircle(b.at(0.12f, 0.84f), 0.05f * b.w(), c, 0, z.px(1.5f));
  // The same fractions across as the room's top edge, so the dimension line spans exactly that
  // wall.
  const ImVec2 from = b.at(0.12f, 0.08f), to = b.at(0.62f, 0.08f);
  empty_state_line(list, from, to, c, z.px(1.0f));
  const float tick = z.px(3.0f);
  for (const ImVec2 end : {from, to})
    empty_state_line(list, {end.x, end.y - tick}, {end.x, end.y + tick}, c, z.px(1.0f));
}

void note_drawing(ImDrawList& list, ImVec2 min, ImVec2 max, app::theme::Rgba colour, ui::Zoom z) {
  if (colour.a == 0) return;
  const EmptyStateBox b{min, max};
  const ImU32 c = ui::colour_u32(colour);
  const ImVec2 lt = b.at(0.16f, 0.10f), rb = b.at(0.70f, 0.90f);
  ui::stroke_inside(list, lt, rb, c, z.px(2.0f), z.px(1.5f));
  for (int k = 1; k <= 4; ++k) {
    // Dividing by 5.5 leaves room under the last line: on a page 80 high the lines fall about 14.5
    // apart and the fourth at 58. The fourth also stops shorter, like the end of a paragraph.
    const float y = lt.y + (rb.y - lt.y) * static_cast<float>(k) / 5.5f;
    const float right = rb.x - z.px(k == 4 ? 13.0f : 5.0f);
    empty_state_line(list, {lt.x + z.px(5.0f), y}, {right, y}, c, z.px(1.0f));
  }
  // The pencil, lying from its tip up to the right: 6 wide, its point 6 long.
  const ImVec2 a = b.at(0.52f, 0.84f), e = b.at(0.90f, 0.38f);
  const float dx = e.x - a.x, dy = e.y - a.y, len = std::hypot(dx, dy);
  // A box of no size puts both ends on one spot; the zero direction avoids dividing by a zero
  // length.
  const ImVec2 d = len > 0.0f ? ImVec2(dx / len, dy / len) : ImVec2(0.0f, 0.0f);
  // `d` turned a quarter and made 3 points long. Adding it on one side and taking it off on the
  // other gives the pencil its width of 6.
  const ImVec2 n(z.px(3.0f) * d.y, -z.px(3.0f) * d.x);
  const float point = z.px(6.0f);
  const ImVec2 shoulder(a.x + point * d.x, a.y + point * d.y);
  const ImVec2 pencil[] = {a,
                           {shoulder.x + n.x, shoulder.y + n.y},
                           {e.x + n.x, e.y + n.y},
                           {e.x - n.x, e.y - n.y},
                           {shoulder.x - n.x, shoulder.y - n.y}};
  list.AddPolyline(pencil, 5, c, ImDrawFlags_Closed, z.px(1.5f));
}

void sheet_drawing(ImDrawList& list, ImVec2 min, ImVec2 max, app::theme::Rgba colour, ui::Zoom z) {
  if (colour.a == 0) return;
  const EmptyStateBox b{min, max};
  const ImU32 c = ui::colour_u32(colour);
  const float l = min.x + 0.17f * b.w(), r = min.x + 0.83f * b.w();
  const float t = min.y + 0.07f * b.h(), bottom = min.y + 0.93f * b.h();
  // The fold is a share of the page's width and is used both across and down, so the cut corner
  // stays at 45 degrees in a stretched box. In a box 100 by 100 the page is 66 wide and the fold
  // 14.52.
  const float f = 0.22f * (r - l);
  const ImVec2 outline[] = {{l, t}, {r - f, t}, {r, t + f}, {r, bottom}, {l, bottom}};
  list.AddPolyline(outline, 5, c, ImDrawFlags_Closed, z.px(1.5f));
  // Left open, because the outline already draws the slanting edge between its two ends.
  const ImVec2 fold[] = {{r - f, t}, {r - f, t + f}, {r, t + f}};
  list.AddPolyline(fold, 3, c, ImDrawFlags_None, z.px(1.5f));
  // The table's rules lighter than the page, so the page reads first.
  const ImU32 light = ui::colour_u32(at_percent(colour, 70));
  for (int k = 1; k <= 4; ++k) {
    // Rows share the height below the fold, so no rule runs through the folded corner.
    const float y = t + f + (bottom - t - f) * static_cast<float>(k) / 5.0f;
    empty_state_line(list, {l + z.px(6.0f), y}, {r - z.px(6.0f), y}, light, z.px(1.0f));
  }
  for (int k = 1; k <= 3; ++k) {
    const float x = l + (r - l) * static_cast<float>(k) / 4.0f;
    empty_state_line(list, {x, t + f + z.px(4.0f)}, {x, bottom - z.px(6.0f)}, light, z.px(1.0f));
  }
}

void roll_drawing(ImDrawList& list, ImVec2 min, ImVec2 max, app::theme::Rgba colour, ui::Zoom z) {
  if (colour.a == 0) return;
  const EmptyStateBox b{min, max};
  const ImU32 c = ui::colour_u32(colour);
  const ImVec2 centre(min.x + 0.24f * b.w(), min.y + 0.5f * b.h());
  const float r = 0.17f * b.w();
  list.AddCircle(centre, r, c, 0, z.px(1.5f));
  list.AddCircle(centre, 0.35f * r, c, 0, z.px(1.5f));
  const float end = max.x - 0.06f * b.w();
  // The carpet's edges leave the circle at its top and bottom, where they touch it without
  // crossing.
  empty_state_line(list, {centre.x, centre.y - r}, {end, centre.y - r}, c, z.px(1.5f));
  empty_state_line(list, {centre.x, centre.y + r}, {end, centre.y + r}, c, z.px(1.5f));
  empty_state_line(list, {end, centre.y - r}, {end, centre.y + r}, c, z.px(1.5f));
  const float x = min.x + 0.66f * b.w();
  const ImVec2 cut[] = {{x, centre.y - r - z.px(4.0f)}, {x, centre.y + r + z.px(4.0f)}};
  ui::dashed(list, cut, false, z.px(3.0f), z.px(2.0f), c, z.px(1.0f));
}

void planks_drawing(ImDrawList& list, ImVec2 min, ImVec2 max, app::theme::Rgba colour, ui::Zoom z) {
  if (colour.a == 0) return;
  const EmptyStateBox b{min, max};
  const ImU32 c = ui::colour_u32(colour);
  const float l = min.x + 0.08f * b.w(), r = min.x + 0.92f * b.w();
  const float t = min.y + 0.2f * b.h(), bottom = min.y + 0.8f * b.h();
  ui::stroke_inside(list, {l, t}, {r, bottom}, c, z.px(2.0f), z.px(1.5f));
  // The top of course `k`, counted from 0; course(4) is the floor's bottom edge, so course(k + 1)
  // holds for the last course too.
  const auto course = [&](int k) { return t + (bottom - t) * static_cast<float>(k) / 4.0f; };
  for (int k = 1; k <= 3; ++k)
    empty_state_line(list, {l, course(k)}, {r, course(k)}, c, z.px(1.0f));
  // One end joint a course, staggered as planks are laid.
  const float joints[] = {0.55f, 0.25f, 0.75f, 0.40f};
  for (int k = 0; k < 4; ++k) {
    const float x = l + (r - l) * joints[k];
    empty_state_line(list, {x, course(k)}, {x, course(k + 1)}, c, z.px(1.0f));
  }
}

EmptyClicks empty_state_in(const Kit& kit, const EmptyState& card, float side, float max_width,
                           EmptyButtons* drawn) {
  const app::theme::Look& look = kit.look;
  const app::theme::Palette& p = kit.palette;
  const ui::Zoom z = kit.zoom;
  const ui::IdScope scope(ui::Id::of("empty state", card.heading));
  EmptyClicks out;

  const ImVec2 start = ImGui::GetCursorScreenPos();
  // ImGui can report a negative width in a cramped window. std::clamp below needs an upper bound
  // no lower than its 0.
  const float area = std::max(ImGui::GetContentRegionAvail().x, 0.0f);
  const float mid = start.x + area / 2.0f;
  const float card_w = std::clamp(z.px(max_width), 0.0f, area);
  const float left = mid - card_w / 2.0f, right = mid + card_w / 2.0f;

  // The group makes the whole card one item: a caller can read its rectangle right afterwards, and
  // the cursor ends beneath it.
  ImGui::BeginGroup();
  float y = start.y;
  const float square = z.px(side);
  const ImVec2 box(mid - square / 2.0f, y);
  ImGui::SetCursorScreenPos(box);
  // Reserved even without a drawing, so the heading keeps its height.
  ImGui::Dummy({square, square});
  if (card.drawing != nullptr)
    card.drawing(*ImGui::GetWindowDrawList(), box, {box.x + square, box.y + square}, p.lead, z);
  y += square + empty_state_gap(kit, look.space_3);
  y += empty_state_words(kit, look.type_ramp.title, p.ink, card.heading, left, right, y);
  y += empty_state_gap(kit, look.space_1);
  y += empty_state_words(kit, look.type_ramp.body, p.muted, card.words, left, right, y);

  // Without buttons not even the gap is added, and the card ends at its words.
  if (card.first || card.second) {
    y += empty_state_gap(kit, look.space_4);
    // A large drawing asks for the large buttons under it.
    const float high = z.px(side >= 56.0f ? look.control_h_lg : look.control_h);
    const KitFont strong = font_of(kit, look.type_ramp.strong);
    // A missing button is 0 wide, so one sum serves each case. Buttons of 100 and 80 with a gap of
    // 8 make a row of 188, starting 94 left of the middle; a lone second button starts at `x`
    // itself.
    const auto width = [&](const std::optional<EmptyAction>& action) {
      if (!action) return 0.0f;
      return text_w(strong, action->text) + z.px(32.0f);
    };
    const float first_w = width(card.first), second_w = width(card.second);
    const float gap = card.first && card.second ? z.px(look.space_2) : 0.0f;
    const float x = mid - (first_w + gap + second_w) / 2.0f;
    // The font the widths were measured in; the labels must be drawn with it to fit.
    ImGui::PushFont(strong.font);
    if (card.first) {
      // The copy supplies the ending null that c_str() callers need and a string_view doesn't
      // promise.
      const std::string label(card.first->text);
      ImGui::SetCursorScreenPos({x, y});
      out.first = primary(label.c_str(), true, p, {first_w, high});
      hover::tip(card.first->tip);
      if (drawn) drawn->first = ui::Rect{{x, y}, {first_w, high}};
    }
    if (card.second) {
      const std::string label(card.second->text);
      ImGui::SetCursorScreenPos({x + first_w + gap, y});
      ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(p.ink));
      out.second = ImGui::Button(label.c_str(), {second_w, high});
      // Popped before the tip, so the ink colours the button's words alone.
      ImGui::PopStyleColor();
      // ImGui's own button knows nothing of our notes, so the plain button is noted by hand.
      ui::note(ui::Role::Button, card.second->text);
      hover::tip(card.second->tip);
      // A Rect is a corner and a size, not two corners.
      if (drawn) drawn->second = ui::Rect{{x + first_w + gap, y}, {second_w, high}};
    }
    ImGui::PopFont();
  }
  ImGui::EndGroup();
  return out;
}

}  // namespace grimsell::controls
