// The By-wall drawing's commands on the job window: starting the tool, placing the start, putting
// a wall, writing the closed room, the drawing's message, the other rooms and the aim.
#include "grimsell/panels/walls_aim.hpp"
#include "grimsell/window/refusal.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"
#include "plan/plan.hpp"

#include <utility>

#include <fmt/core.h>

namespace grimsell {

namespace {

// The wall thickness a start is placed with: none on open floor or without an editor, else the
// job's.
units::Length walls_start_thickness(const Viewer& v) {
  // Without a drawing under way the job's thickness is still given.
  if (!v.editor || (v.walls && v.walls->open_floor)) return units::Length{0};
  return v.editor->values().wall;
}

}  // namespace

// Drops what the other tools had half done before a fresh drawing is made. Calling it during a
// drawing discards that drawing, its open-floor choice included.
void Viewer::start_walls() {
  tool = 4;
  editing.reset();
  sizing.reset();
  split.reset();
  door_pick.reset();
  flight_field.reset();
  door_typed.reset();
  rename_pending.reset();
  selection.clear();
  walls.emplace();
}

std::shared_ptr<const std::vector<plan::walls_::Other>> Viewer::walls_rooms(
    units::Length wall) const {
  // Without an editor the list is empty but never null, so callers can follow the pointer
  // unchecked.
  if (!editor) return std::make_shared<const std::vector<plan::walls_::Other>>();
  return std::make_shared<const std::vector<plan::walls_::Other>>(
      plan::walls_::others(editor->plan, wall));
}

bool Viewer::walls_begin(geom::Point p) {
  if (!walls) return false;
  // Copied because the shared list is const and the new walls take a list of their own.
  std::vector<plan::walls_::Other> others = *walls_rooms(walls_start_thickness(*this));
  walls->asked.reset();
  auto started = plan::walls_::Walls::among(p, std::move(others));
  if (!started) {
    // A refused start leaves the reason in `said` and doesn't touch walls already there or the
    // selection.
    walls->said = std::move(started.error());
    return false;
  }
  walls->walls = std::move(*started);
  walls->said.clear();
  selection.clear();
  return true;
}

void Viewer::walls_put(std::int64_t dx, std::int64_t dy) {
  // A wall needs both the tool running and a start already placed.
  if (!walls || !walls->walls) return;
  walls->asked.reset();
  const plan::walls_::WallPut put = walls->walls->put(units::Length{dx}, units::Length{dy});
  using Kind = plan::walls_::WallPut::Kind;
  // The typed input is cleared once a wall is put, or when a shorter one is offered. A plain
  // refusal keeps it, so it can be corrected.
  switch (put.kind) {
  case Kind::Put:
  case Kind::Closed:
    walls->typed.clear();
    walls->way.reset();
    walls->pair.reset();
    walls->closing = false;
    walls->said.clear();
    // Handed over as a copy, since walls_write ends by replacing `walls`, which holds the
    // original.
    if (put.kind == Kind::Closed) walls_write(plan::walls_::Walls(*walls->walls));
    return;
  case Kind::Refusal: walls->said = put.refusal; return;
  case Kind::RunsInto:
    walls->said = plan::walls_::into_words(put.into.name, put.into.gap, put.into.can_stop);
    if (put.into.can_stop) {
      walls->typed.clear();
      walls->way.reset();
      walls->pair.reset();
      // Kept as plain dx and dy, the same form walls_put takes.
      walls->asked = std::pair{put.into.stop.dx.v, put.into.stop.dy.v};
    }
    return;
  }
}

void Viewer::walls_write(const plan::walls_::Walls& drawn) {
  if (!editor) return;
  auto made = editor->draw_walls(drawn);
  // On failure the drawing stays as it was and only its message changes, with a general sentence
  // when refusal() has no words.
  if (!made) {
    if (walls) walls->said = refusal(made.error()).value_or("The room wasn't drawn.");
    return;
  }
  // Cleared first, so an older message doesn't linger if the new room can't be found in the plan.
  message.reset();
  if (const auto at = plan::pick::room_of(editor->plan, *made)) {
    const plan::RoomShape& room = editor->plan.groups[at->first].rooms[at->second];
    message = fmt::format("{} drawn: {}.", room.name, room.area_text);
  }
  selection.clear();
  selection.add(*made);
  // The next click starts the next room, with the same pointer and open-floor choice.
  walls::WallDraw fresh;
  // `walls` may be empty here, and the fresh drawing then keeps its defaults.
  if (walls) {
    fresh.pointer = walls->pointer;
    fresh.open_floor = walls->open_floor;
  }
  walls = std::move(fresh);
}

void Viewer::walls_say(std::string sentence) {
  if (walls) walls->said = std::move(sentence);
}

std::optional<walls::Aim> Viewer::walls_aim() const {
  // There is no aim while a corner or a fix is set, nor without an editor, whose plan is read
  // below.
  if (!walls || walls->corner || walls->fixing || !editor) return std::nullopt;
  const plan::Plan& plan = editor->plan;
  // Stays empty when no pointer is known, and the aim is still worked out. Otherwise the point is
  // turned into the drawing's frame first.
  std::optional<std::pair<geom::Point, bool>> pointer;
  if (walls->pointer)
    pointer = std::pair{plan::walls_::to_frame(plan, walls->pointer->at), walls->pointer->square};
  // Once started, the walls keep the thickness they were started with.
  const units::Length wall = walls->walls ? walls->walls->wall() : walls_start_thickness(*this);
  const auto others = walls_rooms(wall);
  const auto corners = walls::plan_corners(plan);
  return walls::aim_of({.draw = *walls,
                        .others = *others,
                        .corners = corners,
                        .pointer = pointer,
                        .reach = reach_of(camera, false).edge,
                        .step = snap});
}

}  // namespace grimsell
