/*
 * Stores a rebuilt drawn room in its job and finds the number for a new one. The search tries
 * numbers upward until id and name are both free.
 */
#include "plan/edit.hpp"

#include <fmt/core.h>

#include <string>

#include "plan/titles.hpp"

namespace plan::edit {

void put(job::Job& job, std::string_view id, job::DrawnRoom room) {
  if (const auto at = job.drawn_index(id)) (*job.drawn)[*at] = std::move(room);
}

namespace {

bool id_taken(const job::Job& job, std::string_view id) {
  if (job.room_index(id) || job.drawn_index(id) || job.merge_index(id)) return true;
  if (job.layout && job.layout->room(id)) return true;
  if (job.drawn) {
    for (const job::DrawnRoom& room : *job.drawn) {
      if (!room.open) continue;
      for (const job::OpenWall& wall : *room.open) {
        // An id that an open wall names counts as taken even if no room has it; otherwise a new
        // room would become the one that wall opens to.
        if (wall.room == id) return true;
      }
    }
  }
  return false;
}

bool name_taken(const job::Job& job, std::string_view name) {
  if (name_shown(job, name)) return true;
  for (const job::Section& section : job.sections) {
    for (const job::Room& room : section.rooms) {
      if (room.name == name) return true;
    }
  }
  return false;
}

}  // namespace

std::uint64_t next_number(const job::Job& job) {
  std::uint64_t n = 1;
  while (id_taken(job, fmt::format("D{}", n)) || name_taken(job, fmt::format("Room {}", n))) ++n;
  return n;
}

}  // namespace plan::edit
