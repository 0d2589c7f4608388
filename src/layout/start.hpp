// The set-up of one carpet's layout search: every carpeted room, solved stair flight and drawn
// stair of the job laid once, in a fixed order, with what the search needs to vary them cheaply:
// the other-way lay of each room whose way is the program's to choose (a free room), the rooms'
// edge-aligned variants and the ways in which those pay, the furniture each room holds, the
// pattern flags and the carpet's settings. The search swaps those lays in instead of laying a
// room from scratch, so every room is laid here at most four times.
//
// Also what the cache of recent layouts and the held search share with the set-up: whether a
// room's pattern grid stands alone, the zero class that decides it, and a layout record with one
// room's held way taken out. Rooms are named by their ids, as the job's stored choices name them.
// A doorway's tab of carpet is `tab` (lay.hpp), a group's pattern zero `group_zero`
// (outlines.hpp). Nothing here fails and nothing outlives a call.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "job/layout_record.hpp"
#include "job/section.hpp"
#include "job/settings.hpp"
#include "layout/choose.hpp"
#include "layout/furnish.hpp"
#include "layout/lay.hpp"
#include "layout/records.hpp"
#include "plan/plan.hpp"
#include "solve/records.hpp"

namespace layout {

// A room whose way the search may turn.
struct Free {
  RoomLay laid;       // the room laid the other way from its main lay
  GridStart pattern;  // its pattern context, to lay it again
  plan::RoomShape room;
  std::size_t index = 0;                      // its position in `Start::rooms`
  std::pair<std::size_t, std::size_t> place;  // (plan group, room in the group)

  Free();
  Free(const Free&);
  Free(Free&&) noexcept;
  Free& operator=(const Free&);
  Free& operator=(Free&&) noexcept;
  ~Free();

  friend bool operator==(const Free&, const Free&);
};

// The set-up; every per-item list has one entry per laid item, in `rooms` order.
struct Start {
  // Rooms of the plan (groups in plan order, rooms in group order), then the carpeted solved
  // flights (flight order), then the carpeted drawn stairs (plan order); numbered from 1.
  std::vector<RoomLay> rooms;
  std::vector<Free> frees;                           // in laying order
  std::vector<std::vector<furnish::Box>> furniture;  // empty for stairs
  std::vector<std::vector<RoomLay>> aligned_lays;    // edge-aligned variants; empty for stairs
  std::vector<std::vector<job::Axis>> aligned_ways;  // ways where the variant lays better alone
  std::vector<bool> pattern_shift;                   // the room may shift its own pattern grid
  Settings settings;
  bool stairs_only = false;  // every carpeted item is a stair
  bool own_pattern = false;  // some room or drawn stair has its own grid on patterned carpet

  Start();
  Start(const Start&);
  Start(Start&&) noexcept;
  Start& operator=(const Start&);
  Start& operator=(Start&&) noexcept;
  ~Start();

  friend bool operator==(const Start&, const Start&);
};

// The main set-up and, when some room's own grid on patterned carpet could shift, the set-up made
// without that shift (dropped again when it lays everything alike).
struct Starts {
  Start main;
  std::optional<Start> second;
};

// Set-ups made for the same plan, flights and values with another layout record (`layout`): a
// room whose entry, pattern grid and settings are the same in both is taken from them as laid
// there instead of being laid again.
struct LaidBefore {
  const Starts& starts;
  const std::optional<job::Layout>& layout;
};

// Lays every carpeted item once. `shift_own` lets rooms with their own pattern grid move it to
// cut least, and makes the edge-aligned variants. The rooms are laid side by side on `threads`
// (0 lets the runner choose, 1 lays them in order), with the same set-up for any count. `before`,
// made with the same `shift_own`, gives the rooms it laid alike; the set-up is the same without.
Start prepare(const plan::Plan& plan, const std::vector<solve::SolvedFlight>& flights,
              const std::optional<job::Layout>& layout, const job::settings::Values& values,
              bool shift_own, std::size_t threads = 1, const Start* before = nullptr,
              const std::optional<job::Layout>* before_layout = nullptr);

// The set-ups the search runs on; `threads` as for `prepare`, and so is `before`.
Starts starts(const plan::Plan& plan, const std::vector<solve::SolvedFlight>& flights,
              const std::optional<job::Layout>& layout, const job::settings::Values& values,
              std::size_t threads = 1, const std::optional<LaidBefore>& before = std::nullopt);

// The groups whose pattern grids start from the same zero point share a class: a free-standing
// measured group's class is its section head (the first shown group of the same section and
// origin, else itself); every other group is placed from the plan's origin, whose class is none.
std::optional<std::size_t> zero_class(const plan::Plan& plan, std::size_t group);

// Whether room `name`'s pattern grid stands alone: no other room without a flight in a group of
// the same zero class is carpeted with the same product (two rooms without a product count as
// the same). False for a name the plan doesn't hold.
bool alone(const plan::Plan& plan, const std::optional<job::Layout>& layout, std::string_view name);

// A copy of the record with every entry for `name` losing its held strip way; an empty record
// when there is none.
job::Layout without_lay(const std::optional<job::Layout>& layout, std::string_view name);

// The roll one room needs laid alone, and its seams: the better by the seam-pay rule of the room
// packed as it is and the room finished with its fills' butts placed; the largest length and no
// seams when neither gives anything.
Rank on_its_own(const RoomLay& room, const Settings& settings);

}  // namespace layout
