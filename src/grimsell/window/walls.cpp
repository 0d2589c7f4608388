// The By-wall drawing's commands on the job window: starting the tool, placing the start, putting
// a wall, taking one back, closing, fixing a wall, switching to an angled wall, writing the closed
// room, putting the tool down, the drawing's message, the other rooms, the aim and the snap step.
// Nothing enters the job until a closed outline is written, as one undo step.
#include "geom/exact.hpp"
#include "grimsell/panels/walls_aim.hpp"
#include "grimsell/shared/refusal.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"
#include "plan/plan.hpp"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

namespace grimsell {

namespace {

// The wall thickness a start is placed with: none on open floor or without an editor, else the
// job's.
units::Length walls_start_thickness(const Viewer& v) {
  if (!v.editor || (v.walls && v.walls->open_floor)) return units::Length{0};
  return v.editor->values().wall;
}

constexpr const char* walls_too_few = "Draw two walls or more first: then C closes the room.";

}  // namespace

namespace window {

std::int64_t snap_of() {
  // Any other remembered step is one the tool no longer offers.
  const std::int64_t step = ui::memory().get_or<std::int64_t>(remembered::snap, 16);
  return step == 16 || step == 96 || step == 192 ? step : 16;
}

}  // namespace window

void Viewer::start_walls() {
  tool = Tool::ByWall;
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
  if (!editor) return std::make_shared<const std::vector<plan::walls_::Other>>();
  if (walls && walls->others && walls->others->rooms &&
      walls->others->revision == editor->revision && walls->others->wall == wall)
    return walls->others->rooms;
  return std::make_shared<const std::vector<plan::walls_::Other>>(
      plan::walls_::others(editor->plan, wall));
}

bool Viewer::walls_begin(geom::Point p) {
  if (!walls) return false;
  std::vector<plan::walls_::Other> others = *walls_rooms(walls_start_thickness(*this));
  walls->offer.reset();
  auto started = plan::walls_::Walls::among(p, std::move(others));
  if (!started) {
    walls->said = std::move(started.error());
    return false;
  }
  walls->walls = std::move(*started);
  walls->said.reset();
  selection.clear();
  return true;
}

void Viewer::walls_put(std::int64_t dx, std::int64_t dy) {
  if (!walls || !walls->walls) return;
  walls->offer.reset();
  const plan::walls_::WallPut put = walls->walls->put(units::Length{dx}, units::Length{dy});
  using Kind = plan::walls_::WallPut::Kind;
  switch (put.kind) {
  case Kind::Put:
  case Kind::Closed:
    walls->typed.clear();
    walls->way.reset();
    walls->pair.reset();
    walls->closing_one_more = false;
    walls->said.reset();
    if (put.kind == Kind::Closed) walls_write(plan::walls_::Walls(*walls->walls));
    return;
  case Kind::Refusal: walls->said = put.refusal; return;
  case Kind::RunsInto:
    walls->said = plan::walls_::into_words(put.into.name, put.into.gap, put.into.can_stop);
    if (put.into.can_stop) {
      walls->typed.clear();
      walls->way.reset();
      walls->pair.reset();
      walls->offer = put.into.stop;
    }
    return;
  }
}

void Viewer::walls_write(const plan::walls_::Walls& drawn) {
  if (!editor) return;
  auto made = editor->draw_walls(drawn);
  if (!made) {
    if (walls) walls->said = refusal(made.error()).value_or("The room wasn't drawn.");
    return;
  }
  message.reset();
  if (const auto at = plan::pick::room_of(editor->plan, *made)) {
    const plan::RoomShape& room = editor->plan.groups[at->first].rooms[at->second];
    message = fmt::format("{} drawn: {}.", room.name, room.area_text);
  }
  selection.clear();
  selection.add(*made);
  // The next click starts the next room, with the same pointer and open-floor choice.
  shared::WallDraw fresh;
  if (walls) {
    fresh.pointer = walls->pointer;
    fresh.open_floor = walls->open_floor;
  }
  walls = std::move(fresh);
}

void Viewer::walls_close() {
  if (!walls) return;
  if (!walls->walls) {
    walls->said = walls_too_few;
    return;
  }
  const plan::walls_::Walls& drawn = *walls->walls;
  if (walls->closing_one_more) {
    if (std::optional<std::string> refused = drawn.close_with_one_more()) {
      walls->said = std::move(refused);
    } else {
      walls_write(plan::walls_::Walls(drawn));
    }
    return;
  }
  walls->offer.reset();
  using Kind = plan::walls_::ClosingRun::Kind;
  switch (drawn.closing().kind) {
  case Kind::TooFew: walls->said = walls_too_few; return;
  case Kind::Square:
    if (std::optional<std::string> refused = drawn.close()) {
      walls->said = std::move(refused);
    } else {
      walls_write(plan::walls_::Walls(drawn));
    }
    return;
  case Kind::Off:
    // The card shows how far off the start the last corner is and offers the ways on.
    walls->closing_one_more = true;
    walls->said.reset();
    walls->fixing.reset();
    return;
  }
}

void Viewer::walls_fix(bool has_index, std::size_t index) {
  if (!walls || !walls->walls) return;
  walls->offer.reset();
  const std::vector<plan::walls_::Run> runs = walls->walls->runs();
  if (runs.empty()) {
    walls->said = "No wall to fix yet.";
    return;
  }
  const std::size_t wall = has_index ? std::min(index, runs.size() - 1) : runs.size() - 1;
  walls->fixing = wall;
  walls->typed.clear();
  walls->way.reset();
  walls->said.reset();
  const plan::walls_::Run& run = runs[wall];
  if ((run.dx.v == 0) != (run.dy.v == 0)) {
    walls->pair.reset();
    return;
  }
  // An angled wall shows its two parts as magnitudes, each with its way.
  const auto magnitude = [](units::Length v) {
    return units::Length{geom::exact::sat_abs(v.v)}.fmt_sheet();
  };
  shared::Pair pair;
  pair.across = magnitude(run.dx);
  pair.down = magnitude(run.dy);
  if (run.dx.v != 0) pair.across_way = run.dx.v > 0 ? shared::Way::Right : shared::Way::Left;
  if (run.dy.v != 0) pair.down_way = run.dy.v > 0 ? shared::Way::Down : shared::Way::Up;
  walls->pair = std::move(pair);
}

void Viewer::walls_angled() {
  if (!walls) return;
  walls->offer.reset();
  if (walls->corner) return;  // the start's offset is typed across and down already
  if (walls->pair && !walls->fixing) {
    walls->pair.reset();
    return;
  }
  shared::Pair pair;
  pair.across = std::exchange(walls->typed, {});
  walls->pair = std::move(pair);
  walls->said.reset();
}

void Viewer::walls_put_down() { walls.reset(); }

void Viewer::set_wall_snap(std::int64_t step) {
  ui::memory().set(remembered::snap, step);
  snap = step;
}

void Viewer::walls_say(std::string sentence) {
  if (walls) walls->said = std::move(sentence);
}

std::optional<walls::Aim> Viewer::walls_aim() const {
  if (!walls || walls->corner || walls->fixing || !editor) return std::nullopt;
  const plan::Plan& plan = editor->plan;
  std::optional<std::pair<geom::Point, bool>> pointer;
  if (walls->pointer)
    pointer = std::pair{plan::walls_::to_frame(plan, walls->pointer->at), walls->pointer->square};
  // Once started, the walls keep the thickness they were started with.
  const units::Length wall = walls->walls ? walls->walls->wall() : walls_start_thickness(*this);
  const auto others = walls_rooms(wall);
  const auto corners = plan_corners(plan);
  const bool kept = walls->others && walls->others->rooms == others && walls->others->targets;
  return walls::aim_of({.draw = *walls,
                        .others = *others,
                        .corners = corners,
                        .pointer = pointer,
                        .reach = reach_of(camera, false).edge,
                        .step = snap,
                        .targets = kept ? walls->others->targets.get() : nullptr});
}

}  // namespace grimsell
