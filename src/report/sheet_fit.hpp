// A room plan sheet fitted to its page: which of the three page layouts it uses, the largest
// scale at which its drawing fits that layout's drawing area, the drawing at that scale with the
// carpet pattern lines added, and where on the page plan point (0, 0) lands.
//
// Drawing a plan is the expensive step, so one fitting keeps a memo (`Tried`) of every (plan
// copy, scale) it probed: a repeated probe is answered from the recorded size, layouts whose
// reflowed copies are equal share their probes, and the drawing kept by the winning probe is the
// one printed. A probe whose plan's floors alone (`floors_size`) already overflow the space is
// answered without drawing: every drawing holds its floors, so it could not fit either. The memo
// is plain state of one call on the printing thread.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plan/draw/draw_items.hpp"
#include "plan/plan.hpp"
#include "report/fit.hpp"
#include "report/frame.hpp"
#include "report/pattern.hpp"
#include "report/words.hpp"

namespace job {
struct Job;
}

namespace report::draw {

struct Ctx;

using Size = std::pair<std::int64_t, std::int64_t>;

// One room plan page's content, as the page drawing paints it.
struct RoomPrep {
  plan::draw::Drawing drawing{};  // at the chosen scale, pattern lines included
  Fitted fit{};                   // the scale and the layout it was found with
  Frame frame{};                  // the chosen layout's frame
  plan::Plan plan{};              // the reflowed copy the drawing was made from
  std::optional<RoomTable> rows{};
  std::vector<Frame> continued{};  // the pages of their own the room table goes on over
  float offset_x = 0.0f;           // the page position of plan point (0, 0)
  float offset_y = 0.0f;
  float scale = 1.0f;  // px a sixteenth of an inch
};

// The plan drawing at num / den px a sixteenth: the printed sheet's builder, or a test's.
using DrawAt =
    std::function<plan::draw::Drawing(const plan::Plan&, std::int64_t num, std::int64_t den)>;

// The report fonts' text sizes, each text in each look measured once: a fitting's drawings
// measure the same texts in the same looks at scale after scale, and a drawing tries the same
// lines in many blocks. It refers to the context, which must outlive it.
class KnownSizes {
public:
  explicit KnownSizes(const Ctx& ctx) : ctx_(&ctx) {}
  plan::draw::TextSize operator()(std::string_view text, const plan::draw::TextLook& look);

private:
  struct Known {
    std::string text;
    plan::draw::TextLook look;
    plan::draw::TextSize size;
  };
  const Ctx* ctx_;
  std::vector<std::vector<Known>> buckets_{};
};

// A size no drawing of the plan at num / den px a sixteenth is smaller than on either axis.
using LeastAt = std::function<Size(const plan::Plan&, std::int64_t num, std::int64_t den)>;

// The size of the plan's floors alone at num / den px a sixteenth: every room's fill, closets
// and connectors included, rounded as `plan::draw::Drawing::size` rounds. Room plan and seam
// drawings keep every floor fill, so neither is ever smaller.
Size floors_size(const plan::Plan& plan, std::int64_t num, std::int64_t den);

// One probe: the plan copy and scale drawn, the drawing's size in whole px, and the drawing
// itself while it fitted the space it was probed against. `D` is the kind of drawing probed: a
// plan drawing here, the seam drawing on the seam plan page.
template <class D>
struct TryOf {
  std::optional<D> kept{};
  std::size_t variant = 0;
  std::int64_t num = 0;
  std::int64_t den = 1;
  Size size{};
  // Not drawn: `size` is only a least size, which overflowed the space it was probed against.
  bool least = false;
};

// The memo of one fitting over drawings of kind `D`: which copy each layout index draws (layouts
// whose copies are equal share their probes) and every probe made.
template <class D>
struct Memo {
  std::vector<TryOf<D>> tries{};
  std::array<std::size_t, 3> which{};  // the copy each layout index draws

