// The band heading and the checklist row of the Quote view, painted on the toolkit's draw list
// at the cursor; every text a test reads is noted with the recorder.
#include "grimsell/views/quote_checklist.hpp"

#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/cursor.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/note_at.hpp"
#include "grimsell/ui/painter.hpp"
#include "grimsell/ui/text.hpp"
#include "grimsell/ui/wrap.hpp"
#include "grimsell/views/quote_rules.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

namespace grimsell::quoting {

namespace {

// The style in its own face at `points`.
app::theme::Font quote_checklist_at(app::theme::Font style, float points) {
  // The style comes in by value, so changing its size here leaves the kit's type ramp as it was.
  style.size = points;
  return style;
}

// Words wrapped at `wrap` pixels, measured and painted in one font and colour.
struct QuoteLine {
  // The first four fields are fixed by the constructor, which measures `size` from them. Whoever
  // sets `numbers` afterwards must also replace `size`, because the row's height, its centring and
  // the noted rectangle all come from it.
  controls::KitFont font;
  ImU32 colour = 0;
  std::string words;
  float wrap = 0;
  ImVec2 size{};
  // The numbers' own layout (tabular digits), used when it fits the wrap width unwrapped.
  std::optional<app::theme::LayoutJob> numbers{};

  QuoteLine(controls::KitFont face, ImU32 ink, std::string text, float wrap_at)
      : font(face), colour(ink), words(std::move(text)), wrap(wrap_at) {
    // Empty words take no width but still one line of height, so a row with an empty value keeps
    // its shape.
    size = words.empty() ? ImVec2{0.0f, font.size}
                         : ui::wrapped_size(*font.font, font.size, words, wrap);
  }
  void paint(ImDrawList& list, ImVec2 at, const ui::Installed* installed, ui::Zoom zoom) const {
    // Without the installed fonts the tabular layout can't be painted, so the words go out wrapped
    // in the plain face. The recorder gets the same plain words either way.
    if (numbers && installed != nullptr) {
      ui::paint(list, installed->fonts, at, *numbers, zoom);
    } else {
      ui::add_wrapped(list, *font.font, font.size, at, colour, words, wrap);
    }
    ui::note_at(ui::Role::Text, words, {{at.x, at.y}, {size.x, size.y}});
  }
};

// The point `at` moved by an offset in pixels; y grows downwards, so a negative y lies above it.
ImVec2 quote_checklist_v(ImVec2 at, float x, float y) { return {at.x + x, at.y + y}; }

}  // namespace

// Claims the band's space with one item first, a button or a plain dummy, then paints over that
// rectangle on the draw list, which leaves the layout cursor below the band.
ui::Response band(const controls::Kit& kit, std::string_view title, bool presses) {
  const ui::Zoom z = kit.zoom;
  const app::theme::Palette& p = kit.palette;
  const ImVec2 at = ImGui::GetCursorScreenPos();
  // Width and height are kept at one pixel or more because the toolkit's invisible button asserts
  // on a zero size.
  const float w = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  const float h = std::max(z.px(40.0f), 1.0f);
  bool clicked = false;
  if (presses) {
    // The title is part of the id, so two pressable bands with different titles don't share the id
    // of "band".
    const ui::IdScope scope(ui::Id::of("quote-band", title));
    clicked = ImGui::InvisibleButton("band", {w, h});
  } else {
    ImGui::Dummy({w, h});
  }
  // Read straight after the item is submitted, since another item would take its place as the last
  // one. The press comes from the button's own return, and stays false for the dummy.
  ui::Response r = ui::last_item();
  r.clicked = clicked;
  ImDrawList& list = *ImGui::GetWindowDrawList();
  list.AddRectFilled(at, {at.x + w, at.y + h}, ui::colour_u32(p.panel));
  // A line is stroked around its centre, so it is moved down by half its thickness to stay inside
  // the band's top edge.
  const float rule = z.px(p.stroke_rule);
  list.AddLine({at.x, at.y + rule / 2.0f}, {at.x + w, at.y + rule / 2.0f},
               ui::colour_u32(p.row_border), rule);
  // A band that folds is pressed from the keyboard too: it shows the ring, inside its edges
  // where the card would cut a ring outside them.
  if (presses && controls::keyed(r.id)) {
    const float ring = z.px(p.focus_ring);
    controls::ring(list, at, {at.x + w, at.y + h}, -ring, 0.0f, ring, ui::colour_u32(p.accent));
  }
  const controls::KitFont face =
      controls::font_of(kit, quote_checklist_at(kit.look.type_ramp.strong, 13.0f));
  // The title hangs from the bottom edge: in a band 40 pixels high with a 13 pixel face its top is
  // at 40 - 10 - 13 = 17.
  const ImVec2 words_at{at.x + z.px(20.0f), at.y + h - z.px(10.0f) - face.size};
  // The end pointer is needed because a string view isn't bound to end in a null character.
  list.AddText(face.font, face.size, words_at, ui::colour_u32(p.muted), title.data(),
               title.data() + title.size());
  ui::note_at(ui::Role::Heading, title,
              {{words_at.x, words_at.y}, {controls::text_w(face, title), face.size}});
  return r;
}

// Measures everything before painting, because the row's height depends on how the value and the
// lines under it wrap. The button comes after the text, and the whole row is claimed from the
// layout last.
std::optional<Act> quote_row(const controls::Kit& kit, const app::quote::Row& row,
                             const app::quote::Tick& tick, bool go_to, bool primary) {
  using app::quote::Tick;
  const ui::Zoom z = kit.zoom;
  const app::theme::Palette& p = kit.palette;
  const app::theme::Type& type = kit.look.type_ramp;
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float w = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  // What is left for the value after 40 points of side margins, 170 of label, 150 for the button
  // and two gaps of 16. A row of 800 points leaves 800 - 392 = 408; one of 400 would leave 8, so
  // it gets the minimum of 80.
  const float value_w = z.px(std::max(z.pt(w) - 40.0f - 170.0f - 150.0f - 32.0f, 80.0f));

  QuoteLine label{controls::font_of(kit, quote_checklist_at(type.body, 14.0f)),
                  ui::colour_u32(p.muted), row.label, z.px(170.0f)};

  std::vector<QuoteLine> block;
  if (!row.fix && row.figure) {
    QuoteLine value{controls::font_of(kit, type.key), ui::colour_u32(p.ink), spelled(row.shown),
                    value_w};
    // The numbers' layout can be measured only with baked fonts. It isn't wrapped, so a value
    // wider than `value_w` keeps the wrapped words the constructor has already measured.
    if (kit.installed != nullptr && !kit.installed->fonts.baked.empty()) {
      app::theme::LayoutJob laid = app::theme::Font::numbers(type.key, value.words, p.ink);
      const ImVec2 one_line = ui::measure(kit.installed->fonts, laid, z);
      if (one_line.x <= value_w) {
        // The size changes together with the layout, or the row would be centred and noted by the
        // measure of the other face.
        value.size = one_line;
        value.numbers = std::move(laid);
      }
    }
    block.push_back(std::move(value));
  } else {
    block.emplace_back(controls::font_of(kit, quote_checklist_at(type.body, 16.0f)),
                       ui::colour_u32(row.fix ? p.muted : p.ink), row.shown, value_w);
  }
  const controls::KitFont small = controls::font_of(kit, type.small);
  // Adds a small line below what the block already holds, so the value must go in first and the
  // calls below set the order: note, warning, then the words about a changed copy.
  const auto under = [&](const std::string& words, app::theme::Rgba colour) {
    block.emplace_back(small, ui::colour_u32(colour), words, value_w);
  };
  if (row.note) under(*row.note, p.muted);
  if (row.warning) under(*row.warning, p.warn_ink);
  if (tick.kind == Tick::Kind::Changed) under(row.changed_words(tick.copied), p.warn_ink);

  const float gap = z.px(2.0f);
  float block_h = 0.0f;
  // The gap counts only between lines: three lines add two gaps, a single line none.
  for (std::size_t i = 0; i < block.size(); ++i) block_h += block[i].size.y + (i > 0 ? gap : 0.0f);
  // The tallest of three wins: at zoom 1 a block of 20 gives 44 and so the minimum of 58, while a
  // block of 60 gives 84.
  const float h = std::max({label.size.y + z.px(24.0f), block_h + z.px(24.0f), z.px(58.0f)});

  ImDrawList& list = *ImGui::GetWindowDrawList();
  const ImVec2 end{at.x + w, at.y + h};
  // The tint goes on the draw list first, since later shapes paint over it. A row whose copy is
  // out of date isn't tinted; it gets its warning line instead.
  if (tick.kind == Tick::Kind::Current) list.AddRectFilled(at, end, ui::colour_u32(p.ok_bg));
  const float rule = z.px(p.stroke_rule);
  list.AddLine({at.x, at.y + rule / 2.0f}, {end.x, at.y + rule / 2.0f},
               ui::colour_u32(p.row_border), rule);
  label.paint(list, {at.x + z.px(20.0f), at.y + (h - label.size.y) / 2.0f}, kit.installed, z);
  float y = at.y + (h - block_h) / 2.0f;
  for (const QuoteLine& line : block) {
    // The value starts 206 points in: the margin, the label's column and one gap, the same figures
    // `value_w` is reckoned from.
    line.paint(list, {at.x + z.px(20.0f + 170.0f + 16.0f), y}, kit.installed, z);
    y += line.size.y + gap;
  }

  const std::optional<Act> pressed =
      row_button(kit, row, tick, go_to, primary, ui::Rect{{at.x, at.y}, {w, h}});
  // The button has moved the cursor to its own corner, so it goes back to the row's start and the
  // dummy claims the full row. The next row then starts below this one whether or not a button was
  // drawn.
  ImGui::SetCursorScreenPos(at);
  ImGui::Dummy({w, h});
  return pressed;
}

std::optional<Act> row_button(const controls::Kit& kit, const app::quote::Row& row,
                              const app::quote::Tick& tick, bool go_to, bool primary,
                              const ui::Rect& edges) {
  using app::quote::Tick;
  const ui::Zoom z = kit.zoom;
  const app::theme::Palette& p = kit.palette;
  // Neither a fix nor a value means there is nothing to press, so the row is noted as one text
  // over its edges. Past this point a row without a fix has a value, which the tooltip and the
  // clipboard rely on.
  if (!row.fix && !row.value) {
    ui::note_at(ui::Role::Text, fmt::format("{}: {}", row.label, row.shown), edges);
    return std::nullopt;
  }
  if (row.fix && !go_to) return std::nullopt;
  // Only a current tick reads "Copied"; a value changed since it was copied offers "Copy" again.
  const bool copied = !row.fix && tick.kind == Tick::Kind::Current;
  const bool copy = !row.fix && !copied;
  const std::string_view words = row.fix ? row.fix->words() : copied ? "Copied" : "Copy";

  const float h = std::max(z.px(kit.look.control_h_sm), 1.0f);
  const float w = z.px(copy ? 96.0f : 146.0f);
  const float right = edges.min.x + edges.size.x - z.px(20.0f);
  const float cy = edges.min.y + edges.size.y / 2.0f;
  const ImVec2 at{right - w, cy - h / 2.0f};
  const ImVec2 end{right, cy + h / 2.0f};
  ImGui::SetCursorScreenPos(at);
  // Each button is called "button", so the row's key is what tells their ids apart; rows sharing a
  // key would share an id.
  const ui::IdScope scope(ui::Id::of("quote-button", row.key));
  const bool clicked = ImGui::InvisibleButton("button", {w, h});
  const ui::Response r = ui::last_item();
  ui::note(ui::Role::Button, row.fix ? std::string(words) : fmt::format("{} {}", words, row.label));
  if (r.hovered) ui::set_cursor(ui::Cursor::PointingHand);

  ImDrawList& list = *ImGui::GetWindowDrawList();
  const float radius = z.px(ui::corner(kit.look.radius_md));
  const controls::KitFont face =
      controls::font_of(kit, quote_checklist_at(kit.look.type_ramp.body, 14.0f));
  const float words_w = controls::text_w(face, words);
  const float words_y = cy - face.size / 2.0f;
  if (copied) {
    if (r.hovered) list.AddRectFilled(at, end, ui::colour_u32(p.subtle), radius);
    const ImU32 ok = ui::colour_u32(p.ok_ink);
    // The words end 12 points from the right edge and the tick mark spans 21 to 9 points left of
    // where they start.
    const float t = right - z.px(12.0f) - words_w;
    const ImVec2 mark[] = {{t - z.px(21.0f), cy + z.px(0.5f)},
                           {t - z.px(17.0f), cy + z.px(4.5f)},
                           {t - z.px(9.0f), cy - z.px(4.5f)}};
    list.AddPolyline(mark, 3, ok, ImDrawFlags_None, z.px(2.0f));
    list.AddText(face.font, face.size, {t, words_y}, ok, words.data(), words.data() + words.size());
  } else {
    const app::theme::Rgba fill =
        primary ? (r.hovered ? p.accent_hover : p.accent) : (r.hovered ? p.subtle : p.plan);
    list.AddRectFilled(at, end, ui::colour_u32(fill), radius);
    if (!primary)
      ui::stroke_inside(list, at, end, ui::colour_u32(p.field_border), radius,
                        z.px(p.stroke_control));
    const ImU32 ink = ui::colour_u32(primary ? p.on_accent : p.ink);
    const float cx = (at.x + end.x) / 2.0f;
    if (copy) {
      // Icon and words are centred as one group, with 24 points for the icon and its gap. Words 36
      // wide at zoom 1 make a group of 60: it starts at cx - 30 and the words at cx - 6.
      const float s = cx - (words_w + z.px(24.0f)) / 2.0f;
      const float stroke = z.px(1.4f);
      list.AddRect(quote_checklist_v({s, cy}, z.px(5.0f), z.px(-3.0f)),
                   quote_checklist_v({s, cy}, z.px(15.0f), z.px(7.0f)), ink, z.px(2.0f),
                   ImDrawFlags_None, stroke);
      // Only the visible edges of the sheet behind are traced. Its lower right corner would fall
      // inside the front sheet, so the line stops at the front sheet's edges.
      const ImVec2 behind[] = {quote_checklist_v({s, cy}, z.px(11.0f), z.px(-3.0f)),
                               quote_checklist_v({s, cy}, z.px(11.0f), z.px(-7.0f)),
                               quote_checklist_v({s, cy}, z.px(1.0f), z.px(-7.0f)),
                               quote_checklist_v({s, cy}, z.px(1.0f), z.px(3.0f)),
                               quote_checklist_v({s, cy}, z.px(5.0f), z.px(3.0f))};
      list.AddPolyline(behind, 5, ink, ImDrawFlags_None, stroke);
      list.AddText(face.font, face.size, {s + z.px(24.0f), words_y}, ink, words.data(),
                   words.data() + words.size());
    } else {
      list.AddText(face.font, face.size, {cx - words_w / 2.0f, words_y}, ink, words.data(),
                   words.data() + words.size());
    }
  }
  if (controls::keyed(r.id))
    controls::ring(list, at, end, z.px(p.focus_gap), radius, z.px(p.focus_ring),
                   ui::colour_u32(p.accent));
  if (row.fix) {
    r.tip("Go to where you type it in, on the job");
  } else {
    r.tip(fmt::format("Copy {}, to paste it into your quote", *row.value));
  }
  if (!clicked) return std::nullopt;
  // A go-to press returns before the clipboard is touched, so what was copied last stays there.
  if (row.fix) return Act{Act::GoTo{*row.fix}};
  // The clipboard takes `value`, not the `shown` text with its spelled unit. A "Copied" button
  // comes through here too, so pressing it copies again.
  ImGui::SetClipboardText(row.value->c_str());
  return Act{Act::Copy{row}};
}

}  // namespace grimsell::quoting
