/*
 * Builds a roll's cut list from a layout and answers the drawing questions asked of it. `cut_list`
 * turns each layout group into a drop through `drop_of`, then sets the roll-wide settings beside
 * the drops. The queries build on each other: `host` picks a nested slot's host, `in_order` sorts
 * a drop by it, and `slots_in_order` and `trims` walk that order. `windows` and `hatch` work out
 * plain geometry and keep no state. Position sums saturate, so extreme input clamps instead of
 * overflowing.
 */
#include "report/cut.hpp"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "geom/exact.hpp"
#include "layout/outlines.hpp"
#include "layout/records.hpp"
#include "report/words.hpp"

namespace report::cut {

namespace {

using geom::exact::i128;
using geom::exact::sat_add;
using geom::exact::sat_sub;

// The words for a piece's room: a stair flight is called stairs unless its name says so already,
// and a stair piece adds the steps it covers.
std::string room_words(const layout::RoomLay& room, const layout::Piece& piece) {
  // The " · " put in for a flight's steps is also what `label_forms` and `label_runs` search for
  // to split the words over two lines, so the two spellings must stay the same.
  if (!room.flight) return room.name;
  std::string base = stairs_called(room.name);
  if (const auto steps = piece.what()) return fmt::format("{} \u00b7 {}", base, *steps);
  return base;
}

CutGroup drop_of(const layout::Layout& layout, const layout::Group& group, std::size_t index) {
  CutGroup drop;
  drop.number = index + 1;
  drop.start = group.start;
  drop.length = group.length;
  for (std::size_t j = 0; j < group.ids.size(); ++j) {
    // `r` indexes the layout's rooms and `k` that room's pieces, while `j` indexes the group's
    // parallel lists, so `j` must keep counting over skipped entries.
    const auto [r, k] = group.ids[j];
    // An entry the layout can't resolve still counts for the offsets of the entries after it.
    if (r >= layout.rooms.size() || k >= layout.rooms[r].pieces.size()) continue;
    const layout::RoomLay& room = layout.rooms[r];
    const layout::Piece& piece = room.pieces[k];
    Slot slot;
    slot.piece = piece.name;
    slot.room = room_words(room, piece);
    slot.across = j < group.across.size() ? group.across[j] : Length{};
    slot.along = group.along_roll(j);
    slot.nested = j < group.nested.size() && group.nested[j];
    slot.steps = piece.what();
    slot.width = piece.width;
    slot.length = piece.length;
    slot.cut = piece.cut;
    slot.trim = piece.offset;
    // The outline starts past the head trim: a slot at 100 with a trim of 8 has its outline placed
    // at 108, while its cut still starts at 100.
    if (piece.shape && !room.flight) {
      slot.outline = layout::on_roll(*piece.shape, room.way, slot.across,
                                     Length{sat_add(slot.along.v, slot.trim.v)});
    }
    // Measured from the drop's start, not the roll's: with the drop at 192, a slot at 200 with a
    // cut of 100 ends at 300 and reaches 108.
    drop.longest = std::max(drop.longest, Length{sat_sub(slot.cut_end().v, drop.start.v)});
    drop.slots.push_back(std::move(slot));
  }
  // Runs once `slots` has stopped growing, so `before` stays valid. Neighbours are taken in slot
  // order without sorting: a host at 0, 72 wide, followed by one at 76 leaves the gap 72 to 76;
  // hosts that touch or overlap leave none.
  const Slot* before = nullptr;
  for (const Slot& slot : drop.slots) {
    if (slot.nested) continue;
    if (before != nullptr) {
      const Length from{sat_add(before->across.v, before->width.v)};
      if (from < slot.across) drop.gaps.emplace_back(from, slot.across);
    }
    before = &slot;
  }
  return drop;
}

// Compares floor sizes, not cuts, and shared edges count as contained.
bool contains(const Slot& h, const Slot& s) {
  return h.across <= s.across && sat_add(s.across.v, s.width.v) <= sat_add(h.across.v, h.width.v) &&
         h.along <= s.along && sat_add(s.along.v, s.length.v) <= sat_add(h.along.v, h.length.v);
}

// Negative when the two lie apart, by the distance between them, and 0 when they just touch.
std::int64_t overlap_along(const Slot& h, const Slot& s) {
  const std::int64_t end = std::min(sat_add(s.along.v, s.length.v), sat_add(h.along.v, h.length.v));
  return sat_sub(end, std::max(s.along.v, h.along.v));
}

}  // namespace

std::string Slot::cut_text() const {
  return fmt::format("{} x {}", width.fmt_inch(), cut.fmt_inch());
}

Length Slot::cut_end() const { return Length{sat_add(along.v, cut.v)}; }

const Slot* CutGroup::host(std::size_t slot) const {
  if (slot >= slots.size() || !slots[slot].nested) return nullptr;
  const Slot& s = slots[slot];
  for (const Slot& h : slots) {
    if (!h.nested && contains(h, s)) return &h;
  }
  // The first host is taken whatever its overlap, even a negative one, so a nested slot gets a
  // host whenever the drop has one. Overlaps of -5, 30 and 30 pick the third.
  const Slot* best = nullptr;
  std::int64_t most = 0;
  for (const Slot& h : slots) {
    if (h.nested) continue;
    const std::int64_t overlap = overlap_along(h, s);
    // The later host wins a tie.
    if (best == nullptr || overlap >= most) {
      best = &h;
      most = overlap;
    }
  }
  return best;
}

std::vector<const Slot*> CutGroup::in_order() const {
  std::vector<const Slot*> hosts(slots.size(), nullptr);
  for (std::size_t i = 0; i < slots.size(); ++i) hosts[i] = host(i);
  std::vector<const Slot*> order;
  order.reserve(slots.size());
  for (const Slot& h : slots) {
    if (h.nested) continue;
    order.push_back(&h);
    // Hosts are matched by address, not by value, since two slots with equal fields would
    // otherwise both claim the same nested slot.
    for (std::size_t i = 0; i < slots.size(); ++i) {
      if (hosts[i] == &h) order.push_back(&slots[i]);
    }
  }
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (slots[i].nested && hosts[i] == nullptr) order.push_back(&slots[i]);
  }
  return order;
}

