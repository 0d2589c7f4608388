// The canvas's request of a frame carried out: one editor command (one named undo step at most)
// or one action of the job window, with the picks, the tool and the message line set around it.
#include "grimsell/panels/walls_aim.hpp"
#include "grimsell/shared/refusal.hpp"
#include "grimsell/window/viewer.hpp"
#include "layout/edits.hpp"
#include "layout/records.hpp"
#include "plan/doors.hpp"
#include "plan/edit/editor.hpp"
#include "plan/plan.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace grimsell {

namespace {

// Both indices are checked, so one past the end gives null instead of a read outside the plan. The
// pointer looks into the plan's own vectors and holds only while they are left alone, so callers
// copy the id, reference or width they need before a command that changes the plan.
const plan::RoomShape* apply_room(const plan::Plan& plan, std::size_t group, std::size_t room) {
  if (group >= plan.groups.size() || room >= plan.groups[group].rooms.size()) return nullptr;
  return &plan.groups[group].rooms[room];
}

// The group and room are checked by apply_room before the window's own index is, so a null here
// can mean that any of the three was out of range.
const plan::windows::WindowShape* apply_window(const plan::Plan& plan, std::size_t group,
                                               std::size_t room, std::size_t index) {
  const plan::RoomShape* shape = apply_room(plan, group, room);
  if (!shape || index >= shape->windows.size()) return nullptr;
  return &shape->windows[index];
}

}  // namespace

