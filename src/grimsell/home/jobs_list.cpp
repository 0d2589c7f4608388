/*
 * Paints the grouped jobs list, and the cards that stand around or instead of it, mostly straight
 * onto the window's draw list, with invisible buttons beneath for hover and clicks. group_table
 * draws a heading, the legend if it fits, the column titles and then a job_row for each job; both
 * take their columns from columns_of for the width available, which keeps titles and cells in
 * line. What the user asks for goes out through ListAsks or a returned bool, and nothing is
 * carried out here. Layout is reckoned in points and turned into pixels by the kit's zoom.
 */
#include "grimsell/home/jobs_list.hpp"

#include "grimsell/home/home_parts.hpp"
#include "grimsell/home/jobs_list_words.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/empty_state.hpp"
#include "grimsell/ui/fact_kit.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/painter.hpp"
#include "grimsell/ui/recorder.hpp"
#include "grimsell/ui/row_grid.hpp"
#include "grimsell/ui/text.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/ui/wrap.hpp"
#include "plan/date.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <vector>

namespace grimsell::home {

namespace {

// Whether there are baked fonts for tabular digits. `installed` may be null, so it is tested
// before it is followed.
bool jobs_list_fonts(const controls::Kit& kit) {
  return kit.installed != nullptr && !kit.installed->fonts.baked.empty();
}

// Painted words noted for the tests as texts, with the box they take (pixels).
void jobs_list_noted(std::string_view words, ImVec2 at, ImVec2 size) {
  if (ui::recorder == nullptr) return;
  ui::recorder->push_back({std::string(words), ui::Rect{{at.x, at.y}, {size.x, size.y}}});
}

ImVec2 jobs_list_size(const controls::Kit& kit, const app::theme::Font& style,
                      std::string_view words, float wrap = 0.0f) {
  const controls::KitFont f = controls::font_of(kit, style);
  // Empty words take no width but keep one line's height, so a block that holds them doesn't
  // collapse.
  if (words.empty()) return {0.0f, f.size};
  return ui::wrapped_size(*f.font, f.size, words, wrap);
}

// Words painted with their box's top-left corner at `at`, wrapped at `wrap` pixels (0: one line).
ImVec2 jobs_list_paint(const controls::Kit& kit, const app::theme::Font& style,
                       app::theme::Rgba colour, std::string_view words, ImVec2 at,
                       float wrap = 0.0f) {
  const controls::KitFont f = controls::font_of(kit, style);
  // Measured with the same font and wrap as the painting, so the box that is noted and returned is
  // the one the words fill.
  const ImVec2 size = jobs_list_size(kit, style, words, wrap);
  if (!words.empty())
    ui::add_wrapped(*ImGui::GetWindowDrawList(), *f.font, f.size, at, ui::colour_u32(colour), words,
                    wrap);
  jobs_list_noted(words, at, size);
  return size;
}

// Figures with tabular digits; the plain font's digits without installed fonts.
ImVec2 jobs_list_numbers_size(const controls::Kit& kit, const app::theme::Font& style,
                              std::string_view words) {
  // jobs_list_numbers_paint makes the same choice by the same test. If the two differed, figures
  // would be measured in one font and painted in another, and right-aligned ones would miss their
  // edge.
  if (jobs_list_fonts(kit))
    return ui::measure(kit.installed->fonts, app::theme::Font::numbers(style, words, {}), kit.zoom);
  return jobs_list_size(kit, style, words);
}
void jobs_list_numbers_paint(const controls::Kit& kit, const app::theme::Font& style,
                             app::theme::Rgba colour, std::string_view words, ImVec2 at) {
  if (!jobs_list_fonts(kit)) {
    jobs_list_paint(kit, style, colour, words, at);
    return;
  }
  const ImVec2 size = ui::paint(*ImGui::GetWindowDrawList(), kit.installed->fonts, at,
                                app::theme::Font::numbers(style, words, colour), kit.zoom);
  jobs_list_noted(words, at, size);
}

// One line cut to `most` pixels with a trailing "…" when it doesn't fit.
std::string jobs_list_cut(const controls::Kit& kit, const app::theme::Font& style,
                          std::string_view words, float most) {
  return controls::fit_words(controls::font_of(kit, style), words, most);
}

// A rule across [left, right] half a stroke above `bottom` (pixels).
void jobs_list_rule(const controls::Kit& kit, float left, float right, float bottom,
                    app::theme::Rgba colour) {
  const float width = kit.zoom.px(kit.palette.stroke_rule);
  // AddLine centres its stroke on the given points. With `bottom` at 100 and a 2 pixel stroke, y
  // is 99 and the rule covers 98 to 100, inside the row.
  const float y = bottom - width / 2.0f;
  ImGui::GetWindowDrawList()->AddLine({left, y}, {right, y}, ui::colour_u32(colour), width);
}

// A vertical gap of `points`, rounded to 1/32 of a point, from the cursor down.
void jobs_list_gap(const controls::Kit& kit, float points) {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ImGui::SetCursorScreenPos({at.x, at.y + kit.zoom.px(controls::to_32nds(points))});
}

}  // namespace

// The sentence returned belongs to `waiting` and lasts no longer than it does. The first entry for
// the path wins; null means that the job has none.
const std::string* waiting_sentence(WaitingCopies waiting, const std::filesystem::path& path) {
  for (const auto& [job, sentence] : waiting)
    if (job.compare(path) == 0) return &sentence;
  return nullptr;
}

// Draws five segments with their top at `y` and the step's name beneath. With two filled, segments
// 0 and 1 are solid and 2 to 4 are outlines; a job handed off has all five solid in its own
// colour, whatever the count says, and looks the same picked or not.
void progress(ImDrawList& painter, const controls::Kit& kit, app::progress::Step step, bool picked,
              float x, float y) {
  const ui::Zoom z = kit.zoom;
  const app::theme::Palette& p = kit.palette;
  const bool handed = step == app::progress::Step::HandedOff;
  const unsigned filled = app::progress::filled(step);
  const float edge = z.px(p.stroke_control);
  const float radius = z.px(3.0f);
  for (std::size_t i = 0; i < 5; ++i) {
    const Segment s = segment(i);
    const ImVec2 min(x + z.px(s.left), y);
    const ImVec2 max(x + z.px(s.right), y + z.px(5.0f));
    if (handed) {
      painter.AddRectFilled(min, max, ui::colour_u32(p.ok_ink), radius);
    } else if (i < filled) {
      painter.AddRectFilled(min, max, ui::colour_u32(picked ? p.this_one : p.muted), radius);
      if (picked)
        ui::stroke_inside(painter, min, max, ui::colour_u32(p.this_one_edge), radius, edge);
    } else {
      ui::stroke_inside(painter, min, max, ui::colour_u32(p.lead), radius, edge);
    }
  }
  const std::string_view label = handed ? "Handed off" : app::progress::step_name(step);
  const controls::KitFont f = controls::font_of(kit, kit.look.type_ramp.body);
  // The segments are 5 points high, so the words start 7 points below them.
  const ImVec2 at(x, y + z.px(12.0f));
  painter.AddText(f.font, f.size, at, ui::colour_u32(handed ? p.ok_ink : p.ink), label.data(),
                  label.data() + label.size());
  jobs_list_noted(label, at, {controls::text_w(f, label), f.size});
}

// Draws the three legend items between the heading's end and `right`, centred on `middle`, or
// draws nothing and returns false when they don't fit. The cursor is put back afterwards, so the
// caller's layout is the same either way.
bool legend(const controls::Kit& kit, float heading_end, float right, float middle) {
  const ui::Zoom z = kit.zoom;
  const app::theme::Palette& p = kit.palette;
  const app::theme::Font& small = kit.look.type_ramp.small;
  const controls::KitFont f = controls::font_of(kit, small);
  std::array<float, 3> widths{};
  // Text is measured in pixels, but legend_starts reckons in points, so the widths are turned back
  // here and the starts turned into pixels again below.
  for (std::size_t i = 0; i < 3; ++i) widths[i] = z.pt(controls::text_w(f, legend_items[i].name));
  const float origin = heading_end;
  const std::optional<std::array<float, 3>> starts =
      legend_starts(widths, 0.0f, z.pt(right - origin));
  if (!starts) return false;
  const ImVec2 cursor = ImGui::GetCursorScreenPos();
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const float edge = z.px(p.stroke_control);
  for (std::size_t i = 0; i < 3; ++i) {
    const float x = origin + z.px((*starts)[i]);
    const float w = z.px(widths[i] + legend_items[i].extra);
    ImGui::SetCursorScreenPos({x, middle - z.px(10.0f)});
    {
      // All three buttons are called "item"; the index in the scope is what keeps their ids apart.
      const ui::IdScope scope(ui::Id{"home legend", i});
      // ImGui asserts on an invisible button with no width, hence at least one pixel.
      ImGui::InvisibleButton("item", {std::max(w, 1.0f), z.px(20.0f)});
    }
    ui::note(ui::Role::Text, legend_items[i].name);
    ui::last_item().tip(legend_items[i].tip);
    switch (i) {
    case 0:
      list.AddCircleFilled({x + z.px(5.0f), middle}, z.px(4.5f), ui::colour_u32(p.warn_ink));
      break;
    case 1:
      // A small copy of a row's progress with two of five filled: segments 6 points wide, one
      // every 8 points, so the last runs from 32 to 38.
      for (int k = 0; k < 5; ++k) {
        const ImVec2 min(x + z.px(8.0f * static_cast<float>(k)), middle - z.px(2.5f));
        const ImVec2 max(min.x + z.px(6.0f), middle + z.px(2.5f));
        if (k < 2) {
          list.AddRectFilled(min, max, ui::colour_u32(p.muted), z.px(2.0f));
        } else {
          ui::stroke_inside(list, min, max, ui::colour_u32(p.lead), z.px(2.0f), edge);
        }
      }
      break;
    default: {
      const ImVec2 min(x, middle - z.px(5.0f));
      const ImVec2 max(x + z.px(10.0f), middle + z.px(5.0f));
      list.AddRectFilled(min, max, ui::colour_u32(p.this_one), z.px(2.0f));
      ui::stroke_inside(list, min, max, ui::colour_u32(p.this_one_edge), z.px(2.0f), edge);
      break;
    }
    }
    // Leaves 6 points between the drawing and its name: the segments end at 38 and the square at
    // 10.
    const float name_x = x + z.px(i == 1 ? 44.0f : 16.0f);
    const std::string_view name = legend_items[i].name;
    list.AddText(f.font, f.size, {name_x, middle - f.size / 2.0f}, ui::colour_u32(p.muted),
                 name.data(), name.data() + name.size());
  }
  ImGui::SetCursorScreenPos(cursor);
  return true;
}

// Draws one job across the full width and writes at most one ask. The row's height depends on how
// the next-step words wrap, so those are measured first; then the button is made, as its hover
// decides the background; then the cells are painted over it. A job saved by a newer format is
// greyed and shows no progress.
void job_row(const controls::Kit& kit, const app::jobs::JobRow& row, const RowState& state,
             ListAsks& asks) {
  const ui::Zoom z = kit.zoom;
  const app::theme::Palette& p = kit.palette;
  const app::theme::Type& type = kit.look.type_ramp;
  const ImVec2 top = ImGui::GetCursorScreenPos();
  const float wide = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  const Columns c = columns_of(z.pt(wide));
  const float left = top.x;
  const bool newer = row.facts.newer.has_value();
  const app::theme::Rgba text = newer ? p.muted : p.ink;

  // A waiting sentence takes the place of the usual next step and is shown in the warning colour,
  // but not on a row from a newer format.
  const bool copy = !newer && state.waiting != nullptr;
  const std::string_view next = copy ? std::string_view(*state.waiting) : row.next_words;
  const app::theme::Rgba next_colour = copy ? p.warn_ink : text;
  // A wrap of 0 would mean one unbroken line, so a very narrow column is held to one pixel.
  const float next_wrap = std::max(z.px(c.next_width), 1.0f);
  const float next_high = jobs_list_size(kit, type.body, next, next_wrap).y;
  const float high = z.px(row_height(c, z.pt(next_high), kit.look.row_h));
  // The anchor: the height in the row on which the dot, the square and most of the cells are
  // centred.
  const float y = top.y + z.px(row_anchor(c, 0.0f, z.pt(high)));

  bool clicked = false;
  {
    // The id is made from the path, never read: job file names are the user's.
    const ui::IdScope scope(ui::Id::of("home row", row.path.native()));
    clicked = ImGui::InvisibleButton("row", {wide, high});
  }
  const ui::Response response = ui::last_item();
  ui::note(ui::Role::Button, row.title, state.picked);
  // Has to come straight after the button, as SetScrollHereY works from the line just laid out. 0
  // brings the row to the window's top and 1 to its bottom; a row already wholly in view isn't
  // moved, so the list doesn't jump at each step.
  if (state.picked && state.scroll) {
    const float view_top = ImGui::GetWindowPos().y;
    const float view_bottom = view_top + ImGui::GetWindowHeight();
    if (top.y < view_top) {
      ImGui::SetScrollHereY(0.0f);
    } else if (top.y + high > view_bottom) {
      ImGui::SetScrollHereY(1.0f);
    }
  }
  if (response.hovered) {
    const ImVec2 mouse = ImGui::GetMousePos();
    // The mouse is given in points from the row's left edge and its anchor, so the tip can depend
    // on the part of the row pointed at.
    const std::string tip =
        row_tip(row, state.picked, c, {z.pt(mouse.x - left), z.pt(mouse.y - y)});
    if (!tip.empty()) response.tip(tip);
    ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
  }

  ImDrawList& list = *ImGui::GetWindowDrawList();
  const ImVec2 end(left + wide, top.y + high);
  const float edge = z.px(p.stroke_control);
  if (state.picked) {
    list.AddRectFilled(top, end, ui::colour_u32(p.accent_soft));
  } else if (response.hovered) {
    list.AddRectFilled(top, end, ui::colour_u32(p.subtle));
    ui::stroke_inside(list, top, end, ui::colour_u32(p.field_border), 0.0f, edge);
  }
  jobs_list_rule(kit, left, end.x, end.y, p.row_border);
  // Drawn after the rule, so that the picked row's frame covers it along the bottom edge.
  if (state.picked) ui::stroke_inside(list, top, end, ui::colour_u32(p.accent), 0.0f, edge);

  // The dot spans 9.5 to 18.5 points and the picked square 21 to 31, so a row can show both
  // without overlap.
  if (red_dot(row.facts))
    list.AddCircleFilled({left + z.px(14.0f), y}, z.px(4.5f), ui::colour_u32(p.warn_ink));
  if (state.picked) {
    const ImVec2 min(left + z.px(21.0f), y - z.px(5.0f));
    const ImVec2 max(left + z.px(31.0f), y + z.px(5.0f));
    list.AddRectFilled(min, max, ui::colour_u32(p.this_one), z.px(2.0f));
    ui::stroke_inside(list, min, max, ui::colour_u32(p.this_one_edge), z.px(2.0f), edge);
  }

  // The job column: the shown title over the area words, the block centred on the anchor.
  const float most = z.px(c.step - c.job - 12.0f);
  const RowName named = row_name(row);
  // `most` stops 12 points short of the step column. Both lines are cut before they are measured,
  // so the block's height is that of the words really shown.
  const std::string title = jobs_list_cut(kit, type.strong, named.name, most);
  const float title_high = jobs_list_size(kit, type.strong, title).y;
  std::string area;
  float block = title_high;
  if (named.area && !named.area->empty()) {
    area = jobs_list_cut(kit, type.body, *named.area, most);
    block += z.px(2.0f) + jobs_list_size(kit, type.body, area).y;
  }
  const float job_x = left + z.px(c.job);
  // A 20 pixel title, a 2 pixel gap and an 18 pixel area make a block of 40, which starts 20 above
  // the anchor; a title alone starts 10 above.
  const float block_top = y - block / 2.0f;
  jobs_list_paint(kit, type.strong, text, title, {job_x, block_top});
  if (!area.empty())
    jobs_list_paint(kit, type.body, p.muted, area, {job_x, block_top + title_high + z.px(2.0f)});

  if (!newer) progress(list, kit, row.step, state.picked, left + z.px(c.step), y - z.px(17.0f));

  // Wide rows centre the words on the anchor in a column of their own. Narrow ones have no room
  // for that, so the words go 24 points below it, under the other cells.
  const float next_top = c.narrow ? y + z.px(24.0f) : y - next_high / 2.0f;
  jobs_list_paint(kit, type.body, next_colour, next, {left + z.px(c.next), next_top}, next_wrap);

  if (row.date) {
    const std::string date = plan::date::date_text(*row.date);
    const float h = jobs_list_numbers_size(kit, type.body, date).y;
    jobs_list_numbers_paint(kit, type.body, text, date, {left + z.px(c.measured), y - h / 2.0f});
  } else {
    const float h = jobs_list_size(kit, type.body, "No date").y;
    jobs_list_paint(kit, type.body, p.muted, "No date", {left + z.px(c.measured), y - h / 2.0f});
  }

  const float carpet_right = left + z.px(c.carpet_right);
  // Both texts end at the column's right edge, so their width is taken off it. A row with neither
  // a figure nor `no_product` leaves the cell blank.
  if (row.square_yards) {
    const ImVec2 size = jobs_list_numbers_size(kit, type.strong, *row.square_yards);
    jobs_list_numbers_paint(kit, type.strong, p.ink, *row.square_yards,
                            {carpet_right - size.x, y - size.y / 2.0f});
  } else if (row.no_product) {
    const ImVec2 size = jobs_list_size(kit, type.body, "No product yet");
    jobs_list_paint(kit, type.body, p.muted, "No product yet",
                    {carpet_right - size.x, y - size.y / 2.0f});
  }

  // The first click of a double click picks the row; the second lands on the picked row.
  if (state.picked && response.hovered && ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left)) {
    asks.open = row.path;
  } else if (clicked) {
    // Reached only when the row isn't being opened, so a double click on the picked row doesn't
    // pick it again as well.
    asks.pick = row.path;
  }
}