std::vector<std::pair<const CutGroup*, const Slot*>> CutList::slots_in_order() const {
  std::vector<std::pair<const CutGroup*, const Slot*>> all;
  for (const CutGroup& group : groups) {
    for (const Slot* slot : group.in_order()) all.emplace_back(&group, slot);
  }
  return all;
}

std::vector<std::string> CutList::trims() const {
  std::vector<std::string> lines;
  for (const auto& [group, slot] : slots_in_order()) {
    // Under half an inch the trim would print as 0'0.
    if (slot->trim.v > 7) {
      lines.push_back(
          fmt::format("Trim {} off the head of {}", slot->trim.fmt_inch(), slot->piece));
    }
  }
  return lines;
}

// For a drop from 0 to 1010 whose cuts reach 1000, a gap of 16 is cut short to 1000 to 1010; if
// the cuts reach 1010, there is none.
std::optional<std::pair<Length, Length>> CutList::gap_after(const CutGroup& drop) const {
  if (along_gap.v <= 0) return std::nullopt;
  const std::int64_t from = sat_add(drop.start.v, drop.longest.v);
  const std::int64_t to =
      std::min(sat_add(from, along_gap.v), sat_add(drop.start.v, drop.length.v));
  if (to <= from) return std::nullopt;
  return std::pair{Length{from}, Length{to}};
}

// Asks `gap_after` rather than the setting, so a roll whose drops are all filled to their ends
// reads false.
bool CutList::gap_along_drawn() const {
  return std::ranges::any_of(groups, [&](const CutGroup& g) { return gap_after(g).has_value(); });
}

bool CutList::gap_across_drawn() const {
  return std::ranges::any_of(groups, [](const CutGroup& g) { return !g.gaps.empty(); });
}

