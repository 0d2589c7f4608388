// Stand-in for the quote screen's side cards until they land: the card frame and the three cards
// of the Work order's side column, plainly drawn with their words, tips and requests.
#include "grimsell/views/side_cards.hpp"

#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/events.hpp"
#include "grimsell/ui/keys.hpp"
#include "grimsell/ui/painter.hpp"
#include "grimsell/views/work_order.hpp"
#include "grimsell/window/key_sheet.hpp"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

namespace grimsell::quoting {

namespace {

// Both buttons that depend on given.opened pass this to tip_or as the second text, after their
// usual tip.
constexpr const char* side_cards_not_open = "This job's file didn't open. Go back to Jobs.";

// The words in the style and colour, wrapping at the card's right edge.
void side_cards_words(const controls::Kit& kit, const app::theme::Font& style,
                      app::theme::Rgba colour, std::string_view words) {
  // Font and colour are pushed for this one text and both popped again; a missing pop would carry
  // the style into whatever the window draws next.
  const keys::Styles styles{kit.installed};
  ImGui::PushFont(styles.font(style));
  ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(colour));
  ui::text(words, true);
  ImGui::PopStyleColor();
  ImGui::PopFont();
}

}  // namespace

// The frame's height depends on what body draws, so the contents go down first and the panel is
// painted afterwards from their measured bottom. body runs once, before this returns, so callers
// may capture locals by reference.
void side_card(const controls::Kit& kit, std::string_view title,
               const std::function<void()>& body) {
  const app::theme::Look& look = kit.look;
  const app::theme::Palette& palette = kit.palette;
  // A thicker border eats into the padding, so words keep about the same distance from its inner
  // edge. A stroke_rule of 3 gives c = 2, so 18 points across and 16 down; the clamp at 8 keeps at
  // least 12 and 10.
  const float c =
      std::round(std::clamp(static_cast<float>(palette.stroke_rule) - 1.0f, 0.0f, 8.0f));
  const float across = kit.zoom.px(20.0f - c), down = kit.zoom.px(18.0f - c);
  const float radius = kit.zoom.px(std::clamp(std::round(look.radius_card), 0.0f, 255.0f));
  const float width = ImGui::GetContentRegionAvail().x;
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const ImVec2 at = ImGui::GetCursorScreenPos();
  // Contents go to channel 1 and the panel later to channel 0, which the merge puts underneath.
  // ImGui doesn't nest splits on one draw list, so body must not call side_card or split this list
  // itself.
  list.ChannelsSplit(2);
  list.ChannelsSetCurrent(1);
  ImGui::SetCursorScreenPos({at.x + across, at.y + down});
  ImGui::BeginGroup();
  // The floor of 1 matters in a very narrow column: ImGui reads an item width of 0 as the default
  // and a negative one as a distance from the right edge.
  ImGui::PushItemWidth(std::max(width - 2 * across, 1.0f));
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {ImGui::GetStyle().ItemSpacing.x, kit.zoom.px(8)});
  // ImGui wants the wrap position in window coordinates, while at is on the screen. With at.x 110,
  // the window at 100, no scroll, width 300 and across 20, text wraps at 290.
  ImGui::PushTextWrapPos(at.x - ImGui::GetWindowPos().x + ImGui::GetScrollX() + width - across);
  side_cards_words(kit, look.type_ramp.strong, palette.ink, title);
  // The title is drawn as ordinary text, so its heading role is noted separately; the tests find
  // cards by it.
  ui::note(ui::Role::Heading, title);
  body();
  ImGui::PopTextWrapPos();
  ImGui::PopStyleVar();
  ImGui::PopItemWidth();
  ImGui::EndGroup();
  // EndGroup has made the title and body one item, so its lower edge is the contents' bottom. Read
  // it before another item is submitted.
  const float bottom = ImGui::GetItemRectMax().y + down;
  list.ChannelsSetCurrent(0);
  const ImVec2 max{at.x + width, bottom};
  list.AddRectFilled(at, max, ui::colour_u32(palette.panel), radius);
  ui::stroke_inside(list, at, max, ui::colour_u32(palette.border), radius,
                    kit.zoom.px(palette.stroke_rule));
  list.ChannelsMerge();
  // Going back to the corner and submitting the whole frame as one item makes the layout count the
  // padding too. Without it the next card would start inside this one's lower margin.
  ImGui::SetCursorScreenPos(at);
  ImGui::Dummy({width, bottom - at.y});
}

