// The rules of the job panel's "Needs a look" section, apart from drawing it: an issue's heading
// and detail, the buttons its row offers, their tips, how many rows the card shows and its fold
// words, and which one request of a frame is carried out.
#pragma once

#include "app/issues.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grimsell::jobpanel {

// A button of an issue row: the short words shown, which also tell which button was clicked, and
// the longer name it is announced by.
struct Action {
  std::string key;
  std::string label;
  friend bool operator==(const Action&, const Action&) = default;
};

// The open issues the card shows before it is unfolded.
inline constexpr std::size_t first_issues = 3;

// An issue's heading: its first line, trimmed at the end. Its key in the looked list stays the
// whole text.
std::string_view issue_heading(const app::progress::Issue& issue);
// The lines after the first, when there are any: the row's tip.
std::optional<std::string_view> issue_detail(const app::progress::Issue& issue);

// The heading as a row shows it in `wrap` wide by `width`: at most two lines, broken after a
// blank where one fits (else inside a word), the second cut with "…" when more would follow.
std::vector<std::string> two_lines(std::string_view heading, float wrap,
                                   const std::function<float(std::string_view)>& width);

// Whether the issue can be shown: it points at a room or is a seams matter; or else whether it
// is about marks on the sheet photo. A click on such a row shows it as its button would.
bool shows_on_plan(const app::progress::Issue& issue);
bool shows_on_photo(const app::progress::Issue& issue);

// The buttons of an open issue's row, in order: "Show" or a photo button, then "Mark looked at"
// unless it can't be marked.
std::vector<Action> open_actions(const app::progress::Issue& issue);
// The one button of a looked-at issue's row.
std::vector<Action> looked_actions(const app::progress::Issue& issue);

// The tip of a row button, chosen by its key.
std::string_view action_tip(std::string_view key);

// How many open issues the card shows: the first three, or all when it shows all.
std::size_t card_rows(std::size_t open, bool show_all);
// The card's fold line under its rows, when it has one (more than three open issues).
std::optional<std::string> card_fold(std::size_t open, bool show_all);
// The card's heading: "{} to look at".
std::string card_heading(std::size_t open);
// The line under "Needs a look" while no issue is open.
std::string_view nothing_open(std::size_t looked);

// What the section was asked this frame: indexes into the open and looked-at lists.
struct LookAsks {
  std::optional<std::size_t> looked{};  // mark this open issue looked at
  std::optional<std::size_t> again{};   // put this looked-at issue back
  std::optional<std::size_t> shown{};   // show this open issue
};

// The one request carried out this frame: a looked-at request (marking, then putting back)
// before a show request.
struct LookRequest {
  enum class Kind : std::uint8_t { Mark, Again, Show };
  Kind kind = Kind::Show;
  std::size_t index = 0;
  friend bool operator==(const LookRequest&, const LookRequest&) = default;
};
std::optional<LookRequest> one_request(const LookAsks& asks);

}  // namespace grimsell::jobpanel
