// The job window's side of the By-wall card: it gives the card the drawing, the aim and the job's
// facts it shows, and carries out what the user did on it once it is drawn.
#include "grimsell/panels/walls_card.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace grimsell {

void Viewer::walls_panel(const controls::Kit& kit) {
  if (!walls) return;
  const std::optional<walls::Aim> aim = walls_aim();
  // Only the start offset from a corner names one.
  const std::vector<std::pair<std::string, geom::Point>> corners =
      editor && walls->corner ? plan_corners(editor->plan)
                              : std::vector<std::pair<std::string, geom::Point>>{};
  const std::optional<walls::CardAct> act =
      walls::by_wall_card(kit, {.draw = *walls,
                                .aim = aim,
                                .corners = corners,
                                .wall = editor ? editor->values().wall : units::Length{0},
                                .snap = snap});
  if (!act || !walls) return;
  using Kind = walls::CardAct::Kind;
  switch (act->kind) {
  case Kind::Angled: walls_angled(); return;
  case Kind::TakeBack: shared::take_back(*walls); return;
  case Kind::Fix: walls_fix(true, act->index); return;
  case Kind::Close: walls_close(); return;
  case Kind::Snap: set_wall_snap(act->step); return;
  case Kind::Way:
    walls->offer.reset();
    if (!walls->pair) {
      walls->way = act->way;
    } else if (act->way == shared::Way::Up || act->way == shared::Way::Down) {
      walls->pair->down_way = act->way;
    } else {
      walls->pair->across_way = act->way;
      walls->pair->on_down = true;
    }
    walls->said.reset();
    return;
  case Kind::Stop:
    if (const auto offered = walls->offer) {
      walls->offer.reset();
      walls_put(offered->dx.v, offered->dy.v);
    }
    return;
  case Kind::OpenFloor:
    walls->open_floor = act->open;
    walls->said.reset();
    return;
  }
}

}  // namespace grimsell