// asks starts afresh on each call and is returned by value, so no request carries over from an
// earlier frame.
OrderAsks order_cards(const controls::Kit& kit, const OrderCards& given) {
  const app::theme::Look& look = kit.look;
  const app::theme::Palette& palette = kit.palette;
  OrderAsks asks;
  const auto button = [&](const char* label, bool enabled) {
    const keys::Styles styles{kit.installed};
    ImGui::PushFont(styles.font(look.type_ramp.body));
    ImGui::BeginDisabled(!enabled);
    const bool clicked = ui::button(label);
    ImGui::EndDisabled();
    ImGui::PopFont();
    return clicked && enabled;
  };
  side_card(kit, "What prints", [&] {
    const float width = ImGui::GetContentRegionAvail().x;
    asks.pages = views::print_pages_control(kit, given.opened, given.pages, width);
    // A choice made in this frame wins over the given one, so the caption below changes together
    // with the control.
    const bool room_plan = asks.pages.value_or(given.pages) == report::Pages::RoomPlanOnly;
    side_cards_words(kit, look.type_ramp.small, palette.muted,
                     room_plan ? "The room plan as shown"
                               : "All pages: the work order, room plan, seam plan and cut plan "
                                 "(with carpet off, the work order and the room plan)");
    asks.sheet_last = views::sheet_last_control(kit, given.sheet_last, given.sheet_off);
    const bool save = button("Save as PDF", given.opened);
    // The tip goes to the item drawn last, so nothing may be drawn between the button and this
    // call.
    ui::last_item().tip_or("Save the pages as a PDF file, next to the job's file",
                           side_cards_not_open);
    asks.save_pdf = save;
    side_cards_words(kit, look.type_ramp.small, palette.muted,
                     fmt::format("Print is the button at the top right ({}).",
                                 keys::shown(ui::typed('p', ui::ctrl))));
  });
  if (given.titles) {
    // ImGui adds ItemSpacing.y after the card and again after this Dummy; the subtraction takes
    // one of them back. At zoom 1, a space_3 of 12 and a spacing of 4 leave 16 between the cards.
    ImGui::Dummy({0, kit.zoom.px(look.space_3) - ImGui::GetStyle().ItemSpacing.y});
    side_card(kit, "Pages", [&] {
      for (std::size_t i = 0; i < given.titles->size(); ++i) {
        const keys::Styles styles{kit.installed};
        ImGui::PushFont(styles.font(look.type_ramp.body));
        ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(palette.ink));
        // The label counts from 1 but the id and asks.page from 0, so pressing "3  Seam plan 100%"
        // asks for page 2. The index in the id keeps pages with equal titles apart.
        const ui::Response r = ui::user_button(fmt::format("{}  {}", i + 1, (*given.titles)[i]),
                                               ui::Id{"page-link", i});
        ImGui::PopStyleColor();
        ImGui::PopFont();
        r.tip("Scroll to this page");
        if (r.clicked) asks.page = i;
      }
    });
  }
  ImGui::Dummy({0, kit.zoom.px(look.space_3) - ImGui::GetStyle().ItemSpacing.y});
  side_card(kit, "With the installer", [&] {
    const bool marked = given.handed_off.has_value();
    side_cards_words(kit, look.type_ramp.body, palette.ink,
                     marked ? fmt::format("Handed off {}. Jobs lists it under With someone else.",
                                          *given.handed_off)
                            : std::string("When the installer has the work order, mark it. Jobs "
                                          "then lists the job under With someone else."));
    const bool pressed =
        button(marked ? "Take off the handed off mark" : "Mark handed off", given.opened);
    ui::last_item().tip_or(marked ? "Take the handed-off mark off this job"
                                  : "Mark that the installer has the work order, today",
                           side_cards_not_open);
    // The request is the state wanted after the press: true when unmarked, false when marked. It
    // is assigned only on a press.
    if (pressed) asks.hand_off = !marked;
  });
  return asks;
}

// The card holds only words, so the caller's Act is left as it came. With 3 entered of 7 it reads
// "3 of 7 entered".
void quote_cards(const controls::Kit& kit, const QuoteCards& given, std::optional<Act>&) {
  side_card(kit, "Done so far", [&] {
    side_cards_words(kit, kit.look.type_ramp.body, kit.palette.ink,
                     fmt::format("{} of {} entered", given.entered, given.total));
  });
}

}  // namespace grimsell::quoting