// Lays out from the top down: heading, gap, strip of column titles, rows. The asks pass through to
// each row untouched, and a row that has nothing to ask leaves them as they were.
void group_table(const controls::Kit& kit, const GroupTable& table, ListAsks& asks) {
  const ui::Zoom z = kit.zoom;
  const app::theme::Palette& p = kit.palette;
  const app::theme::Type& type = kit.look.type_ramp;
  const ImVec2 top = ImGui::GetCursorScreenPos();
  const float wide = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  const Columns c = columns_of(z.pt(wide));
  const float left = top.x;

  ImGui::SetCursorScreenPos({left + z.px(40.0f), top.y});
  card_words(kit, type.title, p.ink, table.heading, false, ui::Role::Heading);
  // Read at once, because the legend makes items of its own and ImGui reports only the latest
  // one's box.
  const float heading_end = ImGui::GetItemRectMax().x;
  const float line_bottom = ImGui::GetItemRectMax().y;
  if (table.legend)
    legend(kit, heading_end, left + z.px(c.carpet_right), line_bottom - z.px(10.0f));
  ImGui::SetCursorScreenPos({left, line_bottom});
  jobs_list_gap(kit, kit.look.space_2);

  // Without vertical spacing the rows touch, so the mouse is never between two of them. The
  // matching pop comes after the last row.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {ImGui::GetStyle().ItemSpacing.x, 0.0f});
  const ImVec2 strip = ImGui::GetCursorScreenPos();
  const float strip_high = z.px(26.0f);
  // Reserves the strip and moves the cursor to where the first row begins. The titles are only
  // painted, so they don't move it further.
  ImGui::Dummy({wide, strip_high});
  const float middle = strip.y + strip_high / 2.0f;
  const auto heading = [&](std::string_view words, float x, bool right) {
    const ImVec2 size = jobs_list_size(kit, type.small, words);
    jobs_list_paint(kit, type.small, p.muted, words,
                    {right ? x - size.x : x, middle - size.y / 2.0f});
  };
  heading("Job", left + z.px(c.job), false);
  heading("Step", left + z.px(c.step), false);
  // Narrow rows put these words beneath the other cells, so there is no column to name.
  if (!c.narrow) heading("What happens next", left + z.px(c.next), false);
  heading("Measured", left + z.px(c.measured), false);
  heading("Carpet", left + z.px(c.carpet_right), true);
  jobs_list_rule(kit, left, left + wide, strip.y + strip_high, p.row_border);

  for (const app::jobs::JobRow* row : table.rows) {
    // A null pointer and an empty pick both mean that no row is picked; they are tested in that
    // order before the path is read.
    const bool picked =
        table.picked != nullptr && table.picked->has_value() && row->path == **table.picked;
    job_row(kit, *row, {picked, waiting_sentence(table.waiting, row->path), table.scroll}, asks);
  }
  ImGui::PopStyleVar();
}

