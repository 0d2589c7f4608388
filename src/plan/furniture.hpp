// Furniture on the plan: where a piece is filed in the job and in which coordinates its spot is
// kept (`Frame`), how the plan build turns the job's pieces into the `FurnitureShape`s of each
// room shape (`put_in`), how a picked piece is found again (`furniture_at`), how pieces follow a
// room that is moved, turned or flipped (`rigid`, `mapped`), and how they are handed from room to
// room when rooms are merged, split, cut out or unmerged (`leaving_of`, `frames_of`, `give`,
// `give_by_middle`, `drop_all`). The outline items the drawings paint (`furniture_boxes`) are
// drawn with the labels, in furniture_labels.hpp.
//
// Filing: a drawn room (an id `job::Job::drawn_index` finds and `merge_index` doesn't) keeps its
// pieces in its own `furniture` list; every other id (a measured room, a merge) has them in the
// job's placed list under its id. Both lists are removed when their last piece goes. Drawn rooms
// and merges keep spots in the drawn frame (the drawn corners' coordinates, y upward); measured
// rooms in their group's frame, which the plan moves and turns with the group, so their pieces
// follow without being rewritten.
//
// Everything is exact integer arithmetic in sixteenths; sums, differences and products of
// coordinates saturate at the 64-bit limits. Nothing here fails, reports or keeps state: the
// carpet layout's worker threads read these records too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "job/furniture.hpp"
#include "plan/view.hpp"

namespace job {
struct Job;
}

namespace plan {
struct Group;
struct Plan;
struct RoomShape;
}  // namespace plan

namespace plan::furniture {

// Names one piece: the `index`-th of the drawn room's own furniture when `drawn`, else the
// `index`-th of the job's whole placed furniture list; `room` is the id it is filed under. It
// goes stale when a piece before it in the same list is removed.
struct FurnitureRef {
  std::string room{};
  std::uint64_t index = 0;
  bool drawn = false;
  friend bool operator==(const FurnitureRef&, const FurnitureRef&) = default;
};

// A piece as the plan shows it: its box from the smaller corner `min` to the larger `max`.
struct FurnitureShape {
  FurnitureRef id{};
  job::furniture::Furniture piece{};
  View min{};
  View max{};
  bool turned = false;  // the width runs up and down on the plan

  // "Sofa 7'0 x 3'0", or the sizes alone without a name.
  std::string label() const;
  // How messages call the piece: "the sofa", or "the furniture" without a name.
  std::string called() const;

  friend bool operator==(const FurnitureShape&, const FurnitureShape&) = default;
};

using Axis = std::pair<std::int64_t, std::int64_t>;

// The coordinates a room's pieces keep their spots in: (u, v) lies at the plan point
// origin + u x_axis + v y_axis. Both axes are a quarter turn or a mirror image of the plan's
// own, so a frame maps boxes to boxes.
struct Frame {
  View origin{};
  Axis x_axis{1, 0};
  Axis y_axis{0, 1};

  // The drawn frame: the plan's drawn origin, x to the right and y upward.
  static Frame drawn(View origin) { return {origin, {1, 0}, {0, -1}}; }

  // Frame coordinates of a plan point, and the plan point of frame coordinates.
  View coords(View p) const;
  View point(View uv) const;
  // A copy of the piece with `at` and `turned` set for the box with corners a and b (either
  // order) and the plan-turned flag; nothing is rounded.
  job::furniture::Furniture put(const job::furniture::Furniture& piece, View a, View b,
                                bool plan_turned) const;
  // The plan point whose frame coordinates are p's rounded to whole inches, halves away from 0.
  View inch(View p) const;
  // The piece's box on the plan: (smaller corner, larger corner).
  std::pair<View, View> box_of(const job::furniture::Furniture& piece) const;
  // Whether a piece of this turned flag has its width running up and down on the plan.
  bool plan_turned(job::furniture::Turned turned) const;

  friend bool operator==(const Frame&, const Frame&) = default;
};

// The piece's short word in step names: its `called` without the leading "the " ("sofa",
// "TV"), "furniture" for a piece without a name.
std::string word(const job::furniture::Furniture& piece);

// Whether the id files its pieces in a drawn room's own list.
bool is_drawn(const job::Job& job, std::string_view id);
// The frame a room shape of the group keeps its pieces in: the drawn frame at `origin` for a
// drawn room or merge, else the group's own.
Frame frame_of(const job::Job& job, const Group& group, const RoomShape& room, View origin);

// The pieces filed under the id, each with its reference, in list order.
std::vector<std::pair<FurnitureRef, job::furniture::Furniture>> written(const job::Job& job,
                                                                        std::string_view id);

// Fills every room shape's furniture list from the job, the plan's drawn origin at `origin`;
// stairs show none. Returns at once for a job without furniture.
void put_in(const job::Job& job, std::vector<Group>& groups, View origin);

// Where a piece shows on the plan.
struct PieceAt {
  std::size_t group = 0;
  std::size_t room = 0;
  std::size_t piece = 0;
  friend bool operator==(const PieceAt&, const PieceAt&) = default;
};
// The first shape with that reference, groups, rooms and pieces in order.
std::optional<PieceAt> furniture_at(const std::vector<Group>& groups, const FurnitureRef& ref);

// The whole offset that carries `before`, turned by q quarter turns about (0, 0) ((x, y) to
// (-y, x) each), onto `after` (points in any order); none when no such offset exists.
std::optional<View> rigid(const std::vector<View>& before, const std::vector<View>& after,
                          std::uint64_t q);

// The piece's box carried through `map` from frame `from` into frame `to`; `swap` when the
// mapping turns an odd number of quarters.
job::furniture::Furniture mapped(const job::furniture::Furniture& piece, const Frame& from,
                                 const Frame& to, const std::function<View(View)>& map, bool swap);

// A piece taken out of its room to be filed elsewhere, as the plan showed it.
struct Leaving {
  job::furniture::Furniture piece{};
  View min{};
  View max{};
  bool turned = false;
  friend bool operator==(const Leaving&, const Leaving&) = default;
};

// A room that may receive pieces: its id, outline and frame on some plan.
struct RoomFrame {
  std::string id{};
  std::vector<View> outline{};
  Frame frame{};
  friend bool operator==(const RoomFrame&, const RoomFrame&) = default;
};

// The pieces of every room shape whose id is listed, in plan order.
std::vector<Leaving> leaving_of(const std::vector<Group>& groups,
                                const std::vector<std::string>& ids);
// The listed rooms as that plan shows them, in plan order.
std::vector<RoomFrame> frames_of(const job::Job& job, const Plan& plan,
                                 const std::vector<std::string>& ids);
// Files the piece under the id, framed by `frame`: a drawn room's own list when the job holds
// the drawn room, else the placed list. Either list is created when absent.
void give(job::Job& job, std::string_view id, const Leaving& leaving, const Frame& frame);
// Files each piece under the first room whose outline holds its box's middle (edges count),
// else under the fallback (id, frame).
void give_by_middle(job::Job& job, std::vector<Leaving> leavings,
                    const std::vector<RoomFrame>& rooms,
                    const std::pair<std::string, Frame>& fallback);
// Removes every piece filed under the ids; lists left empty go.
void drop_all(job::Job& job, const std::vector<std::string>& ids);

}  // namespace plan::furniture
