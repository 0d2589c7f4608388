// Where a job stands in the shop's workflow, worded for every screen that shows it: the step
// (Rooms, Check, Lay out, Quote, Work order, then handed off), the facts it follows from, the
// "What happens next" sentence, the red dot's tooltip, the step bar, a carpet product's one line
// and the "so far" words about photo numbers not yet in a room.
//
// Everything here is a pure function of its arguments: the home list calls it on its row
// threads and the job window on its own. `Facts::of_job` reads the job record alone; the fields
// it leaves empty (problems, issues, broken, rooms, sheet) are filled by the caller that knows
// them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "units/length.hpp"

namespace job {
struct Job;
struct Product;
}  // namespace job

namespace plan {
class Editor;
}

namespace app::progress {

// The workflow steps in order; `HandedOff` follows the last one and has no name of its own.
enum class Step : std::uint8_t { Rooms, Check, LayOut, Quote, WorkOrder, HandedOff };

// "Rooms", "Check", "Lay out", "Quote", "Work order"; empty for `HandedOff`.
std::string_view step_name(Step step);
// The filled segments of the five-segment step bar: the step's number plus one, at most 5.
unsigned filled(Step step);
// The step bar's two-line tooltip.
std::string bar_says(Step step);

struct Facts {
  std::optional<std::string> quoted{};      // trimmed; none when blank
  std::optional<std::string> handed_off{};  // trimmed; none when blank
  std::optional<std::uint32_t> newer{};     // set only together with `broken`
  std::uint64_t problems = 0;               // measured numbers that don't add up
  std::uint64_t issues = 0;                 // open issues
  bool broken = false;                      // the job file won't open
  bool has_rooms = false;
  bool laid = false;  // the job holds carpet layout choices
  bool sheet_in = false;
  bool carpet_off = false;

  // What the job record alone tells.
  static Facts of_job(const job::Job& job);
  // `of_job` of the editor's job, carpet off also when every carpet room is off.
  static Facts of_editor(const plan::Editor& editor);

  Step step() const;
  // The home list puts rows that need you apart from those with someone else.
  bool needs_you() const;
  // The red dot's tooltip; none when the row has no dot.
  std::optional<std::string> dot_says() const;

  friend bool operator==(const Facts&, const Facts&) = default;
};

std::string next_step(const Facts& facts);

// The keys that carry carpet: every room shape that isn't a measured flight (all groups, in
// order), then every solved flight.
std::vector<std::string> carpet_keys(const plan::Editor& editor);
// True only when the job has a layout record and each carpet key (at least one) has an entry
// there whose carpet is explicitly off.
bool every_carpet_off(const plan::Editor& editor);

// "12'0 wide. 13 1/2\" x 18\" repeat, half-drop match." or "12'0 wide. Plain, no pattern match."
std::string product_line(const job::Product& product, units::Length width);

// "From 3 rooms and 1 flight of stairs so far: 2 numbers on the photo aren't in a room yet."
std::string partial_words(std::uint64_t rooms, std::uint64_t flights, std::uint64_t unplaced);
// `partial_words` of the editor's plan; none without unplaced numbers in the reader notes.
std::optional<std::string> so_far_words(const plan::Editor& editor);

// The count out of a reader note such as "The reader found 12 numbers on the photo ...".
std::optional<std::uint64_t> unplaced_count(std::string_view text);

}  // namespace app::progress
