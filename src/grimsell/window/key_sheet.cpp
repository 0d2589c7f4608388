// The keyboard sheet's lines and its dialog. Every key text goes through `ui::shown`, so the
// sheet spells a shortcut exactly as the menus and tips do; only what no single shortcut names
// ("Wheel", "Arrows") is fixed text.
#include "grimsell/window/key_sheet.hpp"

#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/events.hpp"
#include "grimsell/ui/hover.hpp"
#include "grimsell/ui/keys.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/window/viewer.hpp"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

namespace grimsell::keys {

namespace {

using ui::ctrl;
using ui::Key;
using ui::shift;

// For keys named by their `Key`, such as Escape or the digits; `key_sheet_typed` takes the
// character instead, as for '=' or '?'.
std::string key_sheet_of(Key k, ui::Mods mods = {}) { return shown(ui::key(k, mods)); }
std::string key_sheet_typed(char32_t c, ui::Mods mods = {}) { return shown(ui::typed(c, mods)); }
// A modifier held while the pointer or another key does the rest: "Alt+drag", "Alt+arrows".
std::string key_sheet_held(ui::Mods mods, std::string_view rest) {
  // An unknown key with no character leaves only the modifiers, and their text already ends in the
  // plus: Alt with "drag" gives "Alt+drag".
  return shown(ui::Shortcut{Key::Unknown, 0, mods}) + std::string(rest);
}
// The sheet's test splits keys at exactly this separator to look up each shortcut, so the two must
// change together.
std::string key_sheet_pair(const std::string& a, const std::string& b) { return a + " / " + b; }

// The steps of the getting-started guide, as its button's tip counts them.
constexpr int key_sheet_guide_steps = 9;

}  // namespace

// Two titles do more than head a list: `split` finds "In a field" and "Rooms picked" by exact
// text, and the order here decides which groups share a column. The list is built anew on each
// call, which is once for each frame the open sheet draws.
std::vector<Group> sheet() {
  // Used under both "Views" and "Work order", where the same keys do different things; `fit` is
  // shared in the same way.
  const std::string bigger_smaller =
      key_sheet_pair(key_sheet_typed('=', ctrl), key_sheet_typed('-', ctrl));
  const std::string fit = key_sheet_of(Key::D0, ctrl);
  return {
      {"Tools",
       {
           {key_sheet_of(Key::Escape), "Select (and let go of what's picked)"},
           {key_sheet_typed('m'), "Measure between two points"},
           {key_sheet_typed('b'), "Box select (or drag empty plan; Shift adds)"},
           {key_sheet_of(Key::Space) + "+drag",
            "Pan (or middle-drag, or two fingers on the trackpad)"},
           {key_sheet_typed('n'), "Box: drag out a room's rectangle, or type its size"},
           {key_sheet_typed('w'), "By wall: click each corner, or type each wall"},
           {key_sheet_typed('k'), "Split a room"},
           {key_sheet_typed('d'), "Door"},
           {key_sheet_typed('s'), "Stairs"},
       }},
      {"Views",
       {
           {key_sheet_of(Key::D1), "Running"},
           {key_sheet_of(Key::D2), "Wall lengths"},
           {key_sheet_of(Key::D3), "Seams"},
           {fit, "Fit plan"},
           {"Wheel", "Zoom"},
           {bigger_smaller, "Text size bigger / smaller"},
       }},
      {"Work order",
       {
           {bigger_smaller, "Zoom the pages in / out"},
           {fit, "Each page as wide as the view"},
       }},
      {"In a field",
       {
           {key_sheet_of(Key::Enter), "Put the value in"},
           {key_sheet_of(Key::Tab), "Put it in and go to the next field"},
           {key_sheet_of(Key::Escape), "Put the old value back"},
       }},
      {"Rooms picked",
       {
           {key_sheet_typed('r'), "Turn"},
           {key_sheet_pair(key_sheet_typed('h'), key_sheet_typed('v')),
            "Flip side to side / top to bottom"},
           {key_sheet_typed('l'), "Lock (Seams view: turn the carpet)"},
           {key_sheet_typed('d', ctrl), "Duplicate"},
           {key_sheet_typed('m', ctrl), "Merge"},
           {key_sheet_of(Key::Delete), "Delete"},
           {"Arrows", "Nudge 1\" (Shift: 1')"},
           {key_sheet_held(ui::alt, "drag"), "Place a room over another (no snapping)"},
           {key_sheet_held(ui::alt, "arrows"), "Shift the seams (Seams view)"},
           {key_sheet_typed('a', ctrl), "Select every room"},
           {key_sheet_of(Key::Tab), "Type a wall's length (one room picked)"},
           {key_sheet_typed('p'), "Add point (a wall picked)"},
           {key_sheet_typed('f'), "Flip the picked wall's arrow"},
       }},
      {"The job",
       {
           {key_sheet_of(Key::D1, ctrl), "Plan"},
           {key_sheet_of(Key::D2, ctrl), "Quote"},
           {key_sheet_of(Key::D3, ctrl), "Work order"},
           {key_sheet_typed('s', ctrl), "Save"},
           {key_sheet_typed('p', ctrl), "Print"},
           {key_sheet_typed('z', ctrl), "Undo"},
           {key_sheet_typed('z', shift | ctrl), "Redo"},
           {key_sheet_typed(',', ctrl), "Settings"},
           {key_sheet_typed('f', ctrl), "Find a job (back to Jobs)"},
           {key_sheet_typed('o', ctrl), "Jobs"},
           {key_sheet_typed('n', ctrl), "New job"},
           {key_sheet_typed('q', ctrl), "Quit"},
           {key_sheet_of(Key::F10), "The menus (File first, then the arrows)"},
           {key_sheet_held(ui::alt, "letter"), "The menu of that first letter (Alt+F: File)"},
           {key_sheet_typed('['), "Measure sheet: show or hide it"},
           {key_sheet_typed('?'), "This list"},
       }},
  };
}

// With the six groups of `sheet`, "In a field" is at 3 and "Rooms picked" at 4, so a wide sheet
// gets {3, 4} and a narrow one {3, 6}.
Split split(const std::vector<Group>& groups, bool wide) {
  const auto at = [&](std::string_view title) {
    const auto it = std::find_if(groups.begin(), groups.end(),
                                 [&](const Group& g) { return g.title == title; });
    // A search that finds nothing stops at the end, so a missing title gives `groups.size()`.
    return static_cast<std::size_t>(it - groups.begin());
  };
  const std::size_t field = at("In a field");
  // The third column may not start before the second. With "Tools", "Views", "Rooms picked", "The
  // job", the field title is missing and counts as 4 while "Rooms picked" is at 2; the larger
  // gives {4, 4}. A split of {4, 2} would make the drawing loop step back and draw the last two
  // groups twice.
  return {field, wide ? std::max(field, at("Rooms picked")) : groups.size()};
}

// Leaves 80 points of the content free, within the limits: 1200 gives 1120, cut to 1040; 980 gives
// 900, the least that takes three columns; 900 gives 820 and two columns; 500 gives 420, raised to
// 560.
float sheet_width(float content_width) {
  return std::clamp(content_width - 80.0f, 560.0f, 1040.0f);
}

// Works in two passes: the first measures the widest key text, the second places each row's words
// past that width. Each style and font pushed here is popped before the return, so the caller's
// stay as they were.
void key_group(const app::theme::Look& look, const shared::Styles& styles,
               const app::theme::Palette& palette, std::string_view title,
               const std::vector<Line>& lines, ui::Zoom zoom) {
  // The rows are placed by hand, so the list's spacing is ours: 2 points between rows, 12 between
  // a key cell and its words, and each row at least 18 points tall.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(ImGui::GetStyle().ItemSpacing.x, 0.0f));
  ImGui::PushFont(styles.font(look.type_ramp.strong));
  ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(palette.ink));
  ui::text(title, false);
  ImGui::PopStyleColor();
  ImGui::PopFont();

