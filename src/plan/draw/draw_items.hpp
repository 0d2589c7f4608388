// The vocabulary of a plan drawing. The plan is never painted directly: the drawing builders turn
// it into one flat list of items in plan coordinates (sixteenths of an inch, x right, y down),
// and the canvas and the printed sheets paint that list in order, each item over the ones before.
// So what an item can say is fixed here: five kinds of item, 23 colour roles (`Ink`), 19 line
// styles (`Stroke`), how a text is set (`TextLook`) and what it labels (`Subject`). Also here:
// the switches a builder is called with (`Setup`), text sizes from a scale (`TextRule`), the text
// measurer every builder takes (`Measure`), and the built `Drawing` with its bounds and size.
//
// Scales are (num, den): one sixteenth of an inch spans num/den page units (screen points, or
// 1/96 inch on paper). Every function here reads num and den below 1 as 1. Text sizes are
// hundredths of a point, line widths tenths of a point. Arithmetic saturates; nothing fails.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "plan/draw/draw_spots.hpp"
#include "plan/geometry.hpp"
#include "plan/view.hpp"

namespace plan::draw {

// A colour role. The painters map each to a colour of their own (the theme's tokens on screen,
// paper colours on a sheet); `Product` carries the index of the job's product whose fill it is.
struct Ink {
  enum class Role : std::uint8_t {
    Grid,
    Carpet,
    NoFloor,
    HardFloor,
    Wall,
    WallHatch,
    Plank,
    DoorBar,
    Accent,
    RoomName,
    RoomSub,
    Start,
    Muted,
    Measured,
    Transition,
    On,
    Ish,
    Filled,
    Changed,  // both painters underline text in it
    Product,
    WindowLight,
    Paper,  // the plan's own colour, hiding what lies under it
    Furniture,
  };
  Role role = Role::Grid;
  std::uint8_t product = 0;  // Product only

  static const Ink Grid, Carpet, NoFloor, HardFloor, Wall, WallHatch, Plank, DoorBar, Accent,
      RoomName, RoomSub, Start, Muted, Measured, Transition, On, Ish, Filled, Changed, WindowLight,
      Paper, Furniture;
  // The fill of the job's product `index`; indices past 255 are written as 255.
  static constexpr Ink product_at(std::size_t index) {
    return {Role::Product, static_cast<std::uint8_t>(index < 255 ? index : 255)};
  }

  // The product index belongs to Product alone.
  friend constexpr bool operator==(Ink a, Ink b) {
    return a.role == b.role && (a.role != Role::Product || a.product == b.product);
  }
};

inline constexpr Ink Ink::Grid{Role::Grid}, Ink::Carpet{Role::Carpet}, Ink::NoFloor{Role::NoFloor},
    Ink::HardFloor{Role::HardFloor}, Ink::Wall{Role::Wall}, Ink::WallHatch{Role::WallHatch},
    Ink::Plank{Role::Plank}, Ink::DoorBar{Role::DoorBar}, Ink::Accent{Role::Accent},
    Ink::RoomName{Role::RoomName}, Ink::RoomSub{Role::RoomSub}, Ink::Start{Role::Start},
    Ink::Muted{Role::Muted}, Ink::Measured{Role::Measured}, Ink::Transition{Role::Transition},
    Ink::On{Role::On}, Ink::Ish{Role::Ish}, Ink::Filled{Role::Filled}, Ink::Changed{Role::Changed},
    Ink::WindowLight{Role::WindowLight}, Ink::Paper{Role::Paper}, Ink::Furniture{Role::Furniture};

// A line style: a colour role, a width and maybe a dash pattern, all fixed per kind
// (`ink_of`, `width_of`, `dashes_of`). A door bar says whether it is solid and whether it shows
// a filled-in number's colour; a mark line carries the kind of its number (0 to 7, only the
// three low bits count).
struct Stroke {
  enum class Kind : std::uint8_t {
    Grid,
    WallThin,  // the room side of a wall
    Wall,      // a wall band's outer lines and ends
    Hatch,
    DoorBar,
    StartArrow,
    MarkLine,
    Tread,
    StairArrow,
    Leader,
    Plank,
    Pattern,  // carpet pattern lines the room sheets add
    Window,
    Doorwall,
    Dimension,
    Threshold,
    Callout,
    Furniture,
    Joist,
  };
  Kind kind = Kind::Grid;
  bool solid = false;     // DoorBar only
  bool filled = false;    // DoorBar only
  std::uint8_t mark = 0;  // MarkLine only