// Shows one or two sentences in a warning card and returns whether the folder button was pressed.
// The button appears at most once: after the first sentence if there is one, otherwise after the
// second, and then only when the folder is missing.
bool folder_card(const controls::Kit& kit, const std::optional<std::string>& first,
                 const std::optional<std::string>& second, bool folder_missing) {
  const app::theme::Palette& p = kit.palette;
  const app::theme::Type& type = kit.look.type_ramp;
  bool pressed = false;
  const auto change = [&] {
    jobs_list_gap(kit, kit.look.space_2);
    const controls::KitFont f = controls::font_of(kit, type.body);
    // Pushed only when there is a font, and popped under the same test, so that ImGui's font stack
    // stays balanced.
    if (f.font != nullptr) ImGui::PushFont(f.font);
    if (ui::button("Change folder...")) pressed = true;
    if (f.font != nullptr) ImGui::PopFont();
    ui::last_item().tip("Pick the folder your jobs are kept in");
  };
  warn_card(kit, [&] {
    if (first) {
      card_words(kit, type.body, p.warn_text, *first);
      change();
    }
    if (second) {
      if (first) jobs_list_gap(kit, kit.look.space_2);
      card_words(kit, type.body, p.warn_text, *second);
      if (!first && folder_missing) change();
    }
  });
  return pressed;
}

