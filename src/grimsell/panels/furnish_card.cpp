/*
 * Draws the facts of one furniture piece as typed rows and buttons, and turns what the user does
 * with them into at most one ask. The room and the piece are only read: an edit leaves through the
 * returned ask, and the caller has to carry it out. Each typed row pairs the present value with a
 * parser from the furnishing rules, and yields something only when there is a new value to ask
 * for.
 */
#include "grimsell/panels/furnish_card.hpp"

#include "grimsell/panels/furnish_rules.hpp"
#include "grimsell/panels/parsers.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/ui/typed_rows.hpp"
#include "plan/furniture.hpp"
#include "plan/shape.hpp"
#include "units/text.hpp"

#include <imgui.h>

#include <string_view>

#include <fmt/core.h>

namespace grimsell::furnish {

namespace {

// The id joins the piece's reference with the row's key, so the same row on two pieces, or two
// rows on one piece, never share an id.
field::FieldId furnish_card_field(const plan::furniture::FurnitureRef& ref, std::string_view key) {
  return field::FieldId::of_thing("furniture-field", ref.room, ref.index, ref.drawn, key);
}

}  // namespace

std::optional<FurnitureAsk> furniture_facts(const controls::Kit& kit, const plan::RoomShape& room,
                                            const plan::furniture::FurnitureShape& piece) {
  const app::theme::Look& look = kit.look;
  const app::theme::Palette& palette = kit.palette;
  const plan::furniture::FurnitureRef& ref = piece.id;
  // Stays empty when nothing was asked. There is room for one ask, so each control below that
  // reports a change sets it.
  std::optional<FurnitureAsk> asked;

  controls::words(kit, look.type_ramp.title, palette.ink, "Furniture");
  controls::words(kit, look.type_ramp.small, palette.muted,
                  "Drawn only: it changes no SF, perimeter or cut. Seams run under it when "
                  "that costs no more carpet.");
  ImGui::Dummy({0.0f, kit.zoom.px(look.space_1)});

  constexpr std::string_view unmeasured = "NOT MEASURED";
  // Both wall distances are measured from this corner of the room, to the smallest x and y of the
  // piece as it stands.
  const plan::View wall = room_left_top(room);
  if (auto name = controls::field_typed_or(
          kit, furnish_card_field(ref, "name"), "Name", "Not named", std::nullopt,
          units::text::trim(piece.piece.name),
          "What it is: the plan, Needs a look and the work order call it this", furnish::name))
    asked = FurnitureAsk{FurnitureAsk::Name{std::move(*name)}};
  // Shows the text stored for the size, not a number worked out from the shape, and means the
  // piece before it is turned.
  if (auto width = controls::field_typed_or(
          kit, furnish_card_field(ref, "width"), "Width", unmeasured, std::nullopt,
          piece.piece.width.text,
          "Across it, as it stands before it's turned: type it, or drag a corner on the plan",
          furnish::size))
    asked = FurnitureAsk{FurnitureAsk::Width{std::move(*width)}};
  if (auto depth = controls::field_typed_or(kit, furnish_card_field(ref, "depth"), "Depth",
                                            unmeasured, std::nullopt, piece.piece.depth.text,
                                            "Front to back: type it, or drag a corner on the plan",
                                            furnish::size))
    asked = FurnitureAsk{FurnitureAsk::Depth{std::move(*depth)}};
  if (auto left = controls::field_typed_or(
          kit, furnish_card_field(ref, "left"), "From left wall", unmeasured, std::nullopt,
          wall_distance(piece.min.x, wall.x),
          "From the room's leftmost wall to the piece: type it, or drag the piece on the plan",
          furnish::from_wall))
    asked = FurnitureAsk{FurnitureAsk::FromLeft{*left}};
  if (auto top = controls::field_typed_or(
          kit, furnish_card_field(ref, "top"), "From top wall", unmeasured, std::nullopt,
          wall_distance(piece.min.y, wall.y),
          "From the room's topmost wall to the piece: type it, or drag the piece on the plan",
          furnish::from_wall))
    asked = FurnitureAsk{FurnitureAsk::FromTop{*top}};

  ImGui::Dummy({0.0f, kit.zoom.px(look.space_2)});
  // Turn and Delete carry no values, since they act on the piece the card is showing.
  if (ui::button("Turn")) asked = FurnitureAsk{FurnitureAsk::Turn{}};
  hover::tip_key("Turn it a quarter about its middle", "R");
  ImGui::SameLine();
  if (ui::button("Delete furniture")) asked = FurnitureAsk{FurnitureAsk::Delete{}};
  hover::tip_key("Take this piece off the plan", "Delete");

  // The room's name is the user's: shown as it is, under an id of ours.
  if (ui::user_button(fmt::format("Room: {}", room.name), ui::Id::of("furnish room", room.id))
          .tip("Pick the room this piece is in")
          .clicked)
    asked = FurnitureAsk{FurnitureAsk::PickRoom{room.id}};
  return asked;
}

}  // namespace grimsell::furnish
