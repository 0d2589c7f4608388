/*
 * Turns a layout's cut list into plain data for drawing a roll: its drops, the rooms each one
 * covers, and ruler ticks. The strip holds copies of names and figures, so sentences and ticks are
 * worked out later from its own fields. Choosing how far apart tick labels stand is separate and
 * depends on the caller's drawing scale.
 */
#include "report/strip.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "geom/exact.hpp"
#include "layout/records.hpp"
#include "report/cut.hpp"
#include "report/words.hpp"

namespace report::strip {

std::string StripCut::covers() const {
  std::string head = fmt::format("Cut {}, {}", number, figure);
  if (labels.empty()) return head;
  if (labels.size() == 1) return fmt::format("{} covers {}", head, labels.front());
  std::string first;
  // Stops one short of the end, since the last label is joined with "and".
  for (std::size_t i = 0; i + 1 < labels.size(); ++i) {
    if (i > 0) first += ", ";
    first += labels[i];
  }
  return fmt::format("{} covers {} and {}", head, first, labels.back());
}

std::vector<std::pair<std::int64_t, Tick>> Strip::ticks() const {
  // A foot is 192 units and the division drops any part foot: 4223 units give 21 feet, so 22 ticks
  // with the one at 0.
  const std::int64_t feet = std::max<std::int64_t>(length.v, 0) / 192;
  std::vector<std::pair<std::int64_t, Tick>> out;
  out.reserve(static_cast<std::size_t>(feet) + 1);
  for (std::int64_t n = 0; n <= feet; ++n) {
    out.emplace_back(n, n % 10 == 0 ? Tick::Ten : (n % 5 == 0 ? Tick::Five : Tick::Foot));
  }
  return out;
}

Strip strip(const layout::Layout& layout) {
  const cut::CutList list = cut::cut_list(layout);
  Strip out;
  out.width = list.width;
  out.length = list.length;
  for (const cut::CutGroup& group : list.groups) {
    StripCut c;
    c.figure = layout::drop_figure(group.length);
    c.number = group.number;
    c.start = group.start;
    c.length = group.length;
    for (const cut::Slot* slot : group.in_order()) {
      // Slots carry a piece name, not a room, so the room is searched for by name.
      const auto room = std::find_if(layout.rooms.begin(), layout.rooms.end(), [&](const auto& r) {
        return std::any_of(r.pieces.begin(), r.pieces.end(),
                           [&](const layout::Piece& p) { return p.name == slot->piece; });
      });
      if (room == layout.rooms.end()) continue;
      const auto index = static_cast<std::size_t>(room - layout.rooms.begin());
      // Compares indexes, not names, so two rooms with the same name both stay listed.
      if (std::find(c.rooms.begin(), c.rooms.end(), index) != c.rooms.end()) continue;
      c.rooms.push_back(index);
      c.names.push_back(room->name);
      c.labels.push_back(room->flight ? stairs_called(room->name) : room->name);
    }
    out.cuts.push_back(std::move(c));
  }
  return out;
}

std::string tick_label(std::int64_t feet) { return fmt::format("{}'", feet); }

std::int64_t label_every(std::int64_t ten_feet, std::int64_t label_width) {
  using geom::exact::sat_mul;
  // Saturating keeps a huge width from wrapping to a negative need that the first step would meet.
  const std::int64_t needed = geom::exact::sat_add(label_width, label_width / 2);
  for (const std::int64_t every : {10, 20, 50, 100}) {
    // With a need of 45 and ten feet drawn as 22, the steps span 22, 44 and 110, so 50 is chosen.
    if (sat_mul(ten_feet, every / 10) >= needed) return every;
  }
  return 500;
}

}  // namespace report::strip
