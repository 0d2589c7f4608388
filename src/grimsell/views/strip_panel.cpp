/*
 * Draws the roll strip into the current ImGui window for one frame and returns what the user
 * clicked, leaving the window to act on it. The header and its fold switch come first, then either
 * the reason there is nothing to show, with an early return, or the ruler and the rows. The rows
 * run before the summary because they write `hover`, which the summary reads. The clip rectangle
 * pushed at the start has to be popped on both ways out. Sizes are written in unzoomed units that
 * `z.px` turns into pixels; `z.pt` goes the other way.
 */
#include "grimsell/views/strip_panel.hpp"

#include "grimsell/ui/cursor.hpp"
#include "grimsell/ui/empty_state.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/painter.hpp"
#include "grimsell/ui/recorder.hpp"
#include "report/strip.hpp"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include <fmt/core.h>

namespace grimsell::strip {

namespace {

// Words from `x`, centred on `cy` (pixels), clipped at `right`; their width.
float strip_panel_text(ImDrawList& list, const controls::KitFont& f, float x, float cy,
                       app::theme::Rgba colour, std::string_view words, float right = 1e30f) {
  if (words.empty()) return 0.0f;
  // A `right` that lies left of `x` gives a clip of no width rather than an inverted one. The clip
  // reaches a full text size above and below `cy`, which leaves the cutting to the right edge.
  const ImVec4 clip{x, cy - f.size, std::max(right, x), cy + f.size};
  list.AddText(f.font, f.size, {x, cy - f.size / 2.0f}, ui::colour_u32(colour), words.data(),
               words.data() + words.size(), 0.0f, &clip);
  // The full width, even where the clip hid part of the words.
  return controls::text_w(f, words);
}

}  // namespace

StripAsked strip_panel(const controls::Kit& kit, const StripSeen& seen, StripHover& hover) {
  const ui::Zoom z = kit.zoom;
  const app::theme::Palette& p = kit.palette;
  const app::theme::Type& type = kit.look.type_ramp;
  const ImVec2 at = ImGui::GetWindowPos();
  const ImVec2 size = ImGui::GetWindowSize();
  const float left = at.x, top = at.y, right = at.x + size.x, bottom = at.y + size.y;
  ImDrawList& list = *ImGui::GetWindowDrawList();
  list.PushClipRect(at, {right, bottom}, true);

  // The frame and header.
  list.AddRectFilled(at, {right, bottom}, ui::colour_u32(p.panel));
  const float rule = z.px(static_cast<float>(p.stroke_rule));
  list.AddLine({left, top + rule / 2.0f}, {right, top + rule / 2.0f}, ui::colour_u32(p.border),
               rule);
  StripAsked asked;
  // The switch flips the fold at once: the rest of the frame draws as it will stay.
  bool shut = seen.shut;
  const std::string_view title = strip::title(seen.title_cuts);
  const controls::KitFont strong = controls::font_of(kit, type.strong);
  const controls::KitFont body = controls::font_of(kit, type.body);
  const float title_w = controls::text_w(strong, title);
  const float header_cy = top + z.px(10.0f);
  const ImVec2 switch_min{left + z.px(4.0f), top};
  // With a title 30 wide at zoom 1 the switch spans 4 to 62 and the title 26 to 56, so the
  // highlight stands 6 past the words; the header's next words start at 72.
  const ImVec2 switch_max{switch_min.x + title_w + z.px(28.0f), top + z.px(20.0f)};
  ImGui::SetCursorScreenPos(switch_min);
  const bool flipped = ImGui::InvisibleButton(
      "strip switch", {switch_max.x - switch_min.x, switch_max.y - switch_min.y});
  // Reads the last item, so it has to follow the button before another item is submitted.
  ui::Response fold = ui::last_item();
  ui::note(ui::Role::Button, "The roll strip", !shut);
  fold.tip(shut ? "Show the roll strip: each cut on the roll, to scale along it (across "
                  "it is drawn smaller), its pieces where they're cut"
                : "Hide the roll strip: more room for the plan. Across the roll is drawn "
                  "smaller than along it.");
  // Painted before the title and the chevron: a draw list paints in order, and the fill would
  // cover them.
  if (fold.hovered) {
    ui::set_cursor(ui::Cursor::PointingHand);
    const float round = z.px(ui::corner(kit.look.radius_md));
    list.AddRectFilled(switch_min, switch_max, ui::colour_u32(p.subtle), round);
  }
  strip_panel_text(list, strong, left + z.px(26.0f), header_cy, p.ink, title);
  note_words(title, left + z.px(26.0f), top, title_w, z.px(20.0f));
  controls::chevron(list, ui::colour_u32(fold.hovered ? p.ink : p.muted),
                    {left + z.px(16.0f), header_cy}, z.px(9.0f),
                    shut ? 0.0f : std::numbers::pi_v<float> / 2.0f, z);
  // `asked.fold` asks for a change, not for a state; `seen.shut` stays as it was and the local
  // copy flips for the rest of the frame.
  if (flipped) {
    asked.fold = true;
    shut = !shut;
  }

  // What there is to show.
  const Showing shown = showing(seen.show);
  const float after_title = left + z.px(26.0f) + title_w + z.px(16.0f);
  std::optional<ui::Faded> faded;
  if (!shown.message && shown.updating) {
    const std::string words{updating_words};
    const float w = controls::text_w(body, words);
    const float x = right - z.px(12.0f) - w;
    strip_panel_text(list, body, x, header_cy, p.muted, words);
    note_words(words, x, top, w, z.px(20.0f));
    // Starts after the updating words are painted, so they keep their full strength. It is
    // optional so that it can be ended before the rows.
    faded.emplace(list, 0.4f);
  }
  // A lasting empty vector for the reference below to bind to, so neither choice copies the rolls.
  // A message hides the rolls even when there are some.
  static const std::vector<RollShown> none;
  const std::vector<RollShown>& rolls = shown.message ? none : seen.rolls;

  if (shown.message || rolls.empty()) {
    faded.reset();
    const bool no_carpet_product = seen.no_carpet_product;
    const bool no_product_rooms = seen.no_product_rooms;
    // Under 149 the reason goes on the header line; the 150 held for no rolls is tall enough for
    // the drawing and two lines of words.
    if (z.pt(size.y) < 149.0f) {
      const std::string line =
          shown.message ? *shown.message : why_empty(no_carpet_product, no_product_rooms);
      const float w = strip_panel_text(list, body, after_title, header_cy, p.muted, line);
      note_words(line, after_title, top, w, z.px(20.0f));
      if (seen.offer_carpet) {
        const std::string_view link = "turn carpet on";
        const float lw = controls::text_w(strong, link);
        const ImVec2 a{after_title + w + z.px(12.0f), top};
        const ImVec2 b{a.x + lw + z.px(8.0f), top + z.px(20.0f)};
        ImGui::SetCursorScreenPos(a);
        const bool asked_on = ImGui::InvisibleButton("turn carpet on", {b.x - a.x, b.y - a.y});
        ui::Response r = ui::last_item();
        ui::note(ui::Role::Button, "Turn carpet on");
        r.tip("Turn carpet on for this job, to lay it out and cut it");
        if (r.hovered) {
          ui::set_cursor(ui::Cursor::PointingHand);
          const float round = z.px(ui::corner(kit.look.radius_md));
          list.AddRectFilled(a, b, ui::colour_u32(p.subtle), round);
        }
        strip_panel_text(list, strong, a.x + z.px(4.0f), header_cy, p.accent, link);
        if (asked_on) asked.carpet_on = true;
      }
    } else {
      // The middle of what is left under the 20 of header: in a panel 150 tall, (20 + 150) / 2 =
      // 85, so the drawing runs from 61 to 109.
      const float mid = (top + z.px(20.0f) + bottom) / 2.0f;
      controls::roll_drawing(list, {left + z.px(16.0f), mid - z.px(24.0f)},
                             {left + z.px(64.0f), mid + z.px(24.0f)}, p.lead, z);
      const EmptyWords words =
          empty_words(shown.message, shown.updating, no_carpet_product, no_product_rooms);
      const ImVec2 a{left + z.px(80.0f), top + z.px(20.0f)};
      // At least a pixel wide, since ImGui reads a child size of zero as all the space that
      // remains.
      const ImVec2 b{std::max(right - z.px(12.0f), a.x + 1.0f), bottom};
      ImGui::SetCursorScreenPos(a);
      if (ImGui::BeginChild("empty strip", {b.x - a.x, b.y - a.y}, false,
                            ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollbar)) {
        // Centres the two lines, taken as 44 tall: in a panel 150 tall the child has 130, so they
        // start (130 - 44) / 2 = 43 down.
        const float down = std::max((b.y - a.y - z.px(44.0f)) / 2.0f, 0.0f);
        ImGui::SetCursorPosY(ImGui::GetCursorPosY() + down);
        controls::words(kit, type.title, p.ink, words.title);
        ImGui::SetCursorPosY(ImGui::GetCursorPosY() + z.px(2.0f));
        controls::words(kit, type.body, p.muted, words.line);
      }
      // ImGui wants EndChild whatever BeginChild returned, so it stands outside the `if`.
      ImGui::EndChild();
    }
    list.PopClipRect();
    return asked;
  }

  // The rolls drawn.
  std::vector<std::string> names;
  // Runs parallel to `rolls`: the rows and the summary look a name up by the roll's index.
  names.reserve(rolls.size());
  for (const RollShown& roll : rolls) names.push_back(shared::roll_name(seen.record, roll.product));
  // The rolls aren't empty past the return above, so index 0 holds. The longest sets one scale for
  // the ruler and the rows.
  std::size_t longest_at = 0;
  for (std::size_t k = 0; k < rolls.size(); ++k)
    if (rolls[k].strip.length >= rolls[longest_at].strip.length) longest_at = k;
  const units::Length longest = rolls[longest_at].strip.length;
  const bool several = rolls.size() != 1;
  // The height counts too: just after the switch opens the strip, the panel may still have its
  // folded height, with no space for rows.
  const bool folded = shut || z.pt(size.y) <= 21.0f;
  const float L = left + z.px(12.0f);
  const float W = std::max(right - z.px(12.0f) - L, 1.0f);
  Click click;
  if (!folded) {
    // The ruler in feet.
    const std::int64_t len = longest.v;
    const double span = static_cast<double>(std::max<std::int64_t>(len, 1));
    // There are 192 length units to a foot: a roll of 8736 (45.5 feet) across 910 pixels gives 20
    // pixels a foot.
    const double foot = static_cast<double>(W) * 192.0 / span;  // pixels a foot
    const controls::KitFont tick = controls::font_of(kit, type.tick);
    const std::int64_t feet = len / 192;
    const float widest = std::ceil(z.pt(controls::text_w(tick, report::strip::tick_label(feet))));
    // Weighs the width of ten feet against that of the longest roll's last whole-foot label, to
    // choose how many feet lie between labels.
    const std::int64_t every = report::strip::label_every(
        static_cast<std::int64_t>(std::llround(z.pt(static_cast<float>(foot * 10.0)))),
        static_cast<std::int64_t>(widest));
    const float base = top + z.px(40.0f);
    for (const auto& [ft, kind] : report::strip::Strip{{}, {}, longest}.ticks()) {
      // Single feet closer than 3 would run together; the ticks of five and ten feet stay.
      if (kind == report::strip::Tick::Foot && z.pt(static_cast<float>(foot)) < 3.0f) continue;
      // Rounding and then adding half a pixel puts the line on a pixel's centre, so that it stays
      // sharp.
      const float x = static_cast<float>(std::round(static_cast<double>(L) +
                                                    static_cast<double>(W) * (ft * 192.0) / span)) +
                      0.5f;
      const float h = kind == report::strip::Tick::Foot   ? 3.0f
                      : kind == report::strip::Tick::Five ? 6.0f
                                                          : 9.0f;
      list.AddLine({x, base - z.px(h)}, {x, base},
                   ui::colour_u32(kind == report::strip::Tick::Foot ? p.lead : p.muted),
                   z.px(1.0f));
      // `every` is tested before the remainder, which would otherwise divide by zero. The zero
      // tick gets no label.
      if (ft > 0 && every > 0 && ft % every == 0) {
        const std::string label = report::strip::tick_label(ft);
        const float lw = controls::text_w(tick, label);
        const float lx = x + z.px(2.0f);
        if (lx + lw <= right - z.px(12.0f)) {
          list.AddText(tick.font, tick.size, {lx, top + z.px(31.0f) - tick.size},
                       ui::colour_u32(p.muted), label.data(), label.data() + label.size());
          note_words(label, lx, top + z.px(31.0f) - tick.size, lw, tick.size);
        }
      }
    }
    list.AddLine({L, top + z.px(40.5f)}, {right - z.px(12.0f), top + z.px(40.5f)},
                 ui::colour_u32(p.lead), z.px(1.0f));
    faded.reset();  // the rows fade themselves

    // The rows, scrolled when they don't all fit.
    RowContext row;
    row.left = L;
    row.width = W;
    row.longest = longest;
    row.several = several;
    row.updating = shown.updating;
    row.room_cuts = seen.room_cuts;
    row.room_id = seen.room_id;
    row.roll_waste = &seen.roll_waste;
    row.hovered_cut = seen.hovered_cut;
    const float n = static_cast<float>(rolls.size());
    // Rows of 128 with gaps of 6: two rolls need 262, which with the 42 above them makes the 304
    // the window holds for two.
    const float need = rolls.size() == 1 ? 108.0f : 128.0f * n + 6.0f * (n - 1.0f);
    const float room = std::max(z.pt(bottom) - (z.pt(top) + 42.0f), 0.0f);
    // Half a unit of slack keeps rounding in the zoom from bringing on a scrollbar.
    if (need <= room + 0.5f) {
      click = rows(kit, rolls, names, top + z.px(42.0f), row, hover);
    } else {
      ImGui::SetCursorScreenPos({left, top + z.px(42.0f)});
      if (ImGui::BeginChild("strip rolls", {right - left, std::max(z.px(room), 1.0f)}, false,
                            ImGuiWindowFlags_NoBackground)) {
        // The child's cursor already includes its scroll, so rows placed from here move with it.
        const float from = ImGui::GetCursorScreenPos().y;
        click = rows(kit, rolls, names, from, row, hover);
        // The dummy gives the child its content height, and so how far it can scroll.
        ImGui::SetCursorScreenPos({left, from});
        ImGui::Dummy({std::max(right - left - z.px(16.0f), 1.0f), z.px(need)});
      }
      ImGui::EndChild();
    }
  }
  // A strip drawn folded skipped the reset above and still holds its fade here.
  faded.reset();

  // The summary line, after the rows so that it follows this frame's hover; and the waste.
  if (!shown.updating) {
    // Where the summary must end. With the right edge at 800 and a waste 90 wide, the waste starts
    // at 698 and the summary ends by 674.
    float cut_at = right - z.px(12.0f);
    if (!several) {
      const RollShown& roll = rolls.front();
      if (const std::optional<std::string> waste = roll.layout.waste_text()) {
        const auto change = seams::waste_change(seen.roll_waste, roll.product);
        const float ww = waste_w(kit, *waste, change);
        const float x = std::max(right - z.px(12.0f) - ww, after_title);
        paint_waste(list, kit, *waste, change, x, header_cy);
        cut_at = x - z.px(24.0f);
      }
    }
    SummaryFacts facts;
    facts.rolls = &rolls;
    facts.names = &names;
    facts.piece = hover.piece;
    // A cut pointed at in the strip goes before the one pointed at in the cuts list.
    facts.cut = hover.cut ? hover.cut : seen.hovered_cut;
    if (seen.room_name) {
      facts.room = *seen.room_name;
      facts.room_cuts = seen.room_cuts;
    }
    if (several) facts.sy = seen.sy;
    // Measures the two parts in the fonts they are painted in; swapping them would cut the line at
    // the wrong place.
    const Summary line = summary_fit(
        summary(facts), cut_at - after_title,
        [&](std::string_view s) { return controls::text_w(strong, s); },
        [&](std::string_view s) { return controls::text_w(body, s); });
    const float mw =
        strip_panel_text(list, strong, after_title, header_cy, p.ink, line.main, cut_at);
    const float rw =
        strip_panel_text(list, body, after_title + mw, header_cy, p.muted, line.rest, cut_at);
    // Noted as one text, so that the recorder holds the whole line although it is painted in two
    // fonts.
    note_words(line.main + line.rest, after_title, top, mw + rw, z.px(20.0f));
  }
  list.PopClipRect();
  asked.click = click;
  return asked;
}

}  // namespace grimsell::strip
