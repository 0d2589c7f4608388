// Commands that take more than one step or come as a request from a panel: Cut hole (a hole box
// drawn in the picked room, sized, then cut out by a second click), the end of typing a box's
// size, the picked room's requests of the Properties panel and the Edit menu, and carpet on or
// off. Each change goes through one plan-editor command.
#include "grimsell/shared/typed.hpp"

#include "geom/exact.hpp"
#include "grimsell/canvas/camera.hpp"
#include "grimsell/shared/refusal.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"
#include "plan/outline.hpp"
#include "plan/snap_points.hpp"
#include "units/text.hpp"

#include <imgui.h>

#include <algorithm>
#include <cstdint>

#include <fmt/core.h>

namespace grimsell {

namespace {

// Half way between, rounded toward zero, without overflow.
std::int64_t asks_middle(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>((static_cast<__int128>(a) + b) / 2);
}

// The plan point in the middle of the plan pane; the plan origin while the pane has no area.
plan::View asks_pane_middle(const Viewer& v) {
  if (!v.pane_rect || v.pane_rect->size.x <= 0 || v.pane_rect->size.y <= 0) return {};
  const ui::Rect& r = *v.pane_rect;
  return plan_from_screen(v.camera, r.min, {r.min.x + r.size.x / 2, r.min.y + r.size.y / 2});
}

// The corner on whole inches of the plan's frame.
plan::View asks_on_inches(const plan::Plan& plan, std::int64_t x, std::int64_t y) {
  const auto [ix, iy] = plan::edit::frame_inch(plan, x, y, true, true);
  return {ix, iy};
}

const plan::RoomShape& asks_shape(const plan::Plan& plan, plan::pick::RoomRef at) {
  return plan.groups[at.first].rooms[at.second];
}

}  // namespace

HoleNow Viewer::hole_now() const {
  if (!editor) return hole::Off{"This job's file didn't open. Go back to Jobs."};
  if (quote_view() || order_view())
    return hole::Off{"Go to the Plan first: this works on the plan."};
  const auto picked = selection.rooms(editor->plan);
  if (picked.empty()) return hole::Off{"Pick the room the hole goes in first."};
  if (picked.size() > 1) return hole::Off{"Pick one room, the one the hole goes in, first."};
  const plan::RoomShape& room = asks_shape(editor->plan, picked.front());
  if (room.is_hole_box()) return hole::Cut{room.id};
  if (room.flight) return hole::Off{"Stairs take no hole: pick the room the hole goes in first."};
  return hole::Ready{};
}

void Viewer::hole_act_in(ui::Window& window, bool from_properties) {
  const double now = ImGui::GetTime();
  // The second click of a double click on the same pick does nothing.
  if (!selection.ids().empty() && last_hole_click &&
      last_hole_click->first == selection.ids().front() && now - last_hole_click->second < 1.0)
    return;
  const HoleNow state = hole_now();
  if (std::holds_alternative<hole::Off>(state)) return;
  plan::Editor& ed = *editor;
  if (const auto* cut = std::get_if<hole::Cut>(&state)) {
    const auto made = ed.cut_hole(cut->box);
    if (!made) {
      switch (made.error()) {
      case plan::Refused::WallsWouldCross:
        message = "The hole is bigger than the room under it: make it smaller first.";
        break;
      case plan::Refused::DontOverlap:
        message = "No room under the hole: drag it over the room it's cut from first.";
        break;
      default: message = refusal(made.error()); break;
      }
      return;
    }
    const std::string ids[] = {*made};
    selection.set(ids);
    message = "Hole cut.";
    last_hole_click = std::pair(*made, now);
    return;
  }
  // A 3'0 hole box in the middle of the picked room, on whole inches.
  plan::View middle = asks_pane_middle(*this);
  if (const auto one = selection.one(ed.plan)) {
    const auto& outline = asks_shape(ed.plan, *one).outline;
    if (!outline.empty()) {
      const auto [lx, hx] = std::ranges::minmax(outline, {}, &plan::View::x);
      const auto [ly, hy] = std::ranges::minmax(outline, {}, &plan::View::y);
      middle = {asks_middle(lx.x, hx.x), asks_middle(ly.y, hy.y)};
    }
  }
  const plan::View corner = asks_on_inches(ed.plan, geom::exact::sat_add(middle.x, -288),
                                           geom::exact::sat_add(middle.y, -288));
  const auto made = ed.draw_shape(
      plan::edit::rect_corners(
          corner, {geom::exact::sat_add(corner.x, 576), geom::exact::sat_add(corner.y, 576)}),
      "Hole");
  if (!made) {
    message = refusal(made.error());
    return;
  }
  tool = Tool::Select;
  door_pick.reset();
  window_pick.reset();
  furniture_pick.reset();
  const std::string ids[] = {*made};
  selection.set(ids);
  Sizing box;
  box.hole = true;
  box.pending = *made;
  box.at = screen_from_plan(camera, pane_rect ? pane_rect->min : ui::Vec{}, middle);
  box.undo_len = ed.undo_steps.size();
  box.redo_len = ed.redo_steps.size();
  sizing = std::move(box);
  constexpr std::string_view said =
      "Type the hole's size, like 2'6 x 4', and Enter. Drag it where it goes, then click Cut hole "
      "again.";
  const ImVec2 area = ImGui::GetMainViewport()->WorkSize;
  const bool folded = ribbon_folded.value_or(window.zoom().pt(area.y) < 900.0f);
  if (!from_properties && folded) {
    message =
        fmt::format("{} (in the {} menu, at the top).", said.substr(0, said.size() - 1), "Edit");
  } else {
    message = std::string(said);
  }
  last_hole_click = std::pair(*made, now);
}

void Viewer::size_done() {
  if (!sizing) return;
  const bool pending = !sizing->pending.empty();
  if (editor && pending &&
      (editor->undo_steps.size() != sizing->undo_len ||
       editor->redo_steps.size() != sizing->redo_len)) {
    sizing.reset();
    return;
  }
  const std::string_view text = units::text::trim(sizing->typed);
  if (text.empty()) {
    sizing.reset();
    return;
  }
  const auto size = plan::edit::parse_size(text);
  if (!size) {
    message = size.error();
    return;
  }
  if (!editor) {
    sizing.reset();
    return;
  }
  const auto [width, length] = *size;
  if (pending) {
    message = refusal(editor->size_new(sizing->pending, width, length));
    sizing.reset();
    return;
  }
  const plan::View middle = asks_pane_middle(*this);
  const plan::View corner =
      asks_on_inches(editor->plan, geom::exact::sat_add(middle.x, -(width.v / 2)),
                     geom::exact::sat_add(middle.y, -(length.v / 2)));
  const auto made = editor->draw_rect(corner.x, corner.y, geom::exact::sat_add(corner.x, width.v),
                                      geom::exact::sat_add(corner.y, length.v));
  if (!made) {
    message = refusal(made.error());
    return;
  }
  // The pane's centre often lies on rooms already drawn: the box goes to the nearest clear spot.
  editor->land_made_clear({*made});
  const std::string ids[] = {*made};
  selection.set(ids);
  // That spot may lie outside the pane: the pane pans to it, so the user sees where it went.
  into_view = *made;
  tool = Tool::Select;
  sizing.reset();
  message.reset();
}

void Viewer::ask(RoomAsk request, std::size_t change) {
  if (!editor) return;
  plan::Editor& ed = *editor;
  const auto one = selection.one(ed.plan);
  if (!one) return;
  const plan::RoomShape& room = asks_shape(ed.plan, *one);
  const std::string id = room.id;
  const std::size_t n = std::max<std::size_t>(room.outline.size(), 1);
  switch (request) {
  case RoomAsk::NextStart: next_start_corner(); return;
  case RoomAsk::Split:
    tool = Tool::Split;
    split.reset();
    return;
  case RoomAsk::EndSplit:
    tool = Tool::Select;
    split.reset();
    return;
  case RoomAsk::EditParts:
    message = refusal(ed.edit_parts(id));
    selection.clear();
    return;
  case RoomAsk::Unmerge: {
    const std::vector<std::string> parts =
        room.merged ? room.merged->parts : std::vector<std::string>{};
    message = refusal(ed.unmerge(id));
    selection.set(parts);
    return;
  }
  case RoomAsk::ClearStart:
    if (const auto why = ed.start_refused(id)) {
      message = refusal(*why);
    } else {
      ed.clear_start(id);
    }
    return;
  case RoomAsk::RevertNumber: {
    const auto changes = ed.measured_changes(id);
    if (change < changes.size())
      message = refusal(ed.revert_number(changes[change].section, changes[change].mark));
    return;
  }
  case RoomAsk::Merge:
  case RoomAsk::CutOut: return;  // the Properties panel's own
  default: break;
  }
  // The rest work on the typed wall.
  if (!editing) return;
  if (request == RoomAsk::NoWall) {
    editing->wall.reset();
    editing->typed.clear();
    return;
  }
  if (!editing->wall) return;
  const std::size_t wall = *editing->wall;
  switch (request) {
  case RoomAsk::FlipEnd: editing->moves_end = !editing->moves_end; break;
  case RoomAsk::AddPoint: message = refusal(ed.add_point(editing->room, wall)); break;
  case RoomAsk::DeletePoint: {
    const std::size_t corner = editing->moves_end ? wall : (wall + 1) % n;
    const auto why = ed.delete_point(editing->room, corner);
    if (!why) editing->wall = (n + corner - 2) % std::max<std::size_t>(n - 1, 1);
    message = refusal(why);
    break;
  }
  case RoomAsk::PreviousWall:
    editing->wall = (n + wall - 1) % n;
    editing->typed.clear();
    break;
  case RoomAsk::NextWall:
    editing->wall = (wall + 1) % n;
    editing->typed.clear();
    break;
  default: break;
  }
}

void Viewer::carpet_ask(const CarpetAsk& request) {
  if (!editor) return;
  if (const auto* job = std::get_if<CarpetAsk::Job>(&request.what)) {
    editor->set_carpet(job->on);
    if (!job->on) view.plan = window::PlanView::Plan;
  } else if (const auto* room = std::get_if<CarpetAsk::Room>(&request.what)) {
    editor->set_room_carpet(room->room, room->on);
  }
}

}  // namespace grimsell
