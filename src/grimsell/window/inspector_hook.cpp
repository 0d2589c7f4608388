// The job window's side of the Properties panel: the record the panel paints from, made afresh
// each frame, the window's answers to what the panel needs while it draws, and the frame's
// requests carried out once the last card is drawn.
#include "grimsell/window/inspector_frame.hpp"

#include "grimsell/ui/controls.hpp"
#include "grimsell/window/viewer.hpp"

#include <string>
#include <utility>

namespace grimsell {

namespace {

// The panel draws from this record so that it never reaches into the window.
inspect::Seen inspector_seen(const Viewer& v) {
  return inspect::Seen{.editor = v.editor.get(),
                       .problems = v.problems.size(),
                       .pattern_grid = v.pattern_grids.get(),
                       .selection = v.selection,
                       .door_pick = v.door_pick,
                       .window_pick = v.window_pick,
                       .furniture_pick = v.furniture_pick,
                       .leftover_pick = v.leftover_pick,
                       .flight_pick = v.flight_pick,
                       .door_typed = v.door_typed,
                       .door_from = v.door_from,
                       .flight_field = v.flight_field,
                       .editing = v.editing,
                       .tool = v.tool};
}

class InspectorHost final : public inspect::Host {
public:
  explicit InspectorHost(Viewer& v) : v_(v) {}
  void flight_panel(const controls::Kit& kit, std::string_view flight) override {
    v_.flight_panel(kit, flight);
  }
  void light_door(std::string_view room, std::size_t opening) override {
    v_.lit_doors.emplace_back(std::string(room), opening);
  }
  void name_drawn(std::string_view room) override { v_.name_drawn = std::string(room); }
  HoleNow hole_now() const override { return v_.hole_now(); }

private:
  Viewer& v_;
};

}  // namespace

namespace window {

inspect::Shown panel(Viewer& v, const controls::Kit& kit) {
  InspectorHost host(v);
  inspect::Asks asks;
  const inspect::Shown shown = draw(inspector_seen(v), v.between_kept, host, kit, asks);
  // Nothing the cards drew from is read past here: the edits rebuild the plan.
  if (shown != inspect::Shown::Problems) carry_out(v, v.shown_in, std::move(asks));
  return shown;
}

void room_card(Viewer& v, const controls::Kit& kit, std::size_t group, std::size_t room,
               inspect::Asks& asks) {
  InspectorHost host(v);
  inspect::room_card(inspector_seen(v), host, kit, group, room, asks);
}

}  // namespace window

void Viewer::inspector(const app::theme::Palette& palette) {
  const controls::Kit kit{look, palette, installed ? installed->zoom : ui::Zoom{}, installed};
  window::panel(*this, kit);
}

}  // namespace grimsell
