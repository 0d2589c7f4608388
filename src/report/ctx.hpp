// The page kit every page builder of a printed document draws with. It opens and closes PDF
// pages around this thread's page record (track.hpp) and offers the shared page furniture: the
// title block at the top of every page, text fitted or wrapped to a width, plan labels and plan
// drawing items on paper, rounded boxes, a dotted sample box, arrows and the compass. Its
// `text_size` is the measurer the plan drawing builders get for paper, so labels are placed for
// the fonts they are printed in.
//
// A Ctx lives while one document is built, on one thread; it borrows the look, the fonts and
// the shop head and owns nothing. Pages are strictly sequential: `start`, drawing (the builder
// pushes the 0.75 scale on the page's surface and pops it), the writer's page ended, `done`.
// Geometry is in px (96 an inch) as 32-bit floats.
//
// Contents:
//   PlanPlace, Corner, Ctx
//   pages        start, done
//   report pages sheet_page (sheet_page.cpp), label_runs, run_dims, label_pick (cut_labels.cpp),
//                cut_prep, cut_fit, sizeless (cut_plan.cpp), seam_prep (seam_prep.cpp)
//   page top     title_block_in, top_inked, top
//   text         text, fit_text, wrap, sub_lines, text_block, text_size, label, label_run
//   drawing      item_with, card, swatch, arrow, compass, floor_pattern
//   frames       page_frame_with, notes_kept, note_pages, frame, table_pages, footer_top,
//                legend_spots, tail_w, small_line
//   footers      page_footer, foot, note_lines, scale_at, legend_sample (ctx_frame.cpp)
//   pure shapes  card_outline, circle_points, swatch_dots, line_look
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plan/draw/draw_items.hpp"
#include "report/fit.hpp"
#include "report/fonts.hpp"
#include "report/frame.hpp"
#include "report/look.hpp"
#include "report/page.hpp"
#include "report/pdf.hpp"
#include "report/track.hpp"
#include "report/words.hpp"

namespace plan {
struct Plan;
}
namespace job {
struct Job;
}
namespace report::cut {
struct Slot;
struct CutGroup;
struct CutList;
}  // namespace report::cut
// The seam plan's preparation (seam_prep.hpp).
namespace job {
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

// Where a plan drawing sits on a page: plan sixteenths to px.
struct PlanPlace {
  float x = 0.0f;  // the page position of the plan's origin
  float y = 0.0f;
  float scale = 1.0f;  // px a sixteenth of an inch

  V at(plan::View p) const;
  float length(std::int64_t r) const;
  friend bool operator==(const PlanPlace&, const PlanPlace&) = default;
};

// The right-hand block of a page top.
struct Corner {
  std::string caption{};   // small grey words, e.g. "Pieces"
  std::string headline{};  // large bold words under it
  std::string extra{};     // further lines (split at line breaks), right-aligned at the bottom
  friend bool operator==(const Corner&, const Corner&) = default;
};

// What every page top says of the document: the job, its paper title and the print date.
struct Heading {
  const job::Job* job = nullptr;
  std::string paper_title{};  // `report::paper_title` of the job
  std::string date{};         // the print date
};

// How a plan line style is stroked on paper and the legend kind it marks.
struct LineLook {
  std::uint8_t role = 0;  // paper colour role
  float width = 1.0f;
  std::optional<std::pair<float, float>> dash{};
  std::optional<Swatch> marks{};
  friend bool operator==(const LineLook&, const LineLook&) = default;
};
LineLook line_look(plan::draw::Stroke stroke, float wall_factor);

// The preview outline of a rounded box: 36 points, nine a corner, clockwise from the top edge;
// the four corners when the radius comes to 0.
std::vector<V> card_outline(Bx box, float radius);
// `n` points on a circle, the first at angle 0 and one every 360 / n degrees (clockwise on the
// page, y downward).
std::vector<V> circle_points(V centre, float radius, int n);
// The dots of a sample box: squares 1.2 px wide on a grid 5 px apart, centred in the box.
std::vector<Bx> swatch_dots(Bx box);

struct LabelForm;
struct LabelPick;
struct LabelRoom;
struct CutPrep;
struct CutFitted;
struct CutHead;
struct CutPage;
struct RoomPrep;
struct SeamPrep;

struct Ctx {
  const Look* look = nullptr;
  Fonts* fonts = nullptr;
  std::string date{};              // the print date; the footer reads the year from it
  const ShopHead* shop = nullptr;  // none when the shop has nothing to print

  // Pages ----------------------------------------------------------------------------------

