/*
 * Turns a checklist and its ticks into the places and flags the Quote view draws from, keeping no
 * state between calls. `bands_shown` covers the main bands and `room_rows` the band it leaves out;
 * both return indices into `quote.rows`, good only for that same quote. The rest decide on reuse,
 * wording and the product to open.
 */
#include "grimsell/views/quote_rules.hpp"

#include "grimsell/views/carpet_words.hpp"

#include <fmt/core.h>

namespace grimsell::quoting {

bool rows_fit(const job::settings::Values& built_for, std::uint64_t built_at,
              const job::settings::Values& now, std::uint64_t revision) {
  return built_at == revision && built_for == now;
}

std::vector<BandShown> bands_shown(const app::quote::Quote& quote, const app::quote::Ticks& ticks,
                                   bool quoted) {
  using app::quote::Band;
  using app::quote::Fix;
  using app::quote::Tick;
  std::vector<BandShown> bands;
  // One flag runs across the bands, so the first row to do takes it from all later ones; a quoted
  // job starts with it spent.
  bool primary_free = !quoted;
  for (const Band band : {Band::Customer, Band::Carpet, Band::Hard, Band::Counted}) {
    BandShown shown{band, {}};
    bool customer_seen = false;
    for (std::size_t i = 0; i < quote.rows.size(); ++i) {
      const app::quote::Row& row = quote.rows[i];
      if (row.band != band) continue;
      RowShown r{i, true, false};
      if (row.fix && row.fix->kind == Fix::Kind::AddCustomer) {
        r.go_to = !customer_seen;
        customer_seen = true;
      }
      // A customer row with its button hidden doesn't count as to do, so it can't become primary.
      const bool to_do =
          row.fix ? r.go_to : row.value.has_value() && ticks.tick(row).kind != Tick::Kind::Current;
      if (to_do && primary_free) {
        r.primary = true;
        primary_free = false;
      }
      shown.rows.push_back(r);
    }
    if (!shown.rows.empty()) bands.push_back(std::move(shown));
  }
  return bands;
}

std::vector<std::size_t> room_rows(const app::quote::Quote& quote) {
  std::vector<std::size_t> rows;
  for (std::size_t i = 0; i < quote.rows.size(); ++i)
    if (quote.rows[i].band == app::quote::Band::Rooms) rows.push_back(i);
  return rows;
}

std::string rooms_words(std::size_t rooms) {
  return fmt::format("{} room{} one by one, for shops that quote by room", rooms,
                     rooms == 1 ? "" : "s");
}

std::string spelled(std::string_view shown) {
  if (shown.find(' ') == std::string_view::npos) return std::string(shown);
  const auto [number, unit] = jobpanel::number_and_unit(shown);
  return fmt::format("{} {}", number, jobpanel::unit_spelled(unit));
}

std::size_t product_to_pick(const std::optional<job::Layout>& record) {
  // 0 also means nothing was found, so it doesn't prove that a first product exists.
  if (!record) return 0;
  for (std::size_t i = 0; i < record->products.size(); ++i)
    if (!record->products[i].is_boxed()) return i;
  return 0;
}

}  // namespace grimsell::quoting
