/*
 * Draws the cuts list in one Dear ImGui pass and holds no state of its own between frames.
 * `cuts_list` walks the rolls that have cuts, draws a head, a line and a table for each, and folds
 * what they return into one `CutsAsked`. A running count turns each table's rows into job-wide cut
 * indices, which is what lets a row be matched with the strip's hovered cut and with the cuts of
 * the room hovered on the plan. Text is measured before it is placed, so a head can choose its
 * form and a row can claim its height before anything is painted.
 */
#include "grimsell/views/cuts_list.hpp"

#include "grimsell/shared/legend.hpp"
#include "grimsell/shared/product_swatch.hpp"
#include "grimsell/ui/hover.hpp"
#include "grimsell/ui/keyboard_item.hpp"
#include "grimsell/ui/note_at.hpp"
#include "grimsell/ui/right_edge.hpp"
#include "grimsell/ui/row_grid.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/ui/wrap.hpp"
#include "grimsell/views/carpet_section.hpp"
#include "grimsell/views/carpet_words.hpp"
#include "grimsell/views/figure_text.hpp"
#include "grimsell/views/layout_current.hpp"
#include "grimsell/views/strip_model.hpp"
#include "job/layout_record.hpp"
#include "layout/records.hpp"
#include "report/strip.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>

#include <fmt/core.h>

