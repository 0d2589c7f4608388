#include "report/summary.hpp"

namespace report::summary {

// The records hold many lists and the roll strip: their special members are made once here
// rather than in every file that reads a summary.
RollSummary::RollSummary() = default;
RollSummary::RollSummary(const RollSummary&) = default;
RollSummary::RollSummary(RollSummary&&) noexcept = default;
RollSummary& RollSummary::operator=(const RollSummary&) = default;
RollSummary& RollSummary::operator=(RollSummary&&) noexcept = default;
RollSummary::~RollSummary() = default;
bool operator==(const RollSummary&, const RollSummary&) = default;

Summary::Summary() = default;
Summary::Summary(const Summary&) = default;
Summary::Summary(Summary&&) noexcept = default;
Summary& Summary::operator=(const Summary&) = default;
Summary& Summary::operator=(Summary&&) noexcept = default;
Summary::~Summary() = default;
bool operator==(const Summary&, const Summary&) = default;

}  // namespace report::summary