  // Starts a page of this size in px (a PDF page of 0.75 point a px) with an empty page
  // record. "page size won't do" for a size that isn't positive and finite (nothing changes);
  // the PDF writer's failure as `pdf_error`.
  static std::expected<pdf::Surface*, std::string> start(pdf::Document& document, float width,
                                                         float height);
  // The record of the page just drawn, leaving the page record and the fonts' lists empty.
  // `wanted` are the legend kinds the page offers; without it the page kind's own (the cut
  // plan's and the seam plan's; none for other titles).
  Page done(std::string title, float width, float height,
            const std::optional<std::vector<Swatch>>& wanted = std::nullopt);

  // The measure sheet page: the title "Measure sheet, page N", the picture as large as it fits
  // (the page turns sideways when that shows it larger) and the footer with `label` and no
  // scale. Fails with the writer's refusal or the picture's message; a failed page leaves no
  // record behind. (sheet_page.cpp)
  std::expected<Page, std::string> sheet_page(pdf::Document& document, const Heading& heading,
                                              const std::shared_ptr<const Picture>& picture,
                                              std::size_t page_number, std::string_view label);

  // Room plan pages (room_page.cpp): each prepared page finished with its title line and
  // "Page N of M", then the pages its room table goes on over, titled "{} (continued)",
  // stopping at the first page that fails; one page with the Total callout, the drawing with
  // its floor patterns, the compass, the room table and the footer; the room table at the
  // frame's table spot.
  std::expected<std::vector<Page>, std::string> room_pages(
      pdf::Document& document, const job::Job& job, const plan::Plan& whole,
      const std::vector<RoomPrep>& pages, std::size_t first, std::size_t total,
      std::string_view paper_title, std::string_view date);
  std::expected<Page, std::string> room_page(pdf::Document& document, const job::Job& job,
                                             const plan::Plan& whole, const RoomPrep& prep,
                                             std::string_view paper_title, std::string_view date,
                                             std::string_view title_line,
                                             std::string_view page_text);
  // The part of the room table the frame holds, the total row after the table's last part.
  void room_table(pdf::Surface& surface, const Frame& frame, const RoomTable& rows);
  // A page of its own that the room table goes on over: the title block, the table's part and
  // the footer with the page text alone.
  std::expected<Page, std::string> room_table_page(
      pdf::Document& document, const job::Job& job, const plan::Plan& whole, const Frame& frame,
      const RoomTable& rows, std::string_view paper_title, std::string_view date,
      std::string_view title_line, std::string_view page_text);

  // Seam plan (seam_prep.cpp): the one seam plan page's preparation for the printed set's plan
  // and merged layout. Re-laid plans get their carpet from `layout::rolls::lay_out_rolls` with
  // the flights, stored layout choices and setting values that layout was made from. `least`
  // is the room plan's scale, which the seam plan isn't drawn below where the plan fits the page
  // at it (`seam_fit`); the notes it leaves no room for go on over pages of their own. Where it
  // would fit at no scale, the room names that find no spot near their rooms are left off
  // (`seam_fit_near`). Never fails.
  SeamPrep seam_prep(const job::Job& job, const plan::Plan& plan, const layout::Layout& merged,
                     const std::vector<solve::SolvedFlight>& flights,
                     const std::optional<job::Layout>& stored, const job::settings::Values& values,
                     const std::optional<pattern::PatternGrid>& pattern,
                     const std::optional<Fit>& least = std::nullopt) const;

  // Cut labels (cut_labels.cpp): a form's lines as runs, in the form's part order; each run's
  // measured width and height; the first form that fits the box with a 3 px pad all round,
  // upright before turned, or none. Only the box's width and height count.
  std::vector<Run> label_runs(const LabelForm& form, const cut::Slot& slot) const;
  std::vector<std::pair<float, float>> run_dims(std::span<const Run> runs) const;
  std::optional<LabelPick> label_pick(const cut::Slot& slot, Bx box) const;
  // The width and height of a pick's white box: its lines' widest and their heights summed, each
  // with 2 px, the two swapped when turned.
  std::pair<float, float> label_block(const LabelPick& pick, const cut::Slot& slot) const;
  // Where a cut's label is centred at `scale` px a sixteenth: its label room, unless the label
  // picked for that room would stand off the piece's floor (over waste inside the cut, or over a
  // hole of the piece), where it takes the largest clear rectangle of the floor (`floor_room`).
  LabelRoom label_room_at(std::span<const cut::Slot> slots, const cut::Slot& slot,
                          float scale) const;

