#include "plan/place.hpp"

#include <algorithm>
#include <cassert>

#include "plan/exact.hpp"
#include "plan/room_shape.hpp"
#include "plan/seat.hpp"
#include "solve/solve.hpp"

namespace plan {

namespace {

struct ShiftCell {
  std::optional<std::pair<ShiftKey, std::optional<View>>> entry{};
  bool busy = false;
};

// One per thread: plans are built on several threads at once and each keeps its own last entry.
thread_local ShiftCell SHIFT{};

}  // namespace

ShiftKey ShiftKey::of(const job::Job& job, const job::settings::Values& values) {
  ShiftKey key;
  key.sections = job.sections;
  if (const auto f = job.frame())
    key.frame.emplace(std::string(f->section), std::string(f->origin));
  key.doors = job.placed_doors();
  key.values = values;
  return key;
}

bool ShiftKey::is_of(const job::Job& job, const job::settings::Values& v) const {
  if (!(values == v)) return false;
  const auto f = job.frame();
  if (frame.has_value() != f.has_value()) return false;
  if (frame && (frame->first != f->section || frame->second != f->origin)) return false;
  if (sections != job.sections) return false;
  return doors == job.placed_doors();
}

std::optional<View> frame_shift(const job::Job& job, const job::settings::Values& values) {
  job::Job plain = job;
  plain.overrides.reset();
  const auto solved = solve::solve_with(plain, values);
  if (!solved) return std::nullopt;
  const auto frame = plain.frame();
  if (!frame) return View{};
  const std::vector<job::DoorAt> doors = plain.placed_doors();
  std::int64_t min_x = 0;
  std::int64_t min_y = 0;
  const auto fold = [&](const std::vector<View>& ring) {
    if (ring.size() < 3) return;
    for (const View& p : ring) {
      min_x = std::min(min_x, p.x);
      min_y = std::min(min_y, p.y);
    }
  };
  std::size_t k = 0;
  // The k-th room met pairs with the k-th solved room; extra ones on either side are ignored.
  for (std::size_t s = 0; s < plain.sections.size() && k < solved->rooms.size(); ++s) {
    const auto& rooms = plain.sections[s].rooms;
    for (std::size_t r = 0; r < rooms.size() && k < solved->rooms.size(); ++r, ++k) {
      const solve::SolvedRoom& sr = solved->rooms[k];
      if (sr.section != frame->section || sr.origin != frame->origin) continue;
      std::vector<PlacedAt> placed;
      for (const job::DoorAt& d : doors) {
        if (d.section == s && d.room_index == r) placed.emplace_back(d.opening, d.from_corner);
      }
      const RoomShape shape = room_shape(plain, rooms[r], sr, placed);
      fold(shape.outline);
      for (const auto& c : shape.closets) fold(c);
      for (const auto& c : shape.connectors) fold(c);
    }
  }
  return View{exact::sat_neg(min_x), exact::sat_neg(min_y)};
}

std::optional<View> known_shift(const job::Job& job, const job::settings::Values& values) {
  ShiftCell& cell = SHIFT;
  // Nested use would read a half-written entry.
  assert(!cell.busy);
  if (cell.entry && cell.entry->first.is_of(job, values)) return cell.entry->second;
  cell.busy = true;
  std::optional<View> shift = frame_shift(job, values);
  cell.entry.emplace(ShiftKey::of(job, values), shift);
  cell.busy = false;
  return shift;
}

}  // namespace plan
