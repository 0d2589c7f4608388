// The page record: what the drawing primitives put on the current printed page, kept beside the
// PDF in the same step so that the print preview repaints exactly what the PDF holds and the
// footer knows which legend kinds the page shows. Geometry is in px (96 an inch) as 32-bit
// floats, x to the right and y downward; the page kit scales the PDF page so that one px is
// 0.75 point, so nothing here converts units.
//
// The record is one per thread (`TRACK`): a printed document is built on one thread from start
// to finish, so printing shares nothing with other threads. The page kit empties it when a page
// starts and takes it when the page ends; in between the primitives only append to it (and
// `clip`/`unclip` push and pop).
#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "report/rgb.hpp"

namespace report {

struct Picture;

namespace draw {

// A point on the page.
struct V {
  float x = 0.0f;
  float y = 0.0f;
  friend bool operator==(const V&, const V&) = default;
};

// A box on the page: top-left corner, width and height.
struct Bx {
  float x = 0.0f;
  float y = 0.0f;
  float w = 0.0f;
  float h = 0.0f;
  friend bool operator==(const Bx&, const Bx&) = default;
};

// How a line is stroked.
struct Brush {
  std::optional<std::pair<float, float>> dash{};  // drawn, left out (px); none: solid
  float width = 1.0f;                             // px
  Rgb colour{};
  friend bool operator==(const Brush&, const Brush&) = default;
};

// A point in whole px.
struct WholeV {
  std::int64_t x = 0;
  std::int64_t y = 0;
  friend bool operator==(const WholeV&, const WholeV&) = default;
};

// A box in whole px: least x and y, greatest x and y.
struct WholeBox {
  std::int64_t x0 = 0;
  std::int64_t y0 = 0;
  std::int64_t x1 = 0;
  std::int64_t y1 = 0;
  friend bool operator==(const WholeBox&, const WholeBox&) = default;
};

// Float px to whole px. Converting a float that is not a number or lies beyond the 64-bit range
// is undefined in C++, so every conversion of page geometry goes through one of these: not a
// number gives 0, beyond the range saturates.
std::int64_t round_px(float v);  // a half rounds away from zero
std::int64_t floor_px(float v);
std::int64_t ceil_px(float v);

// A box of floats (least x and y, greatest x and y).
struct Span {
  float x0 = 0.0f;
  float y0 = 0.0f;
  float x1 = 0.0f;
  float y1 = 0.0f;
  friend bool operator==(const Span&, const Span&) = default;
};

}  // namespace draw

// One legend kind marked as drawn on a page; the product-colour kind carries the product's index
// in the job's product list, which counts for that kind alone.
struct Swatch {
  enum class Kind : std::uint8_t {
    Carpet,
    Product,
    NoCarpet,
    HardSurface,  // planks shown
    Wall,
    Window,
    Doorway,
    ExteriorDoor,  // threshold noted
    Furniture,
    Joists,
    Seam,
    CarpetWay,  // the way the carpet lays
    Laid,       // carpet that goes down
    Waste,
    TrimEdge,
    Gap,
    FillCut,
  };
  Kind kind = Kind::Carpet;
  std::uint8_t product = 0;  // Product only

  static constexpr Swatch of(Kind kind) { return {kind, 0}; }
  static constexpr Swatch product_at(std::uint8_t index) { return {Kind::Product, index}; }

