// The one seam plan page of a printed set, prepared for the kit to paint: its note lines, its
// legend, the page turned upright or on its side, the plan re-laid for the sheet, the scale, and
// the seam drawing fitted to the page. Every printed set whose rolls carry rooms has exactly one
// such page however large the job: the scale search always ends with some scale, at worst not to
// scale.
//
// Fitting tries the three page layouts of the room plan (report::layout_tries). Each may re-lay
// the plan's groups for its drawing area, and a re-laid plan needs its carpet laid out again with
// the inputs the printed set's layout was made from; such a layout is used only when it cuts as
// many drops off as long a roll as the printed set's, so the seam plan never shows a different
// order from the cut plan's. Pieces whose label finds no place on the plan are listed in a sizes
// note, which takes room from the drawing, so the fitting runs again until that note settles
// (it stops adding once it names 65 texts, or as many as the layout has pieces when that is
// more), and the note the page prints names just the pieces its drawing leaves unlabelled. The
// seam plan is never drawn smaller than the room plan where its plan fits the page at that scale
// (`seam_fit`): where the notes would take it below, it is drawn at the room plan's scale and
// the note lines it leaves no room for go on over pages of their own. Re-laying is the costly
// step: it runs at most once per distinct re-laid plan in a call; every (plan, scale) drawing is
// made once per fitting, and none whose plan's floors alone overflow the space probed.
//
// Nothing here fails and nothing is kept between calls; the job, plan and layout are only read.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plan/plan.hpp"
#include "report/fit.hpp"
#include "report/frame.hpp"
#include "report/legend.hpp"
#include "report/seam_drawing.hpp"
#include "report/sheet_fit.hpp"

namespace job {
struct Job;
struct Layout;
namespace settings {
struct Values;
}
}  // namespace job
namespace layout {
struct Layout;
}
namespace solve {
struct SolvedFlight;
}
namespace report::pattern {
struct PatternGrid;
}

