/*
 * Checks the quote checklist by building a job and a summary by hand, passing them to `rows_with`,
 * and comparing the keys, values, notes and fixes of the rows that come back. `plain` supplies a
 * small summary that the tests extend with what they need, while `keys` and `find` pick rows out
 * of the result by band or by key. The later tests feed rows into `Ticks` to check what counts as
 * copied, changed or entered, and the last one checks the title wording. Most expectations are
 * exact strings, so rewording a row means changing its test too.
 */
#include "app/quote.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "job/job.hpp"
#include "job/subfloor.hpp"

namespace app::quote {
namespace {

// Keeps the order of `q.rows`, so comparing the result with a list pins the order of a band's rows
// and shows that no extra row slipped in.
std::vector<std::string> keys(const Quote& q, Band band) {
  std::vector<std::string> out;
  for (const Row& r : q.rows) {
    if (r.band == band) out.push_back(r.key);
  }
  return out;
}

// The pointer points into `q.rows`, so the quote must outlive it. Calling this on a temporary
// works only when the result is used within the same full expression. A missing key gives nullptr,
// which is also how a test shows that a row is absent.
const Row* find(const Quote& q, std::string_view key) {
  const auto it =
      std::find_if(q.rows.begin(), q.rows.end(), [&](const Row& r) { return r.key == key; });
  return it == q.rows.end() ? nullptr : &*it;
}

// With no carpet, hard surface or room details, this yields only the customer rows, `lf`, `sf` and
// the room rows. Tests that count rows depend on that minimum.
Summary plain() {
  Summary s;
  s.perimeter = {"40'0", "40.00 LF"};
  s.less_doors = {"37'0", "37.00 LF"};
  s.total_sf = "100.00 SF";
  s.room_rows = {{"Den", "100.00 SF", "1 piece"}};
  return s;
}

// An empty customer gives three rows that offer a fix in place of a value. With only the single
// name filled in, the last-name row's note quotes it trimmed; once a first name exists, the note
// goes and the first-name row has a value instead of a fix.
TEST(Quote, CustomerRowsAndTheOneNameBox) {
  job::Job j;
  Quote q = rows_with(j, plain(), std::nullopt);
  ASSERT_EQ(keys(q, Band::Customer), (std::vector<std::string>{"last", "first", "address"}));
  const std::string placeholders[] = {"No last name yet", "No first name yet", "No address yet"};
  // Indexing by position relies on the customer rows coming first in the whole list, in the order
  // last, first, address.
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(q.rows[i].shown, placeholders[i]);
    EXPECT_EQ(q.rows[i].fix, (Fix{Fix::Kind::AddCustomer, 0}));
    EXPECT_EQ(q.rows[i].value, std::nullopt);
    EXPECT_FALSE(q.rows[i].figure);
    EXPECT_EQ(q.rows[i].note, std::nullopt);
  }