  // The small font goes on before the measuring, because `CalcTextSize` uses the current font and
  // the rows are drawn in this one.
  ImGui::PushFont(styles.font(look.type_ramp.small));
  float widest = 0.0f;
  for (const Line& line : lines)
    widest = std::max(widest,
                      ImGui::CalcTextSize(line.keys.data(), line.keys.data() + line.keys.size()).x);
  const float row_gap = zoom.px(2.0f);
  const float cell_gap = zoom.px(12.0f);
  const float least_row = zoom.px(18.0f);
  for (const Line& line : lines) {
    // The gap comes before each row, the first included, so it also parts the title from the list.
    // The row's start is read after it.
    ImGui::Dummy(ImVec2(0.0f, row_gap));
    const ImVec2 start = ImGui::GetCursorScreenPos();
    ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(palette.ink));
    ui::text(line.keys, false);
    ImGui::PopStyleColor();
    // Read before the words are drawn, since the item rectangle is that of the last item only.
    float bottom = ImGui::GetItemRectMax().y;
    ImGui::SetCursorScreenPos(ImVec2(start.x + widest + cell_gap, start.y));
    ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(palette.muted));
    ui::text(line.words, true);
    ImGui::PopStyleColor();
    bottom = std::max({bottom, ImGui::GetItemRectMax().y, start.y + least_row});
    ImGui::SetCursorScreenPos(ImVec2(start.x, bottom));
  }
  ImGui::PopFont();
  // Added while the vertical spacing is still zero, so the space after the group is just this. It
  // also submits an item after the last cursor move, which makes the column's content reach down
  // to here.
  ImGui::Dummy(ImVec2(0.0f, zoom.px(ui::gap(look.space_2 + 4.0f))));
  ImGui::PopStyleVar();
}

}  // namespace grimsell::keys

