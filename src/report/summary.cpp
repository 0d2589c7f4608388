/*
 * Gathers the printed words about a job into one Summary. summary_on fills it from a single
 * layout. summary_of calls summary_on on the merged layout of all rolls, then, when two or more
 * rolls carry carpet, adds an entry for each and rewrites the roll fields. The Summary being
 * filled is also working state: `carpet` and `hard_lines` must be set before the room rows,
 * perimeters and look list, which read them, and the drops must stand before the cut count and the
 * strip. Absent products, layouts and names fall back to fixed words or empty fields.
 */
#include "report/summary.hpp"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "geom/exact.hpp"
#include "job/customer.hpp"
#include "job/job.hpp"
#include "job/product.hpp"
#include "layout/furnish.hpp"
#include "layout/records.hpp"
#include "layout/rolls.hpp"
#include "plan/details.hpp"
#include "plan/heights.hpp"
#include "plan/open_floor.hpp"
#include "plan/over.hpp"
#include "plan/plan.hpp"
#include "plan/titles.hpp"
#include "report/cut.hpp"
#include "report/legend.hpp"
#include "report/words.hpp"

namespace report::summary {

// The records hold many lists and the roll strip: their special members are made once here
// rather than in every file that reads a summary.
RollSummary::RollSummary() = default;
RollSummary::RollSummary(const RollSummary&) = default;
RollSummary::RollSummary(RollSummary&&) noexcept = default;
RollSummary& RollSummary::operator=(const RollSummary&) = default;
RollSummary& RollSummary::operator=(RollSummary&&) noexcept = default;
RollSummary::~RollSummary() = default;
// Declared a friend in the class and defaulted here, so it compares the members one by one and a
// new field joins the comparison without a change here.
bool operator==(const RollSummary&, const RollSummary&) = default;

Summary::Summary() = default;
Summary::Summary(const Summary&) = default;
Summary::Summary(Summary&&) noexcept = default;
Summary& Summary::operator=(const Summary&) = default;
Summary& Summary::operator=(Summary&&) noexcept = default;
Summary::~Summary() = default;
bool operator==(const Summary&, const Summary&) = default;

namespace {

// The middle dot takes two bytes in UTF-8, so this is four bytes long. titles() both searches for
// it and skips its size, so it must stay the very separator that plan::case_title writes.
constexpr std::string_view summary_dot = " \xC2\xB7 ";  // " · "
// Lengths count sixteenths of an inch: 12 x 16 = 192 to the foot.
constexpr std::int64_t foot = 192;

using geom::exact::sat_add;

// An empty list gives an empty string. An empty part still gets its separator, since the test
// looks at the position and not at the text.
std::string summary_join(const std::vector<std::string>& parts, std::string_view with) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += with;
    out += parts[i];
  }
  return out;
}

std::string dotted(std::string_view a, std::string_view b) {
  std::string out(a);
  out += summary_dot;
  out += b;
  return out;
}

std::string cut_words(std::size_t count) {
  return count == 1 ? std::string("1 cut") : fmt::format("{} cuts", count);
}

// Whole linear feet, rounded up; a total below 0 reads 0 and the rounding can't overflow.
std::string lf_text(std::int64_t sixteenths) {
  // Adding one less than a foot before dividing rounds up: 193 + 191 = 384 gives 2 LF, while 192 +
  // 191 = 383 gives 1 LF. When the sum overflows, the builtin leaves a wrapped value in `up`, so
  // it is replaced by the largest integer.
  const std::int64_t sum = std::max<std::int64_t>(sixteenths, 0);
  std::int64_t up = 0;
  if (__builtin_add_overflow(sum, foot - 1, &up)) up = std::numeric_limits<std::int64_t>::max();
  return fmt::format("{} LF", up / foot);
}

