/*
 * Wraps each layout edit as one named step: a setter words the step and hands layout_step a small
 * change to a job::Layout, which runs on the working job through step_named and change.
 * LayoutScope holds the layout outside that job while it is open and puts it back, pruned, when it
 * closes. Lengths that are too long are turned away before a step is begun.
 */
#include <fmt/core.h>

#include <algorithm>

#include "plan/edit/editor.hpp"
#include "plan/edit/layout_steps.hpp"

namespace plan {

Editor::LayoutScope::LayoutScope(job::Job& working)
    : working_(working), layout_(working.layout ? std::move(*working.layout) : job::Layout{}) {
  // A moved-from optional still holds a value, so it is cleared here; otherwise the job would be
  // left with a hollow record whenever the destructor has nothing to put back.
  working_.layout.reset();
}

// The job never keeps an empty room entry or an empty layout record.
Editor::LayoutScope::~LayoutScope() {
  // Pruned before the empty test below, so that entries left unset don't keep a layout alive.
  std::erase_if(layout_.rooms, [](const job::RoomLayout& e) { return e.unset(); });
  if (!layout_.empty()) working_.layout = std::move(layout_);
}

// An entry added here to a layout held by a LayoutScope, and then left unset, is dropped again
// when the scope closes.
job::RoomLayout& Editor::room_entry(job::Layout& layout, std::string_view room) {
  const auto it = std::ranges::find(layout.rooms, room, &job::RoomLayout::room);
  if (it != layout.rooms.end()) return *it;
  return layout.rooms.emplace_back(job::RoomLayout::make(std::string(room)));
}

// Both callbacks hold references to this call's arguments, so they must run before it returns.
bool Editor::layout_step(std::string name, const std::function<void(job::Layout&)>& change) {
  return step_named(std::move(name), [&](Editor& e) {
    return e.change([&](job::Job& working) { edit_layout(working, change); });
  });
}

bool Editor::set_plank_direction(std::string_view room, std::optional<job::Axis> lay) {
  return layout_step(fmt::format("plank direction in {}", room_word(room)),
                     [&](job::Layout& l) { set_lay(l, room, lay); });
}

bool Editor::set_pattern_start(const std::vector<std::string>& rooms, bool own) {
  return layout_step(fmt::format("pattern start in {}", rooms_word(rooms)),
                     [&](job::Layout& l) { set_pattern(l, rooms, own); });
}

bool Editor::set_flight_pieces(std::string_view flight, std::vector<std::uint32_t> split) {
  // The change moves the list out of split, so it is good for one run only.
  return layout_step(fmt::format("pieces on {}", room_word(flight)),
                     [&](job::Layout& l) { set_split(l, flight, std::move(split)); });
}

bool Editor::reset_flight_pieces(std::string_view flight) {
  return layout_step(fmt::format("reset pieces on {}", room_word(flight)),
                     [&](job::Layout& l) { set_split(l, flight, std::nullopt); });
}

bool Editor::set_gap(std::optional<bool> gap) {
  return layout_step("cut gap on the roll", [&](job::Layout& l) { l.gap = gap; });
}

bool Editor::reset_lay(std::string_view room) {
  // The plan:: is needed: inside the class the bare name finds this member, not the free function.
  return layout_step(fmt::format("reset lay on {}", room_word(room)),
                     [&](job::Layout& l) { plan::reset_lay(l, room); });
}

bool Editor::set_fill(std::string_view room, std::uint64_t piece, std::uint64_t count,
                      const std::vector<units::Length>& at, std::optional<job::Axis> way) {
  for (const units::Length& l : at) {
    if (too_long({l.v})) return false;
  }
  return layout_step(fmt::format("fill pieces in {}", room_word(room)),
                     [&](job::Layout& l) { plan::set_fill(l, room, piece, count, at, way); });
}

bool Editor::flip_lay(std::string_view room, job::Axis in_force, std::optional<job::Axis> own_way) {
  return layout_step(fmt::format("flip lay on {}", room_word(room)),
                     [&](job::Layout& l) { plan::flip_lay(l, room, in_force, own_way); });
}

void Editor::shift_seams(std::string_view room, units::Length shift, std::optional<job::Axis> way,
                         bool zero_mark, bool dragged) {
  if (too_long({shift.v})) return;
  // dragged changes only the step's words; the shift itself is the same.
  layout_step(fmt::format("{} {}", dragged ? "move seams in" : "shift seams in", room_word(room)),
              [&](job::Layout& l) { plan::shift_seams(l, room, shift, way, zero_mark); });
}

}  // namespace plan