namespace grimsell {

namespace {

// The state kept between frames: how tall the groups came out last frame, so the scroll area is
// only as tall as they are when they fit.
constexpr const char* key_sheet_held_id = "groups held";

}  // namespace

// Draws one frame of the help dialog and acts on its buttons. `keys_open` is the dialog's switch:
// nothing is drawn while it is false, and closing only clears it. Sizes are worked out in points
// and turned into pixels by `zoom.px` where ImGui needs them.
void Viewer::key_sheet(ui::Window& window, const app::theme::Palette& palette) {
  if (!keys_open) return;
  const ui::Zoom zoom = window.zoom();
  const shared::Styles styles{installed};
  const ImGuiViewport* screen = ImGui::GetMainViewport();
  // Back to points, because `sheet_width` and the 140 and 200 below are in points.
  const float content_w = zoom.pt(screen->WorkSize.x);
  const float content_h = zoom.pt(screen->WorkSize.y);
  const float w = keys::sheet_width(content_w);
  const bool wide = keys::wide(w);
  const float rule = static_cast<float>(palette.stroke_rule);
  // A border thicker than 1 is taken out of the margin, by 8 at most: a rule of 1 leaves 20, 3
  // leaves 18, and 9 or more leaves 12.
  const float margin = 20.0f - std::min(std::max(rule - 1.0f, 0.0f), 8.0f);

  ImGui::PushStyleColor(ImGuiCol_PopupBg, ui::colour(palette.panel));
  ImGui::PushStyleColor(ImGuiCol_Border, ui::colour(palette.border));
  ImGui::PushStyleVar(ImGuiStyleVar_PopupBorderSize, zoom.px(rule));
  ImGui::PushStyleVar(ImGuiStyleVar_PopupRounding, zoom.px(ui::corner(look.radius_md)));
  const bool shown = ui::begin_box("key-sheet", {w, margin}, zoom);
  // Popped before the test of `shown`, so the early return leaves ImGui's stacks balanced and the
  // dialog's contents don't inherit these values.
  ImGui::PopStyleVar(2);
  ImGui::PopStyleColor(2);
  if (!shown) return;

  // The hard shadow: the frame's own shape in the border colour, straight down by the rule width,
  // showing only below the frame.
  {
    const ImVec2 at = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    // A rule of zero gives no drop, and the shadow is skipped.
    const float drop = zoom.px(std::min(rule, 127.0f));
    if (drop > 0.0f) {
      ImDrawList& list = *ImGui::GetWindowDrawList();
      // The last argument is false so that this clip isn't cut down to the window's own, which
      // would hide a strip lying below the frame. For a frame 400 tall and a drop of 3, only 400
      // to 403 shows.
      list.PushClipRect(ImVec2(at.x, at.y + size.y), ImVec2(at.x + size.x, at.y + size.y + drop),
                        false);
      // The whole rounded shape is drawn, moved down, so that the visible strip follows the
      // frame's lower corners.
      list.AddRectFilled(ImVec2(at.x, at.y + drop), ImVec2(at.x + size.x, at.y + size.y + drop),
                         ui::colour_u32(palette.border), zoom.px(ui::corner(look.radius_md)));
      list.PopClipRect();
    }
  }

  const float width = zoom.px(w);
  const ImGuiStyle& style = ImGui::GetStyle();
  // With no vertical spacing, the gaps between the blocks below come from the `Dummy` items alone.
  // `style` is a reference to the live style, but its horizontal spacing keeps its value.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(style.ItemSpacing.x, 0.0f));

  // The header row: the title at the left, the two buttons laid from the right end.
  const float left = ImGui::GetCursorPosX();
  const float top = ImGui::GetCursorPosY();
  // Taken before the title font is pushed, as the frame height follows the current font.
  const float row_h = ImGui::GetFrameHeight();
  ImGui::PushFont(styles.font(look.type_ramp.title));
  ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(palette.ink));
  // The row's items sit on its middle line, as the buttons' words do.
  ImGui::SetCursorPosY(top + std::max(0.0f, (row_h - ImGui::GetTextLineHeight()) / 2.0f));
  ui::text("Help", false);
  ImGui::PopStyleColor();
  ImGui::PopFont();
  static constexpr const char* guide_label = "Show the getting-started guide";
  static constexpr const char* close_label = "Close";
  // Each button is measured in the font it is drawn in: this one in the dialog's font, the guide
  // button after the strong font is pushed.
  const float close_w = ImGui::CalcTextSize(close_label).x + 2 * style.FramePadding.x;
  static constexpr const char* buttons[] = {guide_label, close_label};
  const bool enter = ui::box_row_keys(buttons);
  ImGui::PushFont(styles.font(look.type_ramp.strong));
  const float guide_w = ImGui::CalcTextSize(guide_label).x + 2 * style.FramePadding.x;
  // Worked back from the right end: with a width of 1040, a close button of 60, spacing of 8 and a
  // guide button of 220, the guide button starts 752 from the left and the close button 980.
  ImGui::SetCursorPos(ImVec2(left + width - close_w - style.ItemSpacing.x - guide_w, top));
  // A true `enter` counts as a press of the guide button. The button call stands first because
  // `||` would skip it, and so not draw it, if `enter` were tested before it.
  const bool guide = controls::primary(guide_label, true, palette) || enter;
  ImGui::PopFont();
  hover::tip(fmt::format("Learn the basics in {} short steps", keys::key_sheet_guide_steps));
  ImGui::SetCursorPos(ImVec2(left + width - close_w, top));
  const bool close = ui::button(close_label);
  hover::tip_key("Close this list", ui::shown(ui::key(ui::Key::Escape)));
  // Back to the left edge, below whichever reaches lower, the frame row or the last button.
  ImGui::SetCursorPos(ImVec2(left, std::max(top + row_h, ImGui::GetCursorPosY())));

