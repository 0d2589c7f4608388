/*
 * Turns laid-out rolls into the records the strip is drawn from, and finds the roll layout that
 * applies to a room or product. rolls_shown walks the rolls in order, renumbers their cuts' rooms
 * across the job and has roll_pieces place the pieces. The two lookups return pointers into the
 * caller's vector, good only while it stays unchanged.
 */
#include "grimsell/views/strip_model.hpp"

#include "geom/exact.hpp"
#include "job/layout_record.hpp"
#include "layout/rolls.hpp"
#include "report/cut.hpp"

#include <algorithm>

namespace grimsell::strip {

// Joins the layout's groups to the cut list's by position, then pieces to slots by name. A piece
// with no slot, or a key outside the layout, is left out.
std::vector<OnRoll> roll_pieces(const layout::Layout& layout) {
  const report::cut::CutList list = report::cut::cut_list(layout);
  std::vector<OnRoll> out;
  const std::size_t groups = std::min(list.groups.size(), layout.groups.size());
  for (std::size_t g = 0; g < groups; ++g) {
    const std::vector<report::cut::Slot>& slots = list.groups[g].slots;
    for (const layout::PieceKey& key : layout.groups[g].ids) {
      const auto [r, p] = key;
      if (r >= layout.rooms.size() || p >= layout.rooms[r].pieces.size()) continue;
      const layout::Piece& piece = layout.rooms[r].pieces[p];
      const auto slot = std::ranges::find_if(
          slots, [&](const report::cut::Slot& s) { return s.piece == piece.name; });
      if (slot == slots.end()) continue;
      OnRoll on;
      on.across = {slot->across,
                   units::Length{geom::exact::sat_add(slot->across.v, slot->width.v)}};
      on.along = {slot->along, units::Length{geom::exact::sat_add(slot->along.v, slot->length.v)}};
      if (slot->outline) {
        on.shape = *slot->outline;
      } else {
        // Without an outline the slot's rectangle stands in: across 0 to 40 and along 100 to 130
        // give (0,100), (40,100), (40,130), (0,130).
        const std::int64_t x0 = on.across.first.v, x1 = on.across.second.v;
        const std::int64_t y0 = on.along.first.v, y1 = on.along.second.v;
        on.shape = geom::Shape::simple({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
      }
      on.piece = piece.name;
      on.room_name = layout.rooms[r].name;
      on.size = piece.size();
      on.cut = g;
      on.room = r;
      on.index = p;
      on.from_leftover = slot->nested;
      out.push_back(std::move(on));
    }
  }
  return out;
}

std::vector<RollShown> rolls_shown(const layout::rolls::Rolls& rolls) {
  std::vector<RollShown> out;
  out.reserve(rolls.rolls.size());
  std::size_t offset = 0;
  for (const layout::rolls::Roll& roll : rolls.rolls) {
    RollShown shown;
    shown.strip = report::strip::strip(roll.layout);
    // Only the strip's cuts get job-wide room numbers; the pieces and layout keep the roll's own.
    // After a first roll of 5 rooms, room 1 here becomes 6.
    for (report::strip::StripCut& cut : shown.strip.cuts)
      for (std::size_t& room : cut.rooms) room += offset;
    shown.first_room = offset;
    // Advance only after the cuts and first_room have used the offset, or this roll would be
    // numbered as the next.
    offset += roll.layout.rooms.size();
    shown.product = roll.product;
    shown.layout = roll.layout;
    shown.pieces = roll_pieces(roll.layout);
    shown.cut_rows = seams::cut_rows(roll.layout);
    out.push_back(std::move(shown));
  }
  return out;
}

std::vector<float> rows_edges(std::size_t rolls) {
  if (rolls <= 1) return {108.0f};
  std::vector<float> edges;
  edges.reserve(rolls);
  // The step of 134 is a 128 point row plus the gap of 6, so three rolls give 128, 262 and 396.
  for (std::size_t i = 0; i < rolls; ++i) edges.push_back(128.0f + 134.0f * static_cast<float>(i));
  return edges;
}

const layout::Layout* roll_of_room(const std::vector<RollShown>& rolls, std::string_view room) {
  for (const RollShown& roll : rolls)
    if (roll.layout.room(room)) return &roll.layout;
  return rolls.empty() ? nullptr : &rolls.front().layout;
}

const layout::Layout* roll_of_product(const std::vector<RollShown>& rolls, std::size_t product) {
  // The strip draws the rolls that have cuts.
  const auto cut = [](const RollShown& roll) { return !roll.strip.cuts.empty(); };
  // Rolls without cuts don't count, so two rolls of which one has cuts still give none.
  if (std::ranges::count_if(rolls, cut) < 2) return nullptr;
  for (const RollShown& roll : rolls)
    if (cut(roll) && roll.product == product) return &roll.layout;
  return nullptr;
}

}  // namespace grimsell::strip
