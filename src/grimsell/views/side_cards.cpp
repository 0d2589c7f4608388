// The side column cards of the Quote view and of the Work order: the framed card, and the body of
// each card drawn from what its screen gives, its presses handed back the same frame.
#include "grimsell/views/side_cards.hpp"

#include "grimsell/shared/plan_thumb.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/cursor.hpp"
#include "grimsell/ui/events.hpp"
#include "grimsell/ui/fact_kit.hpp"
#include "grimsell/ui/keys.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/row_grid.hpp"
#include "grimsell/views/needs_look.hpp"
#include "grimsell/views/work_order.hpp"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <span>

#include <fmt/core.h>

namespace grimsell::quoting {

namespace {

// The second text given to `tip_or` by the two Work order buttons that are on only when the job's
// file opened.
constexpr const char* side_cards_not_open = "This job's file didn't open. Go back to Jobs.";

// A plain button with its words in the `body` style, on only when `enabled`; whether it was
// pressed.
bool side_cards_button(const controls::Kit& kit, const char* label, bool enabled) {
  // The kit may have no font for the style. Push and pop test the same pointer, so the font stack
  // stays balanced either way.
  const controls::KitFont font = controls::font_of(kit, kit.look.type_ramp.body);
  if (font.font != nullptr) ImGui::PushFont(font.font);
  ImGui::BeginDisabled(!enabled);
  const bool clicked = ui::button(label);
  ImGui::EndDisabled();
  if (font.font != nullptr) ImGui::PopFont();
  // Nothing is drawn after the button, so it is still the last item when this returns; callers
  // count on that to hang a tip on it with `ui::last_item()`.
  return clicked && enabled;
}

// Moves the column on by `space-3` from the end of the card drawn last.
void side_cards_between(const controls::Kit& kit) {
  const float gap = kit.zoom.px(controls::to_32nds(kit.look.space_3));
  // ImGui has already moved the cursor down by the item spacing, so that is taken back before the
  // gap goes on: with a spacing of 8 and a gap of 12, the cursor moves 4 further. Call it straight
  // after a card, with the same spacing in force.
  ImGui::SetCursorPosY(ImGui::GetCursorPosY() - ImGui::GetStyle().ItemSpacing.y + gap);
}

// Words laid out by the draw list in a face at a size of their own, their space taken at the
// cursor and noted as a text.
void side_cards_sized(const controls::KitFont& font, app::theme::Rgba colour,
                      std::string_view words, float drop) {
  // Read before the Dummy, which moves the cursor on. AddText takes no space in the layout, so the
  // Dummy reserves it, `drop` included, and the 1-pixel floors keep that space from being empty.
  // The words are noted ahead of the font check, so they are noted even when there is no font to
  // draw them with.
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float wide = std::max(controls::text_w(font, words), 1.0f);
  ImGui::Dummy({wide, std::max(font.size + drop, 1.0f)});
  ui::note(ui::Role::Text, words);
  if (font.font == nullptr) return;
  ImGui::GetWindowDrawList()->AddText(font.font, font.size, {at.x, at.y + drop},
                                      ui::colour_u32(colour), words.data(),
                                      words.data() + words.size());
}

// How far below its line's top a font's baseline stands, in pixels.
float side_cards_ascent(const controls::KitFont& font) {
  // Ascent is measured at the font's own FontSize, so it is scaled to the size drawn: an ascent of
  // 24 at 30 becomes 28.8 at 36. With no font, or a FontSize that can't be divided by, four fifths
  // of the size stands in.
  if (font.font == nullptr || font.font->FontSize <= 0) return font.size * 0.8f;
  return font.font->Ascent * font.size / font.font->FontSize;
}

// Draws the count as large and small words on one line, then the bar. The bar's place in the
// layout is taken by a Dummy, and the segments from done_bar are painted over it, shifted from bar
// units to the screen by `at`. With a total of 0 there are no segments, but the space is still
// taken.
void side_cards_done(const controls::Kit& kit, const QuoteCards& given) {
  const ui::Zoom z = kit.zoom;
  const app::theme::Font& key = kit.look.type_ramp.key;
  app::theme::Font count = key;
  count.size = 36.0f;
  app::theme::Font of = kit.look.type_ramp.body;
  of.size = 15.0f;
  const controls::KitFont big = controls::font_of(kit, count);
  const controls::KitFont small = controls::font_of(kit, of);
  // The two on one baseline.
  const float rise = std::max(side_cards_ascent(big) - side_cards_ascent(small), 0.0f);
  // The large count sits at the line's top and the small words drop by the difference of the
  // ascents: 28.8 and 12 give a drop of 16.8.
  side_cards_sized(big, kit.palette.ink, fmt::format("{}", given.entered), 0.0f);
  ImGui::SameLine(0.0f, z.px(8.0f));
  side_cards_sized(small, kit.palette.muted, fmt::format("of {} entered", given.total), rise);

  // This is the width side_card pushed, the full content width of the card, so the bar must be
  // drawn from inside a card's body.
  const float width = std::max(ImGui::CalcItemWidth(), 1.0f);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float high = z.px(6.0f);
  ImGui::Dummy({width, high});
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const ImU32 done = ui::colour_u32(kit.palette.ok_ink);
  const ImU32 left = ui::colour_u32(kit.palette.row_border);
  // A width of 100 with gaps of 3 and 4 rows gives segments 22.75 wide, starting at 0, 25.75, 51.5
  // and 77.25. A width of 10 with 5 rows gives each -0.4, which the check below skips.
  for (const BarSegment& s : done_bar(width, z.px(3.0f), given.entered, given.total)) {
    // Too many rows for the width leave no room for a segment: nothing is drawn backwards.
    if (!(s.right > s.left)) continue;
    list.AddRectFilled({at.x + s.left, at.y}, {at.x + s.right, at.y + high}, s.done ? done : left,
                       z.px(2.0f));
  }
}

// Shows either the hint on how to mark the job quoted or the date with a button to take the mark
// off. `press` is written only on a click, so a request already in it survives a frame without
// one.
void side_cards_customer(const controls::Kit& kit, const QuoteCards& given,
                         std::optional<Act>& press) {
  if (!given.quoted) {
    controls::words(kit, kit.look.type_ramp.body, kit.palette.ink,
                    "When the customer has the quote, press Mark quoted at the top right. On "
                    "Jobs, the job moves on to Work order.",
                    false);
    return;
  }
  controls::words(kit, kit.look.type_ramp.body, kit.palette.ink,
                  fmt::format("Marked quoted {}. Next: print the work order.", *given.quoted),
                  false);
  const bool pressed = side_cards_button(kit, "Take off the quoted mark", true);
  // The tip goes to the last item, so it must come before anything else is drawn; that is why the
  // press is kept in a local and acted on afterwards.
  ui::last_item().tip("Take the quoted mark off this job");
  if (pressed) press = Act{Act::TakeOffQuoted{}};
}

void side_cards_plan(const controls::Kit& kit, const QuoteCards& given, std::optional<Act>& press) {
  shared::plan_thumb(kit, std::span(given.floors), given.fill, 190.0f);
  controls::words(kit, kit.look.type_ramp.body, kit.palette.muted,
                  "Attach it to the quote if your program takes a PDF.", false);
  const bool pressed = side_cards_button(kit, "Save as PDF", true);
  ui::last_item().tip(
      "Save the pages picked under What prints as a PDF file, next to the job's "
      "file");
  if (pressed) press = Act{Act::SavePdf{}};
}

// One open issue: the dot in its box and the heading beside it; pressable over the whole row when
// the quote can show what it is about. Whether it was pressed.
bool side_cards_look_row(const controls::Kit& kit, std::size_t index,
                         const app::progress::Issue& issue) {
  // The row is drawn first as a group and measured, and only then, if look_tip has words for the
  // issue, covered by an invisible button of the same size. Without a tip it stays plain text and
  // never reports a press.
  const ui::Zoom z = kit.zoom;
  const std::string_view heading = jobpanel::issue_heading(issue);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  // The group makes the dot and the heading one item, so the size read below covers both, wrapped
  // lines included.
  ImGui::BeginGroup();
  const float box = z.px(18.0f);
  ImGui::Dummy({box, box});
  ImGui::GetWindowDrawList()->AddCircleFilled({at.x + box / 2.0f, at.y + box / 2.0f}, z.px(4.0f),
                                              ui::colour_u32(kit.palette.warn_ink));
  ImGui::SameLine();
  controls::words(kit, kit.look.type_ramp.body, kit.palette.ink, heading, false);
  ImGui::EndGroup();
  const std::optional<std::string_view> tip = look_tip(issue);
  if (!tip) return false;
  const ImVec2 size = ImGui::GetItemRectSize();
  // Back to the row's corner, so the button lies over what is drawn rather than under it.
  ImGui::SetCursorScreenPos(at);
  // Each row's button is called "row", so the index in the scope is what keeps their ids apart.
  const ui::IdScope scope(ui::Id{"quote-look", index});
  const bool clicked =
      ImGui::InvisibleButton("row", {std::max(size.x, 1.0f), std::max(size.y, 1.0f)});
  // The invisible button draws nothing and carries no heading of its own, so the note, the hand
  // cursor and the focus ring are all supplied here from its response.
  const ui::Response r = ui::last_item();
  ui::note(ui::Role::Button, heading);
  if (r.hovered) ui::set_cursor(ui::Cursor::PointingHand);
  if (controls::keyed(r.id))
    controls::ring(*ImGui::GetWindowDrawList(), at, {at.x + size.x, at.y + size.y},
                   z.px(kit.palette.focus_gap), z.px(ui::corner(kit.look.radius_sm)),
                   z.px(kit.palette.focus_ring), ui::colour_u32(kit.palette.accent));
  r.tip(*tip);
  return clicked;
}

void side_cards_looks(const controls::Kit& kit, const QuoteCards& given,
                      std::optional<Act>& press) {
  if (given.open.empty()) {
    controls::words(kit, kit.look.type_ramp.body, kit.palette.ok_ink, "Nothing to look at.", false);
    // Leaves before the closing words, which speak of open issues.
    return;
  }
  for (std::size_t i = 0; i < given.open.size(); ++i)
    if (side_cards_look_row(kit, i, given.open[i])) press = Act{Act::LookAt{given.open[i]}};
  controls::words(kit, kit.look.type_ramp.small, kit.palette.muted,
                  "You can quote with these open. They print on the work order.", false);
}

}  // namespace

void side_card(const controls::Kit& kit, std::string_view title,
               const std::function<void()>& body) {
  const app::theme::Look& look = kit.look;
  const app::theme::Palette& palette = kit.palette;
  // Margins less the outline's width beyond a point, so the content stands where a 1-point
  // outline would leave it.
  const float c =
      std::round(std::clamp(static_cast<float>(palette.stroke_rule) - 1.0f, 0.0f, 8.0f));
  // The outline itself is still drawn at full width by card_end; only the margins give way. A
  // stroke of 3 makes c 2 and the margins 18 and 16; a stroke of 1 or less leaves 20 and 18, and c
  // stops at 8.
  card_begin_margins(kit, 20.0f - c, 18.0f - c);
  // The bodies read this back through ImGui::CalcItemWidth to size what fills the card, so it is
  // taken after the card has begun and its margins apply.
  ImGui::PushItemWidth(std::max(ImGui::GetContentRegionAvail().x, 1.0f));
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing,
                      {ImGui::GetStyle().ItemSpacing.x, kit.zoom.px(8.0f)});
  // Zero wraps text at the right edge of the content region.
  ImGui::PushTextWrapPos(0.0f);
  controls::words(kit, look.type_ramp.strong, palette.ink, title, false);
  ui::note(ui::Role::Heading, title);
  // Run once, before side_card returns, so a body may capture the caller's locals by reference. It
  // must pop whatever it pushes, since the pops below undo this function's own pushes in reverse
  // order.
  body();
  ImGui::PopTextWrapPos();
  ImGui::PopStyleVar();
  ImGui::PopItemWidth();
  card_end(kit, CardFrame{palette.panel, static_cast<float>(palette.stroke_rule), palette.border});
}