  j.customer.emplace();
  j.customer->name = " Ana Ruiz ";
  q = rows_with(j, plain(), std::nullopt);
  EXPECT_EQ(q.rows[0].note, "The file has one name box: Ana Ruiz. Edit the customer to split it.");
  j.customer->first_name = "Ana";
  q = rows_with(j, plain(), std::nullopt);
  EXPECT_EQ(q.rows[0].note, std::nullopt);
  EXPECT_EQ(q.rows[1].value, "Ana");
  EXPECT_TRUE(q.rows[1].figure);
  EXPECT_EQ(q.rows[1].fix, std::nullopt);
}

// The base figure says when it leaves out open floor as well as the doors.
TEST(Quote, TheBaseNoteSaysWhatItLeavesOut) {
  // The shown figure is the length left after the deductions, and the note sets it beside the full
  // wall length. `less_open` changes only the wording here: the 191 LF is already in the summary
  // and isn't worked out from the flag.
  Summary s = plain();
  s.perimeter = {"240'0", "240 LF"};
  s.less_doors = {"213'0", "213 LF"};
  EXPECT_EQ(find(rows_with(job::Job{}, s, std::nullopt), "lf")->note,
            "240 LF of wall, 213 LF after the doors.");
  s.less_doors = {"191'0", "191 LF"};
  s.less_open = true;
  const Quote q = rows_with(job::Job{}, s, std::nullopt);
  EXPECT_EQ(find(q, "lf")->shown, "191 LF");
  EXPECT_EQ(find(q, "lf")->note, "240 LF of wall, 191 LF after the doors and open floor.");
}

// Covers three states of one job: no carpet, one set of carpet rows for the job, and one set per
// roll. The `lf` row is in the first two under different labels, because tack strip is named only
// when there is carpet.
TEST(Quote, CarpetOncePerJobOrPerRoll) {
  job::Job j;
  j.layout.emplace();
  job::Product carpet;
  carpet.name = "Harbor";
  carpet.manufacturer = "Acme";
  // Two products, so that the product indexes 0 and 1 used by the rolls below both exist.
  j.layout->products = {carpet, carpet};

  Summary s = plain();
  EXPECT_TRUE(keys(rows_with(j, s, "so far"), Band::Carpet).empty()) << "no carpet, no carpet rows";
  EXPECT_EQ(find(rows_with(j, s, std::nullopt), "lf")->label, "Base");

  s.carpet = true;
  s.sy = "20.00 SY";
  s.roll_length = "15'0";
  s.roll_width = "12'0";
  Quote once = rows_with(j, s, "From 1 room so far: 2 numbers on the photo aren't in a room yet.");
  EXPECT_EQ(keys(once, Band::Carpet), (std::vector<std::string>{"product", "carpet maker", "sy"}));
  EXPECT_EQ(find(once, "sy")->value, "20.00");
  EXPECT_EQ(find(once, "sy")->note, "15'0 off a 12'0 roll.");
  EXPECT_EQ(find(once, "lf")->label, "Tack strip and base");
  for (const Row& r : once.rows) {
    // Comparing the two booleans checks both directions: the `sy` row must carry the warning and
    // no other row may.
    EXPECT_EQ(r.warning.has_value(), r.key == "sy") << r.key << ": so-far words warn only there";
  }

  const auto roll = [](std::size_t product, std::string name, std::string sy, std::string length,
                       std::string cuts, std::optional<std::string> waste) {
    report::summary::RollSummary r;
    r.product = product;
    r.name = std::move(name);
    r.sy = std::move(sy);
    r.roll_length = std::move(length);
    r.roll_width = "12'0";
    r.cuts = std::move(cuts);
    r.waste = std::move(waste);
    return r;
  };
  // The job-wide `sy` and roll sizes are still set from above, yet once `rolls` is filled the
  // per-roll rows replace the job-wide ones.
  s.rolls = {roll(0, "Roll A", "12.00 SY", "9'0", "2 cuts", std::nullopt),
             roll(1, "Roll B", "8.00 SY", "6'0", "1 cut", "Waste 3.0%")};
  const Quote rolls = rows_with(j, s, std::nullopt);
  EXPECT_EQ(keys(rolls, Band::Carpet),
            (std::vector<std::string>{"roll 0 product", "roll 0 carpet maker", "roll 0 sy",
                                      "roll 1 product", "roll 1 carpet maker", "roll 1 sy"}));
  EXPECT_EQ(find(rolls, "roll 1 sy")->note, "Roll B: 6'0 off a 12'0 roll, 1 cut. Waste 3.0%.");
}

// 80 SF of vinyl in the bath at 10% waste, 9 pieces a carton; `per_box` in hundredths of a SF.
report::hard::HardSurface vinyl(std::optional<std::int64_t> per_box) {
  // The same 80 SF appears in two scales: as an `Area` for the carton sum, and as 8000 hundredths
  // of a SF for the room. Waste is in tenths of a percent, so 100 is the 10% that the waste row
  // copies as "10".
  const units::area::Area bath{80 * 144 * 256};
  report::hard::HardSurface h;
  h.product = 0;
  h.laid = job::plank::Laid::straight;
  h.rooms = {{"Bath", 8000}};
  h.floors = {{{"Bath"}, 100, bath, {}}};
  h.waste_by.tag = report::hard::WasteBy::Tag::Yours;
  const job::plank::WasteArea areas[] = {{100, bath}};
  h.cartons = job::plank::cartons_for(areas, per_box, 9);
  return h;
}

// Three carton sizes over the same 88.00 SF, which is 80 SF plus 10%. With no size, the ordered
// and pieces rows drop out and the cartons row offers the fix, but the waste and with-waste rows
// keep their values because neither needs a carton size.
TEST(Quote, HardSurfaceWithoutACartonSize) {
  job::Job j;
  Summary s = plain();
  // Without a carton size there is no carton count either.
  s.hard_lines = {vinyl(std::nullopt)};
  const Quote q = rows_with(j, s, std::nullopt);
  EXPECT_EQ(keys(q, Band::Hard),
            (std::vector<std::string>{"hard 0 name", "hard 0 cartons", "hard 0 with",
                                      "hard 0 waste", "hard 0 sf"}));
  const Row* cartons = find(q, "hard 0 cartons");
  EXPECT_EQ(cartons->shown, "NOT SET");
  EXPECT_EQ(cartons->note, "Carton size not set.");
  EXPECT_EQ(cartons->fix, (Fix{Fix::Kind::SetWaste, 0}));
  EXPECT_EQ(find(q, "hard 0 waste")->value, "10");
  EXPECT_EQ(find(q, "hard 0 with")->value, "88.00");

  // 88.00 / 22.5 is about 3.9, so 4 cartons: 4 x 22.5 = 90.00 SF ordered and 4 x 9 = 36 pieces.
  s.hard_lines = {vinyl(2250)};
  const Quote full = rows_with(j, s, std::nullopt);
  EXPECT_EQ(find(full, "hard 0 ordered")->shown, "90.00 SF");
  EXPECT_EQ(find(full, "hard 0 ordered")->note, "4 cartons x 22.5 SF a carton.");
  EXPECT_EQ(find(full, "hard 0 pieces")->value, "36");
  EXPECT_EQ(find(full, "hard 0 cartons")->note,
            "88.00 SF over 22.5 SF a carton, rounded up to a whole carton.");

  // One carton is worded as one.
  s.hard_lines = {vinyl(10000)};
  const Quote one = rows_with(j, s, std::nullopt);
  EXPECT_EQ(find(one, "hard 0 cartons")->shown, "1 carton");
  EXPECT_TRUE(find(one, "hard 0 ordered")->note->starts_with("1 carton x "))
      << *find(one, "hard 0 ordered")->note;
}

// A dishwasher is noted but not counted as something to move, so the appliances row still has a
// value to copy, "0". A subfloor entry with nothing filled in shows "No problems" with no value,
// and with no details naming vents there is no such row at all.
TEST(Quote, CountedRowsOfRoomDetails) {
  job::Job j;
  Summary s = plain();
  job::details::RoomDetails kitchen;
  kitchen.appliances.emplace();
  kitchen.appliances->dishwasher = true;
  job::details::RoomDetails bath;
  bath.subfloor.emplace();
  s.details = {{"Kitchen", kitchen}, {"Bath", bath}};
  const Quote q = rows_with(j, s, std::nullopt);
  const Row* appliances = find(q, "appliances");
  ASSERT_NE(appliances, nullptr);
  EXPECT_EQ(appliances->shown, "None to move");
  EXPECT_EQ(appliances->value, "0");
  ASSERT_TRUE(appliances->note.has_value());
  EXPECT_TRUE(appliances->note->ends_with(
      "Dishwasher noted in Kitchen. Built in: the floor goes just under the kick plate. The "
      "installer doesn't move it."))
      << *appliances->note;
  const Row* subfloor = find(q, "subfloor");
  ASSERT_NE(subfloor, nullptr);
  EXPECT_EQ(subfloor->shown, "No problems");
  EXPECT_EQ(subfloor->value, std::nullopt);
  EXPECT_EQ(find(q, "vents"), nullptr);

  // Neither the room rows nor a row without value or fix count as entered.
  Ticks ticks;
  // Room rows are copied too, which shows that their ticks are left out of both numbers.
  for (const Row& r : q.rows) ticks.copied(r);
  const auto [entered, total] = q.entered(ticks);
  EXPECT_EQ(entered, total - 3) << "the customer rows have only their fix: nothing to copy";
  std::size_t counted = 0;
  // Recounts the total straight from the rule. `&&` binds tighter than `?:`, so the whole
  // condition picks between 1 and 0.
  for (const Row& r : q.rows) counted += r.band != Band::Rooms && (r.value || r.fix) ? 1 : 0;
  EXPECT_EQ(total, counted);
  EXPECT_EQ(total, 3u + 1 + 1 + 1) << "customer fixes, appliances, lf, sf";
}

// A tick compares the row's present value with the one stored under its key. A value that
// disappears therefore counts as changed, not as never copied, and the old text stays available
// for the message.
TEST(Quote, TicksSayWhatChangedSinceTheCopy) {
  Row r;
  r.key = "sf";
  r.value = "100.00";
  Ticks ticks;
  EXPECT_EQ(ticks.tick(r), Tick{});
  ticks.copied(r);
  EXPECT_EQ(ticks.tick(r).kind, Tick::Kind::Current);
  Row changed = r;
  changed.value = "120.00";
  EXPECT_EQ(ticks.tick(changed), (Tick{Tick::Kind::Changed, "100.00"}));
  EXPECT_EQ(changed.changed_words("100.00"), "Changed since you copied 100.00. Copy it again.");
  Row gone = r;
  gone.value.reset();
  EXPECT_EQ(ticks.tick(gone), (Tick{Tick::Kind::Changed, "100.00"}));
  EXPECT_EQ(gone.changed_words("100.00"), "Changed since you copied 100.00. Nothing to copy now.");
  ticks.copied(gone);
  EXPECT_EQ(ticks.by_key.at("sf"), "100.00") << "a row without a value changes nothing";
}

// The name is trimmed before it is used, so one made only of spaces reads the same as no name.
TEST(Quote, TitleNamesTheQuotingProgram) {
  EXPECT_EQ(title(std::nullopt), "Type these into your quote");
  EXPECT_EQ(title("   "), "Type these into your quote");
  EXPECT_EQ(title(" QuoteMaster "), "Type these into QuoteMaster");
}

}  // namespace
}  // namespace app::quote
