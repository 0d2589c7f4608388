// The Quote view's rules apart from its drawing: when the kept checklist still serves, which rows
// each band shows with which button look, how a row's value reads with its unit spelled out, and
// which product "Pick the product" leads to. No toolkit here.
#pragma once

#include "app/quote.hpp"
#include "job/layout_record.hpp"
#include "job/settings.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grimsell::quoting {

// Whether rows built for these setting values at this editor revision still serve now.
bool rows_fit(const job::settings::Values& built_for, std::uint64_t built_at,
              const job::settings::Values& now, std::uint64_t revision);

// One row as the main column draws it: its place in the checklist, whether a go-to row shows
// its button and whether the row's button takes the primary look.
struct RowShown {
  std::size_t row = 0;
  bool go_to = true;
  bool primary = false;
  friend bool operator==(const RowShown&, const RowShown&) = default;
};

struct BandShown {
  app::quote::Band band = app::quote::Band::Customer;
  std::vector<RowShown> rows;
  friend bool operator==(const BandShown&, const BandShown&) = default;
};

// The bands Customer, Carpet, Hard surface and Counted from the plan in that order, each with its
// rows in the checklist's order; a band without rows is left out. Only the first add-the-customer
// row of a band shows its button. The first row of all that still needs doing (a copy row whose
// copy is missing or out of date, or a go-to row showing its button) is the one primary row,
// unless the job is marked quoted: then none is.
std::vector<BandShown> bands_shown(const app::quote::Quote& quote, const app::quote::Ticks& ticks,
                                   bool quoted);

// The Rooms band's rows, in the checklist's order.
std::vector<std::size_t> room_rows(const app::quote::Quote& quote);

// "3 rooms one by one, for shops that quote by room", without the "s" for one room.
std::string rooms_words(std::size_t rooms);

// The shown value with the unit after its last space spelled out ("12.5 SY" reads "12.5 square
// yards", "40 LF" "40 feet"); another unit, or a value without a space, as it is.
std::string spelled(std::string_view shown);

// The job product "Pick the product" opens: the first in the stored layout record that isn't a
// boxed product; 0 when every one is boxed or there is no record.
std::size_t product_to_pick(const std::optional<job::Layout>& record);

}  // namespace grimsell::quoting
