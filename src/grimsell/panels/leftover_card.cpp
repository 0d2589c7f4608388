/*
 * Draws the leftover wall's card and returns the frame's request without touching the plan. One
 * lookup of why the wall must stay drives the sentence at the top, the greyed button and its tip,
 * so the three can't disagree.
 */
#include "grimsell/panels/leftover_card.hpp"

#include "grimsell/panels/leftover_rules.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/typed_rows.hpp"
#include "plan/edit/leftover.hpp"
#include "plan/shape.hpp"

#include <imgui.h>

#include <string_view>

#include <fmt/core.h>

namespace grimsell::leftover {

namespace {}  // namespace

LeftoverAsk leftover_facts(const controls::Kit& kit, const plan::RoomShape& room,
                           const plan::leftover::Leftover& wall) {
  const app::theme::Look& look = kit.look;
  const app::theme::Palette& palette = kit.palette;
  // Empty means the wall can be taken out.
  const std::optional<plan::Refused> stays = plan::leftover::stay_reason(room);
  // Starts as monostate, which is what the caller gets when nothing is clicked.
  LeftoverAsk asked;

  controls::words(kit, look.type_ramp.title, palette.ink, "Leftover wall");
  controls::words(kit, look.type_ramp.small, palette.muted,
                  plan::leftover::leftover_says(room.name, stays));
  ImGui::Dummy({0.0f, kit.zoom.px(look.space_1)});

  const LeftoverFacts facts = leftover_rows(wall);
  fact_row(kit, "Length", facts.length);
  fact_row(kit, "Thickness", facts.thickness);
  fact_row(kit, "Floor it adds", facts.adds);

  // The room's name is the user's: shown as it is, under an id of ours.
  if (ui::user_button(fmt::format("Room: {}", room.name), ui::Id::of("leftover room", room.id))
          .tip("Pick the room this wall is in")
          .clicked)
    asked.ask = LeftoverAsk::PickRoom{room.id};

  // Begin and end must stay paired around the button, whether or not it is greyed.
  ImGui::BeginDisabled(stays.has_value());
  const bool deleted = ui::button("Delete wall");
  ImGui::EndDisabled();
  hover::tip_or("Take this wall out: the floor fills in where it stood (Delete)",
                stays ? plan::leftover::leftover_stays_words(stays, room.name) : std::string());
  // Set after the room button's request, so it replaces that one if both were clicked; this order
  // is what lets Delete win.
  if (deleted && !stays) asked.ask = LeftoverAsk::Delete{};
  return asked;
}

}  // namespace grimsell::leftover
