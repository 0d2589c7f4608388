/*
 * Pools returned room lists under one mutex; a list leaves the pool while lent, so the copying in
 * both directions runs outside the lock.
 */
#include "layout/lent.hpp"

#include <algorithm>
#include <cassert>
#include <utility>

namespace layout {

std::unique_ptr<RoomLists::Rooms> RoomLists::lend(const Rooms& base, std::uint64_t stamp) {
  assert(stamp != 0 && "0 stands for no base");
  Kept got;
  {
    const std::lock_guard hold(lock_);
    if (!kept_.empty()) {
      // One equal to the base already, else the one given back last.
      auto at = std::ranges::find(kept_, stamp, &Kept::stamp);
      // Any list serves here, since its differing stamp gets it overwritten below; taking the last
      // shifts no others on erase.
      if (at == kept_.end()) at = kept_.end() - 1;
      got = std::move(*at);
      kept_.erase(at);
    }
  }
  if (!got.rooms) got.rooms = std::make_unique<Rooms>();
  // A new list has stamp 0, which no base may use, so it is filled here too.
  if (got.stamp != stamp) *got.rooms = base;
  return std::move(got.rooms);
}

void RoomLists::give_back(std::unique_ptr<Rooms> list, const Rooms& base, std::uint64_t stamp,
                          std::optional<std::span<const std::size_t>> changed) {
  assert(list && list->size() == base.size() && "a list lent for this base");
  // Stamp 0 stays when the changes are unnamed, so this list's next lend copies the whole base.
  Kept back{0, std::move(list)};
  if (changed) {
    for (const std::size_t r : *changed) {
      assert(r < base.size() && "a room of the list");
      (*back.rooms)[r] = base[r];
    }
    back.stamp = stamp;
  }
  const std::lock_guard hold(lock_);
  kept_.push_back(std::move(back));
}

std::size_t RoomLists::kept() const {
  const std::lock_guard hold(lock_);
  return kept_.size();
}

void RoomLists::clear() {
  const std::lock_guard hold(lock_);
  kept_.clear();
}

}  // namespace layout
