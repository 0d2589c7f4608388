// The view tabs' row as values: marks, the next step, tips and the row's give-way order.
#include "grimsell/window/view_tabs.hpp"

#include "app/progress.hpp"
#include "grimsell/ui/keys.hpp"
#include "grimsell/window/bar.hpp"
#include "plan/date.hpp"

#include <algorithm>

#include <fmt/core.h>

namespace grimsell {

namespace {

// A tip joined with its key.
std::string view_tabs_keyed(std::string_view tip, const ui::Shortcut& key) {
  return fmt::format("{} ({})", tip, ui::shown(key));
}

constexpr std::string_view view_tabs_print_tip = "Print the work order for the installer";

}  // namespace

namespace chrome {

TabMark tab_mark(shared::Tab tab, const app::progress::Facts& facts) {
  switch (tab) {
  case shared::Tab::Plan:
    // Problems hide issues rather than adding to them: 2 problems and 5 issues show 2. The Plan
    // tip in `hover_of` tests them in the same order, so the number it explains is the one on the
    // tab.
    if (facts.problems > 0) return {TabMark::Kind::Count, facts.problems};
    if (facts.issues > 0) return {TabMark::Kind::Count, facts.issues};
    if (facts.has_rooms && facts.laid) return {TabMark::Kind::Tick};
    return {};
  case shared::Tab::Quote: return facts.quoted ? TabMark{TabMark::Kind::Tick} : TabMark{};
  case shared::Tab::WorkOrder: return facts.handed_off ? TabMark{TabMark::Kind::Tick} : TabMark{};
  case shared::Tab::Seams:
  case shared::Tab::Cuts: break;
  }
  return {};
}

float mark_w(const TabMark& mark) {
  switch (mark.kind) {
  case TabMark::Kind::None: return 0.0f;
  case TabMark::Kind::Tick: return 18.0f;
  case TabMark::Kind::Count: break;
  }
  // Starting at one makes a count below 10, zero included, one digit wide. For 120 the loop runs
  // twice, giving 3 digits and 41 points.
  int digits = 1;
  for (std::uint64_t n = mark.count; n >= 10; n /= 10) ++digits;
  return 7.0f * static_cast<float>(digits) + 20.0f;
}

// Six points at each side of the number, but never narrower than 18, which a text under 6 points
// wide would otherwise be.
float pill_w(float text_w) { return std::max(text_w + 12.0f, 18.0f); }

// The order of the tests is the priority. Problems outrank even a handed-off mark, while issues
// are tested only after the quoted mark, so a quoted job with open issues still goes on to the
// work order.
NextStep step_of(const app::progress::Facts& facts) {
  if (facts.broken || facts.problems > 0) return NextStep::Check;
  if (facts.handed_off) return NextStep::HandedOff;
  if (facts.quoted) return NextStep::WorkOrder;
  if (!facts.has_rooms) return NextStep::Draw;
  if (facts.issues > 0) return NextStep::Check;
  return facts.laid ? NextStep::Quote : NextStep::LayOut;
}

namespace {

// The button's step and words on `screen`.
NextButton view_tabs_button(std::uint8_t screen, const app::progress::Facts& facts) {
  const ui::Shortcut print = ui::typed('p', ui::ctrl);
  if (screen == 2) {
    return {NextStep::Print, "Print", view_tabs_keyed(view_tabs_print_tip, print)};
  }
  // A job whose file didn't open was never marked quoted.
  if (screen == 1 && (facts.broken || !facts.quoted)) {
    return {NextStep::MarkQuoted, "Mark quoted",
            "Mark the job as quoted today, once the customer has the quote"};
  }
  const NextStep step = step_of(facts);
  switch (step) {
  case NextStep::Draw:
    return {step, "Draw a box",
            view_tabs_keyed("Draw a room as a box: drag out its rectangle on the plan",
                            ui::typed('n'))};
  case NextStep::Check: return {step, "Show what needs a look", bar::check_hover(facts.issues)};
  case NextStep::LayOut:
  case NextStep::Quote:
    return {
        step, "Quote it",
        view_tabs_keyed("See the numbers to type into your quote", ui::key(ui::Key::D2, ui::ctrl))};
  case NextStep::WorkOrder:
  case NextStep::HandedOff:
  case NextStep::Print:
  case NextStep::MarkQuoted: break;
  }
  // Reached with `WorkOrder` or `HandedOff`: both read "Print", but the returned step still tells
  // them apart.
  return {step, "Print", view_tabs_keyed(view_tabs_print_tip, print)};
}

}  // namespace

NextButton next_button(std::uint8_t screen, const app::progress::Facts& facts) {
  NextButton b = view_tabs_button(screen, facts);
  // A job that didn't open keeps its step and words on every screen; only the pressing is turned
  // off.
  b.enabled = !facts.broken;
  return b;
}

RowFit row_fit(float row_w, float button_w, float tools_w, bool wanted, float tabs) {
  // Five tabs with two sides each make ten side spaces.
  const auto all_tabs = [tabs](float side) { return tabs + 10.0f * side; };
  RowFit fit;
  // With `tabs` 400 and a 100-point button, the button needs a row of 628: 500 for the tabs at
  // side 10, 100 for itself and 28 around it.
  fit.button = row_w - 20.0f - button_w - 8.0f >= all_tabs(10.0f);
  // A dropped button gives its width back before the tools are tested, so tools can fit in a row
  // too narrow for the button.
  float right = row_w - 8.0f - (fit.button ? button_w : 0.0f);
  if (wanted) {
    fit.tools = (right - 12.0f) - (tools_w + 20.0f) >= all_tabs(10.0f);
    fit.squeezed = !fit.tools;
    // Fit plan 10 points in from the limit, the pair 10 points left of it.
    if (fit.tools) right -= tools_w + 20.0f;
  }
  // Both tests above leave at least side 10 here, so the sides go below 10 only when neither the
  // button nor the tools show.
  const float a = right - 12.0f;
  if (a >= all_tabs(18.0f)) {
    fit.side = 18.0f;
  } else if (a >= all_tabs(10.0f)) {
    fit.side = 10.0f;
  } else if (a >= all_tabs(4.0f)) {
    // Shares the spare room over the ten sides, meeting 10 without a jump. With `tabs` 400 and a
    // row of 500, `a` is 480, 40 over the 440 needed at side 4, so the side is 8.
    fit.side = 4.0f + (a - all_tabs(4.0f)) / 10.0f;
  } else {
    // The floor holds even when the tabs no longer fit in the row.
    fit.side = 4.0f;
  }
  return fit;
}

}  // namespace chrome

namespace window {

std::string count_says(std::uint64_t n, bool problems) {
  std::string what;
  if (problems) {
    what = n == 1 ? std::string("1 problem stops the plan")
                  : fmt::format("{} problems stop the plan", n);
  } else {
    what = n == 1 ? std::string("1 thing needs a look") : fmt::format("{} things need a look", n);
  }
  return fmt::format("The {} beside Plan: {}. Needs a look, at the plan's right, lists {}.", n,
                     what, n == 1 ? "it" : "them");
}

// Any `which` other than 1 or 2 gets the Plan tip.
std::string hover_of(std::uint8_t which, const app::progress::Facts& facts) {
  if (which == 1) {
    const std::string status =
        facts.quoted ? fmt::format("Marked quoted {}.", plan::date::date_text(*facts.quoted))
                     : std::string("Not marked quoted yet.");
    return fmt::format(
        "{}{}\n{}",
        view_tabs_keyed("See the numbers to type into your quote", ui::key(ui::Key::D2, ui::ctrl)),
        "", status);
  }
  if (which == 2) {
    const std::string status =
        facts.handed_off ? fmt::format("Handed off {}.", plan::date::date_text(*facts.handed_off))
                         : std::string("Not handed off yet.");
    return fmt::format("{}{}\n{}",
                       view_tabs_keyed("See the pages as they print, then print them",
                                       ui::key(ui::Key::D3, ui::ctrl)),
                       "", status);
  }
  std::string extra;
  if (facts.problems > 0) {
    extra = "\n" + count_says(facts.problems, true);
  } else if (facts.issues > 0) {
    extra = "\n" + count_says(facts.issues, false);
  }
  const bool clear = facts.problems == 0 && facts.issues == 0;
  const std::string_view rooms = facts.has_rooms ? "done" : "no rooms yet";
  // Without rooms this says "to do" even if `laid` is set, as the tick in `tab_mark` also needs
  // both.
  const std::string_view laid = facts.has_rooms && facts.laid ? "done" : "to do";
  std::string_view check;
  // With a count showing, `check` stays empty and the Check line is left out, since the sentence
  // in `extra` already covers it.
  if (clear) check = facts.has_rooms ? "\nCheck: done." : "\nCheck: to do.";
  const std::string status = fmt::format("{}: {}.{}\nLay out: {}.", "Rooms", rooms, check, laid);
  return fmt::format(
      "{}{}\n{}",
      view_tabs_keyed("See the rooms and their numbers", ui::key(ui::Key::D1, ui::ctrl)), extra,
      status);
}

}  // namespace window

}  // namespace grimsell
