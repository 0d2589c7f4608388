// The status bar along the job window's foot: the numbers switch when the view tabs' row had no
// room for it, the facts about the pointer and the drawing settings, one message, the notes
// about the plan at the right and the window's resize grip. Everything is worked out again each
// frame but the closing counts; what was clicked is carried out after the bar is drawn.
#include "grimsell/window/viewer.hpp"

#include "app/issues.hpp"
#include "grimsell/services/winplace.hpp"
#include "grimsell/shared/legend.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/keys.hpp"
#include "grimsell/ui/text.hpp"
#include "grimsell/window/status_fit.hpp"
#include "plan/edit/editor.hpp"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace grimsell {

namespace {

bool status_bar_fonts(const controls::Kit& kit) {
  return kit.installed != nullptr && !kit.installed->fonts.baked.empty();
}

// A text's size in one of the look's styles (pixels); the toolkit's current font without
// installed fonts.
ImVec2 status_bar_size(const controls::Kit& kit, const app::theme::Font& style,
                       std::string_view text) {
  if (status_bar_fonts(kit))
    return ui::measure(kit.installed->fonts, app::theme::Font::job(style, text, {}), kit.zoom);
  return ImGui::CalcTextSize(text.data(), text.data() + text.size());
}

// Draws the text with its left edge at `x` and its middle on `c` (pixels), as one item the
// recorder knows by its words.
void status_bar_text(const controls::Kit& kit, const app::theme::Font& style,
                     app::theme::Rgba colour, std::string_view text, float x, float c) {
  const ImVec2 size = status_bar_size(kit, style, text);
  const ImVec2 at{x, c - size.y / 2.0f};
  ImGui::SetCursorScreenPos(at);
  ImGui::Dummy({std::max(size.x, 1.0f), std::max(size.y, 1.0f)});
  ImDrawList& list = *ImGui::GetWindowDrawList();
  if (status_bar_fonts(kit))
    ui::paint(list, kit.installed->fonts, at, app::theme::Font::job(style, text, colour), kit.zoom);
  else
    list.AddText(at, ui::colour_u32(colour), text.data(), text.data() + text.size());
  ui::note(ui::Role::Text, text);
}

// A vertical line at `x` from `top` to `bottom`.
void status_bar_divider(const app::theme::Palette& palette, float x, float top, float bottom,
                        float width) {
  ImGui::GetWindowDrawList()->AddLine({x, top}, {x, bottom}, ui::colour_u32(palette.row_border),
                                      width);
}

struct StatusFact {
  std::string label;
  std::string value;
};

}  // namespace

