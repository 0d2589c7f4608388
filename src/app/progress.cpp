/*
 * Turns a job's state into the short wording shown for it. `Facts` are gathered first, from the
 * job record or an open editor; `step`, `needs_you`, `dot_says` and `next_step` then read them,
 * mostly through early returns whose order decides which answer wins. `step` and `next_step` are
 * separate ladders that have to agree, so a rule moved in one needs the same move in the other.
 * The carpet key functions feed `Facts::of_editor`, and the rest word a product or a count. No
 * state is kept between calls.
 */
#include "app/progress.hpp"

#include <array>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "job/customer.hpp"
#include "job/file.hpp"
#include "job/job.hpp"
#include "job/looked.hpp"
#include "job/product.hpp"
#include "plan/date.hpp"
#include "plan/edit/editor.hpp"

namespace app::progress {

namespace {

// Indexed by the numeric value of `Step`, so the order must match the enum. `HandedOff` is 5, one
// past the end.
constexpr std::array<std::string_view, 5> step_names = {"Rooms", "Check", "Lay out", "Quote",
                                                        "Work order"};

std::string_view progress_s_unless_one(std::uint64_t n) { return n == 1 ? "" : "s"; }

bool is_drawn_flight(const plan::RoomShape& room) {
  return room.flight.has_value() && room.measured_by.has_value();
}

}  // namespace

std::string_view step_name(Step step) {
  const auto i = static_cast<std::size_t>(step);
  // The bound check gives `HandedOff` its empty name instead of a read past the array.
  return i < step_names.size() ? step_names[i] : std::string_view{};
}

unsigned filled(Step step) {
  // `HandedOff` is 5, so n would be 6 without the cap below.
  const unsigned n = static_cast<unsigned>(step) + 1;
  return n > 5 ? 5 : n;
}

std::string bar_says(Step step) {
  // `HandedOff` needs its own sentence, since the general form would say "Step 6 of 5" with an
  // empty name.
  const std::string first =
      step == Step::HandedOff
          ? fmt::format("All {} steps done: handed off to the installer.", step_names.size())
          : fmt::format("Step {} of {}: {}", static_cast<unsigned>(step) + 1, step_names.size(),
                        step_name(step));
  return fmt::format("{}\nThe steps: {}.", first, fmt::join(step_names, ", "));
}

Facts Facts::of_job(const job::Job& job) {
  Facts f;
  // A date made only of blanks becomes none, so it can't move the job on to a later step.
  f.quoted = job::written(job.quoted);
  f.handed_off = job::written(job.handed_off);
  if (job.layout) {
    const job::Layout& l = *job.layout;
    // An unset `carpet` doesn't compare equal to false, so only an explicit off counts.
    const bool off = l.carpet == false;
    // The gap and no-default choices alone aren't layout work.
    f.laid = off || !l.products.empty() || l.roll.has_value() || !l.rooms.empty();
    f.carpet_off = off;
  }
  return f;
}

Facts Facts::of_editor(const plan::Editor& editor) {
  Facts f = of_job(editor.job);
  // `of_job` sees the job-wide choice alone; rooms switched off one by one show only against the
  // editor's carpet keys.
  if (!f.carpet_off) f.carpet_off = every_carpet_off(editor);
  return f;
}

Step Facts::step() const {
  // A broken file or bad measurements outrank even a hand-off date. The two dates outrank the
  // plan, so a handed-off job with open issues stays at `HandedOff`. Missing rooms are tested
  // before issues, so an empty plan with issues still reads `Rooms`.
  if (broken || problems > 0) return Step::Check;
  if (handed_off) return Step::HandedOff;
  if (quoted) return Step::WorkOrder;
  if (!has_rooms) return Step::Rooms;
  if (issues > 0) return Step::Check;
  return laid ? Step::Quote : Step::LayOut;
}

// Open issues don't bring a handed-off job back.
bool Facts::needs_you() const { return broken || problems > 0 || !handed_off; }

std::optional<std::string> Facts::dot_says() const {
  // `newer` is set together with `broken`, so it has to be tested first or the tooltip would say
  // the file won't open.
  if (newer) return std::nullopt;
  if (broken) return "Red dot: the job file won't open.";
  if (problems > 0) {
    const bool one = problems == 1;
    return fmt::format("Red dot: {} measurement{} {} add up. Open the job to fix {}.", problems,
                       progress_s_unless_one(problems), one ? "doesn't" : "don't",
                       one ? "it" : "them");
  }
  if (issues > 0) {
    const bool one = issues == 1;
    return fmt::format("Red dot: {} thing{} need{} a look. Open the job: Needs a look lists {}.",
                       issues, progress_s_unless_one(issues), one ? "s" : "", one ? "it" : "them");
  }
  return std::nullopt;
}

std::string next_step(const Facts& f) {
  if (f.broken || f.problems > 0) {
    if (f.newer) return job::file::newer_words(*f.newer);
    if (f.broken) return "The job file won't open. Ask for a new copy of it.";
    if (f.problems == 1) return "1 measurement doesn't add up. Check it and fix it.";
    return fmt::format("{} measurements don't add up. {}", f.problems, "Check them and fix them.");
  }
  if (f.handed_off) return fmt::format("Handed off {}.", plan::date::date_text(*f.handed_off));
  if (f.quoted) return "Quote marked. Print the work order.";
  if (!f.has_rooms) {
    return f.sheet_in ? "The sheet is in. Trace its rooms." : "No rooms yet. Draw its rooms.";
  }
  if (f.issues == 0) {
    return f.laid ? "Ready to quote."
                  : "Rooms check out. Pick the product and look over the seams.";
  }
  // `newer` always comes with `broken`, so this is kept for a record built by hand.
  if (f.newer) return job::file::newer_words(*f.newer);
  // One issue gives "1 thing needs a look before you lay it out."; with carpet off there is no
  // laying out to mention, so the sentence stops at "look".
  return fmt::format("{} thing{} need{} a look{}", f.issues, progress_s_unless_one(f.issues),
                     f.issues == 1 ? "s" : "", f.carpet_off ? "." : " before you lay it out.");
}

std::vector<std::string> carpet_keys(const plan::Editor& editor) {
  std::vector<std::string> keys;
  for (const plan::Group& g : editor.plan.groups) {
    for (const plan::RoomShape& r : g.rooms) {
      // A measured flight is listed through the solved flights below.
      if (!r.flight || r.measured_by) keys.push_back(r.id);
    }
  }
  for (const solve::SolvedFlight& f : editor.solved.flights) keys.push_back(f.id);
  return keys;
}

bool every_carpet_off(const plan::Editor& editor) {
  if (!editor.job.layout) return false;
  const std::vector<std::string> keys = carpet_keys(editor);
  // Without this test an empty plan would skip the loop and count as all off.
  if (keys.empty()) return false;
  for (const std::string& key : keys) {
    // A missing entry, an unset choice and an explicit on all fail here.
    const job::RoomLayout* entry = editor.job.layout->room(key);
    if (entry == nullptr || entry->carpet != false) return false;
  }
  return true;
}

std::string product_line(const job::Product& product, units::Length width) {
  const std::string w = fmt::format("{} wide.", width.fmt_sheet());
  if (!product.patterned()) return fmt::format("{} Plain, no pattern match.", w);
  // `patterned` promises a length repeat.
  const units::Length along = *product.length_repeat_length();
  // Optional even for a patterned product; without it only the length is worded, as in `18"
  // repeat`.
  const std::optional<units::Length> across = product.width_repeat_length();
  const std::string repeat =
      across ? fmt::format("{} x {} repeat", job::repeat_text(*across), job::repeat_text(along))
             : fmt::format("{} repeat", job::repeat_text(along));
  const std::string_view match =
      product.match == job::Match::half_drop ? "half-drop match" : "straight match";
  return fmt::format("{} {}, {}.", w, repeat, match);
}

std::string partial_words(std::uint64_t rooms, std::uint64_t flights, std::uint64_t unplaced) {
  const std::string room_words = fmt::format("{} room{}", rooms, progress_s_unless_one(rooms));
  const std::string flight_words =
      fmt::format("{} flight{} of stairs", flights, progress_s_unless_one(flights));
  std::string placed;
  // With both counts at zero this branch wins and the text reads "0 rooms".
  if (flights == 0) {
    placed = room_words;
  } else if (rooms == 0) {
    placed = flight_words;
  } else {
    placed = fmt::format("{} and {}", room_words, flight_words);
  }
  const bool one = unplaced == 1;
  return fmt::format("From {} so far: {} {} on the photo {} in a room yet.", placed, unplaced,
                     one ? "number" : "numbers", one ? "isn't" : "aren't");
}

std::optional<std::string> so_far_words(const plan::Editor& editor) {
  const job::Job& job = editor.job;
  if (!job.reader || job.reader->unplaced.empty()) return std::nullopt;
  std::uint64_t rooms = 0;
  std::uint64_t flights = editor.solved.flights.size();
  for (const plan::Group& g : editor.plan.groups) {
    for (const plan::RoomShape& r : g.rooms) {
      if (!r.flight) {
        ++rooms;
      } else if (is_drawn_flight(r)) {
        ++flights;
      }
    }
  }
  return partial_words(rooms, flights, job.reader->unplaced.size());
}

std::optional<std::uint64_t> unplaced_count(std::string_view text) {
  // The `job::` is needed: unqualified, the name would find this function and recurse without end.
  return job::unplaced_count(text);
}

}  // namespace app::progress
