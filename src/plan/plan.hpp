// The floor plan of one job: every room placed in plan points and grouped the way rooms move
// together, with the job's running-number lines, start marks, totals, carpet and hard-surface
// lists and the problems found while placing things. A plan is built whole from the job after
// every change and never saved; the canvas, the printed sheets, the panels and the editor
// commands read it, and previews work on a copy. Every record is a plain value, copied whole and
// compared field by field, in the field order its readers expect.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "job/joists.hpp"
#include "job/problem.hpp"
#include "job/section.hpp"
#include "plan/merge.hpp"
#include "plan/shape.hpp"
#include "plan/view.hpp"
#include "units/area.hpp"
#include "units/length.hpp"

namespace plan {

// How a group got its place. `turn` (quarter turns, 0 to 3) belongs to Placed alone: two kinds
// are equal when their tags are, and for Placed their turns too.
struct GroupKind {
  enum class Tag : std::uint8_t {
    Frame,         // the measured group of the job's frame: it anchors the plan and never moves
    Placed,        // a measured group whose origin has a stored place
    Free,          // laid out on the sheet: an unplaced origin, or an unplaced measured flight
    Drawn,         // a drawn room's own group
    Merged,        // a merged room's own group
    PlacedFlight,  // a measured flight with a placed-room record
  };
  Tag tag = Tag::Frame;
  std::uint8_t turn = 0;

  friend bool operator==(GroupKind a, GroupKind b) {
    return a.tag == b.tag && (a.tag != Tag::Placed || a.turn == b.turn);
  }
};

// A zero point with the unit steps in which its x and y numbers grow on the plan.
struct StartFrame {
  View at{};
  std::pair<std::int64_t, std::int64_t> x_axis{1, 0};
  std::pair<std::int64_t, std::int64_t> y_axis{0, 1};
  friend bool operator==(const StartFrame&, const StartFrame&) = default;
};

// A room's start corner, its axes pointing toward the middle of the room's box.
struct StartMark {
  StartFrame frame{};
  std::size_t room = 0;    // in the group's rooms
  std::size_t corner = 0;  // in the room's outline
  friend bool operator==(const StartMark&, const StartMark&) = default;
};

// What a running number is; for a measure-sheet mark the first that applies wins, in the order
// Overridden, Filled, Transition, On, Approx, else Plain.
enum class MarkKind : std::uint8_t { Plain, Transition, On, Approx, Filled, Overridden, Computed };

enum class PinKind : std::uint8_t { Opening, Wall, Corner, Crossing, Loose };

// Where a running-number line meets its group: through `spot` on the segment a-b.
struct Pin {
  std::optional<std::size_t> room{};     // none only for Loose
  std::optional<std::size_t> opening{};  // for Opening, when the opening has ends
  View a{};
  View b{};
  View spot{};
  std::pair<std::int64_t, std::int64_t> toward{0, 1};  // into the room
  PinKind kind = PinKind::Loose;
  friend bool operator==(const Pin&, const Pin&) = default;
};

// One running number measured along an axis from the group's zero point, drawn as a line across
// the plan.
struct RunMark {
  std::string mark{};                  // the sheet mark's id; a computed mark's own text
  std::string label{};                 // the number as shown, with its floor code, " on" and " ISH"
  std::string text{};                  // "X {label}" or "Y {label}"
  units::Length value{};               // signed, from the zero point
  job::Axis axis = job::Axis::x;       // the axis it was measured along
  job::Axis plan_axis = job::Axis::x;  // that axis after the group's quarter turns
  MarkKind kind = MarkKind::Plain;
  std::optional<std::size_t> room{};  // the room a computed mark belongs to
  Pin pin{};
  bool pin_flag = false;
  bool carried = false;  // carried into a group split off to stand alone
  bool hidden = false;   // not drawn
  friend bool operator==(const RunMark&, const RunMark&) = default;
};

// A room or measured flight laid with a hard-surface (boxed) product.
struct HardRoom {
  std::string id{};
  std::string name{};                           // a flight's id
  std::optional<std::uint32_t> steps{};         // for stairs
  std::size_t product = 0;                      // in the job layout's products
  std::int64_t sf_hundredths = 0;               // 0 for stairs
  units::area::Area area{};                     // 0 for stairs
  bool planks = false;                          // the details' planks, when they decide the lay
  std::optional<job::Axis> lay{};               // the direction the floor is laid
  std::optional<job::joists::Joists> joists{};  // the details' joists, when they decide the lay
  std::optional<job::joists::Install> fastened{};
  friend bool operator==(const HardRoom&, const HardRoom&) = default;
};

// A one-room group split off from its group to stand where the job placed the room.
struct Alone {
  std::string room{};
  View centre{};          // of the room's points before the move
  View at{};              // the stored spot, y turned downward; (0, 0) without a placed record
  View zero{};            // the group's zero point before the move
  std::uint8_t turn = 0;  // quarter turns
  friend bool operator==(const Alone&, const Alone&) = default;
};

// Rooms drawn and moved together: a measured section's rooms counted from one origin, or one
// drawn room, merged room or flight of stairs.
struct Group {
  std::string section{};  // the measured section's id; empty for every other kind
  std::string id{};       // the origin's id, or the one room's, flight's or merge's
  std::string name{};     // "Start {origin}" for a measured group
  StartFrame zero{};
  GroupKind kind{};
  View centre{};  // of the span as built; moves and turns leave it
  std::vector<RoomShape> rooms{};
  std::vector<RunMark> marks{};
  std::vector<StartMark> starts{};
  // Smallest and largest x and y of the rooms' floor points and, unless hidden, the zero point.
  std::pair<View, View> bounds{};
  bool zero_hidden = false;  // only on a printed sheet's copy
  std::optional<Alone> alone{};