  ImGui::Dummy(ImVec2(0.0f, zoom.px(ui::gap(look.space_2))));
  ImGui::PushFont(styles.font(look.type_ramp.body));
  ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(palette.muted));
  ui::text(
      "Rest the pointer on any button to see what it does. The keys below are only shortcuts: you "
      "never need them.",
      true);
  ImGui::PopStyleColor();
  ImGui::PopFont();
  ImGui::Dummy(ImVec2(0.0f, zoom.px(ui::gap(look.space_3))));
  ImGui::PushFont(styles.font(look.type_ramp.strong));
  ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(palette.ink));
  ui::text("Keyboard shortcuts", false);
  ImGui::PopStyleColor();
  ImGui::PopFont();
  ImGui::Dummy(ImVec2(0.0f, zoom.px(ui::gap(look.space_1))));

  // The groups scroll in an area at most `most` tall; it is as tall as they are when they fit,
  // which is known from the frame before (the first frame takes the whole height).
  const float most = zoom.px(std::max(content_h - 140.0f, 200.0f));
  // Storage and id are both taken before `BeginChild`, since a child window has its own storage
  // and id stack. The reference is used again after `EndChild` to keep the new height.
  ImGuiStorage& kept = *ImGui::GetStateStorage();
  const ImGuiID held_id = ImGui::GetID(key_sheet_held_id);
  const float held = kept.GetFloat(held_id, most);
  const float area_h = std::min(held, most);
  float groups_h = 0.0f;
  ImGui::BeginChild("key groups", ImVec2(width, area_h), false);
  // The rectangle is noted only when a recorder is set. Inside the child, the window position and
  // size are the scroll area's, not the dialog's.
  if (ui::recorder != nullptr) {
    const ImVec2 at = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    ui::recorder->push_back(
        {"key groups", ui::Rect{{at.x, at.y}, {size.x, size.y}}, ui::Role::Panel});
  }
  const std::vector<keys::Group> groups = keys::sheet();
  const keys::Split at = keys::split(groups, wide);
  const int columns = wide ? 3 : 2;
  if (ImGui::BeginTable("key columns", columns, ImGuiTableFlags_SizingStretchSame)) {
    // Three columns take groups 0 to 3, 3 to 4 and 4 to 6, each end excluded; two take 0 to 3 and
    // 3 to 6. The last column runs to the end of the list, so no group is left out.
    const std::size_t ends[] = {at.second, at.third, groups.size()};
    std::size_t from = 0;
    for (int c = 0; c < columns; ++c) {
      ImGui::TableNextColumn();
      const std::size_t to = c + 1 == columns ? groups.size() : ends[c];
      for (std::size_t g = from; g < to; ++g)
        keys::key_group(look, styles, palette, groups[g].title, groups[g].lines, zoom);
      from = to;
      // The legend closes the middle column of three, or the first of two.
      if (c == (wide ? 1 : 0)) {
        // `legend` leaves the row spacing to its caller, and the spacing in force here is zero.
        ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(style.ItemSpacing.x, zoom.px(2.0f)));
        ImGui::PushFont(styles.font(look.type_ramp.strong));
        ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(palette.ink));
        ui::text("Marks", false);
        ImGui::PopStyleColor();
        ImGui::PopFont();
        legend(look, styles, palette, zoom);
        ImGui::PopStyleVar();
      }
    }
    ImGui::EndTable();
  }
  // Measured inside the child, after the table, where the cursor stands below the tallest column.
  // The cursor position takes the scroll offset into account, so scrolling doesn't change the
  // result.
  groups_h = ImGui::GetCursorPosY();
  ImGui::EndChild();
  // A new height shows in the next frame: ask for it, the window being otherwise idle.
  if (groups_h != held) {
    kept.SetFloat(held_id, groups_h);
    window.repaint_after(0.0);
  }

  ImGui::PopStyleVar();
  // Settled before `end_box`, which is told whether the dialog is closing. The guide button closes
  // the sheet too, besides leaving its request in `requests`.
  if (close || guide || ui::box_dismissed()) keys_open = false;
  if (guide) requests.emplace_back(services::GuideAsk{});
  ui::end_box(!keys_open);
}

}  // namespace grimsell
