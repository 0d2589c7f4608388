/*
 * Turns a job and its plan into the text rows of the summary's door, doorway, stair and room
 * detail tables, and decides which notes may print. The table builders walk the plan in order and
 * look up what they need from the job by id. transition_rows builds nothing until heights_noted
 * finds a noted floor, and folds the second meeting with a doorway into its first row. tread_rows
 * fills measured and drawn flights through one helper, then drops the whole table if it would tell
 * nothing. No state is kept between calls.
 */
#include "report/rows.hpp"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "job/finished_floor.hpp"
#include "job/job.hpp"
#include "plan/details.hpp"
#include "plan/doorways.hpp"
#include "plan/heights.hpp"
#include "plan/plan.hpp"
#include "report/words.hpp"
#include "units/text.hpp"

namespace report::summary {

namespace {

constexpr std::string_view not_measured_words = "NOT MEASURED";

// Trimmed words, none when absent or blank.
std::optional<std::string> words_of(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  const std::string_view t = units::text::trim(*text);
  if (t.empty()) return std::nullopt;
  return std::string(t);
}

// The word brings its own leading space so callers can set it straight after the room name: "Den"
// becomes "Den doorwall to Patio", or "Den to Patio" for a plain door.
std::string_view doorwall_word(const plan::OpeningShape& o) {
  return o.kind == job::DoorKind::doorwall ? " doorwall" : "";
}

std::string side_text(const job::heights::Height& height, job::settings::ThicknessUnit unit) {
  if (const job::heights::Floor* floor = height.known())
    return plan::heights::height_text(floor->thickness, unit);
  return std::string(not_measured_words);
}

// Transition rows are worth printing only once someone has noted a floor build-up somewhere.
bool heights_noted(const job::Job& job, const plan::Plan& plan) {
  if (job.layout) {
    for (const job::Product& p : job.layout->products) {
      if (p.thickness || p.underlayment) return true;
    }
  }
  for (const plan::Group& g : plan.groups) {
    for (const plan::RoomShape& room : g.rooms) {
      for (const plan::OpeningShape& o : room.openings) {
        // Being present is enough here: a molding of blanks turns the table on, though its row
        // will read "Not picked". Openings of flights count too, although flights get no rows in
        // that table.
        if (o.heights && (o.heights->molding || o.heights->other_side || o.heights->there_now))
          return true;
      }
    }
  }
  return false;
}

// Words and thickness can each be missing: " tile " alone gives "tile, thickness NOT MEASURED",
// carpet with 1/2 gives "carpet, 1/2", blank words with 1/4 give "1/4", and neither gives no note.
std::optional<std::string> there_now(const plan::OpeningShape& o) {
  if (!o.heights || !o.heights->there_now) return std::nullopt;
  const job::heights::Noted& now = *o.heights->there_now;
  const auto words = words_of(now.words);
  if (words && now.thickness) return fmt::format("{}, {}", *words, now.thickness->text);
  if (words) return fmt::format("{}, thickness {}", *words, not_measured_words);
  if (now.thickness) return now.thickness->text;
  return std::nullopt;
}

using Opening = std::pair<plan::RoomRef, std::size_t>;  // (room, opening index in its room)

// Whether a doorway's row from its second room tells only what its row from the first does,
// seen from the other side: the two heights swapped, and no molding or floor there now that
// the other row gives otherwise.
bool mirrors(const TransitionRow& first, const TransitionRow& second) {
  // "Not picked" agrees with anything, since it is the text transition_rows writes when no molding
  // was noted. The two places must keep the same words, or half-filled doorways would be listed
  // twice.
  const auto agree = [](const std::string& a, const std::string& b) {
    return a == b || a == "Not picked" || b == "Not picked";
  };
  // A row of 3/8 here and 1/2 there is mirrored only by 1/2 here and 3/8 there. The difference is
  // not compared, and a fold keeps the first row's.
  return second.this_side == first.other_side && second.other_side == first.this_side &&
         agree(first.molding, second.molding) &&
         (!first.note || !second.note || *first.note == *second.note);
}

// Folds the row of a doorway met from its second room into the row already listed from its
// first, when it only mirrors it; the molding and the floor there now are the doorway's own,
// so the first row takes them when it has none.
bool folded(std::vector<TransitionRow>& rows,
            const std::vector<std::pair<Opening, std::size_t>>& listed,
            const std::vector<plan::SameDoorway>& same, const Opening& at,
            const TransitionRow& row) {
  for (const plan::SameDoorway& d : same) {
    if (d.second != at) continue;
    const auto first = std::find_if(listed.begin(), listed.end(),
                                    [&](const auto& l) { return l.first == d.first; });
    // No row is listed for the first opening when it was skipped or folded itself. The search then
    // goes on, and a final false makes the caller list this row separately.
    if (first == listed.end() || !mirrors(rows[first->second], row)) continue;
    TransitionRow& kept = rows[first->second];
    if (kept.molding == "Not picked") kept.molding = row.molding;
    if (!kept.note) kept.note = row.note;
    return true;
  }
  return false;
}

// Returns a pointer into the job, good only while its sections stay unchanged; null when no
// section has the flight. If two flights share an id, the first one met wins.
const job::Flight* measured_flight(const job::Job& job, std::string_view id) {
  for (const job::Section& s : job.sections) {
    if (!s.flights) continue;
    for (const job::Flight& f : *s.flights) {
      if (f.id == id) return &f;
    }
  }
  return nullptr;
}

// Thickness, hard flag and product, all looked up by the flight's key.
void fill_by_key(TreadRow& row, const job::Job& job, const plan::Plan& plan, std::string_view key,
                 bool& measured) {
  // `measured` is only ever raised here, so one flag passed through a run of calls tells whether
  // any of the flights had a thickness.
  if (const auto thick = plan::details::tread_thickness(job, key)) {
    row.thickness = thick->typed_with_unit();
    measured = true;
  } else {
    row.thickness = std::string(not_measured_words);
  }
  row.hard = plan.hard_of(key) != nullptr;
  if (const auto product = job::heights::floor_product(job.layout, key)) {
    // A product without a name still prints its kind, so "No product" is left for a flight that
    // has no product at all.
    if (const auto named = product->named()) {
      row.product = std::string(*named);
    } else {
      row.product = product->is_boxed() ? "Hard surface" : "Carpet";
    }
  } else {
    row.product = "No product";
  }
}

// Marker texts the office leaves in notes for itself; a note holding one never prints. The last
// two are the shop's own.
constexpr std::array<std::string_view, 10> office_markers = {
    "(approx)", ".md",      "UNKNOWN",  "JOB_FORMAT", "format additions",
    "Turn 90",  "Turn 180", "Turn 270", "(office)",   "(office note)",
};

// Sentences the shop wrote into a job for its own records.
constexpr std::array<std::string_view, 3> office_sentences = {
    "Every room was measured on its own (the shop's ruling, 2026-10-25); each has its own start, "
    "nothing ties them.",
    "The measurer wrote: 2 POLES \u2013 WHITE BASE / \u00d8 '14 = white wall base, no quarter "
    "round "
    "(the shop's ruling). Poles not located: not placed.",
    "The alcove is a closet, part of the one room outline (as in the shop's drawing).",
};

}  // namespace

std::vector<ThresholdRow> threshold_rows(const plan::Plan& plan, std::string_view not_measured) {
  std::vector<ThresholdRow> out;
  for (const plan::Group& g : plan.groups) {
    for (const plan::RoomShape& room : g.rooms) {
      for (const plan::OpeningShape& o : room.openings) {
        // Flights are not skipped, so an outside door on the stairs gets its row too.
        if (!o.exterior) continue;
        const job::Threshold& t = *o.exterior;
        ThresholdRow row;
        if (const auto leads = words_of(t.leads_to)) {
          row.door = fmt::format("{}{} to {}", room.name, doorwall_word(o), *leads);
        } else if (o.kind == job::DoorKind::doorwall) {
          row.door = fmt::format("{}{}, leads to {}", room.name, doorwall_word(o), not_measured);
        } else {
          row.door = fmt::format("{} door, leads to {}", room.name, not_measured);
        }
        row.sill = t.sill ? t.sill->words() : std::string(not_measured);
        row.rise = t.rise ? t.rise->text : std::string(not_measured);
        row.bottom = t.door_bottom ? t.door_bottom->text : std::string(not_measured);
        row.note = words_of(t.transition);
        out.push_back(std::move(row));
      }
    }
  }
  return out;
}

std::vector<TransitionRow> transition_rows(const job::Job& job, const plan::Plan& plan,
                                           job::settings::ThicknessUnit unit) {
  std::vector<TransitionRow> out;
  if (!heights_noted(job, plan)) return out;
  // A doorway met from both of its rooms is listed once, from the first of them.
  const std::vector<plan::SameDoorway> same = plan::same_doorways(plan);
  std::vector<std::pair<Opening, std::size_t>> listed;  // each row's opening and place
  for (std::size_t gi = 0; gi < plan.groups.size(); ++gi) {
    const plan::Group& g = plan.groups[gi];
    for (std::size_t ri = 0; ri < g.rooms.size(); ++ri) {
      const plan::RoomShape& room = g.rooms[ri];
      if (room.flight) continue;
      for (std::size_t oi = 0; oi < room.openings.size(); ++oi) {
        const plan::OpeningShape& o = room.openings[oi];
        if (!o.door) continue;
        const plan::heights::DoorHeights dh =
            plan::heights::door_heights(plan.groups, job, room, o);
        TransitionRow row;
        // The name comes from the first source that has one: the outside door's own words, then
        // the name door_heights gives the far side, then the bare kind of door. Blank leads-to
        // words count as none.
        const auto leads = o.exterior ? words_of(o.exterior->leads_to) : std::nullopt;
        if (leads) {
          row.doorway = fmt::format("{}{} to {}", room.name, doorwall_word(o), *leads);
        } else if (dh.other != "the other side") {
          row.doorway = fmt::format("{}{} to {}", room.name, doorwall_word(o), dh.other);
        } else if (o.kind == job::DoorKind::doorwall) {
          row.doorway = fmt::format("{}{}", room.name, doorwall_word(o));
        } else {
          row.doorway = fmt::format("{} door", room.name);
        }
        row.this_side = side_text(dh.here, unit);
        row.other_side = side_text(dh.there, unit);
        row.difference = dh.tag(unit);
        const auto molding = o.heights ? words_of(o.heights->molding) : std::nullopt;
        row.molding = molding ? *molding : std::string("Not picked");
        row.note = there_now(o);
        const Opening at{{gi, ri}, oi};
        // The fold must be tried before the row is listed. A folded row adds nothing to `listed`,
        // and the place noted next is the one the row is about to take, so out.size() has to be
        // read before the push.
        if (folded(out, listed, same, at, row)) continue;
        listed.emplace_back(at, out.size());
        out.push_back(std::move(row));
      }
    }
  }
  return out;
}

std::vector<TreadRow> tread_rows(const job::Job& job, const plan::Plan& plan) {
  std::vector<TreadRow> out;
  bool measured = false;
  for (const auto& [name, area] : plan.flight_areas) {
    // An area whose name matches no flight in the job's sections gives no row.
    const job::Flight* f = measured_flight(job, name);
    if (!f) continue;
    TreadRow row;
    row.name = stairs_called(name);
    row.tread = fmt::format("{} each step", f->step);
    row.steps = f->steps;
    fill_by_key(row, job, plan, name, measured);
    out.push_back(std::move(row));
  }
  for (const plan::Group& g : plan.groups) {
    for (const plan::RoomShape& room : g.rooms) {
      if (!room.flight || !room.measured_by) continue;
      const auto at = job.drawn_index(room.id);
      if (!at) continue;
      const job::DrawnRoom& drawn = (*job.drawn)[*at];
      if (!drawn.flight) continue;
      TreadRow row;
      row.name = stairs_called(room.name);
      // When lengths() can read the typed sizes they print in one form, 0'10 as 10"; otherwise
      // both go out as typed, so a tread of "ten" also leaves the riser at 0'7 1/2.
      if (const auto lengths = drawn.flight->lengths()) {
        row.tread = fmt::format("Tread {}, riser {}", lengths->tread.fmt(), lengths->riser.fmt());
      } else {
        row.tread = fmt::format("Tread {}, riser {}", drawn.flight->tread, drawn.flight->riser);
      }
      row.steps = drawn.flight->steps;
      fill_by_key(row, job, plan, room.id, measured);
      out.push_back(std::move(row));
    }
  }
  const bool any_hard =
      std::any_of(out.begin(), out.end(), [](const TreadRow& r) { return r.hard; });
  // Flights with neither a hard surface nor a known thickness are kept as long as some other
  // flight has either; if none has, the table is dropped whole.
  if (!any_hard && !measured) out.clear();
  return out;
}

std::vector<DetailRow> detail_rows(const job::Job& job, const plan::Plan& plan) {
  std::vector<DetailRow> out;
  for (const plan::Group& g : plan.groups) {
    for (const plan::RoomShape& room : g.rooms) {
      if (room.flight) continue;
      job::details::RoomDetails details = plan::details::room_details(job, room.id);
      // Checked before the move below, which gives `details` away.
      if (details.listed_empty()) continue;
      out.push_back(DetailRow{room.name, std::move(details)});
    }
  }
  return out;
}

std::vector<std::string> DetailRow::under() const {
  std::vector<std::string> out;
  if (details.wall_base) out.push_back(fmt::format("Wall base: {}.", details.wall_base->words()));
  for (const job::subfloor::BuiltIn& b : details.built_ins)
    out.push_back(fmt::format("{}.", b.words()));
  if (details.appliances && details.appliances->dishwasher) {
    out.push_back(fmt::format(
        "Dishwasher noted. {}",
        "Built in: the floor goes just under the kick plate. The installer doesn't move it."));
  }
  return out;
}

std::string DetailRow::subfloor() const {
  const std::string words = details.subfloor_words();
  const std::size_t n = details.subfloor_problems.size();
  if (n == 1) return fmt::format("{}, 1 problem", words);
  if (n > 1) return fmt::format("{}, {} problems", words, n);
  return words;
}

bool for_installer(std::string_view note) {
  // Markers match anywhere in the note and by exact case: "Turn 90 at the landing" stays off,
  // "turn 90" prints.
  for (std::string_view marker : office_markers) {
    if (note.find(marker) != std::string_view::npos) return false;
  }
  // The sentences must match whole, apart from blanks at the ends, so a note that only quotes part
  // of one still prints. An empty note passes both tests.
  const std::string_view trimmed = units::text::trim(note);
  for (std::string_view sentence : office_sentences) {
    if (trimmed == sentence) return false;
  }
  return true;
}

}  // namespace report::summary