  // Cut plan (cut_plan.cpp): one roll's preparation, never failing; one fitting of it with
  // `slack` px (0 to 16) of the content box's bottom; the "3.2 12'0 x 10'6" texts of the cuts
  // whose label room can't show their size at `scale` px a sixteenth, and "6.1 3'0 x 1'2 (1
  // step)" for the stair pieces whose label can't show their size or their steps.
  CutPrep cut_prep(const cut::CutList& list, const std::optional<std::string>& name) const;
  CutFitted cut_fit(const std::vector<std::string>& notes, const std::vector<std::string>& trims,
                    const std::vector<Entry>& legend, const std::string& head,
                    const cut::CutList& list, float slack) const;
  std::vector<std::string> sizeless(
      std::span<const std::pair<const cut::CutGroup*, const cut::Slot*>> slots, float scale) const;
  // One cut plan page (cut_page.cpp): its windows side by side with their drop figures, the top
  // with the roll's waste or length, and the footer; the page keeps its figures' stretches.
  // Fails only when the page can't start.
  std::expected<Page, std::string> cut_page(pdf::Document& document, const CutHead& head,
                                            const cut::CutList& list, const CutPrep& prep,
                                            const CutPage& part, std::size_t page_number,
                                            std::size_t page_count);
  // One window (start, end) of the roll with its top-left corner at `at`, and its figures.
  void roll_window(pdf::Surface& surface, const cut::CutList& list, const CutPrep& prep,
                   std::size_t index, std::pair<units::Length, units::Length> stretch, V at);
  std::vector<Stretch> drop_figures(pdf::Surface& surface, const cut::CutList& list,
                                    const CutPrep& prep, std::size_t index,
                                    std::pair<units::Length, units::Length> stretch, V at);

  // Page top -------------------------------------------------------------------------------

  // The title band with the page title, the shop name, the job title and the sub line, keeping
  // `reserve` px free at the left and the corner's widths (`whole`, and `top` for its upper
  // part) at the right. A sub line too long for its room takes two lines (`sub_lines`), and the
  // job title shrinks to leave them room. Returns the inner box (50, 42, W - 100, 72).
  Bx title_block_in(pdf::Surface& surface, std::string_view page_title, std::string_view job_title,
                    float page_width, float reserve, std::string_view sub, float whole, float top);
  // The standard page top: the job's paper title, the page title, the sub line of the job and
  // the print date (the customer included) and the corner, its extra lines in the muted grey.
  void top(pdf::Surface& surface, const Heading& heading, std::string_view page_title,
           const Corner& corner, float page_width);
  // The page top with a corner block: caption and headline right-aligned at the top, the extra
  // lines in `line_colour` right-aligned at the bottom. With `last_apart` the last extra line
  // doesn't count for the room the job title leaves the corner.
  void top_inked(pdf::Surface& surface, std::string_view job_title, std::string_view page_title,
                 float page_width, std::string_view sub, const Corner& corner, Rgb line_colour,
                 bool last_apart);

  // Text -----------------------------------------------------------------------------------

  // Draws runs on one line with their box's top-left corner at (x, y), recording the texts and
  // widening the inked box by the measured box.
  Drawn text(pdf::Surface& surface, std::span<const Run> runs, float x, float y);
  Drawn text(pdf::Surface& surface, const Run& run, float x, float y) {
    return text(surface, std::span<const Run>(&run, 1), x, y);
  }
  Measured measure(const Run& run) const;
  // A run of the style in `colour`.
  static Run run_of(const Style& style, std::string text, Rgb colour, bool tabular);

  // The text unchanged when it fits the width (measured in the style, ink, tabular digits);
  // else its first characters with "…" as long as that fits; else empty.
  std::string fit_text(std::string_view text, const Style& style, float width) const;
  // The text broken at single spaces into lines that fit the width; a word wider than the
  // width stands alone on its line.
  std::vector<std::string> wrap(std::string_view text, const Style& style, float width) const;
  // A title block's sub line in `room` (paper small, tabular digits): whole when it fits, else
  // in two lines, broken after the last whole sentence that fits (who it is for, who measured
  // it and when, when it was printed), else between words, and only a second line still too
  // long cut: who measured and when it was printed are never lost to a long customer line.
  std::vector<std::string> sub_lines(std::string_view sub, float room) const;
  // Lines of text stacked and centred on (cx, cy); turned, the block reads upward.
  void text_block(pdf::Surface& surface, std::span<const Run> runs,
                  std::span<const std::pair<float, float>> sizes, float cx, float cy, bool turned);
  // The run a plan label is set in (the look's style by its kind, the size it asks for, the
  // italic face), in `colour`.
  Run label_run(std::string_view text, const plan::draw::TextLook& look, Rgb colour) const;
  // A plan label's size in whole px, rounded up: the measurer plan drawings get on paper.
  plan::draw::TextSize text_size(std::string_view text, const plan::draw::TextLook& look) const;
  void label(pdf::Surface& surface, const PlanPlace& place, const plan::draw::Label& label);

  // Drawing --------------------------------------------------------------------------------