// The product at `index` of the job's saved layout; null without a saved layout or past its end.
const job::Product* product_at(const job::Job& job, std::optional<std::size_t> index) {
  // The order of the tests matters: the index and the layout must be known to exist before either
  // is read. The pointer returned points into the job's own product list, so it holds only while
  // that list stays unchanged.
  if (!index || !job.layout || *index >= job.layout->products.size()) return nullptr;
  return &job.layout->products[*index];
}

// A room's name as the drop rows show it.
std::string drop_room_name(const layout::RoomLay& room) {
  return room.flight ? stairs_called(room.name) : room.name;
}

// One row to come of the room table. `key` is the id looked up in the plan and the layout; `name`
// is what shows when the layout has no room under that id.
struct SummaryEntry {
  std::string key;
  std::string name;
  bool stairs = false;
};

// Rooms first, then measured flights, then drawn flights; measured flights' own plan rooms are
// listed once, as flights.
std::vector<SummaryEntry> entries_of(const plan::Plan& plan) {
  std::vector<SummaryEntry> out;
  // A flight without measured_by is skipped here and in the last loop too, so its plan room adds
  // no second row beside the one from flight_areas.
  for (const plan::Group& g : plan.groups)
    for (const plan::RoomShape& r : g.rooms)
      if (!r.flight) out.push_back({r.id, r.name, false});
  // A measured flight has no separate name in this map, so its id serves as both key and name.
  for (const auto& [id, sf] : plan.flight_areas) out.push_back({id, id, true});
  for (const plan::Group& g : plan.groups)
    for (const plan::RoomShape& r : g.rooms)
      if (r.flight && r.measured_by) out.push_back({r.id, r.name, true});
  return out;
}

std::optional<std::uint32_t> steps_of(const plan::Plan& plan, const layout::Layout& layout,
                                      const std::string& key) {
  // Takes the count from any flight in the plan, including a measured flight's own plan room that
  // entries_of leaves out, and only then from the layout. A key found in neither gives none, and
  // summary_on then leaves the flight out of the stair steps.
  for (const plan::Group& g : plan.groups)
    for (const plan::RoomShape& r : g.rooms)
      if (r.id == key && r.flight) return r.flight->solved.steps;
  if (const layout::RoomLay* lay = layout.room(key); lay && lay->flight) return lay->flight->steps;
  return std::nullopt;
}

std::string sf_of(const plan::Plan& plan, const std::string& key) {
  // A measured flight's own plan room is passed over so that its area comes from flight_areas.
  // With a plan room of 99.00 SF and a flight area of 40.00 SF under one id, the answer is 40.00
  // SF.
  for (const plan::Group& g : plan.groups)
    for (const plan::RoomShape& r : g.rooms)
      if (r.id == key && (!r.flight || r.measured_by)) return r.area_text;
  for (const auto& [id, sf] : plan.flight_areas)
    if (id == key) return sf;
  return {};
}

// Builds the name, area and floor cells. The cases are tried in order of rank: a room without a
// product, then a hard floor, then carpet. It reads `s.carpet` and `s.hard_lines`, so both must be
// filled before the first call.
std::array<std::string, 3> room_row(const job::Job& job, const plan::Plan& plan,
                                    const layout::Layout& layout, const Summary& s,
                                    const SummaryEntry& e) {
  const layout::RoomLay* lay = layout.room(e.key);
  // The layout's name wins over the plan's. The prefix is tested against the name finally chosen,
  // so a flight the layout calls "Back stairs" doesn't become "Stairs Back stairs".
  std::string name = lay ? lay->name : e.name;
  if (e.stairs && !says_stairs(name)) name = "Stairs " + name;
  std::string third = "no carpet";
  // A room that is in the layout but has no pieces gets an empty cell; "no carpet" stays for a
  // room the layout doesn't hold.
  if (lay) {
    std::vector<std::string> labels;
    for (const layout::Piece& p : lay->pieces) labels.push_back(p.name);
    third = summary_join(labels, ", ");
  }
  // Tested before the hard floors, so a room marked as lacking a product reads that way even when
  // the plan also lists it as hard.
  if (job.layout && job.layout->room_unfloored(e.key))
    return {fmt::format("{} (no product yet)", name), sf_of(plan, e.key), "No product yet"};
  // The room is tied to its order line by product index. If no line has that product, or the line
  // has no name, the row falls through to the carpet wording below.
  if (const plan::HardRoom* hard = plan.hard_of(e.key)) {
    for (const hard::HardSurface& line : s.hard_lines) {
      if (line.product != hard->product || line.name.empty()) continue;
      return {fmt::format("{} ({})", name, line.name), sf_of(plan, e.key), line.name};
    }
  }
  // With no carpet in the job the suffix would stand on every such row and tell nothing, so it is
  // added only when other rooms do have carpet.
  if (s.carpet && !plan.carpeted(e.key)) name = fmt::format("{} (no carpet)", name);
  return {std::move(name), sf_of(plan, e.key), std::move(third)};
}