  // The drawing's size for `layout` (0 to 2) at num / den: the recorded size when its copy was
  // probed at that scale, else the size of `draw()`, whose drawing is kept when it fits within
  // `space`.
  template <class Draw>
  Size probe(std::size_t layout, std::int64_t num, std::int64_t den, Size space, Draw&& draw) {
    return probe(layout, num, den, space, std::forward<Draw>(draw),
                 []() -> std::optional<Size> { return std::nullopt; });
  }
  // The same, but when `least()` gives a size that doesn't fit `space`, that size stands in for
  // the drawing's, which can't fit either: nothing is drawn. Such a record answers later probes
  // only while it still overflows theirs.
  template <class Draw, class Least>
  Size probe(std::size_t layout, std::int64_t num, std::int64_t den, Size space, Draw&& draw,
             Least&& least) {
    const auto within = [&space](Size s) {
      return s.first <= space.first && s.second <= space.second;
    };
    const std::size_t variant = which.at(layout);
    auto known = std::find_if(tries.begin(), tries.end(), [&](const TryOf<D>& t) {
      return t.variant == variant && t.num == num && t.den == den;
    });
    if (known != tries.end() && (!known->least || !within(known->size))) return known->size;
    if (known == tries.end()) {
      const std::optional<Size> floor = least();
      if (floor && !within(*floor)) {
        tries.push_back({std::nullopt, variant, num, den, *floor, true});
        return *floor;
      }
    }
    D drawing = draw();
    const Size size = drawing.size();
    TryOf<D> t{std::nullopt, variant, num, den, size};
    if (within(size)) t.kept = std::move(drawing);
    if (known != tries.end()) {
      *known = std::move(t);
    } else {
      tries.push_back(std::move(t));
    }
    return size;
  }
  // Takes out the kept drawing of that copy at that scale; none when it wasn't kept.
  std::optional<D> take(std::size_t variant, std::int64_t num, std::int64_t den) {
    for (TryOf<D>& t : tries) {
      if (t.variant == variant && t.num == num && t.den == den && t.kept) {
        std::optional<D> out = std::move(t.kept);
        t.kept.reset();
        return out;
      }
    }
    return std::nullopt;
  }
};

// The memo of one room plan fitting: the plan copies and the builder that draws them.
struct Tried : Memo<plan::draw::Drawing> {
  const std::array<plan::Plan, 3>* copies = nullptr;
  DrawAt draw{};
  LeastAt least{};  // none: every probe is drawn

  // The drawing's size for `layout` (0 to 2) at num / den, drawn only when this copy was never
  // probed at that scale; the drawing is kept when it fits within `space`.
  Size size(std::size_t layout, std::int64_t num, std::int64_t den, Size space);
};

// A drawing area's width and height floored to whole px: past the 64-bit range saturates, not
// a number is 0.
Size space_of(const Frame& frame);

// A fit's scale as num / den px a sixteenth of an inch.
Size scale_of(const Fit& fit);

// Where plan point (0, 0) lands on the page when the drawing, at `scale` px a sixteenth, is
// centred in the box at (x, y) of that width and height.
std::pair<float, float> centred_at(const plan::draw::Drawing& drawing, float scale, float x,
                                   float y, float width, float height);

// The plan re-laid by `plan::reflow` for each of three area sizes (a copy left as it is where
// the plan doesn't flow).
std::array<plan::Plan, 3> flowed(const job::Job& job, const plan::Plan& plan,
                                 const std::array<Size, 3>& spaces);

// The fitting on frames already built, one per layout in `layout_tries` order; `draw` makes every
// drawing, and `least` (when given) spares the probes it shows can't fit. The rows move into the
// result.
RoomPrep fit_on(std::array<Frame, 3> frames, const job::Job& job, const plan::Plan& plan,
                const DrawAt& draw, std::optional<RoomTable> rows,
                const pattern::PatternGrid* pattern, const LeastAt& least = {});

// The fitting `fit_on` gives with `draw`, unless that would end not to scale: then the fitting
// with `near`, a builder that leaves off the room names it finds no spot for near their rooms
// (names sent further spread further as the scale shrinks, so a crowded plan may fit at no scale)
// and draws what `draw` does wherever it leaves none off. The fitting with `near` comes first:
// where none of its probes left a name off, it is the fitting with `draw`, found without drawing
// anything twice.
RoomPrep fit_names_near(const std::array<Frame, 3>& frames, const job::Job& job,
                        const plan::Plan& plan, const DrawAt& draw, const DrawAt& near,
                        const std::optional<RoomTable>& rows, const pattern::PatternGrid* pattern,
                        const LeastAt& least = {});

// The fitting of one sheet: frames from the kit with the sheet's notes, rows and the legend its
// rooms call for, drawings by the printed sheet's builder measured in the report's fonts.
RoomPrep sheet_prep_at(const Ctx& ctx, const job::Job& job, const plan::Plan& plan,
                       plan::draw::Mode mode, const std::vector<std::string>& notes,
                       std::optional<RoomTable> rows,
                       const std::optional<pattern::PatternGrid>& pattern);

}  // namespace report::draw
