// Printing a job: the carpet laid out again, the document chosen and built.
#include "report/print.hpp"

#include <fmt/format.h>

#include "report/ctx.hpp"

namespace report {

namespace draw {

Doc choose(Pages pages, const layout::Layout& merged, const plan::Plan& plan) {
  if (pages == Pages::RoomPlanOnly) return Doc::room_plan_only;
  for (const layout::RoomLay& room : merged.rooms)
    if (!room.pieces.empty()) return Doc::full;
  if (!plan.carpet || !plan.no_carpet.empty()) return Doc::no_carpet;
  return Doc::room_plan;
}

plan::Plan names_fitted(const Look& look, Fonts& fonts, const plan::Plan& plan) {
  const Ctx ctx{&look, &fonts, {}, nullptr};
  const auto fitted = [&](std::string& name) {
    name = ctx.fit_text(name, look.room_name, name_most);
  };
  plan::Plan out = plan;
  for (plan::Group& g : out.groups) {
    for (plan::RoomShape& room : g.rooms) {
      const std::string whole = room.name;
      fitted(room.name);
      if (room.sheet_name) fitted(*room.sheet_name);
      if (room.name != whole) room.label = fmt::format("{} {}", room.name, room.area_text);
    }
  }
  for (plan::HardRoom& room : out.hard) fitted(room.name);
  return out;
}

}  // namespace draw

std::expected<PrintSet, std::string> print_set_shop(
    const job::Job& job, const plan::Plan& whole, const std::vector<solve::SolvedFlight>& flights,
    plan::draw::Mode mode, std::string_view date, Pages pages, const job::settings::Values& values,
    const std::shared_ptr<const Picture>& sheet, const std::optional<ShopHead>& head) {
  return draw::pressed(job, whole, [&](const draw::Press& press) {
    // Every page prints the names as they fit on paper: drawings, tables, notes and rows alike.
    const plan::Plan plan = draw::names_fitted(*press.look, *press.fonts, whole);
    // The only work off this thread: the layout search fans out inside and is done on return.
    const layout::rolls::Rolls rolls =
        layout::rolls::lay_out_rolls(plan, flights, job.layout, values);
    switch (draw::choose(pages, rolls.merged, plan)) {
    case draw::Doc::room_plan_only:
      return draw::room_plan_doc_on(press, job, plan, mode, date,
                                    pattern::PatternGrid::of(plan, rolls.rolls, job.layout),
                                    nullptr, head);
    case draw::Doc::full:
      return draw::print_set_on(press, job, plan, rolls, flights, values, mode, date, sheet, head);
    case draw::Doc::no_carpet:
      return draw::no_carpet_set_on(press, job, plan, rolls.merged, mode, date, sheet, head);
    case draw::Doc::room_plan: break;
    }
    return draw::room_plan_doc_on(press, job, plan, mode, date, std::nullopt, sheet, head);
  });
}

}  // namespace report
