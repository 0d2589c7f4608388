// Stand-ins: plain bodies for the hard-surface texts and the detail rows' sentences the work
// order reads, until their own builders land in hard.cpp and rows.cpp; this file is deleted then.
#include "report/hard.hpp"
#include "report/rows.hpp"

namespace report {

namespace hard {
std::string HardSurface::order_line() const { return {}; }
std::optional<std::string> HardSurface::where_text() const { return std::nullopt; }
std::optional<std::string> HardSurface::stairs_text() const { return std::nullopt; }
std::string HardSurface::cartons_text() const { return {}; }
std::optional<std::string> HardSurface::per_box_text() const { return std::nullopt; }
std::vector<std::string> HardSurface::missing() const { return {}; }
std::string no_product_line(const std::vector<std::string>&) { return {}; }
}  // namespace hard

namespace summary {
std::vector<std::string> DetailRow::under() const { return {}; }
std::string DetailRow::subfloor() const { return {}; }
}  // namespace summary

}  // namespace report
