// The Quote view: the checklist in a card at the left (the header, the bands and their rows, the
// Rooms band folded by default) and the side column's cards at the right. The one press of a
// frame goes back to the window (quote_screen_hook.cpp), which carries it out after both are
// drawn.
#include "grimsell/views/quote_screen.hpp"

#include "app/issues.hpp"
#include "app/progress.hpp"
#include "app/quote.hpp"
#include "grimsell/shared/text_styles.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/cursor.hpp"
#include "grimsell/ui/keyboard_item.hpp"
#include "grimsell/ui/keys.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/ui/note_at.hpp"
#include "grimsell/ui/painter.hpp"
#include "grimsell/views/quote_checklist.hpp"
#include "grimsell/views/quote_rules.hpp"
#include "grimsell/views/side_cards.hpp"
#include "grimsell/views/work_order.hpp"
#include "plan/date.hpp"
#include "plan/edit/editor.hpp"

#include <imgui.h>

#include <algorithm>
#include <numbers>

namespace grimsell::quoting {

namespace {

// The Rooms band's open flag, one for every job of the window.
constexpr const char* quote_screen_rooms_open = "quote rooms open";

// The header, the bands with their rows, the Rooms band and the closing rule, in the scroll area
// of the main column; a press replaces `press`.
void quote_screen_rows(const controls::Kit& kit, const app::quote::Quote& quote,
                       const app::quote::Ticks& ticks, bool quoted,
                       const std::optional<std::string>& program, std::optional<Act>& press) {
  const ui::Zoom z = kit.zoom;
  const app::theme::Look& look = kit.look;
  const app::theme::Palette& p = kit.palette;
  const float w = std::max(ImGui::GetContentRegionAvail().x, 1.0f);

  // The header: the title with the way back at its right, and the line under them.
  const ImVec2 origin = ImGui::GetCursorScreenPos();
  const float margin = z.px(20.0f);
  const float top = origin.y + z.px(18.0f);
  app::theme::Font heading = look.type_ramp.key;
  heading.size = 20.0f;
  const controls::KitFont body = controls::font_of(kit, look.type_ramp.body);
  const char* const back = "Back to the plan";
  const float back_w = controls::text_w(body, back) + 2.0f * ImGui::GetStyle().FramePadding.x;
  ImGui::SetCursorScreenPos({origin.x + margin, top});
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + std::max(w - 3.0f * margin - back_w, 1.0f));
  controls::words(kit, heading, p.ink, app::quote::title(program), false);
  ImGui::PopTextWrapPos();
  float bottom = ImGui::GetItemRectMax().y;
  ImGui::SetCursorScreenPos({origin.x + w - margin - back_w, top});
  if (body.font != nullptr) ImGui::PushFont(body.font);
  ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(p.accent));
  if (ui::button(back)) press = quoting::Act{quoting::Act::BackToPlan{}};
  ImGui::PopStyleColor();
  if (body.font != nullptr) ImGui::PopFont();
  hover::tip_key("Go back to the plan", ui::shown(ui::key(ui::Key::Escape)));
  if (ImGui::IsItemHovered()) ui::set_cursor(ui::Cursor::PointingHand);
  bottom = std::max(bottom, ImGui::GetItemRectMax().y);
  ImGui::SetCursorScreenPos({origin.x + margin, bottom + z.px(4.0f)});
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + std::max(w - 2.0f * margin, 1.0f));
  controls::words(kit, look.type_ramp.body, p.muted,
                  "Copy one, paste it into your quoting program, come back. Each one you copy is "
                  "ticked off.",
                  false);
  ImGui::PopTextWrapPos();
  ImGui::SetCursorScreenPos({origin.x, ImGui::GetItemRectMax().y});
  ImGui::Dummy({w, z.px(14.0f)});

  // The bands, their rows, and which one row takes the primary look.
  for (const quoting::BandShown& band : quoting::bands_shown(quote, ticks, quoted)) {
    quoting::band(kit, app::quote::heading(band.band), false);
    for (const quoting::RowShown& shown : band.rows) {
      const app::quote::Row& row = quote.rows[shown.row];
      if (auto act = quoting::quote_row(kit, row, ticks.tick(row), shown.go_to, shown.primary))
        press = std::move(act);
    }
  }

  // The Rooms band, folded until it is opened.
  const std::vector<std::size_t> rooms = quoting::room_rows(quote);
  if (!rooms.empty()) {
    const bool open = ui::memory().get_or(quote_screen_rooms_open, false);
    const ui::Response r = quoting::band(kit, "Rooms", true);
    ui::note(ui::Role::Button, "Rooms", open);
    if (r.hovered) ui::set_cursor(ui::Cursor::PointingHand);
    r.tip(open ? "Hide the rooms' own numbers"
               : "Show each room's numbers, for shops that quote by room");
    ImDrawList& list = *ImGui::GetWindowDrawList();
    const ImVec2 at{r.rect.min.x, r.rect.min.y};
    const ImVec2 end{at.x + r.rect.size.x, at.y + r.rect.size.y};
    app::theme::Font title = look.type_ramp.strong;
    title.size = 13.0f;
    const controls::KitFont title_face = controls::font_of(kit, title);
    const controls::KitFont small = controls::font_of(kit, look.type_ramp.small);
    const std::string words = quoting::rooms_words(rooms.size());
    const ImVec2 words_at{at.x + z.px(20.0f) + controls::text_w(title_face, "Rooms") + z.px(10.0f),
                          end.y - z.px(10.0f) - small.size};
    list.AddText(small.font, small.size, words_at, ui::colour_u32(p.muted), words.data(),
                 words.data() + words.size());
    ui::note_at(ui::Role::Text, words,
                {{words_at.x, words_at.y}, {controls::text_w(small, words), small.size}});
    controls::chevron(list, ui::colour_u32(p.muted), {end.x - z.px(26.0f), end.y - z.px(17.0f)},
                      z.px(10.0f), open ? std::numbers::pi_v<float> / 2.0f : 0.0f, z);
    if (r.clicked) ui::memory().set(quote_screen_rooms_open, !open);
    if (open) {
      for (const std::size_t i : rooms) {
        const app::quote::Row& row = quote.rows[i];
        if (auto act = quoting::quote_row(kit, row, ticks.tick(row), true, false))
          press = std::move(act);
      }
    }
  }

  // The end: a rule over a last gap.
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float rule = z.px(p.stroke_rule);
  ImGui::Dummy({w, std::max(z.px(look.space_4), 1.0f)});
  ImGui::GetWindowDrawList()->AddLine({at.x, at.y + rule / 2.0f}, {at.x + w, at.y + rule / 2.0f},
                                      ui::colour_u32(p.row_border), rule);
}

}  // namespace

