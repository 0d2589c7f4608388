/*
 * Gives the guide its texts by step index and turns a frame's keys or a button press into an
 * outcome and a move. It keeps no state: the texts come from a constant table, and the caller
 * holds the step. The Enter key, the right arrow and the primary button all end in `from_primary`,
 * so they can't come to differ. The move it returns changes nothing until `moved` is applied to
 * the step, with `is_last` telling how the frame began. Text lookups hold an index past the end to
 * the last step.
 */
#include "grimsell/home/guide_words.hpp"

#include "app/edition.hpp"

#include <algorithm>
#include <array>

#include <fmt/core.h>

namespace grimsell::guide {

namespace {

struct GuideWordsStep {
  std::string_view title;
  std::string_view body;  // the first step's is made with the product's name
};

// In the order the guide shows them. An entry too many wouldn't compile, but one too few would:
// the array would end in a step with empty title and body. The first body is empty here because
// `body` builds it.
constexpr std::array<GuideWordsStep, steps> guide_words_steps{{
    {"From a blank page to the work order", ""},
    {"Start a job",
     "On Jobs, click New job. Type the customer's last name; the date is today's, so change it if "
     "the job was measured another day. Click Create. The job opens on a blank plan."},
    {"Draw a room wall by wall",
     "On the Draw tab, click By wall, then click where the room starts. Type each wall's length, "
     "like 12'6, an arrow key for its way, then Enter; or click each corner. Back at the start the "
     "room closes, or click Close the room to put in its last wall. While you draw, the Undo arrow "
     "at the top takes back a wall."},
    {"Or build a room from boxes",
     "For an L shape or a room with a jog, click Box on the Draw tab and drag out a rectangle, or "
     "type its size. Click Box again and draw a second one that touches the first. Hold Shift and "
     "click the first box, so both are picked, then click Merge: the two become one room."},
    {"Add doors and windows",
     "On the Draw tab, click Door, then click the wall where the doorway goes. Window works the "
     "same way. Drag one along its wall to move it; pick it to type its width in Properties, on "
     "the right."},
    {"Pick the product",
     "Click Select on the Draw tab, then click a room. Its first row in Properties, on the right, "
     "is Product. With no product picked yet, click it: the shop's list opens, on its Carpet and "
     "Hard surface tabs. Click one of yours or a Starter one: every room goes on it. For the "
     "picked room alone, click the link at the end of that line instead (with several rooms "
     "picked, it is for those rooms). After that, click Product to pick one of the job's "
     "products, or A different product for this room: only that room changes. To change every "
     "room on a product at once, click an empty spot on the plan: under Product, Change for all "
     "(From the library when no room is on it) picks another, and Edit product types its name and "
     "roll width."},
    {"Set the thickness",
     "In Edit product, type the floor's Thickness, like 7/16 for carpet or 3/4\" for hardwood, and "
     "pick its pad. The app works out the height difference at every doorway, and the work order "
     "lists each one."},
    {"See the seams",
     "Click the Seams tab over the plan: the app lays the carpet out in each room and shows its "
     "seams. The Cuts tab lists the roll cuts. To run a room's carpet the other way, pick the room "
     "there, then Turn the carpet in Properties."},
    {"Print the work order",
     "Click the Work order tab over the plan to see the pages the installer gets. Click Print, or "
     "Save as PDF to send it by email. Save the job with File, then Save. To see this guide again, "
     "click Help at the top of the screen."},
}};

// Index 11 becomes 8, so a step past the end reads the last entry instead of memory beyond the
// table.
const GuideWordsStep& guide_words_of(std::size_t step) {
  return guide_words_steps[std::min(step, steps - 1)];
}

// Shared by the second Done button and the primary one, which adds "(Enter)" as that key presses
// it.
constexpr std::string_view guide_words_done_why = "Close the guide and start working";

}  // namespace

// The view points into a string literal, so it stays valid for the whole run.
std::string_view title(std::size_t step) { return guide_words_of(step).title; }

std::string body(std::size_t step) {
  // `step` is unsigned, so this is every step but the first, whose text needs the product's name
  // and the step count filled in.
  if (step > 0) return std::string(guide_words_of(step).body);
  return fmt::format(
      "{} draws the job's rooms as you lay them out, wall by wall. Then it plans where the carpet "
      "is cut and seamed, and prints the work order for the installer. This guide has {} short "
      "steps. Skip it any time: Help, at the top of the screen, brings it back.",
      app::edition::title(), steps);
}

std::string progress_words(std::size_t step) {
  return fmt::format("Step {} of {}", std::min(step, steps - 1) + 1, steps);
}

std::string sample_line() {
  return fmt::format("To try it all first, open a sample job: a practice job that came with {}.",
                     app::edition::title());
}

std::string skip_tip() { return "Close the guide: Help, at the top, brings it back (Esc)"; }

std::string primary_tip(std::size_t step, bool sample_available) {
  // Two is added because the index counts from 0 and the tip names the step after: index 0 gives
  // "step 2 of 9", and index 7, the highest to get here, "step 9 of 9".
  if (!last_step(step)) return fmt::format("Go on to step {} of {} (Enter)", step + 2, steps);
  if (sample_available)
    return fmt::format("Opens a practice job that came with {}. Not one of yours. (Enter)",
                       app::edition::title());
  return fmt::format("{} (Enter)", guide_words_done_why);
}

std::string done_tip() { return std::string(guide_words_done_why); }

std::string back_tip(std::size_t step) {
  // The index itself is the number of the step before, counted from 1: index 4 is shown as step 5,
  // and Back leads to step 4. The first step has none before it; `back_off_tip` has its words.
  return fmt::format("Go back to step {} of {} (Left arrow)", std::min(step, steps - 1), steps);
}

std::string back_off_tip() { return "This is the first step."; }

Answer from_keys(const Keys& keys, bool is_last, bool sample_available) {
  // The order of the tests is the order of precedence: with Enter and the left arrow in one frame,
  // Enter wins and the move is +1. With no key at all, the result is Showing and no move.
  if (keys.escape) return {Outcome::Skipped, 0};
  if (keys.enter || keys.right) return from_primary(is_last, sample_available);
  if (keys.left) return {Outcome::Showing, -1};
  return {};
}

// The sum below relies on OpenSample coming directly after Done in `Outcome`. Putting a value
// between them, or swapping them, would change the answer without an error from the compiler.
Answer from_primary(bool is_last, bool sample_available) {
  if (!is_last) return {Outcome::Showing, 1};
  // The last step's "done" answer with the practice job added to it.
  return {
      static_cast<Outcome>(static_cast<std::uint8_t>(Outcome::Done) + (sample_available ? 1 : 0)),
      0};
}

std::size_t moved(std::size_t step, int move, bool is_last) {
  // The test for 0 matters because the index is unsigned: 0 - 1 would wrap round to a huge number,
  // which the lookups would then show as the last step.
  if (move < 0) return step > 0 ? step - 1 : 0;
  if (move > 0 && !is_last) return step + 1;
  return step;
}

}  // namespace grimsell::guide