// `press` is shared by the three cards that have something to press and is not cleared here, so
// the caller should pass it empty to tell a new request from an old one.
void quote_cards(const controls::Kit& kit, const QuoteCards& given, std::optional<Act>& press) {
  side_card(kit, "Done so far", [&] { side_cards_done(kit, given); });
  side_cards_between(kit);
  side_card(kit, "With the customer", [&] { side_cards_customer(kit, given, press); });
  side_cards_between(kit);
  side_card(kit, "The plan", [&] { side_cards_plan(kit, given, press); });
  side_cards_between(kit);
  side_card(kit, "Needs a look", [&] { side_cards_looks(kit, given, press); });
}

// The bodies fill `asks` by reference as the cards are drawn. A field left at its default means
// nothing was asked this frame, so the caller applies only what is set.
OrderAsks order_cards(const controls::Kit& kit, const OrderCards& given) {
  const app::theme::Look& look = kit.look;
  const app::theme::Palette& palette = kit.palette;
  OrderAsks asks;
  side_card(kit, "What prints", [&] {
    asks.pages = views::print_pages_control(kit, given.opened, given.pages, ImGui::CalcItemWidth());
    // A choice made this frame wins over the given one, so the words below change in the same
    // frame as the click.
    const bool room_plan = asks.pages.value_or(given.pages) == report::Pages::RoomPlanOnly;
    controls::words(kit, look.type_ramp.small, palette.muted,
                    room_plan ? "The room plan as shown"
                              : "All pages: the work order, room plan, seam plan and cut plan "
                                "(with carpet off, the work order and the room plan)",
                    false);
    asks.sheet_last = views::sheet_last_control(kit, given.sheet_last, given.sheet_off);
    asks.save_pdf = side_cards_button(kit, "Save as PDF", given.opened);
    ui::last_item().tip_or("Save the pages as a PDF file, next to the job's file",
                           side_cards_not_open);
    controls::words(kit, look.type_ramp.small, palette.muted,
                    fmt::format("Print is the button at the top right ({}).",
                                ui::shown(ui::typed('p', ui::ctrl))),
                    false);
  });
  // Without titles both the card and the gap before it are left out, so the other two cards stay
  // evenly spaced.
  if (given.titles) {
    side_cards_between(kit);
    side_card(kit, "Pages", [&] {
      const controls::KitFont body = controls::font_of(kit, look.type_ramp.body);
      for (std::size_t i = 0; i < given.titles->size(); ++i) {
        if (body.font != nullptr) ImGui::PushFont(body.font);
        ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(palette.ink));
        // A page's title can hold the customer's words: shown as they are, under a fixed id.
        const ui::Response r = ui::user_button(fmt::format("{}  {}", i + 1, (*given.titles)[i]),
                                               ui::Id{"page-link", i});
        ImGui::PopStyleColor();
        if (body.font != nullptr) ImGui::PopFont();
        r.tip("Scroll to this page");
        // The label counts from 1 and the request from 0: pressing the row that starts with 3 asks
        // for page 2.
        if (r.clicked) asks.page = i;
      }
    });
  }
  side_cards_between(kit);
  side_card(kit, "With the installer", [&] {
    // This one flag picks the words, the button's label, its tip and the request, so they can't
    // disagree within a frame.
    const bool marked = given.handed_off.has_value();
    controls::words(kit, look.type_ramp.body, palette.ink,
                    marked ? fmt::format("Handed off {}. Jobs lists it under With someone else.",
                                         *given.handed_off)
                           : std::string("When the installer has the work order, mark it. Jobs "
                                         "then lists the job under With someone else."),
                    false);
    const bool pressed = side_cards_button(
        kit, marked ? "Take off the handed off mark" : "Mark handed off", given.opened);
    ui::last_item().tip_or(marked ? "Take the handed-off mark off this job"
                                  : "Mark that the installer has the work order, today",
                           side_cards_not_open);
    // Asks for the opposite of the present mark: true sets it, false takes it off, and no value
    // means the button wasn't pressed.
    if (pressed) asks.hand_off = !marked;
  });
  return asks;
}

}  // namespace grimsell::quoting
