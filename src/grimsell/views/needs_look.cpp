// The "Needs a look" section's rules and words; no drawing here.
#include "grimsell/views/needs_look.hpp"

#include "grimsell/ui/fact_sizes.hpp"
#include "units/text.hpp"

#include <algorithm>

#include <fmt/core.h>

namespace grimsell::jobpanel {

// Without a newline, find gives npos and substr takes the whole text, so a one-line issue is all
// heading.
std::string_view issue_heading(const app::progress::Issue& issue) {
  const std::string_view text = issue.text;
  return units::text::trim_end(text.substr(0, text.find('\n')));
}

std::optional<std::string_view> issue_detail(const app::progress::Issue& issue) {
  const std::string_view text = issue.text;
  const std::size_t cut = text.find('\n');
  // A newline that ends the text counts as no detail: "Seam\n" has its cut at 4, and 5 reaches the
  // size. The view returned otherwise points into the issue's own text and must not outlive it.
  if (cut == std::string_view::npos || cut + 1 >= text.size()) return std::nullopt;
  return text.substr(cut + 1);
}

namespace {

bool needs_look_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The end of the longest start of `text` that fits `wrap`: after the last blank that lets it fit,
// else whole characters, at least one.
std::size_t needs_look_line_end(std::string_view text, float wrap,
                                const std::function<float(std::string_view)>& width) {
  if (width(text) <= wrap) return text.size();
  std::size_t fits = 0;   // longest start of whole characters that fits
  std::size_t broke = 0;  // longest start ending before a blank that fits
  for (std::size_t at = 1; at <= text.size(); ++at) {
    // A UTF-8 continuation byte has 10 as its top bits, and ending before one would split a
    // character. The size check comes first because `at` also takes the value one past the last
    // byte.
    if (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) continue;
    // Stopping at the first start that is too wide relies on `width` not shrinking as text is
    // added.
    if (width(text.substr(0, at)) > wrap) break;
    fits = at;
    // The end is noted before the blank, so the blank itself need not fit. With room for 11 equal
    // characters, "Check BR1 seams" notes 5, then 9, fits up to 11 and breaks at 9, giving "Check
    // BR1".
    if (at < text.size() && needs_look_blank(text[at])) broke = at;
  }
  if (broke > 0) return broke;
  if (fits > 0) return fits;
  // Not even one character fits, so the first is taken whole with its continuation bytes, though
  // it runs past `wrap`; otherwise the line would be empty.
  std::size_t one = 1;
  while (one < text.size() && (static_cast<unsigned char>(text[one]) & 0xC0) == 0x80) ++one;
  return one;
}

std::string_view needs_look_skip_blanks(std::string_view text) {
  while (!text.empty() && needs_look_blank(text.front())) text.remove_prefix(1);
  return text;
}

}  // namespace

std::vector<std::string> two_lines(std::string_view heading, float wrap,
                                   const std::function<float(std::string_view)>& width) {
  const std::size_t first_end = needs_look_line_end(heading, wrap, width);
  std::vector<std::string> lines{std::string(units::text::trim_end(heading.substr(0, first_end)))};
  // The blanks at the break belong to neither line. A heading with only blanks left after the
  // break stays a single line.
  const std::string_view rest = needs_look_skip_blanks(heading.substr(first_end));
  if (rest.empty()) return lines;
  const std::size_t second_end = needs_look_line_end(rest, wrap, width);
  if (second_end == rest.size()) {
    lines.emplace_back(rest);
  } else {
    // A third line would follow: the second stops short with the ellipsis.
    lines.push_back(cut_to_fit(rest, wrap, width));
  }
  return lines;
}

bool shows_on_plan(const app::progress::Issue& issue) {
  return issue.target.has_value() || issue.on_layout;
}

bool shows_on_photo(const app::progress::Issue& issue) {
  // The plan wins when an issue has both a target and photo marks, so the two tests are never true
  // together and a row gets at most one show button.
  return !shows_on_plan(issue) && !issue.photo_marks.empty();
}

std::vector<Action> open_actions(const app::progress::Issue& issue) {
  const std::string_view heading = issue_heading(issue);
  std::vector<Action> actions;
  if (shows_on_plan(issue)) {
    actions.push_back({"Show", fmt::format("Show: {}", heading)});
  } else if (shows_on_photo(issue)) {
    std::string words =
        issue.photo_marks.size() == 1 ? "Show it on the photo" : "Show them on the photo";
    // The key doubles as the visible text, and action_tip compares it letter by letter, so a
    // change of wording here has to be made there too.
    actions.push_back({words, words});
  }
  // An issue that must be fixed gets no mark button; if it has nothing to show either, the list
  // comes back empty.
  if (!issue.must_fix)
    actions.push_back({"Mark looked at", fmt::format("{}: {}", "Mark looked at", heading)});
  return actions;
}

std::vector<Action> looked_actions(const app::progress::Issue& issue) {
  return {{"Look again", fmt::format("Look again: {}", issue_heading(issue))}};
}

std::string_view action_tip(std::string_view key) {
  if (key == "Show") return "Show it on the plan";
  if (key == "Show it on the photo" || key == "Show them on the photo")
    return "Light these numbers on the sheet photo and zoom to them";
  if (key == "Mark looked at") return "Move it down to Looked at: you've seen it";
  if (key == "Look again") return "Put it back on the list to look at";
  return "Do this for it";
}

std::size_t card_rows(std::size_t open, bool show_all) {
  return show_all ? open : std::min(open, first_issues);
}

std::optional<std::string> card_fold(std::size_t open, bool show_all) {
  // The same limit as in card_rows: with three or fewer open there is nothing to fold, even if
  // show_all is still set from a longer list. With five, the words are "See all 5" or "Show the
  // first 3".
  if (open <= first_issues) return std::nullopt;
  if (show_all) return fmt::format("Show the first {}", first_issues);
  return fmt::format("See all {}", open);
}

std::string card_heading(std::size_t open) { return fmt::format("{} to look at", open); }

std::string_view nothing_open(std::size_t looked) {
  return looked == 0 ? "Nothing to look at." : "Nothing open.";
}

std::optional<LookRequest> one_request(const LookAsks& asks) {
  using Kind = LookRequest::Kind;
  // The order of these tests is the priority. When several are set, the first match is returned
  // and the rest are left out of the result.
  if (asks.looked) return LookRequest{Kind::Mark, *asks.looked};
  if (asks.again) return LookRequest{Kind::Again, *asks.again};
  if (asks.shown) return LookRequest{Kind::Show, *asks.shown};
  return std::nullopt;
}

}  // namespace grimsell::jobpanel
