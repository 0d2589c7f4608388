#include "grimsell/home/guide.hpp"

#include "grimsell/home/guide_picture.hpp"
#include "grimsell/home/guide_words.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/events.hpp"
#include "grimsell/ui/focus.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/ui/wrap.hpp"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace grimsell::guide {

namespace {

constexpr const char* guide_box_id = "getting-started";
// The card's content (points): as wide as the picture, which is 200 tall over the progress row.
constexpr float guide_content_w = 560.0f;
constexpr float guide_picture_h = 200.0f;
constexpr float guide_progress_h = 18.0f;
// The body block is at least this tall, and as tall as the longest step's, so that the card
// keeps its height and the buttons stay under the pointer from step to step.
constexpr float guide_body_least_h = 80.0f;
constexpr float guide_body_line_gap = 4.0f;
constexpr float guide_primary_least_w = 96.0f;
constexpr float guide_plain_least_w = 72.0f;

// A vertical gap of a spacing token.
void guide_gap(const controls::Kit& kit, float points) {
  ImGui::Dummy(ImVec2(0.0f, kit.zoom.px(ui::gap(points))));
}

// A size of our own in the family of a style, while it lives: the nearest bake, drawn scaled.
struct GuideSized {
  GuideSized(const controls::Kit& kit, const app::theme::Font& style, float size) {
    app::theme::Font sized = style;
    sized.size = size;
    const controls::KitFont f = controls::font_of(kit, sized);
    ImGui::PushFont(f.font);
    const float base = ImGui::GetFontSize();
    ImGui::SetWindowFontScale(base > 0.0f ? f.size / base : 1.0f);
  }
  ~GuideSized() {
    ImGui::SetWindowFontScale(1.0f);
    ImGui::PopFont();
  }
  GuideSized(const GuideSized&) = delete;
  GuideSized& operator=(const GuideSized&) = delete;
};

// Our words, wrapped in the content's width, at a size of their own.
void guide_words_at(const controls::Kit& kit, const app::theme::Font& style, float size,
                    app::theme::Rgba colour, std::string_view words) {
  const GuideSized sized(kit, style, size);
  ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(colour));
  ui::text(words, true);
  ImGui::PopStyleColor();
}

// The height `guide_words_at` gives the words, `wrap` pixels wide.
float guide_words_h(const controls::Kit& kit, const app::theme::Font& style, float size,
                    std::string_view words, float wrap) {
  const GuideSized sized(kit, style, size);
  return ui::wrapped_size(words, wrap).y;
}

// The tallest that any step's title and body take at the cursor's width, each rounded up to a
// whole pixel: the two blocks are held to these, whatever the step shown.
struct GuideBlocks {
  float title = 0.0f;
  float body = 0.0f;
};
GuideBlocks guide_tallest(const controls::Kit& kit, bool sample_available) {
  const app::theme::Type& type = kit.look.type_ramp;
  const float wrap = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  const float line_gap = kit.zoom.px(guide_body_line_gap);
  GuideBlocks most;
  for (std::size_t at = 0; at < steps; ++at) {
    most.title = std::max(most.title, guide_words_h(kit, type.key, 22.0f, title(at), wrap));
    float body_h = guide_words_h(kit, type.body, 15.0f, body(at), wrap) + line_gap;
    if (last_step(at) && sample_available) {
      body_h += kit.zoom.px(ui::gap(kit.look.space_1)) + line_gap +
                guide_words_h(kit, type.body, 15.0f, sample_line(), wrap) + line_gap;
    }
    most.body = std::max(most.body, body_h);
  }
  most.title = std::ceil(most.title);
  most.body = std::ceil(std::max(most.body, kit.zoom.px(guide_body_least_h)));
  return most;
}

// Room down to `least` pixels below `top`, where a block shorter than the tallest ends.
void guide_fill_to(float top, float least) {
  const float h = ImGui::GetCursorPosY() - top;
  if (h < least) ImGui::Dummy(ImVec2(0.0f, least - h));
}

// A button of the row, `control-h` tall and at least `least` points wide: plain (the body style in
// ink) or primary.
float guide_button_w(const controls::Kit& kit, const app::theme::Font& style, const char* label,
                     float least) {
  const controls::KitFont f = controls::font_of(kit, style);
  return std::max(controls::text_w(f, label) + 2.0f * ImGui::GetStyle().FramePadding.x,
                  kit.zoom.px(least));
}

