/*
 * Draws one window's card from the top down and hands back at most one request for the frame. The
 * typed rows and the buttons all write to the same optional, so a control lower on the card
 * replaces the request of one above it. The room and the window are only read: the caller has to
 * carry the request out, and the card shows the result when it is next drawn from the changed
 * plan.
 */
#include "grimsell/panels/window_card.hpp"

#include "grimsell/panels/parsers.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/fact_kit.hpp"
#include "grimsell/ui/row_grid.hpp"
#include "grimsell/ui/typed_rows.hpp"
#include "plan/shape.hpp"
#include "plan/windows.hpp"

#include <fmt/core.h>
#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <string>

namespace grimsell::openings {

namespace {

// The reference's shift is left out of the id, so a window whose shift changes keeps the same
// fields.
field::FieldId window_card_field(const plan::windows::WindowRef& at, std::string_view row) {
  return field::FieldId::of_thing("window-field", at.room, at.index, at.drawn, row);
}

}  // namespace

std::optional<WindowAsk> window_facts(const controls::Kit& kit, const plan::RoomShape& room,
                                      const plan::windows::WindowShape& window) {
  const app::theme::Look& look = kit.look;
  card_words(kit, look.type_ramp.title, kit.palette.ink, "Window", true, ui::Role::Heading);
  card_words(kit, look.type_ramp.small, kit.palette.muted,
             "Drawn only: a window changes no SF, perimeter, seam or cut.");
  const ImVec2 at = ImGui::GetCursorScreenPos();
  // Only the height moves, by the look's smallest step scaled to the zoom; x is put back as it
  // was.
  ImGui::SetCursorScreenPos({at.x, at.y + kit.zoom.px(controls::to_32nds(look.space_1))});

  std::optional<WindowAsk> asked;
  // This is a view into the room's name, not a copy, so the room must outlive the rows drawn with
  // it.
  const std::optional<std::string_view> locked =
      room.locked ? std::optional<std::string_view>(room.name) : std::nullopt;
  if (auto got = field_typed_or(kit, window_card_field(window.at, "width"), "Width", "NOT MEASURED",
                                locked, window.width_text(),
                                "The window's width, yours: type it, or drag its ends on the plan",
                                window_length))
    asked = WindowAsk{WindowAsk::Width{*got}};
  if (auto got = field_typed_or(
          kit, window_card_field(window.at, "from"), "From corner", "NOT MEASURED", locked,
          window_from_corner(window).fmt_sheet(),
          "From the wall's corner to the window: type it, or drag the window along its wall",
          window_length))
    asked = WindowAsk{WindowAsk::From{*got}};
  fact_row(kit, "Wall", window.wall_len.fmt_inch());
  // The name goes in as an argument, so braces in it are shown as they are, and the button's id is
  // fixed text that doesn't depend on the name.
  if (ui::user_button(fmt::format("Room: {}", room.name), ui::Id::of("window room", ""))
          .tip("Pick the room this window is in")
          .clicked)
    asked = WindowAsk{WindowAsk::PickRoom{room.id}};
  // This button is drawn for a locked room too. The request is returned all the same, and refusing
  // it is left to whoever carries it out.
  if (ui::user_button("Delete window", ui::Id::of("window delete", ""))
          .tip_key("Delete this window", "Delete")
          .clicked)
    asked = WindowAsk{WindowAsk::Delete{}};
  return asked;
}

}  // namespace grimsell::openings
