/*
 * Decides which fastened rooms still need a joists answer and words the sentences the question
 * shows. One test, `waiting`, serves both the command's off reason and the walk to the next room,
 * and both take their rooms from `joist_rooms`, so for the same plan and job the command is on
 * exactly when the walk finds a room. Nothing here changes the plan or the job.
 */
#include "grimsell/panels/joists_rules.hpp"

#include "job/job.hpp"
#include "plan/edit/joists.hpp"
#include "plan/plan.hpp"

#include <algorithm>

#include <fmt/core.h>

namespace grimsell::joists {

bool waiting(const plan::HardRoom& hard) {
  return hard.fastened &&
         hard.joists.value_or(job::joists::Joists::unknown) == job::joists::Joists::unknown;
}

std::optional<std::string_view> command_off(const plan::Plan& plan, const job::Job& job) {
  const auto rooms = plan::joists::joist_rooms(plan, job);
  if (rooms.empty()) return no_rooms_words;
  if (std::ranges::any_of(rooms, [](const auto& room) { return waiting(*room.second); }))
    return std::nullopt;
  return all_answered_words;
}

std::optional<std::string> next_waiting(const plan::Plan& plan, const job::Job& job,
                                        std::span<const std::string> picked) {
  const auto rooms = plan::joists::joist_rooms(plan, job);
  if (rooms.empty()) return std::nullopt;
  const auto first_picked = std::ranges::find_if(rooms, [&](const auto& room) {
    return std::ranges::find(picked, room.first->id) != picked.end();
  });
  // The walk starts one past the first picked room and wraps: with three rooms and the last one
  // picked, start is 3 and 3 % 3 gives room 0. The picked room itself comes up last, so it is
  // chosen again when it's the only one waiting.
  const std::size_t start =
      first_picked == rooms.end() ? 0 : static_cast<std::size_t>(first_picked - rooms.begin()) + 1;
  for (std::size_t step = 0; step < rooms.size(); ++step) {
    const auto& [shape, hard] = rooms[(start + step) % rooms.size()];
    if (waiting(*hard)) return shape->id;
  }
  return std::nullopt;
}

std::string note_words(const job::Job& job, const plan::HardRoom& hard) {
  std::string product = "Hard surface";
  // A product index past the list, say 7 with two products, falls back to "Hard surface", like a
  // job with no layout or a product with no name.
  if (job.layout && hard.product < job.layout->products.size())
    if (const auto named = job.layout->products[hard.product].named()) product = *named;
  std::string install(hard.fastened ? job::joists::words(*hard.fastened) : std::string_view{});
  // The install words are plain ASCII; the note speaks of them in lower case.
  std::ranges::transform(install, install.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return fmt::format("{} is {}: planks usually go across the joists.", product, install);
}

std::string plank_line(const plan::HardRoom& hard, std::optional<job::North> north) {
  if (!hard.lay) return "The planks' way waits for the joists.";
  // Without a north the way is told by the plan's own axes. With one it is a compass way, so
  // planks along y read "north-south" at north 0 and "east-west" at north 90.
  const std::string way = north                       ? job::joists::axis_words(*hard.lay, north)
                          : *hard.lay == job::Axis::x ? std::string("across")
                                                      : std::string("up and down");
  return fmt::format("Planks run {} on the plan.", way);
}

std::string joists_said(std::string_view room, job::joists::Joists answer,
                        std::optional<job::North> north) {
  if (answer == job::joists::Joists::unknown)
    return fmt::format("{}: joists not known yet. It's in Needs a look.", room);
  const job::Axis axis = answer == job::joists::Joists::x ? job::Axis::x : job::Axis::y;
  return fmt::format("{}: joists run {}.", room, job::joists::axis_words(axis, north));
}

std::string planks_said(std::string_view room, job::joists::Planks answer) {
  return answer == job::joists::Planks::along ? fmt::format("{}: planks along the joists.", room)
                                              : fmt::format("{}: planks across the joists.", room);
}

std::string asked_words(std::string_view room) {
  return fmt::format("{}: {} It's in Properties.", room, "which way do the joists run?");
}

}  // namespace grimsell::joists