void Viewer::status_bar(ui::Window& window, const app::theme::Palette& palette) {
  const ui::Zoom z = window.zoom();
  const controls::Kit kit{look, palette, z, installed};
  const app::theme::Font& small = look.type_ramp.small;
  const app::theme::Font& strong = look.type_ramp.strong;
  const ImVec2 pos = ImGui::GetWindowPos();
  const ImVec2 size = ImGui::GetWindowSize();
  const ImVec2 b_min = pos, b_max{pos.x + size.x, pos.y + size.y};
  const float c = (b_min.y + b_max.y) / 2.0f;
  const float w = z.px(static_cast<float>(palette.stroke_rule));
  ImDrawList& list = *ImGui::GetWindowDrawList();

  // 1. The background and the top rule.
  list.AddRectFilled(b_min, b_max, ui::colour_u32(palette.subtle));
  list.AddLine({b_min.x, b_min.y + w / 2.0f}, {b_max.x, b_min.y + w / 2.0f},
               ui::colour_u32(palette.border), w);

  const bool plan_shown = !quote_view() && !order_view();
  const bool plan_tab = plan_shown && !seams_view();
  // 2. The issues still open.
  const std::size_t open_issues = this->open_issues();

  // 3. The facts, for a job whose file opened and only on the plan screen.
  std::vector<StatusFact> facts;
  if (editor && plan_shown) {
    const ImGuiIO& io = ImGui::GetIO();
    std::optional<ui::Vec> pointer;
    if (ImGui::IsMousePosValid(&io.MousePos)) pointer = ui::Vec{io.MousePos.x, io.MousePos.y};
    const status::PointerValues xy = pane_rect
                                         ? status::pointer_values(pointer, *pane_rect, true, camera)
                                         : status::PointerValues{"\u2014", "\u2014"};
    facts.push_back({"X", xy.x});
    facts.push_back({"Y", xy.y});
    if (pane_rect) {
      const bool grid_on = (layers & (1u << 5)) == 0;
      if (std::optional<std::string> side = status::squares_value(grid_on, *pane_rect, camera, z))
        facts.push_back({"Squares", *std::move(side)});
    }
    facts.push_back(
        {"Snap", status::snap_value(io.KeyAlt, tool == Tool::ByWall, units::Length{snap})});
    facts.push_back({"Walls", status::walls_value(editor->values().wall)});
    if (editor->job.north) facts.push_back({"North", window::north_value(*editor->job.north)});
  }

  // 4. The notes.
  status::NotesIn notes_in{
      .open_issues = open_issues, .properties_shut = properties_shut, .plan_shown = plan_shown};
  if (editor) {
    notes_in.counts = status::closing_counts(closing_cache, *editor);
    notes_in.area = editor->plan.area_total;
  } else {
    notes_in.load_errors = std::max<std::size_t>(problems.size(), 1);
  }
  const std::vector<status::Note> notes = status::notes(notes_in, palette);

  // 5. The numbers switch, when the view tabs' row left it here.
  float x = b_min.x + z.px(12.0f);
  std::optional<std::size_t> numbers_clicked;
  bool fit_clicked = false;
  if (tools_squeezed && plan_shown && editor) {
    const float h = 26.0f - z.pt(w) - look.space_1;
    const controls::SegStyle seg_style{&small, look.stroke_control, palette.field_border};
    const std::string running_tip = fmt::format(
        "{} ({})", "Show running numbers: how far each wall is from the room's start corner", "1");
    const std::string walls_tip = fmt::format("{} ({})", "Show each wall's own length", "2");
    const std::array numbers_segs{controls::Seg{.label = "Running",
                                                .name = "Running",
                                                .tip = running_tip,
                                                .off_reason = {},
                                                .enabled = true},
                                  controls::Seg{.label = "Wall lengths",
                                                .name = "Wall lengths",
                                                .tip = walls_tip,
                                                .off_reason = {},
                                                .enabled = true}};
    const std::optional<std::size_t> current =
        plan_tab ? std::optional<std::size_t>(wall_lengths ? 1 : 0) : std::nullopt;
    ImGui::SetCursorScreenPos(
        {b_min.x + z.px(6.0f), b_min.y + w + (b_max.y - b_min.y - w - z.px(h)) / 2.0f});
    numbers_clicked =
        controls::segmented_in(kit, numbers_segs, current, std::nullopt, h, seg_style);
    ImGui::SameLine();
    const std::string fit_tip =
        fmt::format("{} ({})", "Fit every room in view", ui::shown(ui::key(ui::Key::D0, ui::ctrl)));
    const std::array fit_segs{controls::Seg{.label = "Fit plan",
                                            .name = "Fit plan",
                                            .tip = fit_tip,
                                            .off_reason = {},
                                            .enabled = true}};
    fit_clicked =
        controls::segmented_in(kit, fit_segs, std::nullopt, std::nullopt, h, seg_style).has_value();
    const float x_d = ImGui::GetItemRectMax().x + z.px(10.0f);
    status_bar_divider(palette, x_d, c - z.px(6.0f), c + z.px(6.0f), w);
    x = x_d + z.px(10.0f);
  }

  // 6. The message: the tool's hint, the hidden numbers, or a failing autosave, which also
  // takes the facts' room.
  std::vector<std::string> autosave_words;
  if (autosave.failure && editor && editor->dirty()) {
    const autosave::Words said = autosave::failing_words(*autosave.failure);
    if (!said.long_text.empty()) autosave_words = {said.long_text, said.short_text, said.label};
  }
  const std::optional<status::Message> said =
      status::message_of(tool_hint, numbers_hidden, plan_tab, autosave_words, palette);
  if (said && said->kind == status::Message::Kind::Autosave) facts.clear();

  // 7. The grip and the notes, from the right end leftward so that they read left to right.
  float right = b_max.x - z.px(12.0f);
  if (ui::framed(window.frame())) {
    winplace::grip(window, palette,
                   ui::Rect{{b_max.x - z.px(16.0f), b_min.y + w},
                            {z.px(16.0f), std::max(b_max.y - b_min.y - w, 0.0f)}});
    right = b_max.x - z.px(28.0f);
  }
  const float notes_left = b_min.x + z.px(12.0f);
  float left = right;
  std::optional<std::string> copied;
  {
    ImGui::PushClipRect({notes_left, b_min.y}, {std::max(right, notes_left), b_max.y}, true);
    bool first = true;
    for (auto note = notes.rbegin(); note != notes.rend(); ++note) {
      if (!first) {
        left -= z.px(8.0f) + w;
        status_bar_divider(palette, left + w / 2.0f, c - z.px(6.0f), c + z.px(6.0f), w);
        left -= z.px(8.0f);
      }
      const app::theme::Font& style = first && open_issues > 0 ? strong : small;
      const ImVec2 text = status_bar_size(kit, style, note->text);
      left -= text.x;
      if (note->area) {
        ImGui::SetCursorScreenPos({left, c - text.y / 2.0f});
        if (field::copyable(kit, style, note->colour, note->text, note->text,
                            ui::Id{"status area", 0}))
          copied = note->text;
      } else {
        status_bar_text(kit, style, note->colour, note->text, left, c);
      }
      first = false;
    }
    ImGui::PopClipRect();
  }

  // 8. What was clicked, carried out now that the bar is drawn. The plan is drawn before the bar,
  // so a change here shows in the next frame, asked for at once.
  if (copied) message = fmt::format("Copied {}", *copied);
  if (numbers_clicked)
    act(window,
        shared::Act::numbers(*numbers_clicked == 1 ? job::Numbers::walls : job::Numbers::running));
  if (fit_clicked) act(window, shared::Act::FitPlan);
  if (copied || numbers_clicked || fit_clicked) window.repaint_after(0.0);

  // 9. The facts, each kept whole or dropped with every one after it.
  const float reserve =
      said && said->kind != status::Message::Kind::Hint
          ? status_bar_size(kit, small, status::hidden_short(numbers_hidden)).x + z.px(16.0f)
          : 0.0f;
  const float limit = left - z.px(16.0f) - reserve;
  std::vector<status::FactWidth> widths;
  for (const StatusFact& fact : facts)
    widths.push_back(
        {status_bar_size(kit, small, fact.label).x, status_bar_size(kit, strong, fact.value).x});
  const std::vector<float> placed = status::facts_placed(widths, x, limit);
  for (std::size_t i = 0; i < placed.size(); ++i) {
    status_bar_text(kit, small, palette.muted, facts[i].label, placed[i], c);
    status_bar_text(kit, strong, palette.ink, facts[i].value,
                    placed[i] + widths[i].label + z.px(4.0f), c);
    x = placed[i] + widths[i].label + z.px(4.0f) + widths[i].value + z.px(16.0f);
  }

  // 10. The message in the room left, cut with an ellipsis when even that is too long.
  if (said) {
    const float room = std::max(left - x - z.px(16.0f), 0.0f);
    const auto width = [&](std::string_view text) { return status_bar_size(kit, small, text).x; };
    if (const std::optional<std::string> text = status::message_fitted(*said, room, width)) {
      ImGui::PushClipRect({x, b_min.y}, {x + room, b_max.y}, true);
      status_bar_text(kit, small, said->colour, plan_legend::cut(*text, room, width), x, c);
      ImGui::PopClipRect();
    }
  }
}

}  // namespace grimsell