  // One measured stair flight alone: the stairs code places, moves and turns it.
  bool measured_flight() const;

  Group();
  Group(const Group&);
  Group(Group&&) noexcept;
  Group& operator=(const Group&);
  Group& operator=(Group&&) noexcept;
  ~Group();
  friend bool operator==(const Group&, const Group&);
};

struct Plan {
  std::vector<Group> groups{};
  View origin{};  // the job's zero point on the plan
  std::vector<job::Problem> placement_problems{};
  std::vector<job::Problem> drawn_problems{};
  std::vector<merge::MergeProblem> merge_problems{};
  std::optional<merge::OpenMerge> open_merge{};
  std::vector<std::string> stair_lines{};  // measured flights first, then drawn stairs
  std::vector<std::pair<std::string, std::string>> flight_areas{};  // (flight id, area words)
  std::string area_total{};
  std::string perimeter_total{};
  std::string less_doors_total{};
  bool carpet = false;                   // carpet is laid in this job at all
  std::vector<std::string> no_carpet{};  // ids whose carpet is off, rooms first, no id twice
  std::int64_t carpet_hundredths = 0;
  std::int64_t no_carpet_hundredths = 0;
  std::vector<HardRoom> hard{};  // rooms first, then flights
  // (id, product index) for each room or flight not on its kind's default product; no id twice.
  std::vector<std::pair<std::string, std::size_t>> other_products{};
  units::Length wall{};                 // the wall thickness in force
  std::vector<RoomShape> neighbours{};  // room shapes outside every group

  Plan();
  Plan(const Plan&);
  Plan(Plan&&) noexcept;
  Plan& operator=(const Plan&);
  Plan& operator=(Plan&&) noexcept;
  ~Plan();
  friend bool operator==(const Plan&, const Plan&);

  // The product index of the first `other_products` entry for `id`, byte for byte; none when
  // the room or flight has its kind's default product.
  std::optional<std::size_t> other_product(std::string_view id) const;
  // The first hard-surface entry for `id`, or nullptr; valid while `hard` is unchanged.
  const HardRoom* hard_of(std::string_view id) const;
  // Whether carpet is on for `id`: only `no_carpet` turns it off, whatever `carpet` says.
  bool carpeted(std::string_view id) const;
};

}  // namespace plan