// The walls less the doors and less open floor: no tack strip or base goes where a room runs on
// into another with no wall between. The outline's perimeter stays whole.
void perimeters(const plan::Plan& plan, Summary& s) {
  std::int64_t around = 0;
  std::int64_t less = 0;
  // Indexed in step with plan.groups and the rooms of each group, as `open[g][i]` below relies on.
  const std::vector<std::vector<Length>> open = plan::open_floor(plan.groups);
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    for (std::size_t i = 0; i < plan.groups[g].rooms.size(); ++i) {
      const plan::RoomShape& r = plan.groups[g].rooms[i];
      // Once carpet is laid, the totals cover the carpeted rooms alone. Without carpet every room
      // counts.
      if (s.carpet && !plan.carpeted(r.id)) continue;
      around = sat_add(around, r.perimeter.v);
      std::int64_t left = r.less_doors.v;
      if (const std::int64_t off = open[g][i].v; off > 0) {
        // Held at 0 for each room, so that one whose openings exceed its remaining wall can't eat
        // into the wall of other rooms.
        left = std::max<std::int64_t>(geom::exact::sat_sub(left, off), 0);
        s.less_open = true;
      }
      less = sat_add(less, left);
    }
  }
  // The two texts round differently: 193 sixteenths reads 1'0 in inches but 2 LF.
  s.perimeter = {Length{around}.fmt_inch(), lf_text(around)};
  s.less_doors = {Length{less}.fmt_inch(), lf_text(less)};
}

// Fills the look list in a fixed order, which is the order it prints in: room checks, estimates,
// shared floor, door trims, treads, details, furniture seams, uncounted cartons. Needs `s.carpet`
// and `s.hard_lines` already set.
void looks(const plan::Plan& plan, const job::Job& job, const layout::Layout& layout, Summary& s) {
  for (const layout::RoomCheck& c : layout.checks())
    s.needs_look.push_back(fmt::format("{}: {}", c.room->name, c.check->text));
  // Of all the plan's notes only the estimates belong here, picked by their opening words; a
  // change to that wording in notes() must be made here as well.
  for (std::string& note : notes(plan))
    if (note.starts_with("Estimates (ISH); check on site:"))
      s.needs_look.push_back(std::move(note));
  // In the screen's order, after the estimates: each room's floor is on the order, so the shared
  // part of two is bought twice.
  for (const auto& [a, b] : plan::over::sharing_floor(plan))
    s.needs_look.push_back(
        fmt::format("{} and {}: they overlap, so their floor counts twice.", a->name, b->name));
  const auto unit = layout.settings.values.thickness_unit;
  for (plan::heights::Trim& t : plan::heights::door_trims(plan.groups, job, unit))
    s.needs_look.push_back(std::move(t.sentence));
  for (plan::details::TreadCheck& c : plan::details::tread_checks(plan, job))
    s.needs_look.push_back(std::move(c.words));
  for (plan::details::DetailCheck& c : plan::details::detail_checks(plan, job))
    s.needs_look.push_back(std::move(c.words));
  if (s.carpet)
    for (layout::furnish::FurnitureSeam& f : layout::furnish::furniture_seams(plan, layout))
      s.needs_look.push_back(std::move(f.text));
  // A floor whose cartons can't be counted leaves the order short: the installer's sheet says so
  // as the screen does.
  for (const hard::HardSurface& h : s.hard_lines)
    if (auto words = h.uncounted()) s.needs_look.push_back(std::move(*words));
}