  // Ordered by kind, then (for the product kind) by product index.
  friend constexpr std::strong_ordering operator<=>(Swatch a, Swatch b) {
    if (a.kind != b.kind) return a.kind <=> b.kind;
    if (a.kind != Kind::Product) return std::strong_ordering::equal;
    return a.product <=> b.product;
  }
  friend constexpr bool operator==(Swatch a, Swatch b) { return (a <=> b) == 0; }
};

// One drawing operation as the preview repaints it, in drawing order. Between a Clip and its
// Unclip everything is clipped to the Clip's box (clips nest). Between a Turn and its Unturn
// everything is turned a quarter turn counter-clockwise about the Turn's point: an offset
// (dx, dy) from it goes to (dy, -dx), so text that ran to the right reads upward.
struct Op {
  struct Fill {
    std::vector<draw::V> points{};
    draw::Rgb colour{};
    friend bool operator==(const Fill&, const Fill&) = default;
  };
  struct Line {
    std::vector<draw::V> points{};
    std::optional<std::pair<float, float>> dash{};
    float width = 0.0f;
    bool closed = false;  // the last point joins the first
    draw::Rgb colour{};
    friend bool operator==(const Line&, const Line&) = default;
  };
  // One run of text (one character of a tabular run) as the fonts drew it.
  struct Text {
    std::string text{};
    float x = 0.0f;  // left
    float y = 0.0f;  // top
    float ascent = 0.0f;
    float size = 0.0f;
    float spacing = 0.0f;
    float width = 0.0f;
    std::uint8_t face = 0;
    draw::Rgb colour{};
    friend bool operator==(const Text&, const Text&) = default;
  };
  struct Clip {
    draw::Bx box{};
    friend bool operator==(const Clip&, const Clip&) = default;
  };
  struct Unclip {
    friend bool operator==(const Unclip&, const Unclip&) = default;
  };
  struct Turn {
    float x = 0.0f;
    float y = 0.0f;
    friend bool operator==(const Turn&, const Turn&) = default;
  };
  struct Unturn {
    friend bool operator==(const Unturn&, const Unturn&) = default;
  };
  struct Picture {
    std::shared_ptr<const ::report::Picture> picture{};
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    // The same shared picture, not merely equal pixels.
    friend bool operator==(const Picture&, const Picture&) = default;
  };

  using Kind = std::variant<Fill, Line, Text, Clip, Unclip, Turn, Unturn, Picture>;
  Kind what{Unclip{}};

  Op();
  Op(Fill v);     // NOLINT: every kind of operation converts
  Op(Line v);     // NOLINT
  Op(Text v);     // NOLINT
  Op(Clip v);     // NOLINT
  Op(Unclip v);   // NOLINT
  Op(Turn v);     // NOLINT
  Op(Unturn v);   // NOLINT
  Op(Picture v);  // NOLINT
  Op(const Op&);
  Op(Op&&) noexcept;
  Op& operator=(const Op&);
  Op& operator=(Op&&) noexcept;
  ~Op();
  friend bool operator==(const Op&, const Op&);

  // The operation when it is a T, else null.
  template <class T>
  const T* as() const {
    return std::get_if<T>(&what);
  }
};

namespace draw {

// What has been drawn on the current page.
struct Track {
  std::vector<Bx> clips{};                   // clip boxes now in force, innermost last
  std::vector<std::vector<WholeV>> lines{};  // every polyline `line` drew, in whole px
  std::vector<Op> ops{};
  std::vector<Swatch> swatches{};  // marked on the page, each once, in the order first marked
  std::vector<Swatch> legend{};    // what the footer's legend shows
  std::optional<Span> inked{};     // covers all ink drawn on the page so far
  // One entry a `clip` call, innermost last: whether its box reached the surface and `clips`
  // (a refused box did neither, and its `unclip` must then pop nothing).
  std::vector<bool> clip_taken{};

  // Everything emptied, as a page starts.
  void clear();
};

// The page record of this thread, empty the first time a thread touches it.
extern thread_local Track TRACK;

// Widens the inked box by a drawn box, cut to the clips in force; a box clipped away entirely
// changes nothing. A clip edge that is not a number doesn't cut.
void track(float min_x, float min_y, float max_x, float max_y);
// Records a legend kind as drawn on the page, unless an equal one is there already.
void mark(Swatch swatch);
// Appends one operation to the page's list.
void record(Op op);

// The kinds of `wanted` that appear in `drawn`, in the order of `wanted`.
std::vector<Swatch> drawn_of(const std::vector<Swatch>& wanted, const std::vector<Swatch>& drawn);

struct TakenLegend {
  std::vector<Swatch> drawn;   // the wanted kinds marked on the page, in the wanted order
  std::vector<Swatch> legend;  // what the footer's legend showed
};
// Takes the page's legend: the kinds of `wanted` that were marked on the page, and the footer's
// list. Both lists of the record are left empty.
TakenLegend take_legend(const std::vector<Swatch>& wanted);

}  // namespace draw
}  // namespace report