bool guide_plain(const controls::Kit& kit, const char* label, float width, bool enabled) {
  const controls::KitFont f = controls::font_of(kit, kit.look.type_ramp.body);
  ImGui::PushFont(f.font);
  ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(kit.palette.ink));
  ImGui::BeginDisabled(!enabled);
  const bool clicked = ImGui::Button(label, ImVec2(width, kit.zoom.px(kit.look.control_h)));
  ImGui::EndDisabled();
  ImGui::PopStyleColor();
  ImGui::PopFont();
  ui::note(ui::Role::Button, label);
  return clicked;
}

bool guide_primary(const controls::Kit& kit, const char* label, float width) {
  const controls::KitFont f = controls::font_of(kit, kit.look.type_ramp.strong);
  ImGui::PushFont(f.font);
  const bool clicked =
      controls::primary(label, true, kit.palette, ImVec2(width, kit.zoom.px(kit.look.control_h)));
  ImGui::PopFont();
  return clicked;
}

// The card's frame: the panel with its edge and corners, and a hard shadow straight down.
struct GuideFrameStyle {
  explicit GuideFrameStyle(const controls::Kit& kit) {
    const app::theme::Palette& p = kit.palette;
    ImGui::PushStyleColor(ImGuiCol_PopupBg, ui::colour(p.panel));
    ImGui::PushStyleColor(ImGuiCol_Border, ui::colour(p.border));
    ImGui::PushStyleVar(ImGuiStyleVar_PopupBorderSize, kit.zoom.px(p.stroke_rule));
    ImGui::PushStyleVar(ImGuiStyleVar_PopupRounding, kit.zoom.px(ui::corner(kit.look.radius_card)));
  }
  ~GuideFrameStyle() {
    ImGui::PopStyleVar(2);
    ImGui::PopStyleColor(2);
  }
  GuideFrameStyle(const GuideFrameStyle&) = delete;
  GuideFrameStyle& operator=(const GuideFrameStyle&) = delete;
};

void guide_shadow(const controls::Kit& kit) {
  const float drop = kit.zoom.px(kit.palette.stroke_rule);
  if (drop <= 0.0f) return;
  const ImVec2 at = ImGui::GetWindowPos();
  const ImVec2 size = ImGui::GetWindowSize();
  ImDrawList& list = *ImGui::GetWindowDrawList();
  // Only what shows below the card is painted: the card covers the rest.
  list.PushClipRect(ImVec2(at.x, at.y + size.y), ImVec2(at.x + size.x, at.y + size.y + drop),
                    false);
  list.AddRectFilled(ImVec2(at.x, at.y + drop), ImVec2(at.x + size.x, at.y + size.y + drop),
                     ui::colour_u32(kit.palette.border),
                     kit.zoom.px(ui::corner(kit.look.radius_card)));
  list.PopClipRect();
}

// An area of the content laid out at the cursor, `w` by `h` points, in points.
Area guide_area(const controls::Kit& kit, float w, float h) {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ImGui::Dummy(ImVec2(kit.zoom.px(w), kit.zoom.px(h)));
  const Pt min{kit.zoom.pt(at.x), kit.zoom.pt(at.y)};
  return {min, {min.x + w, min.y + h}};
}

void guide_paint_in(const controls::Kit& kit, const Area& area, auto&& paint) {
  ImDrawList& list = *ImGui::GetWindowDrawList();
  list.PushClipRect(ImVec2(kit.zoom.px(area.min.x), kit.zoom.px(area.min.y)),
                    ImVec2(kit.zoom.px(area.max.x), kit.zoom.px(area.max.y)), true);
  Painter pen(kit, &list);
  paint(pen);
  list.PopClipRect();
}

}  // namespace

