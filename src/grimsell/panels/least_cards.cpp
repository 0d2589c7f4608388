/*
 * Draws the card of the picked furniture piece or leftover wall and carries out what the user
 * asked of it in the same frame. Both entry points look the pick up again in the current plan,
 * draw from references into that plan and only then act, because an edit may rebuild what those
 * references point at. The result says whether a card was drawn, not whether anything changed. A
 * shown piece of furniture has precedence: the leftover card stands aside for it.
 */
#include "grimsell/panels/least_cards.hpp"

#include "grimsell/panels/furnish_card.hpp"
#include "grimsell/panels/furnish_rules.hpp"
#include "grimsell/panels/leftover_card.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"
#include "plan/furniture.hpp"

#include <string>
#include <utility>
#include <vector>

namespace grimsell::panels {

namespace {

// The picked piece as the plan shows it, with its room; none when no room is picked, nothing is
// or the piece is gone.
std::optional<std::pair<const plan::RoomShape*, const plan::furniture::FurnitureShape*>>
least_cards_piece(const Viewer& v) {
  if (!v.editor || !v.furniture_pick || !v.selection.ids().empty()) return std::nullopt;
  const std::vector<plan::Group>& groups = v.editor->plan.groups;
  const auto at = plan::furniture::furniture_at(groups, *v.furniture_pick);
  if (!at) return std::nullopt;
  const plan::RoomShape& room = groups[at->group].rooms[at->room];
  // Both pointers lead into the editor's plan, so they are good only until the next edit.
  return std::pair{&room, &room.furniture[at->piece]};
}

// The room and the piece are the plan's: copy what the command needs before the plan changes.
void least_cards_furnish(Viewer& v, const plan::RoomShape& room,
                         const plan::furniture::FurnitureShape& piece,
                         furnish::FurnitureAsk asked) {
  using Ask = furnish::FurnitureAsk;
  plan::Editor& editor = *v.editor;
  const plan::furniture::FurnitureRef ref = piece.id;
  std::optional<plan::Refused> refused;
  if (auto* name = std::get_if<Ask::Name>(&asked.ask)) {
    refused = editor.name_furniture(ref, name->text);
  } else if (auto* width = std::get_if<Ask::Width>(&asked.ask)) {
    // One command sets both sizes, so a typed width is sent with the piece's present depth, and a
    // typed depth with its present width.
    refused = editor.set_furniture_size(ref, std::move(width->size), piece.piece.depth);
  } else if (auto* depth = std::get_if<Ask::Depth>(&asked.ask)) {
    refused = editor.set_furniture_size(ref, piece.piece.width, std::move(depth->size));
  } else if (std::holds_alternative<Ask::FromLeft>(asked.ask) ||
             std::holds_alternative<Ask::FromTop>(asked.ask)) {
    // A null left means the request is FromTop, as this branch admits just those two; the std::get
    // below therefore can't throw.
    const auto* left = std::get_if<Ask::FromLeft>(&asked.ask);
    const plan::View to =
        furnish::moved_spot(furnish::room_left_top(room), piece,
                            left ? furnish::FromWall::Left : furnish::FromWall::Top,
                            left ? left->length : std::get<Ask::FromTop>(asked.ask).length);
    // The piece is filed under the room it now stands in: its reference changes with it.
    auto moved = editor.move_furniture(ref, to.x, to.y);
    // The pick is replaced only on success; after a refusal it still names the piece where it
    // stands.
    if (moved)
      v.furniture_pick = std::move(*moved);
    else
      refused = moved.error();
  } else if (std::holds_alternative<Ask::Turn>(asked.ask)) {
    refused = editor.turn_furniture(ref);
  } else if (std::holds_alternative<Ask::Delete>(asked.ask)) {
    // Returns before the message line at the end, which would overwrite whatever message the
    // deletion left.
    v.delete_();
    return;
  } else if (auto* pick = std::get_if<Ask::PickRoom>(&asked.ask)) {
    // The pick must go as the room is selected: this card is drawn only while no room is.
    v.furniture_pick.reset();
    v.selection.set(std::vector<std::string>{std::move(pick->room)});
    return;
  }
  // A command that went through clears an earlier refusal from the message line.
  v.message = refused ? std::optional(furnish::furniture_refusal(*refused)) : std::nullopt;
}

}  // namespace

bool least_furniture(Viewer& viewer, const controls::Kit& kit) {
  const auto found = least_cards_piece(viewer);
  if (!found) return false;
  const auto [room, piece] = *found;
  if (std::optional<furnish::FurnitureAsk> asked = furnish::furniture_facts(kit, *room, *piece))
    least_cards_furnish(viewer, *room, *piece, std::move(*asked));
  return true;
}

bool least_leftover(Viewer& viewer, const controls::Kit& kit) {
  // A furniture pick whose piece is gone doesn't block this card, because the check is for a piece
  // found in the plan, not for the pick alone.
  if (!viewer.editor || !viewer.leftover_pick || !viewer.selection.ids().empty() ||
      least_cards_piece(viewer))
    return false;
  const plan::Plan& plan = viewer.editor->plan;
  const std::optional<plan::leftover::Leftover> wall =
      plan::leftover::leftover_now(plan, *viewer.leftover_pick);
  if (!wall) return false;
  const plan::RoomShape& room = plan.groups[wall->group].rooms[wall->room_index];
  leftover::LeftoverAsk asked = leftover::leftover_facts(kit, room, *wall);
  if (std::holds_alternative<leftover::LeftoverAsk::Delete>(asked.ask)) {
    // The deletion takes no argument, so the pick is first brought up to date with the wall just
    // drawn.
    viewer.leftover_pick = *wall;
    viewer.delete_();
  } else if (auto* pick = std::get_if<leftover::LeftoverAsk::PickRoom>(&asked.ask)) {
    viewer.leftover_pick.reset();
    viewer.selection.set(std::vector<std::string>{std::move(pick->room)});
  }
  return true;
}

}  // namespace grimsell::panels
