// The side panels' heads and the strips that stand in for hidden panels.
#include "grimsell/window/panel_frames.hpp"

#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/hover.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/ui/painter.hpp"
#include "grimsell/ui/recorder.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/window/viewer.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <numbers>
#include <utility>

#include <fmt/core.h>

namespace grimsell {

namespace {

// A small square button of the panel frames at `min`, `size` pixels: hovered, it is filled in
// `plan` with rounded corners and outlined in `field-border`; its chevron points at `angle`.
// Counted clicked once per press: on the pointer's press (the head may be gone by its release),
// or when the toolkit activates it otherwise (the keyboard).
ui::Response panel_frames_button(const controls::Kit& kit, ImVec2 min, ImVec2 size,
                                 const char* name, std::string_view tip, float chevron_size,
                                 app::theme::Rgba chevron_colour, float angle) {
  const app::theme::Palette& p = kit.palette;
  const ui::Zoom z = kit.zoom;
  ImGui::SetCursorScreenPos(min);
  // The toolkit asserts on a button of zero width, and a strip narrower than its margins would ask
  // for one or less, hence the floor of one pixel.
  const bool activated = ImGui::InvisibleButton(name, {std::max(size.x, 1.0f), size.y});
  ui::Response r = ui::last_item();
  r.hovered = ImGui::IsItemHovered();
  // With the mouse, the press frame counts through the first half; on release the toolkit reports
  // activated, but IsMouseReleased is true as well, so it isn't counted again. A key activates
  // with no release and counts through the second half.
  r.clicked = (r.hovered && ImGui::IsMouseClicked(ImGuiMouseButton_Left)) ||
              (activated && !ImGui::IsMouseReleased(ImGuiMouseButton_Left));
  ui::note(ui::Role::Button, name);
  r.tip(tip);
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const ImVec2 max{min.x + size.x, min.y + size.y};
  // Painted before the chevron, which would otherwise be covered.
  if (r.hovered) {
    const float round = z.px(ui::corner(kit.look.radius_sm));
    list.AddRectFilled(min, max, ui::colour_u32(p.plan), round);
    ui::stroke_inside(list, min, max, ui::colour_u32(p.field_border), round,
                      z.px(static_cast<float>(p.stroke_control)));
  }
  controls::chevron(list, ui::colour_u32(chevron_colour),
                    {(min.x + max.x) / 2.0f, (min.y + max.y) / 2.0f}, z.px(chevron_size), angle, z);
  return r;
}

// The end pointer is passed because a string_view need not end in a null. FLT_MAX and 0 mean no
// width limit and no wrapping.
float panel_frames_width(const controls::KitFont& f, std::string_view words) {
  return f.font->CalcTextSizeA(f.size, FLT_MAX, 0.0f, words.data(), words.data() + words.size()).x;
}

// Draws the words ending at `right`, centred on `mid`, and notes them as a text there; gives
// their left edge.
float panel_frames_words_left_of(const controls::KitFont& f, float right, float mid,
                                 std::string_view words, app::theme::Rgba colour) {
  // With right at 300, words 80 wide, mid at 16 and a 14 pixel font, the text starts at (220, 9).
  const float w = panel_frames_width(f, words);
  const ImVec2 at{right - w, mid - f.size / 2.0f};
  ImGui::GetWindowDrawList()->AddText(f.font, f.size, at, ui::colour_u32(colour), words.data(),
                                      words.data() + words.size());
  // The text is only painted, so an empty item is placed over it for the note to belong to. This
  // moves the layout cursor, which callers must put back.
  ImGui::SetCursorScreenPos(at);
  ImGui::Dummy({std::max(w, 1.0f), f.size});
  ui::note(ui::Role::Text, words);
  return at.x;
}

}  // namespace

namespace chrome {

// Only reports the click on the hide button; hiding the panel is up to the caller.
bool panel_head(const controls::Kit& kit, std::string_view title, std::uint8_t kind) {
  const app::theme::Palette& p = kit.palette;
  const ui::Zoom z = kit.zoom;
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float w = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  const float h = z.px(32.0f);
  ImGui::Dummy({w, h});
  ui::note(ui::Role::Heading, title);
  // The place below the head, kept because the button moves the cursor; it is restored at the end
  // so the panel's content starts under the head.
  const ImVec2 after = ImGui::GetCursorScreenPos();

  ImDrawList& list = *ImGui::GetWindowDrawList();
  list.AddRectFilled(at, {at.x + w, at.y + h}, ui::colour_u32(p.subtle));
  // The line is centred half its thickness above the bottom edge, so all of it lies inside the
  // head: 2 thick in a head of 32, it runs at 31 and covers 30 to 32.
  const float rule = z.px(static_cast<float>(p.stroke_rule));
  list.AddLine({at.x, at.y + h - rule / 2.0f}, {at.x + w, at.y + h - rule / 2.0f},
               ui::colour_u32(p.border), rule);

  // Any other kind gets no button, its title may use the full width, and the result is false.
  const bool button = kind == head_contents || kind == head_properties;
  const ImVec2 size{z.px(26.0f), z.px(24.0f)};
  // The button's centre sits 18 from the right edge. Unscaled, in a head 240 wide, the button
  // spans 209 to 235 across and 4 to 28 down.
  const ImVec2 button_at{at.x + w - z.px(18.0f) - size.x / 2.0f, at.y + (h - size.y) / 2.0f};
  // The title stops short of the button rather than run under it.
  const float title_end = button ? button_at.x - z.px(4.0f) : at.x + w;
  const auto strong = controls::font_of(kit, kit.look.type_ramp.strong);
  const ImVec4 clip{at.x, at.y, title_end, at.y + h};
  list.AddText(strong.font, strong.size, {at.x + z.px(12.0f), at.y + (h - strong.size) / 2.0f},
               ui::colour_u32(p.ink), title.data(), title.data() + title.size(), 0.0f, &clip);

  bool clicked = false;
  if (button) {
    const bool contents = kind == head_contents;
    clicked =
        panel_frames_button(kit, button_at, size, contents ? "Hide Contents" : "Hide Properties",
                            "Hide this panel: more room for the plan", 9.0f, p.muted,
                            contents ? std::numbers::pi_v<float> : 0.0f)
            .clicked;
  }
  ImGui::SetCursorScreenPos(after);
  return clicked;
}

// The whole line is one button. The result says it was activated; open is only read here, so the
// caller does the folding.
bool summary_head(const controls::Kit& kit, bool open, const std::optional<SummaryLine>& line) {
  const app::theme::Palette& p = kit.palette;
  const ui::Zoom z = kit.zoom;
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float w = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  const float h = z.px(32.0f);
  const bool pressed = ImGui::InvisibleButton("job summary head", {w, h});
  ui::Response r = ui::last_item();
  r.hovered = ImGui::IsItemHovered();
  ui::note(ui::Role::Button, "Job summary", open);
  r.tip(open ? "Fold the job summary to this line: more room for what's picked"
             : "Open the job summary: carpet to order, and what needs a look");
  if (r.hovered) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
  // Taken before any words are placed, since each of them moves the cursor.
  const ImVec2 after = ImGui::GetCursorScreenPos();

  ImDrawList& list = *ImGui::GetWindowDrawList();
  list.AddRectFilled(at, {at.x + w, at.y + h},
                     ui::colour_u32(r.hovered ? p.accent_soft : p.subtle));
  const float rule = z.px(static_cast<float>(p.stroke_rule));
  for (const float y : {at.y + rule / 2.0f, at.y + h - rule / 2.0f})
    list.AddLine({at.x, y}, {at.x + w, y}, ui::colour_u32(p.border), rule);
  const float mid = at.y + h / 2.0f;
  controls::chevron(list, ui::colour_u32(p.muted), {at.x + z.px(14.0f), mid}, z.px(9.0f),
                    open ? std::numbers::pi_v<float> / 2.0f : 0.0f, z);
  const auto strong = controls::font_of(kit, kit.look.type_ramp.strong);
  list.AddText(strong.font, strong.size, {at.x + z.px(26.0f), mid - strong.size / 2.0f},
               ui::colour_u32(p.ink), "Job summary");
  if (line) {
    // A narrow column or a large text size leaves the line less room than it needs: the words
    // that would run into the title are left off, the least telling first, so that what shows
    // can be read.
    const float title_end =
        at.x + z.px(26.0f) + panel_frames_width(strong, "Job summary") + z.px(8.0f);
    // The right edge still free; it moves left as words are placed, from the issues to the main
    // words to "Updating".
    float right = at.x + w - z.px(12.0f);
    // Once false it stays false: after one text fails to fit, no later one is drawn, even a
    // shorter one. The order of the calls below is therefore the order of importance.
    bool room = true;
    const auto words = [&](const controls::KitFont& f, float end, std::string_view text,
                           app::theme::Rgba colour) {
      // With title_end at 120 and right at 228, issues 60 wide start at 168 and fit. The gap of 16
      // brings right to 152; main words 50 wide would start at 102, so they and "Updating" are
      // left off.
      room = room && end - panel_frames_width(f, text) >= title_end;
      if (room) right = panel_frames_words_left_of(f, end, mid, text, colour);
      return room;
    };
    // The gap is taken only when the issues were drawn, so without them the main words sit at the
    // right margin.
    if (line->issues && words(strong, right, *line->issues, p.warn_ink)) right -= z.px(16.0f);
    // "Updating" depends on the main words having been drawn, so it never stands alone; those are
    // muted while it applies.
    if (!line->main.empty() && words(strong, right, line->main, line->updating ? p.muted : p.ink) &&
        line->updating)
      words(controls::font_of(kit, kit.look.type_ramp.body), right - z.px(8.0f), "Updating",
            p.muted);
  }
  ImGui::SetCursorScreenPos(after);
  return pressed;
}

}  // namespace chrome

// Fills the current window with the strip of a hidden panel: side 0 stands for Contents, any other
// value for Properties.
void Viewer::shut_strip(std::uint8_t side, const app::theme::Palette& palette) {
  const controls::Kit kit{look, palette, installed ? installed->zoom : ui::Zoom{}, installed};
  const ui::Zoom z = kit.zoom;
  const ImVec2 at = ImGui::GetWindowPos();
  const ImVec2 size = ImGui::GetWindowSize();
  ImGui::GetWindowDrawList()->AddRectFilled(at, {at.x + size.x, at.y + size.y},
                                            ui::colour_u32(palette.panel));
  const bool contents = side == 0;
  const ImVec2 after = ImGui::GetCursorScreenPos();
  // The chevron's angles are the reverse of those in panel_head: for Contents, 0 to show and pi to
  // hide.
  const bool clicked =
      panel_frames_button(kit, {at.x + z.px(3.0f), at.y + z.px(3.0f)},
                          {size.x - z.px(6.0f), z.px(26.0f)},
                          contents ? "Show Contents" : "Show Properties",
                          contents ? "Show the plan's layers and the rooms"
                                   : "Show what's picked and the job summary",
                          10.0f, palette.ink, contents ? 0.0f : std::numbers::pi_v<float>)
          .clicked;
  ImGui::SetCursorScreenPos(after);
  if (!clicked) return;
  if (contents) {
    // The flag and the remembered value are set together; with only one of them changed, the
    // panel's state and what is remembered of it would disagree.
    contents_shut = false;
    ui::memory().set(remembered::contents, false);
  } else {
    properties_shut = false;
    ui::memory().set(remembered::properties, false);
  }
}

}  // namespace grimsell