Outcome Guide::show(const controls::Kit& kit, bool sample_available) {
  // The toolkit aborts when a window is first made under another open box (a job's recovery
  // prompt on a first start), and opening ours would close that one: wait until it is answered.
  if (ui::modal_open() && !ImGui::IsPopupOpen(guide_box_id)) return Outcome::Showing;
  if (!focus_taken) {
    // The search field under the guide would otherwise keep the keys the guide answers to.
    ui::release_focus();
    focus_taken = true;
  }
  const app::theme::Palette& palette = kit.palette;
  const bool is_last = last_step(step);

  // Every press of the four keys leaves the frame, whether it matters on this step or not.
  ui::Events& events = ui::events();
  Keys keys;
  keys.escape = events.take_all(ui::key(ui::Key::Escape)) > 0;
  keys.enter =
      (events.take_all(ui::key(ui::Key::Enter)) + events.take_all(ui::key(ui::Key::PadEnter))) > 0;
  keys.right = events.take_all(ui::key(ui::Key::Right)) > 0;
  keys.left = events.take_all(ui::key(ui::Key::Left)) > 0;
  Answer answer = from_keys(keys, is_last, sample_available);

  const ui::Zoom zoom = kit.zoom;
  const float rule = static_cast<float>(palette.stroke_rule);
  const float margin = 24.0f - std::clamp(std::round(rule - 1.0f), 0.0f, 8.0f);
  bool shown = false;
  {
    const GuideFrameStyle frame(kit);
    shown = ui::begin_box(guide_box_id, {guide_content_w, margin}, zoom);
  }
  if (shown) {
    guide_shadow(kit);
    const ImGuiStyle& style = ImGui::GetStyle();
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(style.ItemSpacing.x, 0.0f));
    const std::size_t at = std::min(step, steps - 1);

    const Area picture_area = guide_area(kit, guide_content_w, guide_picture_h);
    guide_paint_in(kit, picture_area,
                   [&](Painter& pen) { picture(pen, kit.look, palette, picture_area, at); });
    guide_gap(kit, kit.look.space_4);

    const Area progress_area = guide_area(kit, guide_content_w, guide_progress_h);
    ui::note(ui::Role::Text, progress_words(at));
    guide_paint_in(kit, progress_area,
                   [&](Painter& pen) { progress(pen, kit.look, palette, progress_area, at); });
    guide_gap(kit, kit.look.space_2);

    const GuideBlocks tallest = guide_tallest(kit, sample_available);
    const float title_top = ImGui::GetCursorPosY();
    guide_words_at(kit, kit.look.type_ramp.key, 22.0f, palette.ink, title(at));
    guide_fill_to(title_top, tallest.title);
    guide_gap(kit, kit.look.space_2);

    const float body_top = ImGui::GetCursorPosY();
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing,
                        ImVec2(style.ItemSpacing.x, zoom.px(guide_body_line_gap)));
    guide_words_at(kit, kit.look.type_ramp.body, 15.0f, palette.ink, body(at));
    if (is_last && sample_available) {
      guide_gap(kit, kit.look.space_1);
      guide_words_at(kit, kit.look.type_ramp.body, 15.0f, palette.ink, sample_line());
    }
    ImGui::PopStyleVar();
    guide_fill_to(body_top, tallest.body);
    guide_gap(kit, kit.look.space_6);

    // The buttons: Skip at the left; the primary at the right end, then leftwards the second Done
    // (last step, practice job there) and Back, `space-2` apart.
    const app::theme::Type& type = kit.look.type_ramp;
    const float row_y = ImGui::GetCursorPosY();
    const float left = ImGui::GetCursorPosX();
    const float right = left + zoom.px(guide_content_w);
    const float between = zoom.px(ui::gap(kit.look.space_2));
    const std::string skip(skip_label);
    const float skip_w = guide_button_w(kit, type.body, skip.c_str(), 0.0f);
    ImGui::SetCursorPos(ImVec2(left, row_y));
    if (guide_plain(kit, skip.c_str(), skip_w, true)) answer = {Outcome::Skipped, 0};
    hover::tip(skip_tip());

    const std::string primary(!is_last ? next_label : sample_available ? sample_label : done_label);
    const float primary_w =
        guide_button_w(kit, type.strong, primary.c_str(), guide_primary_least_w);
    float x = right - primary_w;
    ImGui::SetCursorPos(ImVec2(x, row_y));
    if (guide_primary(kit, primary.c_str(), primary_w))
      answer = from_primary(is_last, sample_available);
    hover::tip(primary_tip(at, sample_available));
    if (is_last && sample_available) {
      const std::string done(done_label);
      const float done_w = guide_button_w(kit, type.body, done.c_str(), guide_plain_least_w);
      x -= between + done_w;
      ImGui::SetCursorPos(ImVec2(x, row_y));
      if (guide_plain(kit, done.c_str(), done_w, true)) answer = {Outcome::Done, 0};
      hover::tip(done_tip());
    }
    const std::string back(back_label);
    const float back_w = guide_button_w(kit, type.body, back.c_str(), guide_plain_least_w);
    x -= between + back_w;
    ImGui::SetCursorPos(ImVec2(x, row_y));
    if (guide_plain(kit, back.c_str(), back_w, step > 0)) answer = {Outcome::Showing, -1};
    hover::tip_or(back_tip(at), back_off_tip());

    ImGui::PopStyleVar();
    ui::end_box(answer.outcome != Outcome::Showing);
  }

  step = moved(step, answer.move, is_last);
  return answer.outcome;
}

}  // namespace grimsell::guide