  // One plan drawing item on paper, marking the legend kinds of what it draws. The wall factor
  // widens the two wall line styles.
  void item_with(pdf::Surface& surface, const PlanPlace& place, const plan::draw::Item& item,
                 float wall_factor);
  // A rounded box, filled when given a fill, outlined in the border colour and width.
  static void card(pdf::Surface& surface, Bx box, std::optional<Rgb> fill, Rgb border, float radius,
                   float border_width);
  // A light grey box with a centred grid of dots, outlined in black.
  static void swatch(pdf::Surface& surface, Bx box);
  // A shaft and a filled head from `from` to `to`; a degenerate arrow draws nothing.
  static void arrow(pdf::Surface& surface, Rgb colour, V from, V to);
  // The compass in the top-right corner of the box, north in whole degrees clockwise from the
  // top of the page.
  void compass(pdf::Surface& surface, Bx box, std::int16_t north);
  // A floor's hatch inside a polygon (three points or more), kept clear of the label boxes;
  // nothing for a floor without a hatch (floor_pattern.cpp).
  void floor_pattern(pdf::Surface& surface, std::span<const V> polygon, const Floor& floor,
                     std::span<const Bx> label_boxes);

  // Frames and footers -----------------------------------------------------------------------

  // The step between note lines and column rows: the height of "Ag" in paper_small rounded up,
  // at least 16.
  float small_line() const;
  // The width a footer tail takes at the end of the legend's last line.
  float tail_w(const Tail& tail) const;
  // Each legend entry's spot in lines `width` - 20 wide, and the last line's index (one more
  // when a tail that follows doesn't fit after the last entry).
  Spots legend_spots(const std::vector<Entry>& legend, bool tail, float tail_width,
                     float width) const;
  // The y of the footer's rule on a page `height` high: the bottom line, the legend box and
  // `extra` px of column rows and notes above it. With `scale_bar` the legend's last line keeps
  // room for the widest scale.
  float footer_top(const std::vector<Entry>& legend, const std::optional<std::string>& words,
                   float height, float content_width, float extra, bool scale_bar) const;
  // The frame of a general page: the notes wrapped to the content width, the column entries
  // laid in equal columns, and the content box above the footer.
  PageFrame page_frame_with(bool landscape, const std::vector<std::string>& notes,
                            const std::vector<std::string>& columns,
                            const std::vector<Entry>& legend,
                            const std::optional<std::string>& words, bool scale_bar) const;
  // The frame with only its first `lines` note lines under the content box: the rule and the
  // rest of the footer move down by the height of the lines left out, and the content box
  // grows by as much.
  PageFrame notes_kept(PageFrame frame, std::size_t lines) const;
  // The pages of their own, each as large as `first`, that `first`'s note lines from `from` on
  // go on over: each page's notes are the lines it prints at the top of its content box, as many
  // as fit above a footer of the bottom line alone; none when no line is left.
  std::vector<PageFrame> note_pages(const PageFrame& first, std::size_t from) const;
  // The frame of a room plan page: the drawing's box and the room table beside or under it.
  // A table taller than the room the page leaves it holds only the rows that fit there.
  Frame frame(bool landscape, bool table_beside, const std::vector<std::string>& notes,
              const std::optional<RoomTable>& table, const std::vector<Entry>& legend) const;
  // The upright pages of their own that the rows after `first`'s part go on over, each part as
  // long as its page allows, in the columns of `first`; none when `first` closes the table.
  std::vector<Frame> table_pages(const RoomTable& table, const Frame& first) const;
  // The footer of a general page: its column entries, then `foot`.
  void page_footer(pdf::Surface& surface, const PageFrame& frame, const std::optional<Fit>& fit,
                   const std::optional<std::string>& words, std::string_view centre);
  // The footer from the rule down; note lines start at `y`. The legend shows only the entries
  // whose swatch the page marked, and the page record's legend becomes what it shows.
  void foot(pdf::Surface& surface, float width, float height, const std::vector<std::string>& notes,
            const std::vector<Entry>& legend, const std::optional<std::string>& words, float top,
            float y, const std::optional<Fit>& fit, std::string_view centre);
  // Note lines one under another from `y`, at the left margin; the y after the last.
  float note_lines(pdf::Surface& surface, std::span<const std::string> lines, float y);
  // A scale's words and bar with its left end at x, centred on y.
  void scale_at(pdf::Surface& surface, const Fit& fit, float x, float y);
  // The 24 by 11 sample of a legend kind with its top-left corner at (x, y); `shown` is the
  // whole legend shown, which changes the furniture sample.
  void legend_sample(pdf::Surface& surface, Swatch swatch, float x, float y,
                     const std::vector<Swatch>& shown);
};

}  // namespace report::draw
