// The library picker's rules and words: what each frame works out before it draws (the lines
// that say what a pick will do, the rows a search finds, the one product Enter may use) and the
// sizes its list and rows keep to. Nothing here draws or changes the job; the lines are worked
// out afresh every frame, so they follow an undo or an edit made while the picker is open.
#pragma once

#include "app/library.hpp"
#include "grimsell/panels/library_pick.hpp"
#include "job/product.hpp"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace plan {
class Editor;
}

namespace grimsell::picker {

// What the picker says on the tab of one class, before drawing.
struct Lines {
  std::optional<std::size_t> edit;      // "Edit product" is offered, for the product at this index
  bool first = false;                   // a pick becomes the job's first product for its floors
  std::optional<std::string> joins;     // the pick joins the job beside the others
  std::optional<std::string> for_line;  // whom the pick is for
  bool first_pick = false;              // rows are click areas that use the product for all floors
  std::optional<std::pair<std::string, std::string>> first_words;  // (label, tip) of "only"
};

// The lines for the tab's class, from the job and the window's library pick state.
Lines lines_of(const plan::Editor& editor, const library_pick::Pick& pick, job::ProductKind tab);

// The shop's own rows and the Starter rows of the class that the search finds, each in list
// order with its index in its list.
struct Rows {
  app::library::Indexed own;
  app::library::Indexed starters;
};
Rows rows_of(std::span<const job::Product> shop, job::ProductKind tab, std::string_view search);
// How many products of the class the search finds, own and Starter together.
std::size_t tab_count(std::span<const job::Product> shop, job::ProductKind tab,
                      std::string_view search);
// Enter uses the product only when the search finds exactly one and its name isn't taken.
std::optional<job::Product> enter_pick(const Rows& rows,
                                       const std::function<bool(const job::Product&)>& taken);

// The list's height in points: what the window's content height `window_h` leaves below the
// content `used` so far, less 180, held within 120 to 420.
float list_height(float window_h, float used);
// The width of a row's text column in points: 344, or with a first-pick label what the row
// leaves after the swatch, the label and twice `space_3`, held within 120 to 344.
float text_width(std::optional<float> left_after_swatch, float label_w, float space_3);

// ---- Words ----
// "Carpet 3", "Hard surface 0".
std::string tab_words(job::ProductKind tab, std::size_t count);
// "A carpet picked here joins the job beside the others; it doesn't take {}'s place."
std::string joins_note(job::ProductKind tab, std::string_view chip);
// "For {} only".
std::string for_only(std::string_view floors);
// "For the {} on {}" for one floor, "For all {} on {}" for more; none for no floor.
std::optional<std::string> for_on(std::size_t rooms, std::size_t flights, std::string_view chip);
// "No carpet of your own yet. ..." or "No hard surface of your own yet. ...".
std::string none_of_own(job::ProductKind tab);
// "Nothing on this tab matches "{}". Products, below, adds one."
std::string nothing_matches(std::string_view search);

}  // namespace grimsell::picker
