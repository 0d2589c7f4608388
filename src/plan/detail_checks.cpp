// The open questions a job's room details leave, for the needs-a-look list and the printed
// summary. Nothing here is sorted: the lists keep the plan's order and each room's questions keep
// the order of the details panel.
#include <fmt/core.h>

#include "plan/details.hpp"
#include "plan/plan.hpp"
#include "units/text.hpp"

namespace plan::details {

std::string tread_words(std::string_view name) {
  const std::string label = units::text::lower(name).find("stair") != std::string::npos
                                ? std::string(name)
                                : fmt::format("Stairs {}", name);
  return fmt::format("{}: tread thickness not measured. Hardwood and vinyl stairs need it.", label);
}

std::vector<TreadCheck> tread_checks(const Plan& plan, const job::Job& job) {
  std::vector<TreadCheck> checks;
  for (const HardRoom& hard : plan.hard) {
    if (!hard.steps || tread_thickness(job, hard.id)) continue;
    checks.push_back({hard.id, tread_words(hard.name)});
  }
  return checks;
}

std::vector<DetailCheck> detail_checks(const Plan& plan, const job::Job& job) {
  std::vector<DetailCheck> checks;
  for (const Group& group : plan.groups) {
    for (const RoomShape& room : group.rooms) {
      if (room.flight) continue;
      // A merge's parts are asked about on the merged room, which holds their gathered details.
      if (!room.merged && job.merge_of(room.id)) continue;
      const job::details::RoomDetails d = room_details(job, room.id);
      const auto ask = [&](std::string words) { checks.push_back({room.id, std::move(words)}); };
      for (const job::subfloor::SubfloorProblem& problem : d.subfloor_problems) {
        ask(problem.check_words(room.name));
      }
      if (d.wall_base && d.wall_base->kind == job::subfloor::WallBase::Kind::ceramic_tile) {
        ask(job::subfloor::ceramic_words(room.name));
      }
      for (const job::subfloor::BuiltIn& built_in : d.built_ins) {
        if (!built_in.base) ask(built_in.base_question(room.name));
      }
      if (d.subfloor && d.subfloor->kind != job::subfloor::Subfloor::Kind::concrete && d.fixtures &&
          d.fixtures->floor_drain) {
        ask(job::subfloor::drain_words(room.name, *d.subfloor));
      }
      const HardRoom* hard = plan.hard_of(room.id);
      if (hard && hard->fastened && hard->joists != job::joists::Joists::x &&
          hard->joists != job::joists::Joists::y) {
        ask(job::joists::joists_question(room.name, *hard->fastened));
      }
    }
  }
  return checks;
}

}  // namespace plan::details
