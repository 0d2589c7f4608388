/*
 * Draws a flight's riser and piece controls each frame and turns a click into a FlightAsk, without
 * changing the layout itself. flight_facts runs the riser section, then the pieces section, over
 * one shared optional, so an ask from the pieces replaces one from the riser in the same frame.
 * What the controls show comes from the layout, the riser facts and the open field passed in, so
 * nothing is remembered here between frames.
 */
#include "grimsell/views/flight_facts.hpp"

#include "grimsell/shared/plan_state.hpp"
#include "grimsell/ui/chip_row.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/fact_kit.hpp"
#include "grimsell/ui/hover.hpp"
#include "grimsell/ui/typed_rows.hpp"
#include "grimsell/ui/widgets.hpp"
#include "layout/records.hpp"
#include "plan/stairs.hpp"

#include <imgui.h>

#include <string_view>

namespace grimsell::flights {

namespace {

constexpr std::string_view flight_facts_cut_in_tip =
    "Steps count from the top. A split falls between two steps, on the back corner of the lower "
    "step's tread, where the carpet is tacked. The top riser goes in the top piece. A piece is "
    "never seamed to another, but it may share a cut across the roll with other pieces when that "
    "saves roll.";

void flight_facts_note(const controls::Kit& kit, std::string_view words) {
  card_words(kit, kit.look.type_ramp.small, kit.palette.muted, words);
}

// Keeps the next item on this line when `words` still fit beside the last one.
void flight_facts_beside(const controls::Kit& kit, std::string_view words) {
  const ImGuiStyle& style = ImGui::GetStyle();
  // The content region's maximum is relative to the window, while item rectangles are in screen
  // coordinates, so the window's position is added before the two are compared.
  const float right = ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x;
  // Width of a button with these words: the text plus the frame padding on both sides.
  const float wide = controls::text_w(controls::font_of(kit, kit.look.type_ramp.body), words) +
                     2.0f * style.FramePadding.x;
  if (ImGui::GetItemRectMax().x + style.ItemSpacing.x + wide <= right) ImGui::SameLine();
}

void flight_facts_riser(const controls::Kit& kit, const layout::FlightLay& lay,
                        const RiserFacts& riser, const FlightField* field,
                        std::optional<FlightAsk>& asked) {
  section(kit, "Top riser");
  const std::optional<std::string> height = riser_words(riser);
  // A local copy for the tick box to flip. The ask carries the flipped value, and the
  // missing-height warning at the end reads it too, so the warning shows in the frame of the
  // click.
  bool added = lay.riser_flag != 0;
  const std::string tick = height ? "Add top riser: " + *height : std::string("Add top riser");
  if (controls::tick_box_named(kit, added, tick.c_str(), 24.0f, tick.c_str())
          .tip("Add the riser above the top step to these stairs' carpet")
          .changed)
    asked = FlightAsk{FlightAsk::Riser{added}};
  if (riser.measured)
    flight_facts_note(kit, "Riser " + *riser.measured + ", as measured.");
  else if (riser.height)
    flight_facts_note(kit, "Typed by you: not measured.");

  // The open field takes the place of the button that opens it. This code only shows the typed
  // text and asks to close on Cancel; no ask for Enter is made here.
  if (field && field->kind == FlightFieldKind::TopRiser) {
    card(kit,
         {kit.palette.accent_soft, static_cast<float>(kit.palette.stroke_control),
          kit.palette.accent},
         [&] {
           typing_line(kit, "Riser height", field->typed, "");
           flight_facts_note(kit, "Type inches (10, 7 1/2) or a length, Enter. Esc cancels.");
         });
    if (ui::button("Cancel")) asked = FlightAsk{FlightAsk::CloseField{}};
    // Applies to the button drawn just before, so it must stay directly after it.
    hover::tip_key("Close the field and keep the old value", "Esc");
  } else if (!riser.measured) {
    const std::string words = riser.height ? "Riser height: " + plan::stairs::inches(*riser.height)
                                           : std::string("Type riser height");
    if (ui::user_button(words, ui::Id{"riser height", 0})
            .tip("Click to type the top riser's height, then press Enter")
            .clicked)
      asked = FlightAsk{FlightAsk::OpenField{FlightFieldKind::TopRiser}};
  }
  if (added && !height)
    warn_card(kit, [&] {
      card_words(kit, kit.look.type_ramp.body, kit.palette.warn_ink,
                 "No riser height: nothing is added to the cut.");
    });
}

// Reads room.flight without a check; flight_facts returns early when it is empty.
void flight_facts_pieces(const controls::Kit& kit, const layout::RoomLay& room,
                         std::optional<FlightAsk>& asked) {
  const layout::FlightLay& lay = *room.flight;
  section(kit, "Pieces");
  // Splits lie between pieces, so two splits mean three pieces and no splits mean one.
  const std::size_t count = lay.splits.size() + 1;
  fact_row(kit, "Cut in", cut_in_words(count, lay.held)).tip(flight_facts_cut_in_tip);
  {
    controls::ChipLine line(kit, "Pieces");
    // The chip of the current count still asks while the pieces are not held: with two unheld
    // pieces, chip 2 asks for CutIn{2}. Once they are held, that chip does nothing.
    for (std::uint64_t n = 1; n <= lay.most; ++n)
      if (line.chip(n == count, std::to_string(n), chip_tip(n)) && !(lay.held && n == count))
        asked = FlightAsk{FlightAsk::CutIn{n}};
  }
  for (std::size_t i = 0; i < lay.splits.size(); ++i) {
    const ui::IdScope scope(ui::Id{"split", i});
    const std::string number = std::to_string(i + 1);
    // The label counts splits from 1, but the asks below carry the index from 0. With splits {4,
    // 9}, the second row reads "Split 2, after step 9" and its buttons send index 1.
    const std::string label = "Split " + number + ", after step " + std::to_string(lay.splits[i]);
    card_words(kit, kit.look.type_ramp.body, kit.palette.ink, label, false);
    const std::string up = "Up, split " + number;
    const std::string down = "Down, split " + number;
    flight_facts_beside(kit, up);
    // Steps count from the top, so up is -1: a split after step 9 is asked to go after step 8.
    if (ui::user_button(up, ui::Id{"up", i}).tip("Move this split one step up the stairs").clicked)
      asked = FlightAsk{FlightAsk::MoveSplit{i, -1}};
    flight_facts_beside(kit, down);
    if (ui::user_button(down, ui::Id{"down", i})
            .tip("Move this split one step down the stairs")
            .clicked)
      asked = FlightAsk{FlightAsk::MoveSplit{i, 1}};
  }
  for (std::size_t i = 0; i < room.pieces.size(); ++i) {
    const layout::Piece& piece = room.pieces[i];
    const ui::IdScope scope(ui::Id{"piece", i});
    fact_row(kit, piece.name + ": " + piece.what().value_or(std::string()), piece.size());
  }
  // Keep this paired with EndDisabled on every path, and the tip inside the span, since its two
  // texts cover the enabled and the disabled button.
  ImGui::BeginDisabled(!lay.held);
  if (ui::button("Reset pieces") && lay.held) asked = FlightAsk{FlightAsk::ResetPieces{}};
  hover::tip_or("Put the pieces back the way they were first cut",
                "Nothing to put back: the pieces are as they were first cut.");
  ImGui::EndDisabled();
}

}  // namespace

std::optional<std::string> riser_words(const RiserFacts& riser) {
  // When both are set, the measured text wins and is returned as written, not formatted again from
  // the height.
  if (riser.measured) return riser.measured;
  if (riser.height) return plan::stairs::inches(*riser.height);
  return std::nullopt;
}

std::string cut_in_words(std::size_t pieces, bool yours) {
  // Only a count of one is singular: 3 with yours set gives "3 pieces (yours)".
  std::string out = std::to_string(pieces) + (pieces == 1 ? " piece (" : " pieces (");
  out += yours ? "yours" : "Vandrel Pro's";
  out += ')';
  return out;
}

std::string chip_tip(std::uint64_t n) {
  return "Cut the stairs' carpet into " + std::to_string(n) + (n == 1 ? " piece" : " pieces") +
         " of whole steps";
}

std::optional<FlightAsk> flight_facts(const controls::Kit& kit, const layout::RoomLay& room,
                                      const RiserFacts& riser, const FlightField* field) {
  // A room without a flight draws nothing and asks nothing; both sections rely on this check.
  if (!room.flight) return std::nullopt;
  std::optional<FlightAsk> asked;
  // Scoping by room keeps equal labels, such as "Reset pieces", from sharing an id when several
  // flights are drawn in one window.
  const ui::IdScope scope(ui::Id::of("flight facts", room.room));
  flight_facts_riser(kit, *room.flight, riser, field, asked);
  flight_facts_pieces(kit, room, asked);
  return asked;
}

}  // namespace grimsell::flights
