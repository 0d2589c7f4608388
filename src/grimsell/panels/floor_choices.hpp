// What the Product row of the picked floors shows and what a click on it asks, worked out from
// the job's layout record alone: the list's entries, the value in the row, the planks run row and
// the notes under them, and the words of a floor answer once it is carried out. No drawing here:
// the rows (floor_row.hpp) paint these, and every frame works them out afresh.
#pragma once

#include "app/palette.hpp"
#include "app/theme.hpp"
#include "grimsell/panels/floor_picker.hpp"
#include "grimsell/shared/floor_row.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace job {
struct Layout;
}

namespace grimsell::floor {

// What a click on an entry of the Product row does, beside the entry in the same order.
struct Pick {
  enum class What : std::uint8_t { Product, Kind, Library, NoCarpet };
  What what = What::Product;
  std::size_t index = 0;  // Product: the job product
  bool hard = false;      // Kind: hard surface, else carpet
  friend bool operator==(const Pick&, const Pick&) = default;
};

// The Product row as the frame draws it, and what its clicks need to know.
struct Choices {
  std::vector<shared::ListEntry> entries;
  std::vector<Pick> picks;
  std::string value;
  std::optional<app::theme::Rgba> swatch;
  bool muted = false;
  bool button = false;       // a plain button: no list
  bool inline_list = false;  // the list under the row, not in a popup
  std::string tip;
  std::optional<std::size_t> same;  // every picked floor resolves to this product
  bool carpet_off = false;          // the one picked floor is switched off while carpet is on
  bool unfloored = false;           // some picked floor has no product
  bool listed = false;              // the job lists products
  bool planks = false;              // the planks run row shows
  std::size_t plank_current = 2;    // its segment: 0 across, 1 up and down, 2 not set
  std::string hard_note;            // under the rows when the product is a hard surface
};

// The Product row for the picked ids (`who` of them), `counts` the floors on each product.
Choices choices(const app::theme::Palette& palette, const job::Layout* layout,
                std::span<const std::string> ids, const Who& who, const OneFloor& one,
                std::span<const std::pair<std::size_t, std::size_t>> counts);

// Whether the Product row for the ids is a plain button with no list: the job lists no product
// and no floor of them is switched off while carpet is on.
bool button_only(const job::Layout* layout, std::span<const std::string> ids);

// What a click on entry `entry` asks; for a button row, what its click asks.
PickerAnswer entry_clicked(const Choices& choices, const job::Layout* layout,
                           std::span<const std::string> ids, std::size_t entry);
PickerAnswer button_clicked(std::span<const std::string> ids);
// What a click on segment 0 (across), 1 (up and down) or 2 (not set) of the planks run row asks:
// nothing on the segment already chosen.
std::optional<FloorAsk> planks_clicked(const Choices& choices, std::span<const std::string> ids,
                                       std::size_t segment);

// The name of the library entry for the picked rooms and flights.
std::string library_entry_name(std::size_t rooms, std::size_t flights, std::string_view who_words);

// ---- The words of carried-out answers ----
// "Kitchen is now on Berber. No other room changed."; `subject` with "is" for one floor, "are"
// for several.
std::string now_on(std::string_view subject, bool several, std::string_view name);
// "Planks run across", "Planks run up and down", "Plank direction not set".
std::string_view plank_words(std::optional<job::Axis> lay);
// "Pattern: on its own", "Pattern: lined up with its group".
std::string_view pattern_words(bool own);

// ---- The Pattern row ----
// The note under the Pattern row: `product_words` are the pattern words of the first room's
// product (none: no prefix); `choice` the rooms' start (none: they differ); `alone` of `n`
// picked rooms have no other room of their carpet to line up with.
std::string pattern_note(const std::optional<std::string>& product_words,
                         std::optional<bool> choice, std::size_t alone, std::size_t n);
// The tip of "Lined up with its group".
std::string_view lined_up_tip(bool all_alone);

}  // namespace grimsell::floor
