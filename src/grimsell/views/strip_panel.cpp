// The roll strip panel across the bottom of the plan area: its header with the fold switch and
// a one-line summary, why it is empty when it is, the ruler in feet and the rows of the rolls.
#include "grimsell/ui/cursor.hpp"
#include "grimsell/ui/empty_state.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/painter.hpp"
#include "grimsell/ui/recorder.hpp"
#include "grimsell/views/layout_current.hpp"
#include "grimsell/views/strip_model.hpp"
#include "grimsell/views/strip_rows.hpp"
#include "grimsell/views/strip_words.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"
#include "report/hard.hpp"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include <fmt/core.h>

namespace grimsell {

float Viewer::held_strip_h(float offer) const {
  if (strip_shut || !editor || !has_carpet()) return 20.0f;
  const std::size_t n = static_cast<std::size_t>(std::ranges::count_if(
      rolls_shown, [](const strip::RollShown& roll) { return !roll.strip.cuts.empty(); }));
  return strip::held_height(n, offer);
}

namespace {

// Words from `x`, centred on `cy` (pixels), clipped at `right`; their width.
float strip_panel_text(ImDrawList& list, const controls::KitFont& f, float x, float cy,
                       app::theme::Rgba colour, std::string_view words, float right = 1e30f) {
  if (words.empty()) return 0.0f;
  const ImVec4 clip{x, cy - f.size, std::max(right, x), cy + f.size};
  list.AddText(f.font, f.size, {x, cy - f.size / 2.0f}, ui::colour_u32(colour), words.data(),
               words.data() + words.size(), 0.0f, &clip);
  return controls::text_w(f, words);
}

}  // namespace

void Viewer::strip_body(const controls::Kit& kit) {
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
  const std::size_t with_cuts = static_cast<std::size_t>(std::ranges::count_if(
      rolls_shown, [](const strip::RollShown& roll) { return !roll.strip.cuts.empty(); }));
  const std::string_view title = strip::title(with_cuts);
  const controls::KitFont strong = controls::font_of(kit, type.strong);
  const controls::KitFont body = controls::font_of(kit, type.body);
  const float title_w = controls::text_w(strong, title);
  const float header_cy = top + z.px(10.0f);
  const ImVec2 switch_min{left + z.px(4.0f), top};
  const ImVec2 switch_max{switch_min.x + title_w + z.px(28.0f), top + z.px(20.0f)};
  ImGui::SetCursorScreenPos(switch_min);
  const bool flipped = ImGui::InvisibleButton(
      "strip switch", {switch_max.x - switch_min.x, switch_max.y - switch_min.y});
  ui::Response fold = ui::last_item();
  ui::note(ui::Role::Button, "The roll strip", !strip_shut);
  fold.tip(strip_shut ? "Show the roll strip: each cut on the roll, to scale along it (across "
                        "it is drawn smaller), its pieces where they're cut"
                      : "Hide the roll strip: more room for the plan. Across the roll is drawn "
                        "smaller than along it.");
  if (fold.hovered) {
    ui::set_cursor(ui::Cursor::PointingHand);
    const float round = z.px(ui::corner(kit.look.radius_md));
    list.AddRectFilled(switch_min, switch_max, ui::colour_u32(p.subtle), round);
  }
  strip_panel_text(list, strong, left + z.px(26.0f), header_cy, p.ink, title);
  strip::note_words(title, left + z.px(26.0f), top, title_w, z.px(20.0f));
  controls::chevron(list, ui::colour_u32(fold.hovered ? p.ink : p.muted),
                    {left + z.px(16.0f), header_cy}, z.px(9.0f),
                    strip_shut ? 0.0f : std::numbers::pi_v<float> / 2.0f, z);
  if (flipped) toggle_strip();
  refresh_layout();

  // What there is to show.
  const bool carpet = editor && has_carpet();
  const bool has_rooms =
      editor && (!editor->plan.groups.empty() || !editor->solved.flights.empty());
  strip::ShowFacts show_facts;
  show_facts.editor = editor != nullptr;
  show_facts.carpet = carpet;
  show_facts.has_rooms = has_rooms;
  show_facts.stale = !layout_current();
  show_facts.strip_made = first_strip != nullptr;
  const strip::Showing shown = strip::showing(show_facts);
  const float after_title = left + z.px(26.0f) + title_w + z.px(16.0f);
  std::optional<ui::Faded> faded;
  if (!shown.message && shown.updating) {
    const std::string words{strip::updating_words};
    const float w = controls::text_w(body, words);
    const float x = right - z.px(12.0f) - w;
    strip_panel_text(list, body, x, header_cy, p.muted, words);
    strip::note_words(words, x, top, w, z.px(20.0f));
    faded.emplace(list, 0.4f);
  }
  // The rolls with a cut: the shown rolls themselves when every one has a cut (no copy a frame),
  // else the copies `rolls_now` makes.
  std::vector<strip::RollShown> copied_rolls;
  const std::vector<strip::RollShown>* drawn = &copied_rolls;
  if (!shown.message) {
    refresh_layout();
    if (editor && has_carpet()) {
      // Counted again: the refresh may have stored another layout.
      if (std::ranges::none_of(rolls_shown,
                               [](const strip::RollShown& r) { return r.strip.cuts.empty(); }))
        drawn = &rolls_shown;
      else
        copied_rolls = rolls_now();
    }
  }
  const std::vector<strip::RollShown>& rolls = *drawn;

  if (shown.message || rolls.empty()) {
    faded.reset();
    bool no_carpet_product = false;
    bool no_product_rooms = false;
    if (editor) {
      const std::optional<job::Layout>& held = editor->job.layout;
      no_carpet_product = held && !held->products.empty() && held->product() == nullptr;
      no_product_rooms = !report::hard::no_product_rooms(editor->job, editor->plan).empty();
    }
    if (z.pt(size.y) < 149.0f) {
      const std::string line =
          shown.message ? *shown.message : strip::why_empty(no_carpet_product, no_product_rooms);
      const float w = strip_panel_text(list, body, after_title, header_cy, p.muted, line);
      strip::note_words(line, after_title, top, w, z.px(20.0f));
      if (editor && !has_carpet()) {
        const std::string_view link = "turn carpet on";
        const float lw = controls::text_w(strong, link);
        const ImVec2 a{after_title + w + z.px(12.0f), top};
        const ImVec2 b{a.x + lw + z.px(8.0f), top + z.px(20.0f)};
        ImGui::SetCursorScreenPos(a);
        const bool asked = ImGui::InvisibleButton("turn carpet on", {b.x - a.x, b.y - a.y});
        ui::Response r = ui::last_item();
        ui::note(ui::Role::Button, "Turn carpet on");
        r.tip("Turn carpet on for this job, to lay it out and cut it");
        if (r.hovered) {
          ui::set_cursor(ui::Cursor::PointingHand);
          const float round = z.px(ui::corner(kit.look.radius_md));
          list.AddRectFilled(a, b, ui::colour_u32(p.subtle), round);
        }
        strip_panel_text(list, strong, a.x + z.px(4.0f), header_cy, p.accent, link);
        if (asked) carpet_ask(CarpetAsk{CarpetAsk::Job{true}});
      }
    } else {
      const float mid = (top + z.px(20.0f) + bottom) / 2.0f;
      controls::roll_drawing(list, {left + z.px(16.0f), mid - z.px(24.0f)},
                             {left + z.px(64.0f), mid + z.px(24.0f)}, p.lead, z);
      const strip::EmptyWords words =
          strip::empty_words(shown.message, shown.updating, no_carpet_product, no_product_rooms);
      const ImVec2 a{left + z.px(80.0f), top + z.px(20.0f)};
      const ImVec2 b{std::max(right - z.px(12.0f), a.x + 1.0f), bottom};
      ImGui::SetCursorScreenPos(a);
      if (ImGui::BeginChild("empty strip", {b.x - a.x, b.y - a.y}, false,
                            ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollbar)) {
        const float down = std::max((b.y - a.y - z.px(44.0f)) / 2.0f, 0.0f);
        ImGui::SetCursorPosY(ImGui::GetCursorPosY() + down);
        controls::words(kit, type.title, p.ink, words.title);
        ImGui::SetCursorPosY(ImGui::GetCursorPosY() + z.px(2.0f));
        controls::words(kit, type.body, p.muted, words.line);
      }
      ImGui::EndChild();
    }
    list.PopClipRect();
    return;
  }

  // The rolls drawn.
  std::vector<std::string> names;
  names.reserve(rolls.size());
  const std::optional<job::Layout>& record = editor->job.layout;
  for (const strip::RollShown& roll : rolls)
    names.push_back(strip::roll_name(record, roll.product));
  std::size_t longest_at = 0;
  for (std::size_t k = 0; k < rolls.size(); ++k)
    if (rolls[k].strip.length >= rolls[longest_at].strip.length) longest_at = k;
  const units::Length longest = rolls[longest_at].strip.length;
  const bool several = rolls.size() != 1;
  // The plan's hovered room and the job's cuts that cover it, for the rows and the summary.
  const plan::RoomShape* hover_room = nullptr;
  std::vector<std::size_t> hover_cuts;
  if (hovered_room) {
    const auto& groups = editor->plan.groups;
    if (hovered_room->first < groups.size() &&
        hovered_room->second < groups[hovered_room->first].rooms.size()) {
      hover_room = &groups[hovered_room->first].rooms[hovered_room->second];
      hover_cuts = cuts_of_room(hovered_room->first, hovered_room->second);
    }
  }
  const bool folded = strip_shut || z.pt(size.y) <= 21.0f;
  const float L = left + z.px(12.0f);
  const float W = std::max(right - z.px(12.0f) - L, 1.0f);
  strip::Click click;
  if (!folded) {
    // The ruler in feet.
    const std::int64_t len = longest.v;
    const double span = static_cast<double>(std::max<std::int64_t>(len, 1));
    const double foot = static_cast<double>(W) * 192.0 / span;  // pixels a foot
    const controls::KitFont tick = controls::font_of(kit, type.tick);
    const std::int64_t feet = len / 192;
    const float widest = std::ceil(z.pt(controls::text_w(tick, report::strip::tick_label(feet))));
    const std::int64_t every = report::strip::label_every(
        static_cast<std::int64_t>(std::llround(z.pt(static_cast<float>(foot * 10.0)))),
        static_cast<std::int64_t>(widest));
    const float base = top + z.px(40.0f);
    for (const auto& [ft, kind] : report::strip::Strip{{}, {}, longest}.ticks()) {
      if (kind == report::strip::Tick::Foot && z.pt(static_cast<float>(foot)) < 3.0f) continue;
      const float x = static_cast<float>(std::round(static_cast<double>(L) +
                                                    static_cast<double>(W) * (ft * 192.0) / span)) +
                      0.5f;
      const float h = kind == report::strip::Tick::Foot   ? 3.0f
                      : kind == report::strip::Tick::Five ? 6.0f
                                                          : 9.0f;
      list.AddLine({x, base - z.px(h)}, {x, base},
                   ui::colour_u32(kind == report::strip::Tick::Foot ? p.lead : p.muted),
                   z.px(1.0f));
      if (ft > 0 && every > 0 && ft % every == 0) {
        const std::string label = report::strip::tick_label(ft);
        const float lw = controls::text_w(tick, label);
        const float lx = x + z.px(2.0f);
        if (lx + lw <= right - z.px(12.0f)) {
          list.AddText(tick.font, tick.size, {lx, top + z.px(31.0f) - tick.size},
                       ui::colour_u32(p.muted), label.data(), label.data() + label.size());
          strip::note_words(label, lx, top + z.px(31.0f) - tick.size, lw, tick.size);
        }
      }
    }
    list.AddLine({L, top + z.px(40.5f)}, {right - z.px(12.0f), top + z.px(40.5f)},
                 ui::colour_u32(p.lead), z.px(1.0f));
    faded.reset();  // the rows fade themselves

    // The rows, scrolled when they don't all fit.
    strip::RowContext row;
    row.left = L;
    row.width = W;
    row.longest = longest;
    row.several = several;
    row.updating = shown.updating;
    row.room_cuts = hover_cuts;
    if (hover_room) row.room_id = hover_room->id;
    const float n = static_cast<float>(rolls.size());
    const float need = rolls.size() == 1 ? 108.0f : 128.0f * n + 6.0f * (n - 1.0f);
    const float room = std::max(z.pt(bottom) - (z.pt(top) + 42.0f), 0.0f);
    if (need <= room + 0.5f) {
      click = strip_rolls(kit, rolls, names, top + z.px(42.0f), row);
    } else {
      ImGui::SetCursorScreenPos({left, top + z.px(42.0f)});
      if (ImGui::BeginChild("strip rolls", {right - left, std::max(z.px(room), 1.0f)}, false,
                            ImGuiWindowFlags_NoBackground)) {
        const float from = ImGui::GetCursorScreenPos().y;
        click = strip_rolls(kit, rolls, names, from, row);
        ImGui::SetCursorScreenPos({left, from});
        ImGui::Dummy({std::max(right - left - z.px(16.0f), 1.0f), z.px(need)});
      }
      ImGui::EndChild();
    }
  }
  faded.reset();

  // The summary line, after the rows so that it follows this frame's hover; and the waste.
  if (!shown.updating) {
    float cut_at = right - z.px(12.0f);
    if (!several) {
      const strip::RollShown& roll = rolls.front();
      if (const std::optional<std::string> waste = roll.layout.waste_text()) {
        const auto change = seams::waste_change(roll_waste, roll.product);
        const float ww = strip::waste_w(kit, *waste, change);
        const float x = std::max(right - z.px(12.0f) - ww, after_title);
        strip::paint_waste(list, kit, *waste, change, x, header_cy);
        cut_at = x - z.px(24.0f);
      }
    }
    strip::SummaryFacts facts;
    facts.rolls = &rolls;
    facts.names = &names;
    facts.piece = strip_hover_piece;
    facts.cut = strip_hover_cut ? strip_hover_cut : hovered_cut;
    if (hover_room) {
      facts.room = hover_room->name;
      facts.room_cuts = std::move(hover_cuts);
    }
    if (several) facts.sy = laid_from ? carpet_sy() : std::string("0.00 SY");
    const strip::Summary line = strip::summary_fit(
        strip::summary(facts), cut_at - after_title,
        [&](std::string_view s) { return controls::text_w(strong, s); },
        [&](std::string_view s) { return controls::text_w(body, s); });
    const float mw =
        strip_panel_text(list, strong, after_title, header_cy, p.ink, line.main, cut_at);
    const float rw =
        strip_panel_text(list, body, after_title + mw, header_cy, p.muted, line.rest, cut_at);
    strip::note_words(line.main + line.rest, after_title, top, mw + rw, z.px(20.0f));
  }
  list.PopClipRect();
  if (click.kind != 2) strip_click(click.kind, click.index);
}

}  // namespace grimsell