  static const Stroke Grid, WallThin, Wall, Hatch, StartArrow, Tread, StairArrow, Leader, Plank,
      Pattern, Window, Doorwall, Dimension, Threshold, Callout, Furniture, Joist;
  static constexpr Stroke door_bar(bool solid, bool filled) {
    return {Kind::DoorBar, solid, filled, 0};
  }
  static constexpr Stroke mark_line(std::uint8_t mark) {
    return {Kind::MarkLine, false, false, mark};
  }

  // A payload counts only for its own kind, and a mark line's kind only by its low three bits.
  friend constexpr bool operator==(Stroke a, Stroke b) {
    if (a.kind != b.kind) return false;
    if (a.kind == Kind::DoorBar) return a.solid == b.solid && a.filled == b.filled;
    if (a.kind == Kind::MarkLine) return (a.mark & 7) == (b.mark & 7);
    return true;
  }
};

inline constexpr Stroke Stroke::Grid{Kind::Grid}, Stroke::WallThin{Kind::WallThin},
    Stroke::Wall{Kind::Wall}, Stroke::Hatch{Kind::Hatch}, Stroke::StartArrow{Kind::StartArrow},
    Stroke::Tread{Kind::Tread}, Stroke::StairArrow{Kind::StairArrow}, Stroke::Leader{Kind::Leader},
    Stroke::Plank{Kind::Plank}, Stroke::Pattern{Kind::Pattern}, Stroke::Window{Kind::Window},
    Stroke::Doorwall{Kind::Doorwall}, Stroke::Dimension{Kind::Dimension},
    Stroke::Threshold{Kind::Threshold}, Stroke::Callout{Kind::Callout},
    Stroke::Furniture{Kind::Furniture}, Stroke::Joist{Kind::Joist};

// The colour role of a line style; a filled door bar is drawn in Filled, a mark line in its
// number's colour (kinds 0 to 7: Measured, Transition, On, Ish, Filled, Changed, Muted, Grid).
Ink ink_of(Stroke stroke);
// The width in tenths of a point. The page painter also multiplies WallThin and Wall by its
// page's wall factor.
int width_of(Stroke stroke);
// The dash pattern as (on, off) in points, or none for a solid line.
std::optional<std::pair<int, int>> dashes_of(Stroke stroke);

// A text style of the design tokens (on paper the paper look's style of the same name).
enum class TextStyle : std::uint8_t { Mark, RoomName, RoomSf, Small, Dimension, Start };

// How a text is set.
struct TextLook {
  std::optional<std::int64_t> size{};  // hundredths of a point; none: the style's own size
  bool tabular = false;                // digits in cells of one width
  bool italic = false;                 // measured one eighth of the size wider
  TextStyle style = TextStyle::Mark;
  friend bool operator==(const TextLook&, const TextLook&) = default;
};

// What a text labels, so that later steps and the consumers can pick texts by meaning. Indices
// are into the plan's groups, a group's rooms and run marks, and the plan's windows.
struct Subject {
  // A number or mark placed by the numbers placer: the room it belongs to (group, room) when it
  // has one, its group and run mark, and whether it sits at the end of a leader.
  struct Number {
    std::optional<std::pair<std::size_t, std::size_t>> room{};
    std::size_t group = 0;
    std::size_t mark = 0;
    bool leader = false;
    friend bool operator==(const Number&, const Number&) = default;
  };
  // The "0" where a group's running numbers start.
  struct ZeroCorner {
    std::size_t group = 0;
    friend bool operator==(const ZeroCorner&, const ZeroCorner&) = default;
  };
  struct RoomName {
    std::size_t group = 0;
    std::size_t room = 0;
    bool above = false;  // placed above its room rather than inside it
    friend bool operator==(const RoomName&, const RoomName&) = default;
  };
  struct RoomArea {
    std::size_t group = 0;
    std::size_t room = 0;
    friend bool operator==(const RoomArea&, const RoomArea&) = default;
  };
  struct StartLetter {
    std::size_t group = 0;
    friend bool operator==(const StartLetter&, const StartLetter&) = default;
  };
  // The wall's indices live in the drawing's `lengths`.
  struct WallLength {
    friend bool operator==(const WallLength&, const WallLength&) = default;
  };
  // A seam distance or piece label of the seam plan sheet.
  struct SeamDim {
    std::size_t group = 0;
    std::size_t room = 0;
    friend bool operator==(const SeamDim&, const SeamDim&) = default;
  };
  struct Window {
    std::size_t index = 0;  // running over the plan's windows
    friend bool operator==(const Window&, const Window&) = default;
  };
  struct Doorwall {
    friend bool operator==(const Doorwall&, const Doorwall&) = default;
  };
  // A line of an exterior door's callout.
  struct Opening {
    friend bool operator==(const Opening&, const Opening&) = default;
  };
  struct Furniture {
    std::size_t piece = 0;  // in plan order
    friend bool operator==(const Furniture&, const Furniture&) = default;
  };
  struct Joist {
    std::size_t group = 0;
    std::size_t room = 0;
    friend bool operator==(const Joist&, const Joist&) = default;
  };