namespace grimsell {

namespace jobpanel {

namespace {

// A figure with tabular digits at the cursor, as one item, noted by its text.
void cuts_list_figure(const controls::Kit& kit, const app::theme::Font& style,
                      app::theme::Rgba colour, std::string_view text) {
  // The position is read first because `Dummy` moves the cursor on. `Dummy` claims the space as an
  // item, and the figure is then painted over it.
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float w = figure_w(kit, style, text);
  ImGui::Dummy({std::max(w, 1.0f), controls::font_of(kit, style).size});
  paint_figure(kit, *ImGui::GetWindowDrawList(), style, colour, at, text);
  ui::note(ui::Role::Text, text);
}

// Words wrapped to `width` pixels, painted from `at`; their height.
float cuts_list_wrapped(const controls::KitFont& f, ImDrawList* list, ImVec2 at, float width,
                        app::theme::Rgba colour, std::string_view text) {
  // With a null `list` this measures and paints nothing. `cut_table` relies on that to size a row
  // before painting it, so both calls must get the same font, width and text.
  const ImVec2 size = ui::wrapped_size(*f.font, f.size, text, width);
  if (list != nullptr) {
    ui::add_wrapped(*list, *f.font, f.size, at, ui::colour_u32(colour), text, width);
    ui::note_at(ui::Role::Text, text, {{at.x, at.y}, {size.x, size.y}});
  }
  return size.y;
}

// A gap of `points` under what came before, past the area's own spacing.
void cuts_list_gap(const controls::Kit& kit, float points) {
  // ImGui adds the item spacing after each item, so with it at zero the `Dummy` takes up just the
  // height asked for.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {ImGui::GetStyle().ItemSpacing.x, 0.0f});
  ImGui::Dummy({1.0f, kit.zoom.px(controls::to_32nds(points))});
  ImGui::PopStyleVar();
}

// The waste's percent in a style, with the waste's tip.
void cuts_list_percent(const controls::Kit& kit, const app::theme::Font& style,
                       app::theme::Rgba colour, std::string_view percent) {
  // The figure has to be the last item when the tip is asked for, so nothing may be submitted
  // between these two calls.
  cuts_list_figure(kit, style, colour, percent);
  hover::tip(waste_tip);
}

}  // namespace

bool roll_head(const controls::Kit& kit, const RollHead& head) {
  const ui::Zoom z = kit.zoom;
  const app::theme::Type& type = kit.look.type_ramp;
  const app::theme::Palette& p = kit.palette;
  const float wide = std::max(ImGui::GetContentRegionAvail().x, 0.0f);
  // Kept from before the first item: `top.x + wide` is the row's right end, against which the
  // narrow form places the waste once the cursor has moved on.
  const ImVec2 top = ImGui::GetCursorScreenPos();
  const float waste_w = controls::text_w(controls::font_of(kit, type.small), "Waste");

  ImGui::Dummy({z.px(14.0f), z.px(14.0f)});
  shared::paint_swatch_dot(*ImGui::GetWindowDrawList(), p, {top.x + z.px(7.0f), top.y + z.px(7.0f)},
                           head.swatch, z.factor);
  ImGui::SameLine(0.0f, z.px(6.0f));
  controls::words(kit, type.strong, head.text, head.name, false);
  ImGui::SameLine(0.0f, z.px(6.0f));
  // This id is the same for every head, so the caller has to open an id scope around each one, as
  // `cuts_list` does per roll. The result is held until the end because the waste is still to be
  // drawn.
  const bool copied = field::copyable(kit, app::theme::Font::numbers(type.body, head.sy, head.text),
                                      head.sy, ui::Id{"roll head sy", 0});
  if (!head.waste) return copied;
  const std::string& percent = *head.waste;

  if (head.wide) {
    // Floored at zero because `SameLine` takes a negative spacing to mean the style's default.
    ImGui::SameLine(0.0f, z.px(std::max(kit.look.space_6 - 6.0f, 0.0f)));
    controls::words(kit, type.small, p.muted, "Waste", false);
    ImGui::SameLine(0.0f, z.px(kit.look.space_2));
    cuts_list_percent(kit, type.key, head.text, percent);
    // Only the wide form shows the change here. In the narrow form `line_and_was` puts it on the
    // row below.
    if (head.change) {
      ImGui::SameLine(0.0f, z.px(kit.look.space_2));
      waste_was(kit, *head.change, kit.look.space_1);
    }
    return copied;
  }

  // The narrow form: the waste at the row's right end in the key style, or the title style when
  // that fits and the key style doesn't, else on a row of its own.
  ImGui::SameLine(0.0f, 0.0f);
  const float rest = top.x + wide - ImGui::GetCursorScreenPos().x;
  const float gap = z.px(kit.look.space_2);
  const float key_w = figure_w(kit, type.key, percent);
  const float title_w = figure_w(kit, type.title, percent);
  // Holds back a gap so the waste can't touch the square yards. When they already fill the row
  // this goes negative, neither style fits, and the waste drops to its own row.
  const float room = rest - z.px(kit.look.space_3);
  // Say `room` is 88, "Waste" 30 and the gap 8. A key figure of 55 needs 93 and fails, a title
  // figure of 45 needs 83 and fits, so the title style is taken.
  const app::theme::Font* style = waste_w + gap + key_w <= room     ? &type.key
                                  : waste_w + gap + title_w <= room ? &type.title
                                                                    : nullptr;
  if (style != nullptr) {
    const float w = style == &type.key ? key_w : title_w;
    // Counts back from the right end so that the percent finishes on it. With `top.x` 0, `wide`
    // 200, a percent of 40, a gap of 8 and "Waste" 30, the word starts at 122 and the percent ends
    // at 200.
    ImGui::SetCursorScreenPos({top.x + wide - w - gap - waste_w, ImGui::GetCursorScreenPos().y});
    controls::words(kit, type.small, p.muted, "Waste", false);
    ImGui::SameLine(0.0f, gap);
    cuts_list_percent(kit, *style, head.text, percent);
    return copied;
  }
  // Ends the row that the last `SameLine` kept open; without it the word would follow the square
  // yards.
  ImGui::NewLine();
  controls::words(kit, type.small, p.muted, "Waste", false);
  ImGui::SameLine(0.0f, gap);
  // On its own row the waste has the full width, with no gap to hold back. The title style is the
  // last resort and isn't measured again.
  cuts_list_percent(kit, waste_w + gap + key_w <= wide ? type.key : type.title, head.text, percent);
  return copied;
}

std::optional<std::string> line_and_was(const controls::Kit& kit, const layout::Layout& layout,
                                        std::size_t cuts, const WasteChange& change) {
  const ui::Zoom z = kit.zoom;
  const float wide = std::max(ImGui::GetContentRegionAvail().x, 0.0f);
  const float space_1 = z.px(kit.look.space_1);
  const float need =
      figure_w(kit, kit.look.type_ramp.body, was_words(change)) + space_1 + z.px(9.0f);
  // The line gets what the change leaves over, but at least half the row. With `wide` 300, `need`
  // 100 and a gap of 12, the line has 188 and the change starts at 200.
  const float box = std::max(wide - need - z.px(kit.look.space_3), wide / 2.0f);
  const ImVec2 top = ImGui::GetCursorScreenPos();
  std::optional<std::string> copied;
  // Grouped so that the line counts as one item even if it wraps. `SameLine` then carries the
  // height of the whole group, and whatever follows starts beneath it.
  ImGui::BeginGroup();
  {
    // Lives only for this block, so the narrowed edge is gone by the time the change is drawn to
    // the right of it.
    const ui::RightEdge edge(top.x + box);
    copied = roll_line(kit, layout, false, cuts, kit.palette.muted);
  }
  ImGui::EndGroup();
  ImGui::SameLine(0.0f, 0.0f);
  // Back to the first row of the line, at the right end but no further left than `box`, so the
  // change can't cover the line.
  ImGui::SetCursorScreenPos({top.x + std::max(wide - need, box), top.y});
  waste_was(kit, change, kit.look.space_1);
  return copied;
}

CutTableOut cut_table(const controls::Kit& kit, const CutTableIn& in) {
  const ui::Zoom z = kit.zoom;
  const app::theme::Type& type = kit.look.type_ramp;
  const app::theme::Palette& p = kit.palette;
  const controls::KitFont small = controls::font_of(kit, type.small);
  const controls::KitFont strong = controls::font_of(kit, type.strong);
  const controls::KitFont body = controls::font_of(kit, type.body);
  // At least a pixel, as ImGui asserts when an `InvisibleButton` has a zero size.
  const float wide = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  const float length_x = z.px(34.0f), rooms_x = z.px(92.0f);
  // Keeps the rooms wrapping at a readable width in a tight area: at 100 points wide the column
  // would have 8 left, and gets 60.
  const float rooms_w = std::max(wide - rooms_x, z.px(60.0f));
  const float space_1 = z.px(kit.look.space_1);
  const float rule = z.px(static_cast<float>(p.stroke_rule));
  ImDrawList& list = *ImGui::GetWindowDrawList();
  // The rule along a row's bottom edge, half its width inside.
  const auto rule_under = [&](ImVec2 at, float high) {
    if (rule <= 0.0f) return;
    const float y = at.y + high - rule / 2.0f;
    list.AddLine({at.x, y}, {at.x + wide, y}, ui::colour_u32(p.row_border), rule);
  };
  // Rows must touch, so that their measured heights add up and the pointer finds no gap between
  // them. The skip in the loop uses `continue`, not a return, so the pop after the loop is
  // reached.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {ImGui::GetStyle().ItemSpacing.x, 0.0f});

  const ImVec2 head = ImGui::GetCursorScreenPos();
  const float head_h = z.px(18.0f);
  ImGui::Dummy({wide, head_h});
  using Heading = std::pair<std::string_view, float>;
  for (const auto& [words, x] :
       {Heading{"Cut", 0.0f}, Heading{"Length", length_x}, Heading{"Rooms", rooms_x}}) {
    const ImVec2 at(head.x + x, head.y + (head_h - small.size) / 2.0f);
    list.AddText(small.font, small.size, at, ui::colour_u32(p.muted), words.data(),
                 words.data() + words.size());
    ui::note_at(ui::Role::Text, words,
                {{at.x, at.y}, {controls::text_w(small, words), small.size}});
  }
  rule_under(head, head_h);

  CutTableOut out;
  for (std::size_t i = 0; i < in.rows.size(); ++i) {
    const seams::CutRow& row = in.rows[i];
    const std::size_t index = in.first + i;
    const std::string number = std::to_string(row.number);
    const std::string rooms = seams::cut_rooms_text(row);
    const std::optional<std::string> leftover = seams::cut_leftover_text(row);
    // A measuring pass: the button below needs the row's height before anything is painted. The
    // sum must match the painting further down, which puts the rooms first, then 2 points, then
    // the leftover.
    float block = cuts_list_wrapped(body, nullptr, {}, rooms_w, p.ink, rooms);
    if (leftover)
      block += z.px(2.0f) + cuts_list_wrapped(small, nullptr, {}, rooms_w, p.muted, *leftover);
    // Two lines of rooms at 16 each, the 2 points and a leftover line of 12 make a block of 46;
    // with a `space_1` of 4 above and below, the row is 54 high.
    const float high = std::max({small.size, strong.size, block}) + 2.0f * space_1;

    const ImVec2 at = ImGui::GetCursorScreenPos();
    // A long list shows a few of its rows: one scrolled out of view only takes its room. Every
    // row is drawn while the keyboard's ring moves among them (the arrows reach a row out of
    // view and scroll to it), and with a recorder, so a test finds any cut by its name.
    if (ui::recorder == nullptr && !ui::keyboard_shown() &&
        !ImGui::IsRectVisible(at, {at.x + wide, at.y + high})) {
      // The same size as the drawn row, so the scroll range and the rows below stay put.
      ImGui::Dummy({wide, high});
      continue;
    }
    // The job index keeps each row's "cut" button distinct.
    const ui::IdScope scope(ui::Id{"cut row", index});
    // Submitted before the painting, so this frame's hover already decides the fill.
    const bool clicked = ImGui::InvisibleButton("cut", {wide, high});
    ui::Response response = ui::last_item();
    const std::string label = seams::cut_label(row, in.roll, in.several_rolls);
    ui::note(ui::Role::Button, label);
    if (response.hovered) {
      out.hovered = index;
      ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    }
    // `i`, not `index`: the strip holds this roll's cuts alone. A row beyond the strip's cuts
    // falls back to its label.
    response.tip(seams::cut_tip(i < in.strip.cuts.size() ? in.strip.cuts[i].covers() : label));
    if (clicked) out.clicked = index;
    const bool lit = response.hovered || in.strip_hover == index ||
                     std::ranges::find(in.room_cuts, index) != in.room_cuts.end();
    // Filled before the words are added, since a draw list paints in order and the fill would
    // otherwise hide them.
    if (lit) list.AddRectFilled(at, {at.x + wide, at.y + high}, ui::colour_u32(p.hover));

    // The number and the length sit on the middle of the rooms' first line.
    const float mid = at.y + space_1 + body.size / 2.0f;
    const float number_w = figure_w(kit, type.small, number);
    paint_figure(kit, list, type.small, p.muted, {at.x, mid - small.size / 2.0f}, number);
    ui::note_at(ui::Role::Text, number, {{at.x, mid - small.size / 2.0f}, {number_w, small.size}});
    const float length_w = figure_w(kit, type.strong, row.length);
    paint_figure(kit, list, type.strong, p.ink, {at.x + length_x, mid - strong.size / 2.0f},
                 row.length);
    ui::note_at(ui::Role::Text, row.length,
                {{at.x + length_x, mid - strong.size / 2.0f}, {length_w, strong.size}});
    const float rooms_h =
        cuts_list_wrapped(body, &list, {at.x + rooms_x, at.y + space_1}, rooms_w, p.ink, rooms);
    if (leftover)
      cuts_list_wrapped(small, &list, {at.x + rooms_x, at.y + space_1 + rooms_h + z.px(2.0f)},
                        rooms_w, p.muted, *leftover);
    if (i + 1 < in.rows.size()) rule_under(at, high);
  }
  ImGui::PopStyleVar();
  return out;
}

}  // namespace jobpanel

namespace {

// "Change the seam rules in Settings": small words in the accent colour that press. Whether it
// was clicked.
bool cuts_list_settings(const controls::Kit& kit) {
  static constexpr std::string_view words = "Change the seam rules in Settings";
  const controls::KitFont f = controls::font_of(kit, kit.look.type_ramp.small);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const ImVec2 size(controls::text_w(f, words), f.size);
  // Sized to the words, so the rest of the row doesn't press.
  const bool clicked = ImGui::InvisibleButton("seam rules", size);
  ui::Response response = ui::last_item();
  ImGui::GetWindowDrawList()->AddText(f.font, f.size, at, ui::colour_u32(kit.palette.accent),
                                      words.data(), words.data() + words.size());
  ui::note(ui::Role::Button, words);
  if (response.hovered) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
  response.tip("Open Settings: when to add a seam, and the gap between cuts");
  return clicked;
}

}  // namespace

jobpanel::CutsAsked jobpanel::cuts_list(const controls::Kit& kit, const CutsSeen& seen) {
  const app::theme::Look& look = kit.look;
  const app::theme::Palette& palette = kit.palette;
  const ui::Zoom z = kit.zoom;
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing,
                      {ImGui::GetStyle().ItemSpacing.x, z.px(controls::to_32nds(look.space_1))});
  const std::optional<job::Layout>& record = seen.record;
  const std::size_t products = record ? record->products.size() : 0;
  // Counts rolls with cuts, not all rolls, because the others are skipped below. With two rolls
  // and one of them empty, labels stay in the short "Cut 1" form.
  const auto several = std::ranges::count_if(seen.rolls, [](const strip::RollShown& roll) {
                         return !roll.strip.cuts.empty();
                       }) > 1;

