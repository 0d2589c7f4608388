// Stand-in: the furniture records a room shape carries, holding what the plan needs until the
// furniture's own code is built (putting pieces into rooms and the furniture commands come with
// it); until then no piece is put in. A group's turn turns a piece's box and flips its turned
// flag; nothing else here reads it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "job/furniture.hpp"
#include "plan/view.hpp"

namespace job {
struct Job;
}

namespace plan {
struct Group;
}

namespace plan::furniture {

// Names one piece: the `index`-th of the drawn room's own furniture when `drawn`, else the
// `index`-th of the job's whole placed furniture list; `room` is the id it is filed under.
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
  bool turned = false;  // turned on the plan, by the piece's own turn or its group's

  // How messages call the piece: "the sofa", or "the furniture" without a name.
  std::string called() const;

  friend bool operator==(const FurnitureShape&, const FurnitureShape&) = default;
};

// The coordinates a room's pieces keep their spots in: (u, v) lies at the plan point
// origin + u x_axis + v y_axis. A drawn room's frame has its origin at the plan's drawn origin and
// y upward.
struct Frame {
  View origin{};
  std::pair<std::int64_t, std::int64_t> x_axis{1, 0};
  std::pair<std::int64_t, std::int64_t> y_axis{0, 1};
  friend bool operator==(const Frame&, const Frame&) = default;
};

// The piece carried as its room's points go through `map`, from frame `from` into frame `to`
// (`swap` when the mapping turns a quarter). For now the piece comes back as it was stored.
job::furniture::Furniture mapped(const job::furniture::Furniture& piece, const Frame& from,
                                 const Frame& to, const std::function<View(View)>& map, bool swap);

// Puts every room's placed furniture into its room shape, the job's zero point at `origin` on
// the plan. For now: puts nothing.
void put_in(const job::Job& job, std::vector<Group>& groups, View origin);

}  // namespace plan::furniture
