// The job's floors (its room shapes and stair flights, each known by its id) and how many of them
// each product covers, with the words the product views say those counts in. Read-only: nothing
// here changes the job, and every call walks the floors afresh.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plan {
class Editor;
}

namespace grimsell::floor {

// A room shape or a solved flight; `flight` is true for stairs.
struct Floor {
  std::string id;
  bool flight = false;
  friend bool operator==(const Floor&, const Floor&) = default;
};

// The rooms, the flights and the switched-off floors among them.
struct FirstCounts {
  std::size_t rooms = 0;
  std::size_t flights = 0;
  std::size_t off = 0;
  friend bool operator==(const FirstCounts&, const FirstCounts&) = default;
};

// (rooms, flights) for each product of the job's list in list order; never fewer than one pair,
// the one pair standing for the job's plain carpet when there is no layout or no product.
using Counts = std::vector<std::pair<std::size_t, std::size_t>>;

// The room shapes group by group, then the solved flights no shape already stands for.
std::vector<Floor> every(const plan::Editor& editor);
// The first shape with the id decides; with none, whether a solved flight has it.
bool is_flight(const plan::Editor& editor, std::string_view id);
// A floor switched off (left off the roll) counts only on a hard surface.
Counts on_counts(const plan::Editor& editor);
// As `on_counts`, switched-off floors counted on every product.
Counts all_on_counts(const plan::Editor& editor);
// Over every floor, products and no-product marks aside. With `with_off` the switched-off floors
// are counted and `off` says how many; without, they are left out and `off` is 0.
FirstCounts first_counts(const plan::Editor& editor, bool with_off);
// How many floors on the product are switched off; 0 with no layout or past the counts.
std::size_t off_on(const plan::Editor& editor, std::size_t index);
// The ids of the room shapes on the product by the rule of `on_counts`, in the order of `every`;
// flights with no shape are left out.
std::vector<std::string> keys_on(const plan::Editor& editor, std::size_t index);

// "2 rooms", "3 flights", "2 rooms and 1 flight"; "0 rooms" when both are 0.
std::string picked_words(std::size_t rooms, std::size_t flights);
// As `picked_words` but "2 rooms, 1 flight".
std::string on_words(std::size_t rooms, std::size_t flights);
// "Kitchen has no product yet", "2 rooms have no product yet".
std::string none_yet(std::string_view words, bool plural);
// "3 rooms: Carpet".
std::string several_on(std::string_view first, std::string_view second);

}  // namespace grimsell::floor
