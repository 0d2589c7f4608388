// Whether a room's floor, shifted by an offset, shares floor area with another room's floor.
// Rooms that only touch (a shared wall line, a common corner) are not over each other: that is
// how neighbouring rooms are drawn. The drag search asks this thousands of times per pointer
// event, so each room is wrapped once per search in a `Part` whose rectangle and trapezoid
// summaries are built on first use, and the test runs in stages from cheapest to dearest. Every
// stage answers exactly as the polygon intersection would; they differ only in cost.
//
// Coordinates are plan sixteenths, x right and y down; adding an offset saturates at the 64-bit
// limits, so a room moved by the largest offset flattens against the edge instead of wrapping.
// Parts borrow the plan's rooms: never keep one past the pointer event it was made for, and
// never hand one to another thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "geom/shape.hpp"
#include "plan/plan.hpp"
#include "plan/shape.hpp"
#include "plan/view.hpp"

namespace plan::over {

// [x0, y0, x1, y1]; two rectangles overlap only when they share area (strict comparisons).
struct Rect {
  std::int64_t x0 = 0;
  std::int64_t y0 = 0;
  std::int64_t x1 = 0;
  std::int64_t y1 = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

bool overlap(const Rect& a, const Rect& b);
// The rectangle moved by (dx, dy), each side saturating.
Rect shifted(const Rect& r, std::int64_t dx, std::int64_t dy);

using Segment = std::pair<View, View>;

// A band of floor between two heights, bounded by two walls that run across the whole band.
struct Trapezoid {
  std::int64_t y0 = 0;
  std::int64_t y1 = 0;
  Segment left{};
  Segment right{};
};

struct Pieces {
  std::vector<Trapezoid> bands{};
  std::vector<Segment> slanted{};  // walls that are neither level nor plumb
};

// The cover rectangles hold every point of the floor; each inner rectangle lies on the floor.
struct Sure {
  std::vector<Rect> cover{};
  std::vector<Rect> inner{};
};

// The room's floor moved by (dx, dy): the outline with its holes, then each closet ring, then
// each connector ring (holes cut only the outline).
std::vector<geom::Shape> floor_at(const RoomShape& room, std::int64_t dx, std::int64_t dy);

// Whether two walls share a point: crossing, touching at an end or lying along each other.
bool walls_meet(const Segment& a, const Segment& b);

// One room prepared for the test. The summaries fill once, on first use, and never change.
class Part {
public:
  static Part of(const RoomShape& room);

  const RoomShape& room() const { return *room_; }
  // The smallest box holding every point of the outline, holes, closets and connectors; none
  // for a room without points.
  const std::optional<Rect>& bounds() const { return bounds_; }
  // Rectangles tiling the floor exactly, or none when a wall is slanted or a ring is too short.
  const std::optional<std::vector<Rect>>& boxes() const;
  // The floor at its place.
  const std::vector<geom::Shape>& shape() const;
  const Sure& sure() const;
  // None for a room with holes or a ring that crosses itself.
  const std::optional<Pieces>& pieces() const;

private:
  template <class T>
  struct Once {
    std::optional<T> value{};
    bool filling = false;
  };

  const RoomShape* room_ = nullptr;
  std::optional<Rect> bounds_{};
  mutable Once<std::optional<std::vector<Rect>>> boxes_{};
  mutable Once<std::vector<geom::Shape>> shape_{};
  mutable Once<Sure> sure_{};
  mutable Once<std::optional<Pieces>> pieces_{};
};

// The moving room's floor at the offset being tested, built at most once per offset by the
// exact stage; the caller drops it before testing another offset.
using Memo = std::optional<std::vector<geom::Shape>>;

// Which stage settled a pair: the answer is the same whichever it was.
enum class Stage : std::uint8_t { Bounds, Boxes, Cover, Inner, Mixed, Exact };

struct Decided {
  bool over = false;
  Stage stage = Stage::Bounds;
};

// Whether `moving`, moved by (dx, dy), shares floor area with `other` at its place, and which
// stage said so. `skip_inner` leaves out the inner-rectangle stage. Where the exact stage meets
// coordinates too large for the booleans the pair counts as over: a room is never dropped where
// it can't be shown clear.
Decided decide(const Part& moving, const Part& other, std::int64_t dx, std::int64_t dy, Memo& memo,
               bool skip_inner);
bool pair_over(const Part& moving, const Part& other, std::int64_t dx, std::int64_t dy, Memo& memo,
               bool skip_inner);

// The Parts of one move: every room of the moved groups, and every room with points of the
// groups that stand still and have a place on the plan (a section or flight laid out on the
// sheet has none yet).
struct Floors {
  std::vector<Part> moving{};
  std::vector<Part> others{};
  static Floors of(const Plan& plan, std::span<const std::size_t> moved);
};

// Whether the group indices leave this group standing with a place on the plan.
bool stands(const Group& group, std::size_t index, std::span<const std::size_t> moved);

// Whether any moving Part moved by (dx, dy) is over any other Part.
bool is_over(const Floors& floors, std::int64_t dx, std::int64_t dy);

// The moved rooms and the other rooms with their floors at their place.
struct Scene {
  struct Other {
    const RoomShape* room = nullptr;
    std::vector<geom::Shape> floor{};
    geom::Box bounds{};
  };
  std::vector<const RoomShape*> moved{};
  std::vector<Other> others{};
  static Scene of(const Plan& plan, std::span<const std::size_t> moved);
};

// The positions in `scene.others`, ascending, of the rooms that some moved room, moved by
// (dx, dy), is over.
std::vector<std::size_t> over_which(const Scene& scene, std::int64_t dx, std::int64_t dy);

// Each two rooms of the plan that share floor, in plan order. Each one's floor is ordered, so the
// shared part would be bought twice. Rooms that only touch are how neighbours are drawn; a hole
// box lies on its room until it is cut out; rooms with no place on the plan yet lie nowhere.
std::vector<std::pair<const RoomShape*, const RoomShape*>> sharing_floor(const Plan& plan);

}  // namespace plan::over
