// The view tabs' row under the title row: the five tabs with their marks at the left, the
// next-step button at the right and, on the plan screen, the numbers switch and Fit plan beside
// it. Narrow rows give way as `chrome::row_fit` says; what was clicked is carried out after the
// whole row is drawn, so that the row never changes under its own drawing.
#include "app/progress.hpp"
#include "app/quote.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/keys.hpp"
#include "grimsell/window/bar.hpp"
#include "grimsell/window/view_tabs.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"

#include <imgui.h>

#include <array>
#include <cfloat>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include <fmt/core.h>

namespace grimsell {

namespace {

// The words' width (points) in the style's font, as the segmented control measures them.
float view_row_words_w(const controls::Kit& kit, std::string_view words) {
  return kit.zoom.pt(controls::text_w(controls::font_of(kit, kit.look.type_ramp.body), words));
}

// The segments' widths (points) as `segmented_in` lays them out with no total.
float view_row_segs_w(const controls::Kit& kit, std::span<const controls::Seg> segs, float edge) {
  std::vector<float> words;
  for (const controls::Seg& s : segs) words.push_back(view_row_words_w(kit, s.label));
  float sum = 0.0f;
  for (const float w : controls::segment_widths(words, std::nullopt, edge)) sum += w;
  return sum;
}

std::string view_row_keyed(std::string_view tip, const ui::Shortcut& key) {
  return fmt::format("{} ({})", tip, ui::shown(key));
}

ImU32 view_row_u32(app::theme::Rgba c) { return IM_COL32(c.r, c.g, c.b, c.a); }

constexpr std::array<shared::Tab, 5> view_row_tabs = {shared::Tab::Plan, shared::Tab::Seams,
                                                      shared::Tab::Cuts, shared::Tab::Quote,
                                                      shared::Tab::WorkOrder};

}  // namespace

float chrome::tabs_need(const controls::Kit& kit, const app::progress::Facts& facts) {
  float need = 0.0f;
  for (const shared::Tab tab : view_row_tabs)
    need += chrome::tab_w(kit, tab, chrome::tab_mark(tab, facts), 10.0f);
  // The button as wide as its usual words; the room the row keeps at its ends.
  need += bar::Primary{{}, "Quote it"}.bar_w(kit) + 20.0f + 8.0f;
  return std::ceil(need);
}

chrome::NextButton chrome::next_now(Viewer& v) {
  const std::uint8_t screen = v.quote_view() ? 1 : v.order_view() ? 2 : 0;
  NextButton next = next_button(screen, v.facts());
  next.enabled = v.editor != nullptr;
  if (next.step == NextStep::MarkQuoted) {
    if (const std::shared_ptr<const app::quote::Quote> rows = v.quote_rows()) {
      const auto [entered, total] = rows->entered(v.ticks());
      next.quiet = entered < total;
    }
  } else if (screen == 0 && v.editor) {
    // An empty plan waits for its first room: the button stays quiet until something is afoot.
    next.quiet = v.editor->plan.groups.empty() && !v.drag && !v.walls &&
                 !std::holds_alternative<hole::Cut>(v.hole_now());
  }
  return next;
}

void Viewer::view_tabs(ui::Window& window, const app::theme::Palette& palette) {
  const ui::Zoom z = window.zoom();
  const controls::Kit kit{look, palette, z, installed};
  const ImVec2 r_min = ImGui::GetWindowPos();
  const ImVec2 r_size = ImGui::GetWindowSize();
  const ImVec2 r_max{r_min.x + r_size.x, r_min.y + r_size.y};
  const float row_w = z.pt(r_size.x);
  const float rule = static_cast<float>(palette.stroke_rule);

  ImDrawList& list = *ImGui::GetWindowDrawList();
  ImGui::PushClipRect({r_min.x, r_min.y - z.px(1.0f)}, {r_max.x, r_max.y + z.px(1.0f)}, false);
  list.AddRectFilled(r_min, r_max, view_row_u32(palette.subtle));
  list.AddLine({r_min.x, r_max.y - z.px(rule) / 2.0f}, {r_max.x, r_max.y - z.px(rule) / 2.0f},
               view_row_u32(palette.border), z.px(rule));

  const std::uint8_t screen = quote_view() ? 1 : order_view() ? 2 : 0;
  const app::progress::Facts now = facts();
  const shared::Tab current = current_tab();
  std::array<chrome::TabMark, 5> marks{};
  float bare = 0.0f;  // the five labels and marks, without side space
  for (std::size_t i = 0; i < view_row_tabs.size(); ++i) {
    marks[i] = chrome::tab_mark(view_row_tabs[i], now);
    bare += chrome::tab_w(kit, view_row_tabs[i], marks[i], 0.0f);
  }

  // The next-step button and how it looks.
  const chrome::NextButton next = chrome::next_now(*this);
  const bar::Primary button{next.tip, next.label, next.quiet, next.enabled};
  const float button_w = button.bar_w(kit);

  // The plan tools, each segment its words and 14 points at each side.
  const float edge = static_cast<float>(palette.stroke_control);
  const std::string running_tip =
      view_row_keyed("Show running numbers: how far each wall is from the room's start corner",
                     ui::key(ui::Key::D1));
  const std::string walls_tip = view_row_keyed("Show each wall's own length", ui::key(ui::Key::D2));
  const std::string fit_tip =
      view_row_keyed("Fit every room in view", ui::key(ui::Key::D0, ui::ctrl));
  const std::array<controls::Seg, 2> pair = {
      controls::Seg{"Running", "Running", running_tip, {}, true},
      controls::Seg{"Wall lengths", "Wall lengths", walls_tip, {}, true}};
  const std::array<controls::Seg, 1> fit_seg = {
      controls::Seg{"Fit plan", "Fit plan", fit_tip, {}, true}};
  const float pair_w = view_row_segs_w(kit, pair, edge);
  const float fit_w = view_row_segs_w(kit, fit_seg, edge);
  const bool wanted = editor != nullptr && screen == 0;

  const chrome::RowFit fit = chrome::row_fit(row_w, button_w, pair_w + fit_w, wanted, bare);
  if (fit.squeezed != tools_squeezed) {
    tools_squeezed = fit.squeezed;
    // The status bar, drawn before the row, shows what the row leaves out.
    window.repaint_after(0.0);
  }

  const float h = 34.0f - rule - 2.0f * look.space_1;
  const float cy = z.pt(r_size.y) > 0.0f ? (z.pt(r_size.y) - rule) / 2.0f : 0.0f;  // from top
  const float top = r_min.y + z.px(cy - h / 2.0f);
  float right = row_w - 8.0f;  // points from the row's left edge

  // The tabs, left to right with no gaps.
  std::optional<shared::Tab> tab_clicked;
  float x = r_min.x;
  for (std::size_t i = 0; i < view_row_tabs.size(); ++i) {
    const shared::Tab tab = view_row_tabs[i];
    const bool selected = tab == current;
    const bool next_selected = i + 1 < view_row_tabs.size() && view_row_tabs[i + 1] == current;
    const bool enabled =
        (tab != shared::Tab::Seams && tab != shared::Tab::Cuts) || has_carpet() || !editor;
    ImGui::SetCursorScreenPos({x, r_min.y});
    if (chrome::view_tab(kit, tab, selected, fit.side, next_selected, enabled, marks[i], now)
            .clicked)
      tab_clicked = tab;
    x += z.px(chrome::tab_w(kit, tab, marks[i], fit.side));
  }

  bool button_clicked = false;
  if (fit.button) {
    const float left = right - button_w;
    button_clicked =
        button.show_in(kit, {{r_min.x + z.px(left), top}, {z.px(button_w), z.px(h)}}).clicked;
    right = left;
  }

  std::optional<job::Numbers> numbers_picked;
  bool fit_clicked = false;
  if (fit.tools) {
    const controls::SegStyle style{&look.type_ramp.body, edge, palette.border};
    const float fit_left = right - 10.0f - fit_w;
    const float pair_left = fit_left - 10.0f - pair_w;
    std::optional<std::size_t> shown;
    if (current == shared::Tab::Plan) shown = wall_lengths ? 1 : 0;
    ImGui::SetCursorScreenPos({r_min.x + z.px(pair_left), top});
    if (const std::optional<std::size_t> picked =
            controls::segmented_in(kit, pair, shown, std::nullopt, h, style))
      numbers_picked = *picked == 1 ? job::Numbers::walls : job::Numbers::running;
    ImGui::SetCursorScreenPos({r_min.x + z.px(fit_left), top});
    fit_clicked =
        controls::segmented_in(kit, fit_seg, std::nullopt, std::nullopt, h, style).has_value();
  }
  ImGui::PopClipRect();

  if (button_clicked) {
    if (next.step == chrome::NextStep::Print) {
      print();
    } else if (next.step == chrome::NextStep::MarkQuoted) {
      mark_quoted(true);
    } else {
      primary_act(next.step);
    }
  }
  if (tab_clicked) show_tab(*tab_clicked);
  if (numbers_picked) act(window, shared::Act::numbers(*numbers_picked));
  if (fit_clicked) act(window, shared::Act::FitPlan);
}

}  // namespace grimsell
