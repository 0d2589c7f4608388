// The Properties column's body for what is picked, until the inspector that draws every card in
// one order lands: the one picked room's name field and joists question, or the card of the one
// picked door, window, piece of furniture or leftover wall, each carrying out what it asks.
#include "grimsell/panels/door_card.hpp"
#include "grimsell/panels/joists_command.hpp"
#include "grimsell/panels/least_cards.hpp"
#include "grimsell/panels/window_card.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/window/viewer.hpp"

namespace grimsell {

void Viewer::inspector(const app::theme::Palette& palette) {
  const controls::Kit kit{look, palette, installed ? installed->zoom : ui::Zoom{}, installed};
  // A room's name comes first, as on the room card; its joists question under it.
  const bool room = panels::least_room(*this, kit);
  if (panels::least_joists(*this, kit) || room) return;
  if (panels::least_door(*this, kit)) return;
  if (panels::least_window(*this, kit)) return;
  if (panels::least_furniture(*this, kit)) return;
  panels::least_leftover(*this, kit);
}

}  // namespace grimsell
