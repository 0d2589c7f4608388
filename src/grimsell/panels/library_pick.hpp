// Taking a product of the shop's library into the open job: where a pick of each class goes (in
// the place of a job product, beside them, as the job's first product for every floor, or onto
// the floors waiting for one), whether its name clashes with another product of the job, the
// words that say so before the click, and the list changes the job window's use steps run.
// Read-only apart from the list changes, which run inside the window's named plan edit. No
// toolkit here.
#pragma once

#include "job/layout_record.hpp"
#include "job/product.hpp"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <utility>

namespace plan {
class Editor;
}

namespace grimsell::library_pick {

// The job window's library pick state as the rules read it.
struct Pick {
  std::optional<std::size_t> replace{};    // the job product the picker was opened from
  std::size_t shown = 0;                   // the product shown in the product editor
  std::span<const std::string> waiting{};  // floors (room or flight ids) waiting for a product
};

// The class a product is picked on: a hard surface, else a carpet (a product of no kind too).
job::ProductKind class_of(const job::Product& product);
// The floors as the words say them: one by its name, several counted in rooms and flights.
std::string floor_words(const plan::Editor& editor, std::span<const std::string> floors);
// The waiting floors go to every floor instead: the picker serves them, and the job has no
// product of its own yet that any of them would lose.
bool waiting_all(const plan::Editor& editor, const Pick& pick);

// A hard surface nobody has filled in yet: no name, carton, waste, maker words, thickness,
// underlayment or install. Its plank and pieces don't count, nor the carton the starting plank
// comes with.
bool blank_hard(const job::Product& product);

// (found, index): the job product a pick of the class takes the place of.
std::pair<bool, std::size_t> place(const plan::Editor& editor, const Pick& pick,
                                   job::ProductKind kind);
// Using the product would put two products of one name on the job.
bool taken(const plan::Editor& editor, const Pick& pick, const job::Product& product);
// A pick of the class goes to every floor as the job's first product, not into the list.
bool to_all(const plan::Editor& editor, const Pick& pick, job::ProductKind kind);
// (rooms, flights) a pick of the class would be on.
std::pair<std::size_t, std::size_t> use_on(const plan::Editor& editor, const Pick& pick,
                                           job::ProductKind kind);
// The (label, tip) of the choice that serves only the waiting floors; none when it would serve
// the same floors as using the product for all.
std::optional<std::pair<std::string, std::string>> first_only(const plan::Editor& editor,
                                                              const Pick& pick,
                                                              job::ProductKind kind,
                                                              bool short_words);
// The library page's use button: its short label, and its (label, tip).
std::string use_short(const plan::Editor& editor, const Pick& pick, const job::Product& product);
std::pair<std::string, std::string> use_says(const plan::Editor& editor, const Pick& pick,
                                             const job::Product& product);
// The plain (label, tip) of the use button, as for a job that can't be edited.
std::pair<std::string, std::string> plain_says(job::ProductKind kind);

// ---- The list changes of the use steps (inside the window's plan edit) ----
// Puts the product in the place of the product found for its class, or beside the job's
// products; `current` is the index the pick was made from (the replaced product, else the one
// the editor shows). Answers the product's index.
std::size_t put_in(job::Layout& layout, const job::Product& product,
                   std::optional<std::size_t> found, std::optional<std::size_t> replace,
                   std::size_t current);
// Puts the floors on the product, reusing a listed product of its class and name; with an empty
// list, `keep_others` keeps the job's plain carpet as product 0 for the floors not listed.
// Answers the product's index.
std::size_t put_on(job::Layout& layout, const job::Product& product,
                   std::span<const std::string> floors, bool keep_others);
// Some floor not in the list would take the job's default product.
bool keeps_others(const plan::Editor& editor, std::span<const std::string> floors);

}  // namespace grimsell::library_pick
