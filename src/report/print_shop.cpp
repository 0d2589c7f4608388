// Printing a job: the carpet laid out again, the document chosen and built.
#include "report/print.hpp"

namespace report {

namespace draw {

Doc choose(Pages pages, const layout::Layout& merged, const plan::Plan& plan) {
  if (pages == Pages::RoomPlanOnly) return Doc::room_plan_only;
  for (const layout::RoomLay& room : merged.rooms)
    if (!room.pieces.empty()) return Doc::full;
  if (!plan.carpet || !plan.no_carpet.empty()) return Doc::no_carpet;
  return Doc::room_plan;
}

}  // namespace draw

std::expected<PrintSet, std::string> print_set_shop(
    const job::Job& job, const plan::Plan& plan, const std::vector<solve::SolvedFlight>& flights,
    plan::draw::Mode mode, std::string_view date, Pages pages, const job::settings::Values& values,
    const std::shared_ptr<const Picture>& sheet, const std::optional<ShopHead>& head) {
  // The only work off this thread: the layout search fans out inside and is done on return.
  const layout::rolls::Rolls rolls =
      layout::rolls::lay_out_rolls(plan, flights, job.layout, values);
  switch (draw::choose(pages, rolls.merged, plan)) {
  case draw::Doc::room_plan_only:
    return draw::room_plan_doc(job, plan, mode, date,
                               pattern::PatternGrid::of(plan, rolls.rolls, job.layout), nullptr,
                               head);
  case draw::Doc::full:
    return draw::print_set(job, plan, rolls, flights, values, mode, date, sheet, head);
  case draw::Doc::no_carpet:
    return draw::no_carpet_set(job, plan, rolls.merged, mode, date, sheet, head);
  case draw::Doc::room_plan: break;
  }
  return draw::room_plan_doc(job, plan, mode, date, std::nullopt, sheet, head);
}

}  // namespace report
