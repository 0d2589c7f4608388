// Lists of rooms lent out equal to a list their borrower names by a stamp, for the climb of the
// layout search (search.cpp): each turn it weighs stands its turned rooms in for theirs and drafts
// one room's fills, and on a large job copying the whole list for every turn weighed cost more
// than the turn's own weighing. A list given back, with the rooms changed in it named, is put back
// as it was lent and is lent again for the same stamp without a copy; a list lent for another
// stamp is copied afresh. Lending and giving back are safe from several threads at once; a list
// lent is its borrower's alone until given back. The lists live as long as this.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "layout/records.hpp"

namespace layout {

class RoomLists {
public:
  using Rooms = std::vector<RoomLay>;

  // A list equal to `base`. The borrower promises that lists lent under one stamp (never 0) are
  // lent for equal bases.
  std::unique_ptr<Rooms> lend(const Rooms& base, std::uint64_t stamp);

  // Takes back `list`, lent for `base` under `stamp`, which has changed since only in the rooms
  // `changed` names (any of them when it names none): those are set as `base` has them.
  void give_back(std::unique_ptr<Rooms> list, const Rooms& base, std::uint64_t stamp,
                 std::optional<std::span<const std::size_t>> changed);

  // The lists not lent out.
  std::size_t kept() const;

  // Frees the lists not lent out.
  void clear();

private:
  struct Kept {
    std::uint64_t stamp = 0;  // the base it equals; 0 for none
    std::unique_ptr<Rooms> rooms;
  };
  mutable std::mutex lock_;
  std::vector<Kept> kept_;
};

}  // namespace layout
