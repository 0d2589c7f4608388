// The side column cards of the Quote view (how far the job is, the quoted mark, the plan and
// what needs a look) and of the Work order (which pages print, the list of pages and the hand-off
// to the installer), each in a framed card as wide as the column. A card keeps nothing: it is drawn
// from what the screen gives and hands its requests back in the same frame.
#pragma once

#include "app/issues.hpp"
#include "app/theme.hpp"
#include "grimsell/views/quote_act.hpp"
#include "plan/view.hpp"
#include "report/page.hpp"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grimsell::controls {
struct Kit;
}

namespace grimsell::quoting {

// One framed card as wide as the column: `panel` inside a `border` outline, its title in
// `strong` and `ink`, then the body.
void side_card(const controls::Kit& kit, std::string_view title, const std::function<void()>& body);

// What the Quote view's cards are given.
struct QuoteCards {
  std::size_t entered = 0;
  std::size_t total = 0;
  std::optional<std::string> quoted;            // the quoted mark's date words
  std::vector<std::vector<plan::View>> floors;  // every floor polygon, for the plan thumbnail
  app::theme::Rgba fill{};                      // the rooms' fill in the thumbnail
  std::vector<app::progress::Issue> open;       // the issues not looked at yet
};
// The cards "Done so far", "With the customer", "The plan" and "Needs a look", `space-3` apart;
// a card's press replaces `press`.
void quote_cards(const controls::Kit& kit, const QuoteCards& given, std::optional<Act>& press);

// What the Work order's cards are given.
struct OrderCards {
  bool opened = true;  // the job's file opened
  report::Pages pages = report::Pages::All;
  bool sheet_last = false;
  std::optional<std::string> sheet_off;  // why the sheet can't print last, none when it can
  // The preview's page titles, none while it shows a sentence in their place.
  std::optional<std::vector<std::string>> titles;
  std::optional<std::string> handed_off;  // the handed-off mark's date words
};
// What they ask for.
struct OrderAsks {
  std::optional<report::Pages> pages;
  std::optional<bool> sheet_last;
  bool save_pdf = false;
  std::optional<std::size_t> page;  // scroll the preview to it, from 0
  std::optional<bool> hand_off;     // set the handed-off mark, or take it off
};
// The cards "What prints", "Pages" (only with titles) and "With the installer", `space-3` apart.
OrderAsks order_cards(const controls::Kit& kit, const OrderCards& given);

// One segment of the "Done so far" bar, from the bar's left edge, in the bar's units.
struct BarSegment {
  float left = 0;
  float right = 0;
  bool done = false;  // filled `ok-ink`, else `row-border`
  friend bool operator==(const BarSegment&, const BarSegment&) = default;
};
// The bar `width` wide with `total` segments `gap` apart, the first `entered` done; none for a
// total of 0.
std::vector<BarSegment> done_bar(float width, float gap, std::size_t entered, std::size_t total);

// The tip of an open issue's row on the "Needs a look" card: "Show it on the plan" or "Show it
// on the sheet photo"; none when the quote can't show it (then the row can't be pressed).
std::optional<std::string_view> look_tip(const app::progress::Issue& issue);

}  // namespace grimsell::quoting