namespace report::draw {

// The seam plan page's content, as the kit paints it.
struct SeamPrep {
  seams::SeamDrawing drawing{};  // the fitted drawing, the carpet pattern lines in its base
  Fitted fit{};                  // the scale and the page layout it was found with
  PageFrame frame{};      // the chosen orientation's frame; its content box is the drawing area
  float offset_x = 0.0f;  // the page position of plan point (0, 0)
  float offset_y = 0.0f;
  float scale = 1.0f;  // px a sixteenth of an inch
  // The pages of their own that the note lines the page has no room for under the drawing go on
  // over (`Ctx::note_pages`); none when every line is under it.
  std::vector<PageFrame> continued{};
};

// The fixed note lines of the seam plan page.
inline constexpr std::string_view pieces_note =
    "Pieces are room.piece, width x length. Big figure: the cut across the roll it comes from "
    "(page 1).";
inline constexpr std::string_view dims_note =
    "Thin lines with a tick at each end: how far each seam is from the wall beside it; a butt "
    "seam, from its fill's end. Whole inches.";
inline constexpr std::string_view furniture_note =
    "Furniture is drawn only. A seam under a piece is in the work order's Needs a look box.";

// The note lines under the seam plan, in order: the rooms drawn (a line per roll name when the
// job uses several floor products), the stair pieces cut but not drawn, the layout's checks, the
// fixed lines, the no-carpet note, and "Sizes: …." naming `sizes` when there are any.
std::vector<std::string> seam_notes(const job::Job& job, const plan::Plan& plan,
                                    const layout::Layout& layout,
                                    const std::vector<std::string>& sizes);

// The seam plan's legend: seams (when the layout has any), the way the carpet lays, furniture
// (when the plan holds any), then hard surface, wall, window, doorway, exterior door and joists
// where the room legend shows them; each with the room legend's words for it, else its own.
std::vector<Entry> seam_legend(const plan::Plan& plan, const layout::Layout& layout,
                               const std::vector<Entry>& room_legend);

// What a fitting is run with: the page kit's frames, the carpet layout search and the seam
// drawing by default (`Ctx::seam_prep`); a test's fakes otherwise.
struct SeamMakers {
  // The upright and the sideways frame for these note lines.
  std::function<std::array<PageFrame, 2>(const std::vector<std::string>& notes)> frames{};
  // The printed set's carpet laid out again for a re-laid plan.
  std::function<layout::Layout(const plan::Plan& plan)> lay_out{};
  // The seam drawing of a plan and its layout at num / den px a sixteenth; with `space` (a
  // drawing area's width and height in px), its labels set beside their pieces kept within it.
  std::function<seams::SeamDrawing(const plan::Plan& plan, const layout::Layout& layout,
                                   std::int64_t num, std::int64_t den,
                                   const std::optional<Size>& space)>
      draw{};
  // A width and height no seam drawing of the plan at num / den is smaller than
  // (`floors_size`, sheet_fit.hpp); a probe this shows can't fit its space is not drawn. None:
  // every probe is drawn.
  std::function<std::pair<std::int64_t, std::int64_t>(const plan::Plan& plan, std::int64_t num,
                                                      std::int64_t den)>
      least{};
  // The frame with only its first `lines` note lines, its drawing area taking the room of the
  // others (`Ctx::notes_kept`), and the pages of their own that a frame's lines from `from` on go
  // on over (`Ctx::note_pages`). None: the notes always stay under the drawing.
  std::function<PageFrame(const PageFrame& frame, std::size_t lines)> keep{};
  std::function<std::vector<PageFrame>(const PageFrame& frame, std::size_t from)> over{};
};

// The fitting on these makers: the printed set's `plan` and its merged `layout`, the pattern
// grid's lines (when given) added to the chosen drawing. With `least` (the room plan's scale)
// the seam plan is never drawn smaller, where its plan fits the page at that scale: a probe at or
// below it whose drawing overflows its space is drawn again with the labels set beside their
// pieces kept within the space, and the pieces that find no spot there are listed in the sizes
// note. The piece labels alone would otherwise shrink a big job's plan to a blob while their
// pieces went to the note anyway. Where the notes under the drawing (above all a long sizes note)
// would still take it below that scale, and the makers can keep part of a frame's notes, the
// plan is drawn at the room plan's scale with its labels kept within the page's whole drawing
// area, on the page layout that leaves the fewest note lines over (the earliest on a tie): the
// page keeps the lines that fit under that drawing, and the rest go in `continued`.
SeamPrep seam_fit(const job::Job& job, const plan::Plan& plan, const layout::Layout& layout,
                  const SeamMakers& makers, const pattern::PatternGrid* pattern,
                  const std::optional<Fit>& least = std::nullopt);

// The fitting `seam_fit` gives on `makers`, unless that ends not to scale and the fitting on
// `near`, the same makers but for drawings that leave off the room names finding no spot near
// their rooms, fits at some scale: then that one. Names sent further from their rooms spread
// further as the scale shrinks, so a crowded plan may otherwise fit at no scale.
SeamPrep seam_fit_near(const job::Job& job, const plan::Plan& plan, const layout::Layout& layout,
                       const SeamMakers& makers, const SeamMakers& near,
                       const pattern::PatternGrid* pattern,
                       const std::optional<Fit>& least = std::nullopt);

struct Ctx;

// The page kit's makers: frames with the seam legend and room for the scale bar, drawings
// measured in the report's fonts, and `layout::rolls::lay_out_rolls` fed the flights, stored
// layout choices and setting values the printed set's layout was made from (its merged layout
// kept). They refer to every argument, which must outlive them. `Ctx::seam_prep` (ctx.hpp) fits
// with these. With `names_near`, the drawings leave off the room names that find no spot near
// their rooms (`seams::seam_drawing`).
SeamMakers kit_makers(const Ctx& ctx, const plan::Plan& plan, const layout::Layout& merged,
                      const std::vector<solve::SolvedFlight>& flights,
                      const std::optional<job::Layout>& stored, const job::settings::Values& values,
                      bool names_near = false);

}  // namespace report::draw