// "12'" for a whole number of feet, else the width in whole inches.
std::string width_words(Length width) {
  if (width.v % foot == 0) return fmt::format("{}'", width.v / foot);
  return width.fmt_inch();
}

// Copies the name into a string of its own, so the result doesn't lean on the product. No product
// and no usable name both give none.
std::optional<std::string> trimmed_name(const job::Product* p) {
  if (!p) return std::nullopt;
  if (const auto named = p->named()) return std::string(*named);
  return std::nullopt;
}

void titles(const job::Job& job, std::string_view printed, Summary& s) {
  s.title = plan::job_title(job).title;
  const std::string case_title = plan::case_title(job.case_);
  // Split at the first dot only; a later one stays in the area. "10-02-2026 · Main floor" gives
  // the date and "Main floor", while "kitchen" has no dot and becomes the area with an empty date.
  if (const std::size_t cut = case_title.find(summary_dot); cut != std::string::npos) {
    s.case_date = case_title.substr(0, cut);
    s.case_area = case_title.substr(cut + summary_dot.size());
  } else {
    s.case_area = case_title;
  }
  s.printed = std::string(printed);
  if (job.customer) {
    s.filed = job::Customer::filed(*job.customer);
    s.place = job::Customer::place(*job.customer);
    s.entry = job::Customer::entry(*job.customer);
    s.who = job::Customer::who(*job.customer);
  }
  // measured_by can also return words that name nobody. Without this opening they are dropped, and
  // `measured` stays absent.
  constexpr std::string_view by = "Measured by ";
  if (auto m = measured_by(job); m && m->starts_with(by)) s.measured = m->substr(by.size());
  if (job.notes)
    for (const std::string& note : *job.notes)
      if (for_installer(note)) s.installer_notes.push_back(note);
  if (const auto a = job.asbestos()) s.asbestos = a->words();
}

}  // namespace

std::string product(Length width) {
  if (width.v % foot == 0) return fmt::format("{}' broadloom", width.v / foot);
  return fmt::format("{} broadloom", width.fmt_inch());
}

std::string stock_line_of(const job::Product* p, Length width) {
  const std::string roll = fmt::format("{} roll.", width.fmt_inch());
  // A pattern is described only when the product has both pattern words and a length repeat;
  // anything less reads as plain, as a product whose match is none does.
  const std::optional<Length> length = p ? p->length_repeat_length() : std::nullopt;
  if (!p || !p->pattern_words() || !length) return roll + " Plain: no pattern to match.";
  std::string repeat = job::repeat_text(*length);
  // The repeat across the roll goes in front of the one along it: 12 across and 18 along reads 12"
  // x 18".
  if (const auto across = p->width_repeat_length())
    repeat = fmt::format("{} x {}", job::repeat_text(*across), repeat);
  // Every match other than half-drop, an unset one included, reads as straight.
  const bool half_drop = p->match == job::Match::half_drop;
  std::string line = fmt::format("{} {} repeat, {} match. Every cut starts on the pattern.", roll,
                                 repeat, half_drop ? "half-drop" : "straight");
  // A repeat is at most 12'0, so adding one can't overflow.
  if (half_drop)
    line += fmt::format(" Every other strip in a room starts {} over.",
                        job::repeat_text(Length{(length->v + 1) / 2}));
  return line;
}

std::string product_line_of(const job::Product* p, Length width) {
  if (!p) return product(width);
  const std::optional<std::string> name = trimmed_name(p);
  const std::optional<std::string> pattern = p->pattern_words();
  if (name && pattern) return dotted(*name, *pattern);
  if (name) return dotted(*name, product(width));
  if (pattern) return dotted(product(width), *pattern);
  return product(width);
}

