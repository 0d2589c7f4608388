#include "grimsell/views/cut_rows.hpp"

#include "layout/records.hpp"
#include "report/cut.hpp"
#include "report/words.hpp"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include <fmt/core.h>

namespace grimsell::seams {

namespace {

// The name a room goes by in the table, as the printed drop rows call it.
std::string cut_rows_name(const layout::RoomLay& room) {
  return room.flight ? report::stairs_called(room.name) : room.name;
}

std::string cut_rows_joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& name : names) {
    if (!out.empty()) out += ", ";
    out += name;
  }
  return out;
}

}  // namespace

std::vector<CutRow> cut_rows(const layout::Layout& layout) {
  const report::cut::CutList list = report::cut::cut_list(layout);
  // Each piece's room, the first room holding a piece of that name: looked up once per slot
  // rather than walking every room's pieces, which grew with the square of a big job's rooms.
  std::unordered_map<std::string_view, const layout::RoomLay*> room_of;
  for (const layout::RoomLay& r : layout.rooms)
    for (const layout::Piece& p : r.pieces) room_of.try_emplace(p.name, &r);
  std::vector<CutRow> rows;
  rows.reserve(list.groups.size());
  for (const report::cut::CutGroup& group : list.groups) {
    CutRow row;
    row.length = layout::drop_figure(group.length);
    row.number = group.number;
    for (const report::cut::Slot* slot : group.in_order()) {
      const auto room = room_of.find(slot->piece);
      if (room == room_of.end()) continue;
      std::vector<std::string>& names = slot->nested ? row.leftover : row.rooms;
      std::string name = cut_rows_name(*room->second);
      if (std::ranges::find(names, name) == names.end()) names.push_back(std::move(name));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string cut_rooms_text(const CutRow& row) {
  return row.rooms.empty() ? std::string("-") : cut_rows_joined(row.rooms);
}

std::optional<std::string> cut_leftover_text(const CutRow& row) {
  if (row.leftover.empty()) return std::nullopt;
  return fmt::format("{} {}", cut_rows_joined(row.leftover), "from the leftover");
}

std::string cut_label(const CutRow& row, std::string_view roll, bool several_rolls) {
  if (several_rolls) return fmt::format("{} cut {}, {}", roll, row.number, row.length);
  return fmt::format("Cut {}, {}", row.number, row.length);
}

std::string cut_tip(std::string_view covers) {
  return fmt::format("Pick the rooms this cut covers. {}.", covers);
}

}  // namespace grimsell::seams