  // In this order: consumers that number subjects count from Number = 0.
  using Kind = std::variant<Number, ZeroCorner, RoomName, RoomArea, StartLetter, WallLength,
                            SeamDim, Window, Doorwall, Opening, Furniture, Joist>;
  Kind what{Number{}};

  Subject() = default;
  template <class T>
  requires std::is_constructible_v<Kind, T&&> Subject(T&& what)
      : what(std::forward<T>(what)) {}  // NOLINT: any one subject converts

  // The payload when the subject is a T, else null.
  template <class T>
  const T* as() const {
    return std::get_if<T>(&what);
  }
  template <class T>
  bool is() const {
    return std::holds_alternative<T>(what);
  }
  friend bool operator==(const Subject&, const Subject&) = default;
};

// A text of the drawing. The painters centre the laid-out text on `centre`; the box
// centre +- half is what the builders keep clear and what a drawing's bounds count.
struct Label {
  TextLook look{};
  Subject subject{};
  std::string text{};  // one line
  View centre{};
  std::pair<std::int64_t, std::int64_t> half{};  // sixteenths of an inch, from `half_of`
  Ink ink{};
  bool turned = false;  // a quarter turn counter-clockwise, reading upward
  friend bool operator==(const Label&, const Label&) = default;
};

// One drawing item. An item owns its ring or its text.
struct Item {
  // The grid spacing in sixteenths of an inch: always the first item; painted as nothing.
  struct Grid {
    std::int64_t step = 0;
    friend bool operator==(const Grid&, const Grid&) = default;
  };
  // A filled polygon, closed from its last point to its first, wound either way.
  struct Fill {
    std::vector<View> ring{};
    Ink ink{};
    friend bool operator==(const Fill&, const Fill&) = default;
  };
  struct Line {
    View a{};
    View b{};
    Stroke stroke{};
    friend bool operator==(const Line&, const Line&) = default;
  };
  // An unfilled ring in the start colour.
  struct Circle {
    View centre{};
    std::int64_t radius = 0;
    friend bool operator==(const Circle&, const Circle&) = default;
  };
  struct Text {
    Label label{};
    friend bool operator==(const Text&, const Text&) = default;
  };

  using Kind = std::variant<Grid, Fill, Line, Circle, Text>;
  Kind what{Grid{}};

  Item();
  Item(Grid v);    // NOLINT: every kind of item converts
  Item(Fill v);    // NOLINT
  Item(Line v);    // NOLINT
  Item(Circle v);  // NOLINT
  Item(Text v);    // NOLINT
  Item(const Item&);
  Item(Item&&) noexcept;
  Item& operator=(const Item&);
  Item& operator=(Item&&) noexcept;
  ~Item();
  friend bool operator==(const Item&, const Item&);

  // The item when it is a T, else null.
  template <class T>
  const T* as() const {
    return std::get_if<T>(&what);
  }
  template <class T>
  T* as() {
    return std::get_if<T>(&what);
  }
  // The label of a text item, else null.
  const Label* label() const;
  Label* label();
};

// The numbers view of the job screen.
enum class Mode : std::uint8_t { Running, Walls };

// A text size that follows the scale: `base` is the text height as a plan length (sixteenths of
// an inch), `min` and `max` bound the size in hundredths of a point. min <= max, always: a rule
// that breaks it is a programming error and stops.
struct TextRule {
  std::int64_t base = 0;
  std::int64_t min = 0;
  std::int64_t max = 0;