void done_note(const controls::Kit& kit, std::string_view words) {
  done_card(kit, [&] { card_words(kit, kit.look.type_ramp.body, kit.palette.ok_ink, words); });
}

// Draws the zone shown in place of the list, with a card centred in it, and returns whether the
// card's button was pressed. The zone's own button is there for its tip; a click on it does
// nothing.
bool empty_list(const controls::Kit& kit, bool new_job) {
  const ui::Zoom z = kit.zoom;
  const app::theme::Palette& p = kit.palette;
  const ImVec2 top = ImGui::GetCursorScreenPos();
  const float wide = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  const float high = z.px(300.0f);
  ImGui::InvisibleButton("no jobs zone", {wide, high});
  ui::last_item().tip("Drop a job file here to open it");
  // The window system tells of files only once they are dropped, never while they are dragged
  // over: the zone keeps its idle look.
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const ImVec2 end(top.x + wide, top.y + high);
  const float radius = z.px(ui::corner(kit.look.radius_card));
  list.AddRectFilled(top, end, ui::colour_u32(p.panel), radius);
  const float stroke = z.px(p.stroke_control);
  const float half = stroke / 2.0f;
  // The path runs along the middle of the stroke, so its radius is half a stroke less than the
  // fill's: a radius of 12 with a 2 pixel stroke gives 11, and the dashes follow the filled
  // corner.
  list.PathRect({top.x + half, top.y + half}, {end.x - half, end.y - half},
                std::max(radius - half, 0.0f));
  // Copied out because PathClear empties the list's path, which must not be left over for whatever
  // is drawn next.
  const std::vector<ImVec2> border(list._Path.Data, list._Path.Data + list._Path.Size);
  list.PathClear();
  ui::dashed(list, border, true, z.px(8.0f), z.px(6.0f), ui::colour_u32(p.field_border), stroke);

  // Held to the zone's size in a small window. In a zone 1000 pixels wide at a zoom of 1, the card
  // is 380 wide and starts 310 in.
  const ImVec2 size(std::min(wide, z.px(380.0f)), std::min(high, z.px(240.0f)));
  ImGui::SetCursorScreenPos({top.x + (wide - size.x) / 2.0f, top.y + (high - size.y) / 2.0f});
  bool pressed = false;
  if (ImGui::BeginChild("no jobs", size, false, ImGuiWindowFlags_NoBackground)) {
    controls::EmptyState card{controls::sheet_drawing, "No jobs yet",
                              "Start a new job, then draw its rooms. You can also drop a job file "
                              "on this window.",
                              std::nullopt, std::nullopt};
    // Without `new_job` the card keeps its words but has no action to press.
    if (new_job)
      card.first = controls::EmptyAction{"New job", "Start a new job: you draw its rooms"};
    pressed = controls::empty_state_in(kit, card, 64.0f, 360.0f).first;
  }
  // ImGui wants EndChild whatever BeginChild returned, so it stands outside the test.
  ImGui::EndChild();
  ImGui::SetCursorScreenPos({top.x, end.y});
  // An empty item at the zone's bottom: moving the cursor alone doesn't make ImGui count the space
  // as content.
  ImGui::Dummy({0.0f, 0.0f});
  return pressed;
}

void no_match(const controls::Kit& kit, std::string_view search) {
  card_words(kit, kit.look.type_ramp.body, kit.palette.muted, no_match_words(search));
}

void foot_line(const controls::Kit& kit) {
  card_words(kit, kit.look.type_ramp.small, kit.palette.muted, foot_words);
}

}  // namespace grimsell::home