// Walks the cut list and names the rooms of each cut from the piece labels in its slots.
// Summary_on and summary_of both take their cut counts from the number of rows returned.
std::vector<DropRow> drops(const layout::Layout& layout) {
  std::vector<DropRow> out;
  for (const cut::CutGroup& g : cut::cut_list(layout).groups) {
    std::vector<std::string> names;
    for (const cut::Slot* slot : g.in_order()) {
      // A piece is matched by its label, so if two rooms hold the same label the first in layout
      // order is named. A label no room holds adds nothing, and the row is kept with fewer names
      // or none.
      for (const layout::RoomLay& room : layout.rooms) {
        const bool holds =
            std::any_of(room.pieces.begin(), room.pieces.end(),
                        [&](const layout::Piece& p) { return p.name == slot->piece; });
        if (!holds) continue;
        std::string name = drop_room_name(room);
        // Repeats are judged by the name as shown, so two rooms of the same name appear once in a
        // drop.
        if (std::find(names.begin(), names.end(), name) == names.end())
          names.push_back(std::move(name));
        break;
      }
    }
    out.push_back({layout::drop_figure(g.length), summary_join(names, ", "), g.number});
  }
  return out;
}

Summary summary_on(const job::Job& job, const plan::Plan& plan, const layout::Layout& layout,
                   std::string_view printed, const job::Product* product_of) {
  Summary s;
  // Set first, because the room rows, the perimeters, the look list and the product lines all
  // branch on it.
  s.carpet = plan.carpet && std::any_of(layout.rooms.begin(), layout.rooms.end(),
                                        [](const layout::RoomLay& r) { return !r.pieces.empty(); });
  if (job.layout) {
    // A product that covers no room and no flight is dropped here, so it neither prints an order
    // line nor raises a carton warning later.
    for (hard::HardSurface& line :
         hard::hard_surface(job, plan, layout.settings.values.hard_waste_tenths))
      if (!line.rooms.empty() || !line.flights.empty()) s.hard_lines.push_back(std::move(line));
  }
  s.no_product = hard::no_product_rooms(job, plan);

  for (const SummaryEntry& e : entries_of(plan)) {
    if (e.stairs) {
      // Uses the layout's name, or the entry's own, without the "Stairs" prefix that the room
      // table adds.
      if (const auto steps = steps_of(plan, layout, e.key)) {
        const layout::RoomLay* lay = layout.room(e.key);
        s.stair_steps.emplace_back(lay ? lay->name : e.name, *steps);
      }
    }
    s.room_rows.push_back(room_row(job, plan, layout, s, e));
  }
  s.total_sf = plan.area_total;
  perimeters(plan, s);
  s.drops = drops(layout);
  s.cuts = cut_words(s.drops.size());
  looks(plan, job, layout, s);

  // "No product yet" needs three things: no carpet, no hard floor line, and some room still
  // waiting. One hard floor line is enough to turn the words into "No carpet".
  const bool no_product_yet = !s.carpet && s.hard_lines.empty() && !s.no_product.empty();
  const std::string carpet_word = no_product_yet ? "No product yet" : "No carpet";
  const Length width = layout.settings.width;
  const std::optional<std::string> pattern =
      product_of ? product_of->pattern_words() : std::nullopt;
  // Written with or without carpet, unlike the product fields below, which keep the product's
  // words back when no carpet is laid.
  s.size_line = pattern ? dotted(width_words(width), *pattern) : product(width);
  if (s.carpet) {
    s.product_line = product_line_of(product_of, width);
    s.product_name = trimmed_name(product_of).value_or(product(width));
    s.stock_line = stock_line_of(product_of, width);
    s.pattern = pattern;
    if (product_of) s.maker = product_of->maker_words();
  } else {
    s.product_line = carpet_word;
    s.product_name = carpet_word;
  }

  s.sy = layout.sy_text();
  s.roll_length = layout.roll_length.fmt_inch();
  s.roll_width = width.fmt_inch();
  s.roll_size = fmt::format("{} long x {} wide", s.roll_length, s.roll_width);
  s.length_sy = dotted(s.roll_length, s.sy);
  s.waste = layout.waste_text();
  // The split is worth printing only when both sides exist: some room without carpet and a
  // carpeted area above 0.
  if (s.carpet && !plan.no_carpet.empty() && plan.carpet_hundredths > 0)
    s.sf_split = {plan::sf_text(plan.carpet_hundredths), plan::sf_text(plan.no_carpet_hundredths)};
  if (s.carpet && !s.drops.empty()) s.strip = strip::strip(layout);

  titles(job, printed, s);
  s.thresholds = threshold_rows(plan, "NOT MEASURED");
  s.transitions = transition_rows(job, plan, layout.settings.values.thickness_unit);
  s.details = detail_rows(job, plan);
  s.treads = tread_rows(job, plan);
  return s;
}

