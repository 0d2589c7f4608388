// The view tabs' row, worked out before anything is drawn: what each tab shows after its label,
// the step the next-step button stands for and its words, the tabs' tips, and how the row gives
// way when the window narrows (the button goes first, then the plan tools, then the tabs' side
// space shrinks to 4 points).
#pragma once

#include "grimsell/shared/acts.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace app::progress {
struct Facts;
}
namespace app::theme {
struct Font;
}
namespace grimsell::controls {
struct Kit;
}
namespace grimsell::ui {
struct Response;
}
namespace grimsell {
class Viewer;
}

namespace grimsell::chrome {

// What a tab shows after its label.
struct TabMark {
  enum class Kind : std::uint8_t { None, Tick, Count };
  Kind kind = Kind::None;
  std::uint64_t count = 0;  // for `Count`
  friend bool operator==(const TabMark&, const TabMark&) = default;
};

// The mark `tab` takes from the job's progress facts.
TabMark tab_mark(shared::Tab tab, const app::progress::Facts& facts);
// The width (points) the mark adds: 0 for none, 18 for a tick, 7 a digit and 20 for a count.
float mark_w(const TabMark& mark);
// The width (points) of a count's pill around a number `text_w` points wide.
float pill_w(float text_w);

// The steps the next-step button stands for.
enum class NextStep : std::uint8_t {
  Draw,
  Check,
  LayOut,
  Quote,
  WorkOrder,
  HandedOff,
  Print,
  MarkQuoted
};

// The workflow step the facts point to (never `Print` or `MarkQuoted`).
NextStep step_of(const app::progress::Facts& facts);

// The screen the row sits over: 0 the plan (any of its tabs), 1 the quote, 2 the work order.
struct NextButton {
  NextStep step = NextStep::Draw;
  std::string label;
  std::string tip;      // already joined with its key
  bool enabled = true;  // only when the job's file opened
  bool quiet = false;   // drawn as a plain button rather than the accent one
};
NextButton next_button(std::uint8_t screen, const app::progress::Facts& facts);
// The button as the job window stands: its screen, facts and file, and whether it is quiet (on
// the quote screen while rows are still to copy; on an empty plan while nothing is being drawn).
NextButton next_now(Viewer& v);

// How the row is shared out, in points from its left edge.
struct RowFit {
  bool button = false;    // the next-step button shows
  bool tools = false;     // the numbers control and Fit plan show
  bool squeezed = false;  // the tools were wanted but didn't fit
  float side = 18.0f;     // each tab's side space
};
// `row_w`: the row's width; `button_w`: the next-step button's; `tools_w`: the numbers pair's
// and Fit plan's widths together; `wanted`: whether the tools would show at all; `tabs`: the
// five tabs' labels and marks together, without side space.
RowFit row_fit(float row_w, float button_w, float tools_w, bool wanted, float tabs);

// The width (points) `tab` takes with its mark and `side` points of space at each side.
float tab_w(const controls::Kit& kit, shared::Tab tab, const TabMark& mark, float side);
// The width (points) the row needs so that it is never squeezed by what stands beside it (the
// measure-sheet photo): the five tabs with their marks at 10 points of side space, the next-step
// button as "Quote it", and the 20 and 8 points the row keeps around it, rounded up.
float tabs_need(const controls::Kit& kit, const app::progress::Facts& facts);
// Draws `tab` at the cursor, 34 points high, with its tip; `next_selected` leaves out the divider
// at its right, which the selected tab's side draws. A disabled tab only senses hovering.
ui::Response view_tab(const controls::Kit& kit, shared::Tab tab, bool selected, float side,
                      bool next_selected, bool enabled, const TabMark& mark,
                      const app::progress::Facts& facts);

// The width (points) of the product's word mark: its 22-point mark, 2 points, then the name.
float wordmark_w(const controls::Kit& kit);
// Draws the word mark at the cursor as one item, 22 points high: the mark in `ink`, `accent`
// and `plan`, then "Vandrel Pro" in the strong family at 15 points in `ink`.
void wordmark(const controls::Kit& kit);

// The width (points) of the job's title in the font record's family and size.
float title_w(const controls::Kit& kit, std::string_view title, const app::theme::Font& font);
// The title as it shows in `width` points: whole, or its longest start of whole characters with
// an ellipsis after it that fits (the ellipsis alone when no character does).
std::string title_fit(const controls::Kit& kit, std::string_view title,
                      const app::theme::Font& font, float width);
// The job's title at the cursor on one line, `width` points wide and `height` points high, centred
// in its height, in `muted`: cut short with an ellipsis when it does not fit. The item is a
// button named by the whole title, and its response says whether it was clicked.
ui::Response title_label(const controls::Kit& kit, std::string_view title,
                         const app::theme::Font& font, float width, float height);

}  // namespace grimsell::chrome

namespace grimsell::window {

// The tip of tab `which` (0 Plan, 1 Quote, 2 Work order): its words and key, any count's
// sentence, and where the job stands.
std::string hover_of(std::uint8_t which, const app::progress::Facts& facts);
// The sentence that explains a count of `n` beside Plan.
std::string count_says(std::uint64_t n, bool problems);

}  // namespace grimsell::window
