// Stand-ins for the cut list and roll strip while their bodies are written: every table comes
// back empty, so callers link and run. Deleted when cut.cpp and strip.cpp land.
#include "layout/records.hpp"
#include "report/cut.hpp"
#include "report/strip.hpp"

namespace report::cut {

std::string Slot::cut_text() const { return {}; }
const Slot* CutGroup::host(std::size_t) const { return nullptr; }
std::vector<const Slot*> CutGroup::in_order() const { return {}; }
std::vector<std::pair<const CutGroup*, const Slot*>> CutList::slots_in_order() const { return {}; }
std::vector<std::string> CutList::trims() const { return {}; }
CutList cut_list(const layout::Layout&) { return {}; }
std::vector<std::pair<Length, Length>> windows(const CutList&, Length) { return {}; }
std::vector<HatchLine> hatch(std::pair<Length, Length>, std::pair<Length, Length>, Length, bool) {
  return {};
}

}  // namespace report::cut

namespace report::strip {

std::string StripCut::covers() const { return {}; }
std::vector<std::pair<std::int64_t, Tick>> Strip::ticks() const { return {}; }
Strip strip(const layout::Layout&) { return {}; }
std::string tick_label(std::int64_t) { return {}; }
std::int64_t label_every(std::int64_t, std::int64_t) { return 10; }

}  // namespace report::strip