std::optional<Act> quote_screen(const controls::Kit& kit, const QuoteSeen& seen) {
  const ui::Zoom zoom = kit.zoom;
  const app::theme::Look& look = kit.look;
  const app::theme::Palette& palette = kit.palette;
  const std::shared_ptr<const app::quote::Quote>& rows = seen.quote;
  const plan::Editor* const editor = seen.editor;
  if (!rows && editor && seen.updating) {
    controls::words(kit, look.type_ramp.body, palette.muted, "Updating");
    return std::nullopt;
  }
  if (!rows || !editor) {
    controls::words(kit, look.type_ramp.body, palette.muted,
                    "This job didn't open, so there's nothing to quote yet.");
    return std::nullopt;
  }
  const app::quote::Ticks& now = seen.ticks;
  const app::progress::Facts marks = app::progress::Facts::of_job(editor->job);
  const bool quoted = marks.quoted.has_value();
  const auto [entered, total] = rows->entered(now);

  // The side column at the right, the main column left of it.
  const views::TwoColumns columns = views::two_columns(zoom, look.space_3);
  const ImVec2 p_min = columns.min;
  const ImVec2 p_max = columns.main_max;
  ui::note_at(ui::Role::Panel, "quote-rows",
              {{p_min.x, p_min.y}, {p_max.x - p_min.x, p_max.y - p_min.y}});

  // The main column, as a card.
  std::optional<quoting::Act> press;
  const float radius = zoom.px(ui::corner(look.radius_card));
  ImDrawList& outer = *ImGui::GetWindowDrawList();
  outer.AddRectFilled(p_min, p_max, ui::colour_u32(palette.plan), radius);
  const float one = zoom.px(1.0f);
  ImGui::SetCursorScreenPos({p_min.x + one, p_min.y + one});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0.0f, 0.0f});
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {ImGui::GetStyle().ItemSpacing.x, 0.0f});
  ImGui::BeginChild(
      "quote-rows",
      {std::max(p_max.x - p_min.x - 2 * one, 1.0f), std::max(p_max.y - p_min.y - 2 * one, 1.0f)},
      false, ImGuiWindowFlags_NoBackground);
  // Switched to, the view takes the keyboard: the arrows, Tab and Enter reach its rows at once.
  if (ImGui::IsWindowAppearing()) ui::keyboard_to_area();
  {
    // The last checklist stays on show, faded under "Updating", while the job's is made.
    std::optional<ui::Faded> faded;
    if (seen.updating) {
      const ImVec2 at = ImGui::GetCursorScreenPos();
      const float w = ImGui::GetContentRegionAvail().x;
      ImGui::PushFont(shared::Styles{kit.installed}.font(look.type_ramp.body));
      const float words_w = ImGui::CalcTextSize("Updating").x;
      ImGui::SetCursorScreenPos({at.x + w - words_w - zoom.px(20.0f), at.y + zoom.px(18.0f)});
      ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(palette.muted));
      ui::text("Updating", false);
      ImGui::PopStyleColor();
      ImGui::PopFont();
      ImGui::SetCursorScreenPos(at);
      faded.emplace(*ImGui::GetWindowDrawList(), 0.4f);
    }
    quote_screen_rows(kit, *rows, now, quoted, seen.program, press);
  }
  ImGui::EndChild();
  ImGui::PopStyleVar(2);
  ui::stroke_inside(outer, p_min, p_max, ui::colour_u32(palette.border), radius,
                    zoom.px(palette.stroke_rule));

  // The side column: its cards in a scroll area no taller than they are.
  quoting::QuoteCards given;
  given.entered = entered;
  given.total = total;
  if (marks.quoted)
    given.quoted = plan::date::date_text(std::string_view(*marks.quoted).substr(0, 10));
  for (const plan::Group& group : editor->plan.groups) {
    for (const plan::RoomShape& room : group.rooms) {
      given.floors.push_back(room.outline);
      for (const auto& polygon : room.closets) given.floors.push_back(polygon);
      for (const auto& polygon : room.connectors) given.floors.push_back(polygon);
    }
  }
  given.fill = palette.room_fill;
  given.open = seen.open;
  const ImVec2 s_min = columns.side_min();
  const ImVec2 s_size = columns.side_size();
  ui::note_at(ui::Role::Panel, "quote-side", {{s_min.x, s_min.y}, {s_size.x, s_size.y}});
  ImGui::SetCursorScreenPos(s_min);
  ImGui::BeginChild("quote side column", s_size, false,
                    ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollbar |
                        ImGuiWindowFlags_NoScrollWithMouse);
  // As tall as the cards were last frame, at most the column: the first frame takes it all.
  ImGuiStorage& kept = *ImGui::GetStateStorage();
  const ImGuiID tall = ImGui::GetID("quote-side height");
  const float cards_h = kept.GetFloat(tall, 0.0f);
  ImGui::BeginChild("quote-side",
                    {ImGui::GetContentRegionAvail().x,
                     cards_h > 0.0f ? std::min(cards_h, ImGui::GetContentRegionAvail().y) : 0.0f},
                    false, ImGuiWindowFlags_NoBackground);
  quoting::quote_cards(kit, given, press);
  const float drawn_h =
      ImGui::GetCursorPosY() - ImGui::GetStyle().ItemSpacing.y + ImGui::GetStyle().WindowPadding.y;
  ImGui::EndChild();
  kept.SetFloat(tall, std::max(drawn_h, 1.0f));
  ImGui::EndChild();

  return press;
}

}  // namespace grimsell::quoting
