// Stand-ins: empty bodies of the hard-surface order and the door, stair and detail rows that the
// summary reads, until their own bodies land in the report library; delete this file then. Each
// gives what a job without those floors and rows would: nothing.
#include "report/hard.hpp"
#include "report/rows.hpp"

namespace report::hard {

std::vector<HardSurface> hard_surface(const job::Job&, const plan::Plan&,
                                      std::optional<std::uint16_t>) {
  return {};
}

std::vector<std::string> no_product_rooms(const job::Job&, const plan::Plan&) { return {}; }

}  // namespace report::hard

namespace report::summary {

std::vector<ThresholdRow> threshold_rows(const plan::Plan&, std::string_view) { return {}; }
std::vector<TransitionRow> transition_rows(const job::Job&, const plan::Plan&,
                                           job::settings::ThicknessUnit) {
  return {};
}
std::vector<TreadRow> tread_rows(const job::Job&, const plan::Plan&) { return {}; }
std::vector<DetailRow> detail_rows(const job::Job&, const plan::Plan&) { return {}; }
bool for_installer(std::string_view) { return true; }

}  // namespace report::summary
