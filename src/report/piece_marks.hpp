// The texts and lines the seam plan sets over its carpet pieces: every piece's name and size (on
// paper also the big figure of the cut it comes from) centred inside the piece when it fits there,
// else beside it with a leader line back; a lay arrow on each room's biggest piece; and, last, a
// dimension line from a wall (or a butt seam's fill end) to every seam with its distance in whole
// inches. The printed seam plan and the screen's plan canvas run the same code: they differ only
// in the text measure, the drawing setup, the figure sizes (paper only) and where the symbol boxes
// come from, so nothing here knows which medium it serves.
//
// Plan units throughout (sixteenths of an inch, y down); page lengths become plan lengths with
// `plan::Scale::world` at the drawing's scale (rounded up). Sums saturate, area comparisons are
// exact in 128 bits. Nothing fails and nothing is kept between calls; the plan and the layout are
// only read.
//
// Order matters and is fixed: inside labels in layout order, then the outside labels in the order
// their pieces failed, then the dimension lines; every block placed takes its box, which the later
// ones keep clear of. The cheap box and segment tests run before any polygon intersection.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "geom/shape.hpp"
#include "layout/records.hpp"
#include "plan/draw/cross_rings.hpp"
#include "plan/draw/draw_clear.hpp"
#include "plan/draw/draw_items.hpp"
#include "plan/view.hpp"

namespace plan {
struct Plan;
}

namespace report::seams {

using Segment = std::pair<plan::View, plan::View>;

// What the consumer measures and draws with: its text measure, its scale (num / den page units per
// sixteenth of an inch) and its drawing setup, whose dimension rule is the mark rule and whose
// name rule sizes the piece names. The measure must outlive the calls made with it.
struct Look {
  plan::draw::Measure measure;
  std::int64_t num = 1;
  std::int64_t den = 1;
  plan::draw::Setup setup{};
};

// The big-figure sizes of paper, hundredths of a page unit; the screen passes none.
struct FigureSizes {
  std::int64_t largest = 2100;
  std::int64_t floor = 1300;
  friend bool operator==(const FigureSizes&, const FigureSizes&) = default;
};

struct Figure {
  // largest x p / 100 for p = 100, 90, 80, 72, 66, 62, each raised to the floor, a size equal to
  // the one before it dropped: (2100, 1300) gives 2100, 1890, 1680, 1512, 1386, 1302.
  static std::vector<std::int64_t> sizes(std::int64_t largest, std::int64_t floor);
};

// One line of a label: its text and how it is set.
struct TextLine {
  std::string text;
  plan::draw::TextLook look{};
  friend bool operator==(const TextLine&, const TextLine&) = default;
};

// One candidate wording of a label, its lines stacked top to bottom.
using TextTry = std::vector<TextLine>;

// What a piece's label says of its cut.
struct Big {
  enum class Kind : std::uint8_t {
    Figure,  // the piece is one of its cut's own slots: `text` is the cut's big figure
    // Nested in another slot's leftover: `text` is "from the {figure} cut", or "from cut
    // {number}" where another drop of its roll has the same figure.
    From,
    Nothing,  // no cut lists the piece
    // No cut lists the piece because it is narrower than the narrowest piece the layout cuts:
    // a sliver, filled in from scraps. Paper calls it so, and neither sizes nor counts it.
    Sliver,
  };
  Kind kind = Kind::Nothing;
  std::string text;

  static Big of(const layout::Layout& layout, layout::PieceKey key);
  friend bool operator==(const Big&, const Big&) = default;
};

// One label block placed.
struct PieceBlock {
  std::string piece;               // the piece's name, "3.1"
  std::vector<std::string> texts;  // its lines' texts, in order
  std::vector<plan::View> outline;
  std::vector<std::vector<plan::View>> holes;
  layout::PieceKey key{};  // (room in the layout's list, piece in the room)
  plan::draw::Bx box{};
  bool outside = false;  // set beside the piece with a leader

