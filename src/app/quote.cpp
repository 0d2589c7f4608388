/*
 * Turns a job and its printed summary into ordered rows to copy into a quote, and tracks which
 * were copied. `page_one` lays out the rolls and makes the `Summary`; `quote_for` adds the words
 * about unplaced numbers; `rows_with` has one helper per band append to a single list. In a row,
 * `shown` is the text to read and `value` the text to copy; a row without a value may carry a
 * `fix` for what is missing. `Ticks` ties copies to rows by key, so a key must stay the same when
 * the quote is rebuilt.
 */
#include "app/quote.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/progress.hpp"
#include "job/customer.hpp"
#include "job/job.hpp"
#include "job/product.hpp"
#include "layout/rolls.hpp"
#include "plan/edit/editor.hpp"
#include "plan/titles.hpp"
#include "units/text.hpp"

namespace app::quote {

namespace {

// A shown text without its unit ("SY", "SF", "LF" or a final "%"), trimmed.
std::string bare(std::string_view shown) {
  // Only one unit is cut, so "42.5 SY" gives "42.5" and "10%" gives "10". A text with none of
  // these endings just comes back trimmed.
  for (std::string_view unit : {"SY", "SF", "LF", "%"}) {
    if (shown.ends_with(unit)) {
      shown.remove_suffix(unit.size());
      break;
    }
  }
  return std::string(units::text::trim(shown));
}

// Only 1 takes the singular, so zero reads "0 steps".
std::string quote_count_words(std::uint64_t n, std::string_view one, std::string_view many) {
  return n == 1 ? fmt::format("1 {}", one) : fmt::format("{} {}", n, many);
}

// `note`, `warning` and `fix` stay at their defaults for the caller to set afterwards.
Row make(Band band, std::string key, std::string label, std::string shown,
         std::optional<std::string> value, bool figure = false) {
  Row r;
  r.band = band;
  r.key = std::move(key);
  r.label = std::move(label);
  r.shown = std::move(shown);
  r.value = std::move(value);
  r.figure = figure;
  return r;
}

// The words are for reading and the number alone is copied: "3 vents" copies as "3".
Row count_row(Band band, std::string key, std::string label, std::uint64_t n, std::string_view one,
              std::string_view many) {
  return make(band, std::move(key), std::move(label), quote_count_words(n, one, many),
              std::to_string(n), true);
}

// Null covers a missing layout, a missing index and an index past the list, so callers have to
// test the result. The pointer leads into the job's own product list and holds only while that
// list is unchanged.
const job::Product* product_at(const job::Job& job, std::optional<std::size_t> index) {
  if (!job.layout || !index || *index >= job.layout->products.size()) return nullptr;
  return &job.layout->products[*index];
}

void customer_rows(std::vector<Row>& out, const job::Job& job) {
  // A job without a customer is treated as an empty one, so the three rows still appear with their
  // placeholders.
  const job::Customer c = job.customer.value_or(job::Customer{});
  const std::optional<std::string> last = job::Customer::last(c);
  const std::optional<std::string> first = job::Customer::first(c);
  const std::optional<std::string> place = job::Customer::place(c);
  // A known value is both shown and copied. A missing one shows the placeholder, has nothing to
  // copy, offers the fix and isn't marked as a figure, whatever `figure` says.
  auto one = [&](std::string key, std::string label, const std::optional<std::string>& value,
                 std::string placeholder, bool figure) {
    Row r = value ? make(Band::Customer, key, label, *value, value, figure)
                  : make(Band::Customer, key, label, placeholder, std::nullopt);
    if (!value) r.fix = Fix{Fix::Kind::AddCustomer, 0};
    return r;
  };
  Row last_row = one("last", "Last name", last, "No last name yet", true);
  // A name in the single box is pointed out only when neither half is known, as nothing here
  // splits it. The note goes on the last name row alone.
  if (!last && !first) {
    if (const std::optional<std::string> name = job::written(c.name)) {
      last_row.note =
          fmt::format("The file has one name box: {}. Edit the customer to split it.", *name);
    }
  }
  out.push_back(std::move(last_row));
  out.push_back(one("first", "First name", first, "No first name yet", true));
  out.push_back(one("address", "Address", place, "No address yet", false));
}

// The product's maker, style, colour name, thickness and pad rows; `key` makes a row's key of
// its word.
template <class Key>
void detail_rows(std::vector<Row>& out, const job::Product* product, Key key, Band band) {
  if (product == nullptr) return;
  // This list and `fields` run in parallel: an index has to mean the same detail in both.
  const std::pair<const char*, const char*> named[] = {
      {"maker", "Manufacturer"}, {"style", "Style number"}, {"color name", "Color name"}};
  const std::optional<std::string>* fields[] = {&product->manufacturer, &product->style_number,
                                                &product->color_name};
  for (std::size_t i = 0; i < 3; ++i) {
    if (const std::optional<std::string> text = job::written(*fields[i])) {
      out.push_back(make(band, key(named[i].first), named[i].second, *text, text));
    }
  }
  // With neither recorded, both rows are left out. With either one recorded both rows appear, and
  // the other then reads NOT MEASURED.
  if (!product->thickness && !product->underlayment) return;
  const std::string pad_word = product->is_boxed() ? "underlayment" : "pad";
  std::string pad_label = pad_word;
  // Shifts the first letter to upper case by its ASCII distance, so "pad" becomes "Pad". This
  // relies on both words starting with a lower-case letter.
  pad_label[0] = static_cast<char>(pad_label[0] - 'a' + 'A');
  constexpr std::string_view unmeasured = "NOT MEASURED";

  if (product->thickness) {
    const std::string t = product->thickness->typed_with_unit();
    out.push_back(make(band, key("thickness"), "Thickness", t, t));
  } else {
    out.push_back(make(band, key("thickness"), "Thickness", std::string(unmeasured), std::nullopt));
  }

  // The unmeasured text stands unless a branch below replaces it.
  Row pad = make(band, key("pad"), pad_label, std::string(unmeasured), std::nullopt);
  if (const auto& u = product->underlayment) {
    // "No pad" and "Attached" are real answers, so unlike NOT MEASURED their words are also the
    // value to copy.
    if (u->is_none()) {
      pad.shown = fmt::format("No {}", pad_word);
      pad.value = pad.shown;
    } else if (u->is_attached()) {
      pad.shown = "Attached";
      pad.value = pad.shown;
    } else if (const job::heights::Pad* p = u->pad()) {
      const std::optional<std::string> name = job::written(p->name);
      if (p->thickness) {
        const std::string t = p->thickness->typed_with_unit();
        pad.shown = name ? fmt::format("{}, {}", *name, t) : t;
        pad.value = pad.shown;
      } else {
        // The remark about the missing thickness is shown but not copied: only the name is, and
        // without a name there is nothing to copy.
        pad.shown = name ? fmt::format("{}, thickness {}", *name, unmeasured)
                         : fmt::format("Separate, thickness {}", unmeasured);
        pad.value = name;
      }
    }
  }
  out.push_back(std::move(pad));
}

// The full stops are added here, so both texts are expected without one.
std::string wide(std::string_view width, const std::optional<std::string>& pattern) {
  std::string w = fmt::format("{} wide.", width);
  if (pattern) w += fmt::format(" {}.", *pattern);
  return w;
}

void carpet_rows(std::vector<Row>& out, const job::Job& job, const Summary& s,
                 const std::optional<std::string>& so_far) {
  if (!s.carpet) return;
  // With roll summaries there is a set of rows per roll, under keys that carry the product index.
  // Without them there is a single set under plain keys such as "sy".
  if (!s.rolls.empty()) {
    for (const report::summary::RollSummary& roll : s.rolls) {
      // A roll without a product uses 0 in its keys only; `product` below stays null, so the roll
      // doesn't take on the name or details of product 0.
      const std::size_t p = roll.product.value_or(0);
      // For product 1 the order row gets the key "roll 1 sy".
      const auto key = [p](std::string_view word) { return fmt::format("roll {} {}", p, word); };
      const std::string w = wide(roll.roll_width, roll.pattern);
      const job::Product* product = roll.product ? product_at(job, roll.product) : nullptr;
      const std::optional<std::string_view> name =
          product ? product->named() : std::optional<std::string_view>();
      Row r = name ? make(Band::Carpet, key("product"), "Style and color", std::string(*name),
                          std::string(*name))
                   : make(Band::Carpet, key("product"), "Style and color",
                          fmt::format("{}: no name yet", roll.name), std::nullopt);
      if (!name) r.fix = Fix{Fix::Kind::PickProduct, 0};
      r.note = w;
      out.push_back(std::move(r));
      // The two keys are nested, so the maker row of product 1 becomes "roll 1 carpet maker".
      detail_rows(
          out, product, [&](std::string_view d) { return key(fmt::format("carpet {}", d)); },
          Band::Carpet);
      Row sy = make(Band::Carpet, key("sy"), "Carpet to order", roll.sy, bare(roll.sy), true);
      sy.note = fmt::format("{}: {} off a {} roll, {}.", roll.name, roll.roll_length,
                            roll.roll_width, roll.cuts);
      // `note` was given its text just above, which makes it valid to dereference and extend.
      if (roll.waste) *sy.note += fmt::format(" {}.", *roll.waste);
      // While photo numbers are still unplaced the yardage covers only part of the job, so the
      // order row carries that warning. With none unplaced `so_far` is empty and no warning is
      // set.
      sy.warning = so_far;
      out.push_back(std::move(sy));
    }
    // Without this return the single set of rows below would be added after the per-roll ones.
    return;
  }
  const job::Product* product = job.layout ? job.layout->product() : nullptr;
  // A blank name counts as no name, so the row falls back to the placeholder and its fix.
  const std::optional<std::string> name = product ? job::written(product->name) : std::nullopt;
  Row r = name ? make(Band::Carpet, "product", "Style and color", *name, name)
               : make(Band::Carpet, "product", "Style and color", "No product picked yet",
                      std::nullopt);
  if (!name) r.fix = Fix{Fix::Kind::PickProduct, 0};
  r.note = wide(s.roll_width, s.pattern);
  out.push_back(std::move(r));
  detail_rows(
      out, product, [](std::string_view d) { return fmt::format("carpet {}", d); }, Band::Carpet);
  Row sy = make(Band::Carpet, "sy", "Carpet to order", s.sy, bare(s.sy), true);
  sy.note = fmt::format("{} off a {} roll.", s.roll_length, s.roll_width);
  if (s.waste) *sy.note += fmt::format(" {}.", *s.waste);
  sy.warning = so_far;
  out.push_back(std::move(sy));
}

std::int64_t times(std::uint64_t a, std::int64_t b) {
  std::int64_t out = 0;
  // The first test keeps the cast from turning a very large count negative; the second catches a
  // product that doesn't fit. Either way the result stays at the largest value instead of
  // wrapping.
  if (a > static_cast<std::uint64_t>(INT64_MAX) ||
      __builtin_mul_overflow(static_cast<std::int64_t>(a), b, &out)) {
    return INT64_MAX;
  }
  return out;
}

void hard_rows(std::vector<Row>& out, const job::Job& job, const Summary& s) {
  // Name, cartons, SF with waste, waste and floor rows are added for a line whatever is known
  // about it. SF ordered and pieces appear only when their numbers are there.
  for (const report::hard::HardSurface& h : s.hard_lines) {
    const std::size_t p = h.product;
    const auto key = [p](std::string_view word) { return fmt::format("hard {} {}", p, word); };
    const Fix set_waste{Fix::Kind::SetWaste, p};
    const job::plank::Cartons& c = h.cartons;
    // Area with waste in hundredths of a square foot; it has to be tested before use, as it may be
    // none.
    const std::optional<std::int64_t> with = c.with_hundredths();
    std::string n = h.plank ? fmt::format("{}.", h.plank_text())
                            : fmt::format("Hard surface, {}.", job::plank::name(h.laid));
    if (const std::optional<std::string> per_box = h.per_box_text())
      n += fmt::format(" {}.", *per_box);
    // Makes the row for a number that can't be given yet: NOT SET, nothing to copy, and the fix
    // for this product. It captures locals by reference, so it must not outlive this turn of the
    // loop.
    const auto not_set = [&](std::string_view word, std::string label, std::string note) {
      Row r = make(Band::Hard, key(word), std::move(label), "NOT SET", std::nullopt, true);
      r.note = std::move(note);
      r.fix = set_waste;
      return r;
    };

    const job::Product* product = product_at(job, p);
    const std::optional<std::string_view> name =
        product ? product->named() : std::optional<std::string_view>();
    Row named = name ? make(Band::Hard, key("name"), "Style and color", std::string(*name),
                            std::string(*name))
                     : make(Band::Hard, key("name"), "Style and color", "No product picked yet",
                            std::nullopt);
    if (!name) named.fix = set_waste;
    named.note = n;
    out.push_back(std::move(named));
    detail_rows(out, product, key, Band::Hard);

    // The note needs all three numbers. If one is absent the row stays, and its note lists what
    // `missing` returns.
    if (c.count && c.per_box && with) {
      Row r = make(Band::Hard, key("cartons"), "Cartons", h.cartons_text(),
                   std::to_string(*c.count), true);
      r.note = fmt::format("{} over {} SF a carton, rounded up to a whole carton.",
                           plan::sf_text(*with), job::hundredths_text(*c.per_box));
      out.push_back(std::move(r));
    } else {
      out.push_back(
          not_set("cartons", "Cartons", fmt::format("{}.", fmt::join(h.missing(), ". "))));
    }
    if (c.count && c.per_box) {
      // `per_box` is in hundredths of a square foot, and so is the product: 12 cartons at 2050
      // (20.50 SF) make 24600, which is 246 SF.
      const std::string sf = plan::sf_text(times(static_cast<std::uint64_t>(*c.count), *c.per_box));
      Row r = make(Band::Hard, key("ordered"), "SF ordered", sf, bare(sf), true);
      r.note = fmt::format("{} x {} SF a carton.", report::hard::cartons_words(*c.count),
                           job::hundredths_text(*c.per_box));
      out.push_back(std::move(r));
    }
    const std::optional<std::string> pieces = h.pieces_text();
    if (pieces && c.pieces && c.count) {
      // The copied value is worked out from the count and the pieces per carton instead of being
      // cut from the shown text.
      Row r = make(Band::Hard, key("pieces"), "Pieces", *pieces,
                   std::to_string(times(static_cast<std::uint64_t>(*c.count), *c.pieces)));
      r.note =
          fmt::format("{} x {} pieces a carton.", report::hard::cartons_words(*c.count), *c.pieces);
      out.push_back(std::move(r));
    }
    const std::string waste_words = h.waste_words();
    // This doesn't depend on the carton size, so the row can be filled while the cartons row still
    // says NOT SET.
    if (with) {
      const std::string sf = plan::sf_text(*with);
      Row r = make(Band::Hard, key("with"), "SF with waste", sf, bare(sf));
      r.note = fmt::format("{} + {}.", h.sf_text(), waste_words);
      out.push_back(std::move(r));
    } else {
      out.push_back(not_set("with", "SF with waste", "Waste not set."));
    }
    if (const std::optional<std::uint32_t> waste = h.waste()) {
      const std::string pct = report::hard::percent(*waste);
      Row r = make(Band::Hard, key("waste"), "Waste", pct, bare(pct));
      r.note = fmt::format("{}.", waste_words);
      // Without a single waste figure, a herringbone line with floors shows "By floor". It has
      // nothing to copy and no fix, so `Quote::entered` leaves it out of the total.
      out.push_back(std::move(r));
    } else if (h.laid == job::plank::Laid::herringbone && !h.floors.empty()) {
      Row r = make(Band::Hard, key("waste"), "Waste", "By floor", std::nullopt);
      r.note = fmt::format("{}.", waste_words);
      out.push_back(std::move(r));
    } else {
      Row r = make(Band::Hard, key("waste"), "Waste", "NOT SET", std::nullopt);
      r.note = "Waste not set.";
      r.fix = set_waste;
      out.push_back(std::move(r));
    }
    const std::string floor = h.sf_text();
    Row sf = make(Band::Hard, key("sf"), "Floor, no waste", floor, bare(floor), true);
    // Room names and stairs may each be absent. The blank goes in only between the two, and an
    // empty text leaves the note unset.
    std::string note;
    if (const std::string names = h.room_names(); !names.empty()) note = fmt::format("{}.", names);
    if (const std::optional<std::string> stairs = h.stairs_text()) {
      if (!note.empty()) note += ' ';
      note += fmt::format("{}, ordered by the step.", *stairs);
    }
    if (!note.empty()) sf.note = std::move(note);
    out.push_back(std::move(sf));
  }
}

// One sentence "{room}: {words}." per room with words, joined by a blank.
template <class Words>
std::string per_room(const Summary& s, Words words) {
  // Rooms for which `words` gives none are skipped, so the result can be empty; `with_note` then
  // leaves the row without a note.
  std::vector<std::string> said;
  for (const report::summary::DetailRow& d : s.details) {
    if (const std::optional<std::string> w = words(d.details)) {
      said.push_back(fmt::format("{}: {}.", d.room, *w));
    }
  }
  return fmt::format("{}", fmt::join(said, " "));
}

void with_note(Row& r, std::string note) {
  if (!note.empty()) r.note = std::move(note);
}

void detail_count_rows(std::vector<Row>& out, const Summary& s) {
  using job::details::RoomDetails;
  // Totals over the rooms come first because they decide which rows appear. `per_room` then walks
  // the same rooms again for the notes.
  std::uint64_t vents = 0, appliances = 0, fixtures = 0, problems = 0, bases = 0, built_ins = 0;
  bool subfloor = false;
  std::vector<std::string> dishwashers;
  for (const report::summary::DetailRow& d : s.details) {
    const RoomDetails& r = d.details;
    vents += r.vent_total();
    appliances += r.appliance_total();
    fixtures += r.fixture_total();
    problems += r.subfloor_problems.size();
    // A subfloor recorded without problems still earns a row, which the problem count alone
    // wouldn't show.
    subfloor = subfloor || r.subfloor || !r.subfloor_problems.empty();
    // Wall base is counted by room, one for each room that has it.
    bases += r.wall_base ? 1 : 0;
    built_ins += r.built_in_total();
    // Listed by room name apart from the total, so the appliances row can appear for a dishwasher
    // alone.
    if (r.appliances && r.appliances->dishwasher) dishwashers.push_back(d.room);
  }
  if (vents > 0) {
    Row r = count_row(Band::Counted, "vents", "Heat vents", vents, "vent", "vents");
    with_note(r, per_room(s, [](const RoomDetails& d) { return d.vents_words(); }));
    out.push_back(std::move(r));
  }
  if (appliances > 0 || !dishwashers.empty()) {
    Row r =
        count_row(Band::Counted, "appliances", "Appliances", appliances, "appliance", "appliances");
    // Here only a dishwasher was noted. The shown text changes, but the value to copy stays "0".
    if (appliances == 0) r.shown = "None to move";
    std::string note = per_room(s, [](const RoomDetails& d) {
      return d.appliances ? d.appliances->words() : std::nullopt;
    });
    if (!dishwashers.empty()) {
      if (!note.empty()) note += ' ';
      note += fmt::format(
          "Dishwasher noted in {}. {}", fmt::join(dishwashers, ", "),
          "Built in: the floor goes just under the kick plate. The installer doesn't move it.");
    }
    with_note(r, std::move(note));
    out.push_back(std::move(r));
  }
  if (fixtures > 0) {
    Row r =
        count_row(Band::Counted, "fixtures", "Plumbing fixtures", fixtures, "fixture", "fixtures");
    with_note(r, per_room(s, [](const RoomDetails& d) {
                return d.fixtures ? d.fixtures->words() : std::nullopt;
              }));
    out.push_back(std::move(r));
  }
  if (subfloor) {
    Row r = count_row(Band::Counted, "subfloor", "Subfloor", problems, "problem", "problems");
    // With no problems there is no number to copy, so the value is removed; having no fix either,
    // the row drops out of the count in `Quote::entered`.
    if (problems == 0) {
      r.shown = "No problems";
      r.value.reset();
    }
    with_note(r, per_room(s, [](const RoomDetails& d) -> std::optional<std::string> {
                if (!d.subfloor && d.subfloor_problems.empty()) return std::nullopt;
                // The subfloor's own words come first and its problems after them, split by
                // semicolons, so that a room still reads as one sentence.
                std::vector<std::string> parts = {d.subfloor_words()};
                for (const auto& p : d.subfloor_problems) parts.push_back(p.said());
                return fmt::format("{}", fmt::join(parts, "; "));
              }));
    out.push_back(std::move(r));
  }
  if (bases > 0) {
    Row r = count_row(Band::Counted, "wall-base", "Wall base", bases, "room", "rooms");
    with_note(r, per_room(s, [](const RoomDetails& d) -> std::optional<std::string> {
                if (!d.wall_base) return std::nullopt;
                return d.wall_base->words();
              }));
    out.push_back(std::move(r));
  }
  if (built_ins > 0) {
    Row r = count_row(Band::Counted, "built-ins", "Built-ins", built_ins, "built-in", "built-ins");
    with_note(r, per_room(s, [](const RoomDetails& d) -> std::optional<std::string> {
                if (d.built_ins.empty()) return std::nullopt;
                std::vector<std::string> parts;
                for (const auto& b : d.built_ins) parts.push_back(b.words());
                return fmt::format("{}", fmt::join(parts, "; "));
              }));
    out.push_back(std::move(r));
  }
}

void counted_rows(std::vector<Row>& out, const Summary& s) {
  if (!s.no_product.empty()) {
    Row r = make(Band::Counted, "no product", "No product yet",
                 fmt::format("{}", fmt::join(s.no_product, ", ")), std::nullopt);
    const std::string line = report::hard::no_product_line(s.no_product);
    // The text up to the first ". " is replaced by "In no total."; the 2 skips the full stop and
    // the blank. A line without such a break is kept whole.
    const std::size_t stop = line.find(". ");
    r.warning =
        fmt::format("In no total. {}", stop == std::string::npos ? line : line.substr(stop + 2));
    out.push_back(std::move(r));
  }
  if (!s.stair_steps.empty()) {
    std::uint64_t steps = 0;
    for (const auto& [name, n] : s.stair_steps) steps += n;
    Row r = count_row(Band::Counted, "steps", "Stairs", steps, "step", "steps");
    std::vector<std::string> said;
    // Tread rows, when there are any, replace the plain step list: one sentence per tread instead
    // of one sentence naming all the flights.
    if (!s.treads.empty()) {
      for (const report::summary::TreadRow& t : s.treads) {
        std::string tread = t.tread;
        // The tread text lands in the middle of a sentence, so its first "Tread" is put in lower
        // case.
        if (const std::size_t at = tread.find("Tread"); at != std::string::npos) tread[at] = 't';
        said.push_back(fmt::format("{} ({}): {}, {}, tread thickness {}.", t.name, t.product,
                                   quote_count_words(t.steps, "step", "steps"), tread,
                                   t.thickness));
      }
      r.note = fmt::format("{}", fmt::join(said, " "));
    } else {
      for (const auto& [name, n] : s.stair_steps) {
        said.push_back(fmt::format("{} has {}", name, quote_count_words(n, "step", "steps")));
      }
      r.note = fmt::format("{}.", fmt::join(said, ", "));
    }
    out.push_back(std::move(r));
  }
  detail_count_rows(out, s);
  const std::string& base = s.less_doors.second;
  Row lf =
      make(Band::Counted, "lf", s.carpet ? "Tack strip and base" : "Base", base, bare(base), true);
  lf.note = fmt::format("{} of wall, {} after the doors{}.", s.perimeter.second, base,
                        s.less_open ? " and open floor" : "");
  out.push_back(std::move(lf));

  Row sf = make(Band::Counted, "sf", "Floor", s.total_sf, bare(s.total_sf), true);
  // Flights are counted among `room_rows` and have to be taken off: 7 rows with 2 flights leave 5
  // rooms. The comparison comes first because an unsigned subtraction below zero would wrap to a
  // huge number.
  const std::uint64_t rooms =
      s.room_rows.size() > s.stair_steps.size() ? s.room_rows.size() - s.stair_steps.size() : 0;
  std::string note = quote_count_words(rooms, "room", "rooms");
  if (!s.stair_steps.empty()) {
    note += fmt::format(" and {}", quote_count_words(s.stair_steps.size(), "flight", "flights"));
  }
  note += '.';
  if (s.sf_split) {
    note += fmt::format(" Carpet {}, no carpet {}.", s.sf_split->first, s.sf_split->second);
  }
  sf.note = std::move(note);
  out.push_back(std::move(sf));
}

}  // namespace

std::string_view heading(Band band) {
  // There is no default case, so a compiler can warn when a new band has no heading. The return
  // after the switch covers a value outside the enum.
  switch (band) {
  case Band::Customer: return "Customer";
  case Band::Carpet: return "Carpet";
  case Band::Hard: return "Hard surface";
  case Band::Counted: return "Counted from the plan";
  case Band::Rooms: return "Rooms";
  }
  return {};
}

std::string_view Fix::words() const {
  switch (kind) {
  case Kind::AddCustomer: return "Add the customer";
  case Kind::PickProduct: return "Pick the product";
  case Kind::SetWaste: return "Set waste and carton size";
  }
  return {};
}

std::string Row::changed_words(std::string_view copied) const {
  // A row that has lost its value can't be copied again, so the advice differs.
  return value ? fmt::format("Changed since you copied {}. Copy it again.", copied)
               : fmt::format("Changed since you copied {}. Nothing to copy now.", copied);
}

Tick Ticks::tick(const Row& row) const {
  const auto it = by_key.find(row.key);
  // A key with no record gives the default tick. A value equal to the recorded text is current; a
  // different value, or one that has since gone, is changed and hands back the text copied
  // earlier.
  if (it == by_key.end()) return Tick{};
  if (row.value && *row.value == it->second) return Tick{Tick::Kind::Current, {}};
  return Tick{Tick::Kind::Changed, it->second};
}

void Ticks::copied(const Row& row) {
  // Assigning over an earlier record is what turns a changed row current again; a plain insert
  // would keep the old text. A row without a value leaves any earlier record as it is.
  if (row.value) by_key.insert_or_assign(row.key, *row.value);
}

std::pair<std::size_t, std::size_t> Quote::entered(const Ticks& ticks) const {
  std::size_t entered = 0;
  std::size_t total = 0;
  for (const Row& r : rows) {
    // Room rows don't count, nor do rows with neither a value nor a fix. A row waiting for a fix
    // counts in the total but can't be entered, so the two numbers can't meet until it is filled.
    if (r.band == Band::Rooms || (!r.value && !r.fix)) continue;
    ++total;
    if (ticks.tick(r).kind == Tick::Kind::Current) ++entered;
  }
  return {entered, total};
}

Quote rows_with(const job::Job& job, const Summary& summary,
                const std::optional<std::string>& so_far) {
  // The order of the calls below is the order of the rows. `so_far` reaches only the carpet rows.
  Quote q;
  customer_rows(q.rows, job);
  carpet_rows(q.rows, job, summary, so_far);
  hard_rows(q.rows, job, summary);
  counted_rows(q.rows, summary);
  for (std::size_t i = 0; i < summary.room_rows.size(); ++i) {
    const auto& [name, area, pieces] = summary.room_rows[i];
    // Keyed by position, so two rooms with the same name still get separate ticks.
    q.rows.push_back(make(Band::Rooms, fmt::format("room {}", i), name, area, bare(area)));
  }
  return q;
}

// `summary` has to come from this same editor, or the rows and the warning would describe
// different states of the job.
Quote quote_for(const plan::Editor& editor, const Summary& summary) {
  return rows_with(editor.job, summary, progress::so_far_words(editor));
}

Summary page_one(const plan::Editor& editor, const std::string& text) {
  // The rolls and the summary both work from this one printed plan, so they see the same rooms.
  const plan::Plan printed = editor.print_plan();
  const layout::rolls::Rolls rolls = layout::rolls::lay_out_rolls(
      printed, editor.solved.flights, editor.job.layout, editor.values());
  return report::summary::summary_of(editor.job, printed, rolls, text);
}

std::string title(const std::optional<std::string>& program) {
  // A blank program name counts as none and gets the general wording.
  const std::optional<std::string> name = job::written(program);
  return name ? fmt::format("Type these into {}", *name) : "Type these into your quote";
}

}  // namespace app::quote