// Gives one summary for however many rolls the job has. With fewer than two rolls, or without
// carpet, what summary_on returns stands as it is and `rolls` stays empty.
Summary summary_of(const job::Job& job, const plan::Plan& plan, const layout::rolls::Rolls& rolls,
                   std::string_view printed) {
  const job::Product* first = nullptr;
  // A single roll names its own product, which need not be the job's main one. In all other cases
  // the job layout's product is used.
  if (rolls.rolls.size() == 1)
    first = product_at(job, rolls.rolls.front().product);
  else if (job.layout)
    first = job.layout->product();
  Summary s = summary_on(job, plan, rolls.merged, printed, first);
  if (rolls.rolls.size() < 2 || !s.carpet) return s;

  std::vector<std::string> names;
  std::vector<std::string> lengths;
  std::vector<std::string> widths;
  std::vector<DropRow> all;
  for (const layout::rolls::Roll& roll : rolls.rolls) {
    const job::Product* p = product_at(job, roll.product);
    const Length width = roll.layout.settings.width;
    RollSummary r;
    r.product = roll.product;
    r.name = roll_name(job, roll.product);
    r.stock_line = stock_line_of(p, width);
    r.sy = roll.layout.sy_text();
    r.roll_length = roll.layout.roll_length.fmt_inch();
    r.roll_width = width.fmt_inch();
    r.drops = drops(roll.layout);
    r.cuts = cut_words(r.drops.size());
    r.length_sy = dotted(r.roll_length, r.sy);
    // Built for each roll without a test for drops, since the field here is not optional.
    r.strip = strip::strip(roll.layout);
    if (p) {
      r.maker = p->maker_words();
      r.pattern = p->pattern_words();
    }
    r.waste = roll.layout.waste_text();
    names.push_back(r.name);
    lengths.push_back(r.roll_length);
    widths.push_back(r.roll_width);
    // The rows are copied, not moved, because `r` keeps its own and is itself moved into the list
    // just after.
    all.insert(all.end(), r.drops.begin(), r.drops.end());
    s.rolls.push_back(std::move(r));
  }
  const std::size_t count = rolls.rolls.size();
  s.product_name = summary_join(names, ", ");
  s.product_line = summary_join(names, summary_dot);
  // summary_on filled these for one carpet. With several they would describe the wrong roll, so
  // they are emptied here and each entry of `rolls` carries its own.
  s.pattern.reset();
  s.maker.reset();
  s.waste.reset();
  s.strip.reset();
  s.stock_line.clear();
  s.sy = rolls.sy_text();
  s.roll_length = summary_join(lengths, " + ");
  s.roll_width = summary_join(widths, ", ");
  s.roll_size = fmt::format("{} rolls: {}", count, s.roll_length);
  // Counted before `all` is moved into the summary on the next line.
  s.cuts = cut_words(all.size());
  s.drops = std::move(all);
  s.length_sy = fmt::format("{} rolls{}{}", count, summary_dot, s.sy);
  return s;
}

}  // namespace report::summary
