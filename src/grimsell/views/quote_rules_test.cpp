// The Quote view's rules: when the kept rows serve, the one primary row and the first
// add-the-customer button of a band, spelled units and the product "Pick the product" opens.
#include "grimsell/views/quote_rules.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace grimsell {
namespace {

using app::quote::Band;
using app::quote::Fix;
using app::quote::Row;

// Makes a row whose key doubles as its label, so the tests can name rows by key alone. A row
// without a value shows "missing", and the fields not set here keep their defaults.
Row quote_rules_row(Band band, std::string key, std::optional<std::string> value,
                    std::optional<Fix> fix = std::nullopt) {
  Row r;
  r.band = band;
  r.key = key;
  r.label = key;
  // This has to read `value` before the next line moves it out, after which its text would be
  // unspecified.
  r.shown = value.value_or("missing");
  r.value = std::move(value);
  r.fix = fix;
  return r;
}

TEST(QuoteRules, KeptRowsServeTheirOwnValuesAndRevisionOnly) {
  job::settings::Values values;
  job::settings::Values other = values;
  // Flipping the flag makes the two sets differ whatever its default is.
  other.flush = !other.flush;
  EXPECT_TRUE(quoting::rows_fit(values, 7, values, 7));
  EXPECT_FALSE(quoting::rows_fit(values, 7, values, 8)) << "an edit";
  EXPECT_FALSE(quoting::rows_fit(values, 7, other, 7)) << "a setting";
}

// Only the first add-the-customer row of a band shows its button, and the first row of all that
// still needs doing is the one primary row, unless the job is marked quoted. Empty bands are left
// out; the Rooms band is never among them.
TEST(QuoteRules, OnePrimaryRowAtMostAndOneCustomerButtonABand) {
  const Fix add{Fix::Kind::AddCustomer, 0};
  app::quote::Quote missing;
  // Two add-the-customer rows at 0 and 1 put the second one's button away, and there is no Hard
  // row, so that band must be missing from the result.
  missing.rows = {quote_rules_row(Band::Customer, "last", std::nullopt, add),
                  quote_rules_row(Band::Customer, "first", std::nullopt, add),
                  quote_rules_row(Band::Customer, "address", "208 Alder Court"),
                  quote_rules_row(Band::Carpet, "sy", "60.67"),
                  quote_rules_row(Band::Counted, "vents", "3"),
                  quote_rules_row(Band::Rooms, "room 0", "12.00")};
  app::quote::Quote full;
  // The waste row at 2 has a fix and no value, so ticks can't finish it: it stays to do until the
  // job is marked quoted.
  full.rows = {quote_rules_row(Band::Customer, "last", "Lindqvist"),
               quote_rules_row(Band::Carpet, "sy", "60.67"),
               quote_rules_row(Band::Hard, "waste", std::nullopt, Fix{Fix::Kind::SetWaste, 2}),
               quote_rules_row(Band::Counted, "vents", "3"),
               quote_rules_row(Band::Rooms, "room 0", "12.00")};
  // Ticks the rows whose keys are listed through `Ticks::copied`, so the entries are stored just
  // as a real copy stores them. A key that no row has is passed over.
  const auto ticked = [](const app::quote::Quote& q, std::vector<std::string> keys) {
    app::quote::Ticks t;
    for (const Row& r : q.rows)
      if (std::ranges::find(keys, r.key) != keys.end()) t.copied(r);
    return t;
  };
  app::quote::Ticks stale = ticked(full, {"last", "sy"});
  // The tick now holds another text than the row's value, so row 0 needs doing again and is
  // primary ahead of the waste row.
  stale.by_key["last"] = "Lindquist";  // copied before the name was mended
  // `quote` is a reference, since the loop below tells the two checklists apart by address; a copy
  // would break that check. An empty `primary` means no row may be primary.
  const struct {
    const char* what;
    const app::quote::Quote& quote;
    app::quote::Ticks ticks;
    bool quoted;
    std::vector<Band> bands;
    std::optional<std::size_t> primary;
  } cases[] = {
      {"nothing copied", missing, {}, false, {Band::Customer, Band::Carpet, Band::Counted}, 0},
      {"marked quoted", missing, {}, true, {Band::Customer, Band::Carpet, Band::Counted}, {}},
      {"copied rows are done",
       full,
       ticked(full, {"last"}),
       false,
       {Band::Customer, Band::Carpet, Band::Hard, Band::Counted},
       1},
      {"a value changed since",
       full,
       stale,
       false,
       {Band::Customer, Band::Carpet, Band::Hard, Band::Counted},
       0},
      {"a go-to row with its button",
       full,
       ticked(full, {"last", "sy"}),
       false,
       {Band::Customer, Band::Carpet, Band::Hard, Band::Counted},
       2},
      {"all copied but the rooms",
       full,
       ticked(full, {"last", "sy", "vents"}),
       false,
       {Band::Customer, Band::Carpet, Band::Hard, Band::Counted},
       2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<quoting::BandShown> bands = quoting::bands_shown(c.quote, c.ticks, c.quoted);
    std::vector<Band> seen;
    // Gathers primary rows from all the bands, so a second one anywhere makes the list too long
    // and fails the comparison.
    std::vector<std::size_t> primary;
    for (const quoting::BandShown& b : bands) {
      seen.push_back(b.band);
      for (const quoting::RowShown& r : b.rows) {
        EXPECT_EQ(c.quote.rows[r.row].band, b.band);
        // Only row 1 of `missing` hides its button, being the second add-the-customer row. Row 1
        // of `full` is a carpet row, which keeps the flag's default of true.
        EXPECT_EQ(r.go_to, r.row != 1 || &c.quote != &missing) << "row " << r.row;
        if (r.primary) primary.push_back(r.row);
      }
    }
    EXPECT_EQ(seen, c.bands);
    EXPECT_EQ(primary,
              c.primary ? std::vector<std::size_t>{*c.primary} : std::vector<std::size_t>{});
  }
  // The places are those in the whole checklist, not within the band: the single room is row 5 in
  // one and row 4 in the other.
  EXPECT_EQ(quoting::room_rows(missing), std::vector<std::size_t>{5});
  EXPECT_EQ(quoting::room_rows(full), std::vector<std::size_t>{4});
}

TEST(QuoteRules, UnitsSpelledOutRoomWordsAndTheProductToPick) {
  const struct {
    // Beside the three units that are spelled out, the cases cover a unit left alone, a value
    // without a space and one with two spaces, which must come back whole.
    const char* shown;
    const char* spelled;
  } units[] = {{"12.5 SY", "12.5 square yards"},
               {"1,204.50 SF", "1,204.50 square feet"},
               {"40 LF", "40 feet"},
               {"3 EA", "3 EA"},
               {"Lindqvist", "Lindqvist"},
               {"3 heat vents", "3 heat vents"}};
  for (const auto& c : units) EXPECT_EQ(quoting::spelled(c.shown), c.spelled) << c.shown;
  EXPECT_EQ(quoting::rooms_words(1), "1 room one by one, for shops that quote by room");
  EXPECT_EQ(quoting::rooms_words(12), "12 rooms one by one, for shops that quote by room");

  // Builds a record with one product for each kind given. An empty list still gives a record that
  // is there, which is a different case from no record at all.
  const auto record = [](std::vector<std::optional<job::ProductKind>> kinds) {
    job::Layout layout;
    for (const auto& kind : kinds) {
      job::Product p;
      p.kind = kind;
      layout.products.push_back(p);
    }
    return std::optional<job::Layout>(layout);
  };
  const auto boxed = job::ProductKind::boxed, roll = job::ProductKind::roll;
  // A product whose kind isn't set counts as not boxed, so after two cartons it is picked at 2.
  // Three of the cases that expect 0 have no unboxed product to find; the last one finds it in
  // first place.
  const struct {
    const char* what;
    std::optional<job::Layout> record;
    std::size_t index;
  } picks[] = {{"no record", std::nullopt, 0},
               {"no products", record({}), 0},
               {"a roll after a carton", record({boxed, roll}), 1},
               {"a kind not set after a carton", record({boxed, boxed, std::nullopt}), 2},
               {"only cartons", record({boxed, boxed}), 0},
               {"a roll first", record({roll, boxed}), 0}};
  for (const auto& c : picks) EXPECT_EQ(quoting::product_to_pick(c.record), c.index) << c.what;
}
}  // namespace
}  // namespace grimsell
