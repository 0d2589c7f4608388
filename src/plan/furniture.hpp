// Stand-in: the furniture records a room shape carries, holding what the plan needs until the
// furniture's own code is built (putting pieces into rooms and the furniture commands come with
// it); until then no piece is put in. A group's turn turns a piece's box and flips its turned
// flag; nothing else here reads it.
#pragma once

#include <cstdint>
#include <string>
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

// Puts every room's placed furniture into its room shape, the job's zero point at `origin` on
// the plan. For now: puts nothing.
void put_in(const job::Job& job, std::vector<Group>& groups, View origin);

}  // namespace plan::furniture
