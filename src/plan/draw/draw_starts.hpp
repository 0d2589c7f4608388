// Start marks on the plan drawing: a small ring where counting starts with an arrow into the
// room along each axis. On screen the ring sits on the corner at full size. With the clear-spot
// switch (printed sheets) the mark shrinks to two thirds beside a room's name or area, looks for
// a nearby spot clear of wall lines and doorway bars, and shortens or drops arrows that would run
// into a room's name or area.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "plan/draw/draw_items.hpp"
#include "plan/view.hpp"

namespace plan::draw {

// The two directions of a start, each pointing from the corner toward the room: the first a step
// along x ((1, 0) or (-1, 0)), the second along y.
struct StartDirs {
  std::pair<std::int64_t, std::int64_t> first{1, 0};
  std::pair<std::int64_t, std::int64_t> second{0, 1};
  friend bool operator==(const StartDirs&, const StartDirs&) = default;
};

// The arrow lengths of a mark, first direction then second; none draws the ring alone.
using Arrows = std::optional<std::pair<std::int64_t, std::int64_t>>;

// Where a mark was drawn and at what size, in thousandths (1000 full, 667 reduced).
struct StartSpot {
  View at{};
  std::int64_t size = 1000;
  friend bool operator==(const StartSpot&, const StartSpot&) = default;
};

// Appends the whole mark for the corner and returns where its ring went. `search` is the
// clear-spot switch; `outline` (the start's room, none for a group's own start) lets the search
// try every diagonal but keeps the ring inside the room.
StartSpot start_mark(View corner, StartDirs dirs, std::int64_t num, std::int64_t den, bool search,
                     std::optional<std::span<const View>> outline, std::vector<Item>& items);

// The ring's spot: the corner when the mark's keep-clear circles there touch no wall line (nor,
// for the ring, a doorway bar); else the first clear spot of up to 12 along each diagonal tried;
// else one search step along the corner's own diagonal.
View start_spot(View corner, StartDirs dirs, std::int64_t num, std::int64_t den, Arrows arrows,
                std::int64_t size, std::span<const Item> items,
                std::optional<std::span<const View>> outline);

// How long the arrows from the spot may be before they run into a room's name or area: both
// lengths, or none when either would be shorter than the least arrow.
Arrows start_arrows(View spot, StartDirs dirs, std::int64_t num, std::int64_t den,
                    std::int64_t size, std::span<const Item> items);

// Appends the ring and the arrows (shaft, then its two barbs, the first direction first). A mark
// that was searched for and is not at full size and length gets a head in proportion to its
// arrows.
void ring_arrows(View spot, StartDirs dirs, std::int64_t num, std::int64_t den, Arrows arrows,
                 std::int64_t size, bool searched, std::vector<Item>& items);

}  // namespace plan::draw