  CutsAsked asked;
  // The job index of the next roll's first cut. Skipped rolls have no cuts, so passing over them
  // leaves the numbering right.
  std::size_t first = 0;
  bool shown = false;
  for (std::size_t k = 0; k < seen.rolls.size(); ++k) {
    const strip::RollShown& roll = seen.rolls[k];
    const std::size_t cuts = roll.strip.cuts.size();
    if (cuts == 0) continue;
    const ui::IdScope scope(ui::Id{"cuts roll", k});
    // The table above ends with zero vertical spacing, so this gap is the whole distance between
    // two rolls.
    jobpanel::cuts_list_gap(kit, shown ? look.space_3 : look.space_1);
    shown = true;

    jobpanel::RollHead head;
    head.wide = seen.wide;
    head.change = seams::waste_change(seen.roll_waste, roll.product);
    head.name = shared::roll_name(record, roll.product);
    head.sy = roll.layout.sy_text();
    // The head paints the word "Waste" itself, so the prefix of six characters is dropped: "Waste
    // 12.3%" becomes "12.3%".
    if (std::optional<std::string> waste = roll.layout.waste_text())
      head.waste = waste->starts_with("Waste ") ? waste->substr(6) : *waste;
    head.swatch = shared::roll_swatch(palette, roll.product, products);
    head.text = seen.stale ? palette.muted : palette.ink;
    if (jobpanel::roll_head(kit, head)) asked.copied = head.sy;

    // The wide head has already shown the change, so only the narrow form makes room for it beside
    // the line.
    std::optional<std::string> length =
        !seen.wide && head.change
            ? jobpanel::line_and_was(kit, roll.layout, cuts, *head.change)
            : jobpanel::roll_line(kit, roll.layout, false, cuts, palette.muted);
    if (length) asked.copied = std::move(length);

    // Made with the roll, once a layout: a big job's cut list is long to make again each frame.
    std::vector<seams::CutRow> made;
    // `made` is declared outside the condition because `rows` may refer to it until the table is
    // drawn.
    if (roll.cut_rows.empty()) made = seams::cut_rows(roll.layout);
    const std::vector<seams::CutRow>& rows = roll.cut_rows.empty() ? made : roll.cut_rows;
    const jobpanel::CutTableOut table = jobpanel::cut_table(
        kit, {rows, roll.strip, first, head.name, several, seen.strip_hover, seen.room_cuts});
    // Copied only when set, so a later roll without the pointer doesn't wipe out an earlier roll's
    // answer.
    if (table.hovered) asked.hovered = table.hovered;
    if (table.clicked) asked.picked = table.clicked;
    // After a first roll of 4 cuts, the next roll's first row has index 4, the same numbering that
    // `cut_pieces` takes.
    first += cuts;
  }

  // Outside the loop, so the link shows even when no roll has cuts.
  if (seen.seam_rules) {
    jobpanel::cuts_list_gap(kit, look.space_1);
    if (cuts_list_settings(kit)) asked.seam_rules = true;
  }
  ImGui::PopStyleVar();
  return asked;
}

}  // namespace grimsell
