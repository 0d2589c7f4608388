/*
 * Each function edits what a layout stores for a room, and an empty optional stands for no choice
 * of the room's own. Those that may store a value go through `Editor::edit_room_layout` with a
 * lambda that changes the entry, while pure clearing walks the existing entries directly.
 */
#include "plan/edit/layout_steps.hpp"

#include <algorithm>

#include "plan/edit/editor.hpp"

namespace plan {

void set_lay(job::Layout& layout, std::string_view room, std::optional<job::Axis> lay) {
  Editor::edit_room_layout(layout, room, [&](job::RoomLayout& e) { e.lay = lay; });
}

void set_pattern(job::Layout& layout, const std::vector<std::string>& rooms, bool own) {
  for (const std::string& room : rooms) {
    if (own) {
      Editor::edit_room_layout(layout, room,
                               [](job::RoomLayout& e) { e.pattern = job::GridFrom::own; });
      continue;
    }
    // Turning the pattern off touches an entry only if one is found; a room without one is left as
    // it is.
    const auto it = std::ranges::find(layout.rooms, room, &job::RoomLayout::room);
    if (it != layout.rooms.end()) it->pattern.reset();
  }
}

void set_split(job::Layout& layout, std::string_view flight,
               std::optional<std::vector<std::uint32_t>> split) {
  Editor::edit_room_layout(layout, flight, [&](job::RoomLayout& e) { e.split = std::move(split); });
}

void reset_lay(job::Layout& layout, std::string_view room) {
  for (job::RoomLayout& e : layout.rooms) {
    if (e.room != room) continue;
    e.lay.reset();
    e.shift.reset();
    e.fills.clear();
  }
}

void set_fill(job::Layout& layout, std::string_view room, std::uint64_t piece, std::uint64_t count,
              const std::vector<units::Length>& at, std::optional<job::Axis> way) {
  Editor::edit_room_layout(layout, room, [&](job::RoomLayout& e) {
    // Dropping any earlier edit of the same piece first keeps one edit per piece, so a repeated
    // call replaces rather than adds.
    std::erase_if(e.fills, [&](const job::FillEdit& f) { return f.piece == piece; });
    job::FillEdit edit{piece, count, {}};
    edit.at.reserve(at.size());
    for (const units::Length& l : at) edit.at.push_back(l.fmt_sheet());
    e.fills.push_back(std::move(edit));
    std::ranges::stable_sort(e.fills, {}, &job::FillEdit::piece);
    // `way` fills in only a missing lay; one already stored is kept.
    if (!e.lay) e.lay = way;
  });
}

void flip_lay(job::Layout& layout, std::string_view room, job::Axis in_force,
              std::optional<job::Axis> own_way) {
  // With x in force the flip is y. If the room's own way is already y, the stored lay is cleared
  // instead of storing y; otherwise y is stored.
  const job::Axis flip = in_force == job::Axis::x ? job::Axis::y : job::Axis::x;
  Editor::edit_room_layout(layout, room, [&](job::RoomLayout& e) {
    if (own_way == flip)
      e.lay.reset();
    else
      e.lay = flip;
  });
}

void shift_seams(job::Layout& layout, std::string_view room, units::Length shift,
                 std::optional<job::Axis> way, bool zero_mark) {
  Editor::edit_room_layout(layout, room, [&](job::RoomLayout& e) {
    // The mark wins over `shift`, whatever its value. Without it a zero shift clears the stored
    // text, so an explicit zero and no shift stay distinct.
    if (zero_mark)
      e.shift = "0'0";
    else if (shift.v != 0)
      e.shift = shift.fmt_sheet();
    else
      e.shift.reset();
    if (!e.lay) e.lay = way;
  });
}

}  // namespace plan