  static PieceBlock of(layout::PieceKey key, const layout::Piece& piece, const geom::Shape& shape,
                       std::span<const plan::draw::Label> labels, plan::draw::Bx box, bool outside);
  friend bool operator==(const PieceBlock&, const PieceBlock&) = default;
};

// Everything placed over the pieces, each list in placing order.
struct PieceMarks {
  std::vector<plan::draw::Label> labels;  // label lines, then the seam distances
  std::vector<Segment> arrows;            // tail, head
  std::vector<Segment> leaders;           // label point, nearest point of the outside block
  std::vector<Segment> dims;              // wall (or fill end) point, seam point
  std::vector<PieceBlock> blocks;
  std::vector<std::string> unplaced;  // paper only: pieces whose label found no place
  friend bool operator==(const PieceMarks&, const PieceMarks&) = default;
};

// The labels, arrows, leaders and dimension lines of every piece of every room of the layout the
// plan shows. `symbol_boxes` (min and max corners) are the opening symbols' boxes, which no leader
// may cross. `texts` are the boxes of the words already drawn on the plan, which no block set
// beside its piece may cover. Leaders that cross, or a leader that runs by another piece's label
// (within the gap blocks keep) or under another block, read as each other's: on paper a spot
// whose leader or block tangles so with one set before is never taken (the piece is sized in
// `unplaced` when no other spot is clear), and on screen, which has no such list, it is taken
// only after every spot that doesn't. Then, on paper, a leader across another piece reads as
// that piece's, and a block as the room's it stands in or on the edge of (just outside its
// walls): a spot whose leader crosses no other piece is taken before one whose leader does;
// among spots alike in that, one in or by the piece's own room or on open paper, away from every
// room, before one in or by another room only; a spot over the floor of a room with another
// product comes last of those. Among equals the search's first is taken. With `figure` absent
// (the screen) no big figure, from line or unplaced text is made, a
// sliver is labelled as any piece and an outside block may lie over other carpet. A block set
// beside its piece lies wholly within `within` when that is given (the part of the plan a page's
// drawing area shows); a piece with no spot there is as one with no spot at all. A seam's
// distance never gives way to a leader: on paper a leader it stands over is taken off, with its
// block, and the piece sized in `unplaced`. Never fails.
PieceMarks piece_marks_around(const plan::Plan& plan, const layout::Layout& layout,
                              const Look& look, const std::optional<FigureSizes>& figure,
                              std::span<const std::pair<plan::View, plan::View>> symbol_boxes,
                              std::span<const plan::draw::Bx> texts = {},
                              const std::optional<plan::draw::Bx>& within = std::nullopt);

// The seam dimension lines of every room the plan shows, each keeping clear of `taken` and of the
// room's own seams, and its text of `marks.leaders` where some spot of the seam's is; appends to
// `marks.dims` and `marks.labels` and adds its text boxes to `taken`. The last placing step of
// `piece_marks_around`.
void seam_dims(const plan::Plan& plan, const layout::Layout& layout, const Look& look,
               std::vector<plan::draw::Bx>& taken, PieceMarks& marks);

// Per room of the layout the plan shows, stair flights left out (their pieces meet between steps,
// unseamed), in order: its seam lines, then its butt seams.
std::vector<Segment> seam_lines(const layout::Layout& layout);

// Every edge of every ring of every room shape: groups and rooms in order, each room's outline
// (closed), then its holes, closets and connectors. A ring of one point gives one zero-length edge.
std::vector<Segment> wall_lines(const plan::Plan& plan);

// The wordings to try, in order: [full, size], then [short, size], then [short] alone, each at
// 100, 90, 80 and 70 percent of the name and mark rules.
std::vector<TextTry> label_tries(const std::string& full, const std::string& short_name,
                                 const std::string& size, const plan::draw::Setup& setup,
                                 std::int64_t num, std::int64_t den);
// For each figure size: [figure, full, size] then [figure, short, size] at the four percents.
std::vector<TextTry> figure_tries(const std::string& full, const std::string& short_name,
                                  const std::string& size, const plan::draw::Setup& setup,
                                  std::int64_t num, std::int64_t den, FigureSizes figure,
                                  const std::string& figure_text);
// For each figure size: [figure, short] at the four percents: the big figure of a piece sized in
// the note, set inside it with the piece's number.
std::vector<TextTry> figure_name_tries(const std::string& short_name,
                                       const plan::draw::Setup& setup, std::int64_t num,
                                       std::int64_t den, FigureSizes figure,
                                       const std::string& figure_text);
// [full, size, from] then [short, size, from] at the four percents.
std::vector<TextTry> from_tries(const std::string& full, const std::string& short_name,
                                const std::string& size, const plan::draw::Setup& setup,
                                std::int64_t num, std::int64_t den, const std::string& from);
// What paper sets by a sliver: "2.2 sliver", the word its check uses.
std::string sliver_words(const std::string& name);
// [sliver words] alone at 100, 90, 80 and 70 percent of the name rule.
std::vector<TextTry> sliver_tries(const std::string& name, const plan::draw::Setup& setup,
                                  std::int64_t num, std::int64_t den);
// The from line's look: the mark rule at `percent` x 85 / 100, small style, proportional digits.
plan::draw::TextLook from_look(const plan::draw::Setup& setup, std::int64_t num, std::int64_t den,
                               std::int64_t percent);

// The try's lines measured and stacked, touching, centred on `at`. `subject` and `ink` go on
// every line.
std::vector<plan::draw::Label> block(const TextTry& lines, plan::View at,
                                     plan::draw::Measure measure, std::int64_t num,
                                     std::int64_t den, const plan::draw::Subject& subject = {},
                                     plan::draw::Ink ink = plan::draw::Ink::RoomName);

// A label laid inside its piece, with the lay arrow when it has one.
struct Fitted {
  std::vector<plan::draw::Label> labels;
  std::optional<Segment> arrow;
};

// The first try whose block, centred on `at`, lies wholly in the shape and meets no wall line.
// `way` is 0 for an arrow along x, 1 along y, 2 for none. None when no try fits.
std::optional<Fitted> fit_label(const geom::Shape& shape, std::span<const Segment> walls,
                                plan::View at, std::span<const TextTry> tries, int way,
                                std::int64_t shorter, plan::draw::Measure measure, std::int64_t num,
                                std::int64_t den, const plan::draw::Subject& subject = {});

// A lay arrow below the block, else above it, wholly inside the shape; none when neither fits.
// `line_height` is the block's last line's height in page units.
std::optional<Segment> place_arrow(const geom::Shape& shape, plan::draw::Bx box, int way,
                                   std::int64_t line_height, std::int64_t shorter, std::int64_t num,
                                   std::int64_t den);

// Whether the box lies wholly inside the shape (false for an empty box).
bool fits(const geom::Shape& shape, plan::draw::Bx box);
// Whether the box and the shape share some area (false for an empty box).
bool overlaps(const geom::Shape& shape, plan::draw::Bx box);
// Whether some stretch of a segment runs through the inside of a shape (`cross_rings.hpp`).
using plan::draw::crosses;
using plan::draw::CrossRings;
// Whether the segment has an end inside the closed box or meets one of its sides.
bool box_meets(plan::draw::Bx box, Segment segment);
// The box of the labels' boxes; none for no labels.
std::optional<plan::draw::Bx> span_of(std::span<const plan::draw::Label> labels);

}  // namespace report::seams
