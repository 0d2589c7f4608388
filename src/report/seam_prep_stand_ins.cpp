// Stand-ins until the seam plan's drawing and page preparation land: an empty seam drawing on a
// plain upright frame, not to scale, so that the full printed set can be built and tested
// around its seam plan page. Delete this file when the real seam_drawing.cpp and seam_prep.cpp
// arrive.
#include "layout/records.hpp"
#include "plan/plan.hpp"
#include "report/ctx.hpp"
#include "report/seam_prep.hpp"

namespace report::seams {

SeamDrawing::SeamDrawing() = default;
SeamDrawing::SeamDrawing(const SeamDrawing&) = default;
SeamDrawing::SeamDrawing(SeamDrawing&&) noexcept = default;
SeamDrawing& SeamDrawing::operator=(const SeamDrawing&) = default;
SeamDrawing& SeamDrawing::operator=(SeamDrawing&&) noexcept = default;
SeamDrawing::~SeamDrawing() = default;
bool operator==(const SeamDrawing&, const SeamDrawing&) = default;

}  // namespace report::seams

namespace report::draw {

SeamPrep Ctx::seam_prep(const job::Job&, const plan::Plan&, const layout::Layout&,
                        const std::vector<solve::SolvedFlight>&, const std::optional<job::Layout>&,
                        const job::settings::Values&,
                        const std::optional<pattern::PatternGrid>&) const {
  SeamPrep prep;
  prep.fit.fit.scale = Fit::NotToScale{};
  prep.frame = page_frame_with(false, {std::string(pieces_note)}, {}, {}, std::nullopt, false);
  prep.offset_x = prep.frame.content_x;
  prep.offset_y = prep.frame.content_y;
  return prep;
}

}  // namespace report::draw