  // base x num x 100 / den, truncated, held in [min, max].
  std::int64_t at(std::int64_t num, std::int64_t den) const;
  // `at` cut to `percent` percent, truncated, but never below min (and not held to max again).
  std::int64_t shrunk(std::int64_t num, std::int64_t den, std::int64_t percent) const;
  friend bool operator==(const TextRule&, const TextRule&) = default;
};

// The switches and text rules a builder is called with; the drawing keeps a copy.
struct Setup {
  std::optional<std::int64_t> thin_band{};  // with thin: the band width, hundredths of a page unit
  std::optional<TextRule> numbers_rule{};   // dimension texts without a size of their own
  bool keep_spots = false;      // keep wall-length spots and their count even with no_minimum
  std::uint8_t thinning = 255;  // how crowded running numbers are thinned: 0 to 4, 255 not at all
  TextRule dimension_rule{};    // window and doorwall labels, a callout's first line
  TextRule name_rule{};
  TextRule area_rule{};      // room areas; furniture labels; callout texts at 90 percent
  bool keep_filled = false;  // filled-in numbers stay on the drawing
  bool no_minimum = false;   // room labels may go below their least sizes; lengths sit closer
  bool thin = false;         // walls as thin bands
  bool starts_running_only = false;  // no start points while wall lengths are shown
  std::uint8_t length_ink = 0;       // wall lengths in Ink role Muted + length_ink
  bool lengths_placed = false;       // wall lengths go through the numbers placer
  bool grips = false;                // grips are drawn, so labels keep clear of them
  bool furniture_posts = false;      // lengths and numbers keep off furniture as off posts
  bool names_near = false;  // a name set above its room takes a spot near it or is left off
  // A name set above its room that finds no spot clear of every floor, nor one in its own room,
  // is left off, rather than set over another room's floor.
  bool names_clear = false;

  // The canvas and its zoom-to-fit.
  static Setup screen();
  // The seam plan sheet.
  static Setup seam_sheet();
  // The room plan sheets.
  static Setup room_sheet();
  friend bool operator==(const Setup&, const Setup&) = default;
};

// A text's laid-out size in whole page units (width, height), rounded up.
using TextSize = std::pair<std::int64_t, std::int64_t>;

// The text measurer a builder is handed: text and look to its size in page units. It refers to
// the consumer's measurer without owning it (the screen's font system, the page's fonts, a test's
// fake), so the measurer must outlive every call made with it. Builders may call it any number of
// times in any order and rely only on its answers.
class Measure {
public:
  template <class F>
  requires(!std::is_same_v<std::remove_cv_t<F>, Measure> &&
           std::is_invocable_r_v<TextSize, F&, std::string_view, const TextLook&>)
      Measure(F& measurer)  // NOLINT: any measurer converts
      : object_(const_cast<void*>(static_cast<const void*>(&measurer))),
        call_([](void* object, std::string_view text, const TextLook& look) -> TextSize {
          return (*static_cast<F*>(object))(text, look);
        }) {}

  TextSize operator()(std::string_view text, const TextLook& look) const {
    return call_(object_, text, look);
  }

private:
  void* object_;
  TextSize (*call_)(void*, std::string_view, const TextLook&);
};

// A size in page units as half extents in sixteenths of an inch: each turned into plan units
// rounded away from zero, then halved rounding up (9 units at num = den give 5, -9 give -4).
std::pair<std::int64_t, std::int64_t> half_of(TextSize size, std::int64_t num, std::int64_t den);

// The grid spacing at a scale: the first of 1, 2, 5, 10, 20 and 50 feet that spans at least 8
// page units, else 100 feet.
std::int64_t grid_step(std::int64_t num, std::int64_t den);

// A built drawing; the caller owns it.
struct Drawing {
  Setup setup{};
  std::vector<Item> items{};  // in painting order
  std::vector<marks::LengthSpot> lengths{};
  std::vector<RunSpot> runs{};  // the running numbers a room sheet tried
  Scale scale{};
  std::uint64_t lengths_crowded = 0;       // wall lengths with no clear spot
  std::array<std::uint64_t, 3> dropped{};  // running numbers not shown, by importance
  std::uint64_t zeros_crowded = 0;
  std::uint64_t held_dropped = 0;   // dropped numbers that were held
  std::uint64_t names_crowded = 0;  // room names left off (`names_near`, `names_clear`)

  Drawing();
  Drawing(const Drawing&);
  Drawing(Drawing&&) noexcept;
  Drawing& operator=(const Drawing&);
  Drawing& operator=(Drawing&&) noexcept;
  ~Drawing();
  friend bool operator==(const Drawing&, const Drawing&);

  // The least and greatest x and y over every point of every item (a text's and a circle's box
  // corners, a fill's ring, a line's ends; the grid has none); none when there is no point.
  std::optional<std::pair<View, View>> bounds() const;
  // The bounds' width and height in page units, rounded up; (0, 0) without bounds.
  TextSize size() const;
};

}  // namespace plan::draw