CutList cut_list(const layout::Layout& layout) {
  CutList list;
  for (std::size_t i = 0; i < layout.groups.size(); ++i) {
    list.groups.push_back(drop_of(layout, layout.groups[i], i));
  }
  const layout::Settings& settings = layout.settings;
  const job::settings::Values& values = settings.values;
  list.sy = layout.sy_text();
  list.width = settings.width;
  list.usable = settings.usable();
  list.length = layout.roll_length;
  // A patterned carpet's cuts follow its repeat along the roll, so no gap is left between them.
  list.along_gap =
      settings.gap && values.gap_along && settings.repeat.v <= 0 ? values.gap_size : Length{};
  list.across_gap = settings.gap && values.gap_across ? values.gap_size : Length{};
  list.repeat = settings.repeat;
  list.gap = settings.gap;
  list.half_drop = settings.half_drop;
  return list;
}

Length window_end(const CutList& list, Length from, Length window) {
  constexpr std::int64_t foot = 192;
  const std::int64_t start = from.v;
  const std::int64_t limit = sat_add(start, std::max(window.v, foot));
  // A limit that saturated also ends here, since no length can exceed it.
  if (limit >= list.length.v) return list.length;
  // End at a drop's start where one falls in reach, so a drop is drawn whole where it can be.
  std::optional<std::int64_t> end;
  // Takes the furthest start in reach, whatever the order of the groups: starts at 500 and 900
  // with a limit of 960 end the window at 900.
  for (const CutGroup& group : list.groups) {
    const std::int64_t at = group.start.v;
    if (at > start && at <= limit && (!end || at > *end)) end = at;
  }
  if (!end) {
    // Rounds down to a whole foot: from 384 with a window of 400, the limit 784 gives 768.
    const std::int64_t whole = limit / foot * foot;  // limit is positive here
    end = whole > start ? whole : limit;
  }
  return Length{*end};
}

std::vector<std::pair<Length, Length>> windows(const CutList& list, Length window) {
  if (list.length.v <= 0) return {};
  std::vector<std::pair<Length, Length>> out;
  // Ends because `window_end` always returns a value past `start`. A length of 1000 and a window
  // of 400, with no drop start in reach, give 0 to 384, 384 to 768 and 768 to 1000.
  for (Length start{}; start < list.length;) {
    const Length end = window_end(list, start, window);
    out.emplace_back(start, end);
    start = end;
  }
  return out;
}

std::vector<HatchLine> hatch(std::pair<Length, Length> xs, std::pair<Length, Length> ys,
                             Length spacing, bool rising) {
  // Widened to 128 bits because sums and differences of two 64-bit coordinates may not fit 64.
  const i128 x0 = xs.first.v, x1 = xs.second.v, y0 = ys.first.v, y1 = ys.second.v;
  const i128 p = spacing.v;
  if (x0 >= x1 || y0 >= y1 || p <= 0) return {};
  // The least and greatest k at the rectangle's corners; a line at either value would only touch a
  // corner.
  const i128 lo = rising ? x0 + y0 : x0 - y1;
  const i128 hi = rising ? x1 + y1 : x1 - y0;
  std::vector<HatchLine> lines;
  // The first multiple of the spacing strictly above lo, counted from 0 whatever lo's sign.
  for (i128 k = (geom::exact::floor_div(lo, p) + 1) * p; k < hi; k += p) {
    // Clips x to the rectangle and to where the line's y stays within it. Rising, with x 0 to 10,
    // y 0 to 4 and spacing 4, k runs 4, 8, 12; k = 12 gives x 8 to 10, so the line goes from (8,
    // 4) to (10, 2).
    const i128 xa = rising ? std::max(x0, k - y1) : std::max(x0, k + y0);
    const i128 xb = rising ? std::min(x1, k - y0) : std::min(x1, k + y1);
    if (xa >= xb) continue;
    const i128 ya = rising ? k - xa : xa - k;
    const i128 yb = rising ? k - xb : xb - k;
    // Both ends lie within the rectangle, so they fit 64 bits.
    lines.push_back({Length{static_cast<std::int64_t>(xa)}, Length{static_cast<std::int64_t>(ya)},
                     Length{static_cast<std::int64_t>(xb)}, Length{static_cast<std::int64_t>(yb)}});
  }
  return lines;
}

}  // namespace report::cut
