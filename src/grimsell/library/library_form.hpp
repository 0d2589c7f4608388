// The buttons the library page's product form and its Starter view share: the button that takes
// a product into the parked job (its long words when they fit, its short ones when not), the
// rooms-only button beside it, and the width a button of given words takes. The form itself is
// `LibraryScreen::lib_form` (library_form.cpp).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace app::theme {
struct Font;
}
namespace grimsell::controls {
struct Kit;
}
namespace job {
struct Product;
}

namespace grimsell::library::library_page {

// The use button's words: the long label with its tip, and the short label for a narrow row.
struct UseWords {
  std::string label;
  std::string tip;
  std::string short_label;
};

// The points-wide width (in the toolkit's pixels) a button with these words in the text style
// takes: the words on one line plus the button's inner margin on both sides.
float button_w(const controls::Kit& kit, const app::theme::Font& style, std::string_view text);

// The primary button that takes the product into the job: the long label when it fits `budget`
// (pixels) or can't be shortened, else the short one; off with `reason` as its hover text when
// there is a reason. Whether it was clicked this frame.
bool use_button(const controls::Kit& kit, const UseWords& words,
                const std::optional<std::string>& reason, float budget);

// An ordinary button in the strong style with its tip. Whether it was clicked this frame.
bool only_button(const controls::Kit& kit, std::string_view label, std::string_view tip);

// What the page offers for taking the product into the parked job: the use button's words, why
// it is off (a name the job already has), and the rooms-only choice while the job asked a
// product for some rooms. None without a parked job that can be edited.
struct UseOffer {
  UseWords words;
  std::optional<std::string> reason;
  std::optional<std::pair<std::string, std::string>> only;  // label and tip
};

// What a border `width` points wide takes from the margin inside a card, a row or a box of the
// page: its width beyond one point, rounded, 0 to 8, so that a thicker border keeps the outer
// size.
float border_take(float width);

// The card the form and the Starter view are drawn in: the panel's fill and border, rounded,
// 20 points in from the rule, scrolling inside; rows stacked with no gap of the toolkit's own.
// With `bar_kept` the scroll bar's room is kept while the content fits, the bar unseen, so that
// a form being filled in never widens and rewraps under the pointer as its lines come and go.
class Card {
public:
  Card(const controls::Kit& kit, const char* id, bool bar_kept = false);
  ~Card();
  Card(const Card&) = delete;
  Card& operator=(const Card&) = delete;

private:
  const char* id_;
  bool bar_kept_;
  bool fits_;
};

}  // namespace grimsell::library::library_page