// The order of the checks matters. A seam drag and a walls click are taken before the editor is
// asked for, words come next and leave the size box alone, and what is left goes to the visit,
// where a branch ends with a refusal's words or with the old message cleared, unless it says
// otherwise.
void Viewer::apply(const Edit& edit) {
  // Requests that don't need the editor, or don't need it first.
  if (const auto* seam = std::get_if<edit::SeamDrag>(&edit)) {
    if (!layout) return;  // no seams to move without a layout
    // The dragged lines are shown at their new place until the layout is made again with them:
    // seam lines move across the strips, a butt along them.
    if (seam->layout_room >= layout->rooms.size()) return;
    if (seam->kind != SeamKind::Lines && seam->kind != SeamKind::Butt) return;  // neither moves
    // The mark carries the drag's raw distance, for drawing. Its axis depends on both the kind and
    // the way the strips run: with strips along x, seam lines move along y and a butt moves along
    // x.
    seam_mark = SeamMark{.kind = seam->kind,
                         .layout_room = seam->layout_room,
                         .fill = seam->fill,
                         .butt = seam->butt,
                         .axis = seam_moves_along(seam->kind, layout->rooms[seam->layout_room].way),
                         .distance = seam->distance};
    // Then the drag is held in the job as one undo step, for the next layout to lay.
    seam_dragged(*seam);
    // Leaving here keeps the message line and an open size box as they were, since both are reset
    // further down.
    return;
  }
  if (const auto* click = std::get_if<edit::WallsClick>(&edit)) {
    // The click takes over from a start corner chosen with the keys.
    if (walls) {
      // The click's point and its shift key are stored before walls_aim() is called, because that
      // call takes no arguments and so can't be handed them.
      walls->pointer = shared::Pointer{{click->x, click->y}, click->shift};
      walls->corner.reset();
    }
    // There are three outcomes: an aim with a wall lays that wall by its run, an aim without one
    // begins at the aimed point, and no aim at all gets a hint, but only while a wall is being
    // fixed.
    const std::optional<walls::Aim> aim = walls_aim();
    if (aim && aim->wall()) {
      // A wall needs walls already begun to go on. Without them the click changes nothing more.
      if (walls && walls->walls) {
        walls->pair.reset();
        walls_put(aim->run->dx.v, aim->run->dy.v);
      }
    } else if (aim) {
      if (walls) {
        walls->pair.reset();
        walls_begin(aim->point);
      }
    } else if (walls && walls->fixing) {
      walls_say("Type the wall's new length, then Enter.");
    }
    return;
  }
  // Without an editor every request from here on is dropped, and the message stays as it was.
  if (!editor) return;
  plan::Editor& ed = *editor;
  if (const auto* say = std::get_if<edit::Say>(&edit)) {
    message = say->sentence;
    return;
  }
  // This runs before the visit so that a drawn box can open a size box of its own there and have
  // it stay. Choosing a spot for furniture runs no editor command, and leaves an open size box as
  // it is.
  if (!std::holds_alternative<edit::FurnishAt>(edit)) sizing.reset();

  // The branch is picked at compile time from the request's type. A return inside it leaves just
  // the lambda, which is the last thing apply does.
  std::visit(
      [&](const auto& e) {
        using E = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<E, edit::MoveGroups>) {
          // On success the editor's answer holds no refusal, and turning that into words gives an
          // empty message, so this one line both reports a failure and clears old words.
          message = refusal(ed.move_groups(e.groups, e.dx, e.dy));
        } else if constexpr (std::is_same_v<E, edit::PlaceDoor>) {
          message = refusal(ed.place_door(e.group, e.room, e.door, e.spot));
        } else if constexpr (std::is_same_v<E, edit::DrawBox>) {
          auto made = ed.draw_rect(e.x0, e.y0, e.x1, e.y1);
          if (!made) {
            message = refusal(made.error());
            return;
          }
          const std::string ids[] = {*made};
          // The new box replaces whatever was picked before, and this is reached only once the box
          // is made, so a refused one leaves the old picks alone.
          selection.set(ids);
          sizing = Sizing{};
          sizing->pending = *made;
          sizing->at = e.screen;
          // Both lengths are read after the box is made, so they count its own undo step: the
          // first box in a fresh job gives 1 and 0.
          sizing->undo_len = ed.undo_steps.size();
          sizing->redo_len = ed.redo_steps.size();
          message.reset();
        } else if constexpr (std::is_same_v<E, edit::SetCorners>) {
          message = refusal(ed.set_corners(e.room, e.outline));
        } else if constexpr (std::is_same_v<E, edit::DragWall>) {
          // How the walls are renumbered has to be asked before the drag is carried out, because
          // the wall numbers in the request belong to the plan as it is now.
          const auto drag = ed.wall_drag(e.room, e.wall, e.dx, e.dy);
          const std::optional<plan::Refused> why = ed.drag_wall(e.room, e.wall, {e.dx, e.dy});
          // The wall being typed is followed to its new number only if the drag went through and
          // was in the same room. When a drag lines wall 1 up with wall 3 and wall 2 goes, a typed
          // wall 4 gets another index, and keeping the old one would point the typing at a
          // different wall.
          if (!why && drag && editing && editing->room == e.room && editing->wall)
            editing->wall = *editing->wall == e.wall ? std::optional(drag->wall)
                                                     : drag->wall_to(*editing->wall);
          message = refusal(why);
        } else if constexpr (std::is_same_v<E, edit::StartCorner>) {
          set_start_corner(e.room, e.corner);
        } else if constexpr (std::is_same_v<E, edit::BoxStartCorner>) {
          set_box_start_corner(e.room, static_cast<std::uint8_t>(e.corner));
        } else if constexpr (std::is_same_v<E, edit::Split>) {
          auto made = ed.split(e.room, {e.x0, e.y0}, {e.x1, e.y1});
          if (!made) {
            message = refusal(made.error());
            // A refused line loses its start but the split stays open on its room, so the next
            // click can start another line.
            if (split) split->start.reset();
            return;
          }
          const std::string ids[] = {made->first, made->second};
          // Both halves are picked, and the split and its tool end together, so no split line is
          // left open on a room that has been divided.
          selection.set(ids);
          split.reset();
          tool = Tool::Select;
          message.reset();
        } else if constexpr (std::is_same_v<E, edit::AddOnWall>) {
          // The nearest wall counts only within the request's reach. Past it nothing is added, and
          // the words name the tool in use.
          const auto at = plan::doors::wall_at(ed.plan.groups, {e.x, e.y}, e.reach);
          if (!at) {
            message = e.kind == Tool::Window
                          ? std::string(
                                "Click a wall: the window goes on the wall nearest "
                                "the click.")
                          : "Click a wall: the " +
                                std::string(e.kind == Tool::Doorwall ? "doorwall" : "door") +
                                " goes on the wall nearest the click.";
            return;
          }
          const plan::RoomShape* room = apply_room(ed.plan, at->group, at->room);
          if (!room) return;
          // Windows are settled before the merged-room check below, so that rule holds for doors
          // and doorwalls alone.
          if (e.kind == Tool::Window) {
            if (room->flight) {
              message = "Stairs have no windows: the Window tool adds windows to rooms.";
              return;
            }
            auto made = ed.add_window(room->id, at->wall, at->offset);
            if (!made) {
              message = refusal(made.error());
              return;
            }
            // The picks change only after the editor has added the window, so a refusal keeps
            // them. The door pick and its typed text go because the window becomes the picked
            // opening.
            selection.clear();
            door_pick.reset();
            door_typed.reset();
            window_pick = *made;
            message.reset();
            return;
          }
          if (room->merged) {
            message =
                "A merged room's doors go on its parts: Edit parts, then click a part's wall.";
            return;
          }
          if (room->flight) {
            message = "Stairs have no doors: the Door tool adds doors to rooms.";
            return;
          }
          // The id is copied and the room looked up in the job before anything is added, since the
          // room pointer looks into a plan that the commands below change.
          const std::string id = room->id;
          const bool drawn = ed.job.drawn_index(id).has_value();
          // It starts as a refusal only because it needs some value. Both branches below assign
          // it, the doorwall one by taking the index out of a larger result.
          std::expected<std::size_t, plan::Refused> index = std::unexpected(plan::Refused{});
          if (e.kind == Tool::Doorwall) {
            auto made = ed.add_doorwall(id, at->wall, at->offset);
            if (made)
              index = made->index;
            else
              index = std::unexpected(made.error());
          } else {
            // A room with a drawn record in the job gets a door, and one without gets an opening.
            // The pick below keeps the same flag.
            index = drawn ? ed.add_door(id, at->wall, at->offset)
                          : ed.add_opening(id, at->wall, at->offset);
          }
          if (!index) {
            message = refusal(index.error());
            return;
          }
          selection.clear();
          window_pick.reset();
          door_typed.reset();
          // Just added: the user's own door, never the job's measure.
          door_pick = DoorPick{id, id, static_cast<std::int64_t>(*index), 0, drawn, false};
          message.reset();
        } else if constexpr (std::is_same_v<E, edit::SlideWindow>) {
          const auto* window = apply_window(ed.plan, e.group, e.room, e.window);
          // A window that is no longer at these indices is no refusal: old words are cleared and
          // the job stays as it is.
          if (!window) {
            message.reset();
            return;
          }
          // The reference and width are copied out because the window belongs to the plan that
          // set_window changes. A slide sends the old width back with the new offset.
          const plan::windows::WindowRef ref = window->at;
          const units::Length width = window->width;
          message = refusal(ed.set_window(ref, units::Length{e.offset}, width));
        } else if constexpr (std::is_same_v<E, edit::DragOpeningEnd>) {
          if (e.kind == edit::OpeningKind::Window) {
            const auto* window = apply_window(ed.plan, e.group, e.room, e.opening);
            if (!window) {
              message.reset();
              return;
            }
            const plan::windows::WindowRef ref = window->at;
            message = refusal(ed.set_window(ref, units::Length{e.from}, units::Length{e.width}));
            return;
          }
          // This lookup also guards the plain indexing and the dereference of the door just below,
          // which do no checks themselves.
          const std::optional<DoorPick> pick =
              DoorPick::of(ed.plan.groups, e.group, e.room, e.opening);
          if (!pick) {
            message.reset();
            return;
          }
          const plan::OpeningRef ref =
              *ed.plan.groups[e.group].rooms[e.room].openings[e.opening].door;
          message = refusal(ed.set_door_span(ref, units::Length{e.from}, units::Length{e.width}));
        } else if constexpr (std::is_same_v<E, edit::DropFlight>) {
          auto made = ed.drop_flight({e.x, e.y}, e.reach);
          if (!made) {
            message = refusal(made.error());
            return;
          }
          const std::string ids[] = {*made};
          selection.set(ids);
          door_pick.reset();
          window_pick.reset();
          tool = Tool::Select;
          // The id stands in if the placed stairs can't be found in the plan. The lookup comes
          // after the drop because they weren't in the plan before it.
          std::string name = *made;
          if (const auto at = plan::pick::room_of(ed.plan, *made))
            name = ed.plan.groups[at->first].rooms[at->second].name;
          message = name + " placed. Drag it into place; its steps and width are at the right.";
        } else if constexpr (std::is_same_v<E, edit::MoveFurniture> ||
                             std::is_same_v<E, edit::SizeFurniture>) {
          const plan::RoomShape* room = apply_room(ed.plan, e.group, e.room);
          if (!room || e.piece >= room->furniture.size()) {
            message.reset();
            return;
          }
          // The reference is copied before the command, and the pick then takes the one the
          // command hands back, not the one sent in.
          const plan::furniture::FurnitureRef ref = room->furniture[e.piece].id;
          std::expected<plan::furniture::FurnitureRef, plan::Refused> moved;
          if constexpr (std::is_same_v<E, edit::MoveFurniture>)
            moved = ed.move_furniture(ref, e.x0, e.y0);
          else
            moved = ed.size_furniture(ref, {e.x0, e.y0}, {e.x1, e.y1});
          if (!moved) {
            message = refusal(moved.error());
            return;
          }
          furniture_pick = *moved;
          message.reset();
        } else if constexpr (std::is_same_v<E, edit::FurnishAt>) {
          const auto under = plan::pick::rooms_at(ed.plan, {e.x, e.y});
          if (under.empty()) {
            message = "Click inside a room: furniture goes in a room.";
            return;
          }
          // Where rooms overlap, the first one listed under the click decides, both for the check
          // on stairs and for the spot that is kept.
          const plan::RoomShape* room = apply_room(ed.plan, under[0].first, under[0].second);
          if (room && room->flight) {
            message = "Furniture goes in a room, not on stairs.";
            return;
          }
          selection.clear();
          door_pick.reset();
          window_pick.reset();
          furniture_pick.reset();
          // No furniture is added yet, so there is no undo step. The spot is kept with the plan's
          // revision, which ties its room indices to the plan they were read from.
          furnish_at = FurnishAt{{e.x, e.y}, under[0], e.screen, ed.revision};
        }
      },
      edit);
}

}  // namespace grimsell
